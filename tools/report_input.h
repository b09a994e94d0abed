// What the modes that reckon a data file share: the reading of an option's value, the messages
// of bad arguments and unreadable files, and the loading of the seeings and the definitions,
// with the same refusals in every mode.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/reckoning.h"
#include "storage/count_file.h"
#include "storage/data_file.h"
#include "storage/record/record.h"
#include "storage/sealed_file.h"

namespace zirvan::report {

// Prints "zirvandate-report: PROBLEM" and the mode's usage to standard error; kExitUsage.
int UsageError(const char* problem, const char* usage);

// Prints that the file (what: "data file", "definitions file") cannot be opened, and why;
// kExitFileError. EINVAL stands for a path that is not a regular file.
int FileError(const char* what, const std::string& path, int error);

// A whole number of 32 bits written in decimal digits, with a leading '-' at most, and nothing
// else.
bool ParseWhole(std::string_view text, int32_t& value);

// The files a reckoning is read from.
struct ReckoningSource {
    // Her record: the data file reckoned and, once a sealed one is opened with the passphrase
    // of PasswordFile, the keys of its seal.
    mutable Record Data{std::string()};
    const std::string& DataPath() const { return Data.Path(); }
    int Layout = CurrentLayout;
    std::optional<std::string> DefinitionsPath;  // the defaults when not given
    // Whether reckoning by the defaults, without DefinitionsPath, is said on standard error (a
    // mode that takes --defs); compare sets the definitions of each custom itself.
    bool DefaultsNoted = true;
    // A data file of more seeings is refused before it is read: no lifetime holds so many, and
    // their reckoning would run for hours.
    int64_t MostSeeings = kMostSeeingsOfALife;
    bool MostSeeingsIsAnOption = false;  // the refusal tells how to allow more
    // The file holding the passphrase of a sealed data file ("-": standard input); never the
    // passphrase itself, which the arguments would show to every user of the machine.
    std::optional<std::string> PasswordFile;
    // The image of a sealed data file once opened, so that a mode that reckons it again (compare)
    // derives its key once.
    mutable std::shared_ptr<const SecretBytes> Opened;
    // An empty data file is said once, however many times a mode reckons it (compare).
    mutable bool EmptyNoted = false;
};

// Takes "--password-file F" at argv[i] into source (i moved past its value): 1 when taken, 0
// when argv[i] is another argument, -1 when its value is missing.
int TakePasswordFile(int argc, char** argv, int& i, ReckoningSource& source);

// The passphrase in the file at path ("-": standard input), without the line end that ends
// it: kExitOk, or kExitFileError with the reason on standard error.
int ReadPassphrase(const std::string& path, SecretBytes& passphrase);

// Loads the definitions (without DefinitionsPath the defaults, said on standard error when
// DefaultsNoted) and the seeings into reckoning, and recomputes. kExitOk, or kExitFileError with
// the reason on standard error and nothing reckoned: a definitions file that cannot be opened
// or is not of their size, named with what it is; a data file that cannot be opened, one of more
// seeings than MostSeeings (found from its size), or one that is no data file of its layout
// (CheckDataFile), named with the fault and, when it is one, as a file of the other layout.
// A sealed data file is opened with the passphrase of source.PasswordFile (its image read in
// the current layout); without one, or when it does not open it or the file is damaged, it is
// refused the same way, with kExitFileError and nothing reckoned.
int LoadAndReckon(const ReckoningSource& source, Reckoning& reckoning);

// The count file beside the data file of source (after LoadAndReckon, which opens a sealed
// one) into count: kExitOk (count as it was when there is none: an older record), or
// kExitFileError with the file named and why on standard error.
int LoadCountOf(const ReckoningSource& source, CountRecord& count);

}  // namespace zirvan::report
