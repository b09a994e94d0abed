// What a file given in the place of another is, told from its first bytes, so that a refusal
// says what the file is and what to do with it rather than where its bytes go wrong.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace zirvan::report {

enum class FileKind {
    Unknown,        // nothing the program writes, nor text
    SeeingsTable,   // a table of seeings (CSV), as File, Export seeings… writes or made by hand
    SeeingsExport,  // the export the program keeps beside its data file (Net.ndd.csv)
    Calendar,       // an iCalendar file, as the ics mode or File, Export to calendar… writes
    Pdf,            // a PDF document, such as the printed month
    DataFile,       // a data file of seeings, of either layout, or a sealed one
    Definitions,    // 72 bytes that are no text: the size of a definitions file
    Text,           // other text (UTF-8 or UTF-16)
};

// The kind of a file of size bytes whose first bytes are head (at most kHeadBytes of them).
FileKind KindOfBytes(std::string_view head, uint64_t size);
inline constexpr std::size_t kHeadBytes = 64 * 1024;

// The kind of the regular file at path, from its first kHeadBytes; Unknown when it cannot be
// read. Sets size to the size of the file (0 when it cannot be read).
FileKind KindOfFile(const std::string& path, uint64_t& size);

// What the file is and what to do with it, given where a data file was asked for: "this is a
// table of seeings: import it with File, Import seeings…, ..."; empty for Unknown and DataFile.
std::string InsteadOfDataFile(FileKind kind);
// The same, given where a definitions file was asked for (--defs); empty for Unknown and
// Definitions.
std::string InsteadOfDefinitions(FileKind kind);

}  // namespace zirvan::report
