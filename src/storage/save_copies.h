// The copies the Save command leaves at a place the user chooses: the data file under the
// chosen name, its further files (the count, "NAME.count") beside it, "def.net" in the chosen
// folder, and the export of the seeings beside the copy.
#pragma once

#include <string>
#include <vector>

#include "engine/netuni_day.h"
#include "storage/safe_file.h"

namespace zirvan {

class Record;

// Copies seeingsFile (the data file the seeings were read from) to destination, "def.net" of the
// program's folder to destination's folder under the same name, and writes the export of list to
// destination + ".csv" (storage/export.h), and each further file of seeingsFile that is there
// (the count file) to destination followed by its suffix, its bytes as they are (sealed under
// the record's data key when sealed); each through ReplaceFile, so a copy is whole or not there
// at all.
//
// Nothing is written when a destination is one of the program's own files (record's data file,
// seeingsFile, their backups, exports and further files, "def.net"), whatever path leads to it
// (a link, "..", another name for the same file), or when two copies would be one file
// (a destination named "def.net"): one failure then says which. Otherwise every copy is
// tried, and the result holds one failure per copy that could not be made, naming its file;
// empty when all three were made. "def.net" already in the chosen folder (the program's own
// folder) is left as it is.
// While record is sealed the copy of the data file is sealed under its keys, made from list;
// the export, her dates in the clear, is written only when withTable is set.
std::vector<FileResult> SaveCopies(const Record& record, const ListDays& list,
                                   const std::string& seeingsFile, const std::string& destination,
                                   bool withTable = true);

// For a save of the seeings to a chosen file: an OwnFile failure when destination is one of
// the program's own files (those of record and of seeingsFile) other than a data file (a
// backup, an export, def.net), by any path; else Success.
FileResult RefuseOwnFileButData(const Record& record, const std::string& seeingsFile,
                                const std::string& destination);

// For a file the user chose to write something else into (a table of the seeings): an OwnFile
// failure when destination is any of the program's own files, its data files included, by any
// path; else Success.
FileResult RefuseOwnFile(const Record& record, const std::string& seeingsFile,
                         const std::string& destination);

}  // namespace zirvan
