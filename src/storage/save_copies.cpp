#include "storage/save_copies.h"

#include <sodium.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <initializer_list>
#include <utility>

#include "storage/data_file.h"
#include "storage/export.h"
#include "storage/program_folder.h"
#include "storage/record/backup.h"
#include "storage/record/record.h"

namespace zirvan {

namespace {

constexpr const char* kDefinitionsName = "def.net";

std::string FolderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) {
        return ".";
    }
    return path.substr(0, slash == 0 ? 1 : slash);
}

// Where a save of path would write: its target with the folder made absolute and free of
// links and "..", for comparing files that do not exist yet.
std::string Place(const std::string& path) {
    const std::string target = ResolveLinks(path);
    const std::size_t slash = target.rfind('/');
    const std::string name = slash == std::string::npos ? target : target.substr(slash + 1);
    char folder[PATH_MAX];
    if (realpath(FolderOf(target).c_str(), folder) == nullptr) {
        return target;
    }
    return std::string(folder) + '/' + name;
}

// Whether a and b are one file: the same device and inode when both exist, else the same
// place.
bool SamePlace(const std::string& a, const std::string& b) {
    return SameFile(a, b) || Place(a) == Place(b);
}

// The further files of the data file at path (the count...) and their backups.
void AddFurtherFiles(const std::string& path, std::vector<std::string>& own) {
    for (const std::string_view suffix : kFurtherFileSuffixes) {
        own.push_back(path + std::string(suffix));
        own.push_back(BackupPathOf(path + std::string(suffix)));
    }
}

// The program's own files: its data file and the current one, their backups, exports and
// further files, and def.net; the data files themselves only when withDataFiles.
std::vector<std::string> OwnFiles(const Record& record, const std::string& seeingsFile,
                                  bool withDataFiles) {
    const std::string& programData = record.Path();
    std::vector<std::string> own = {BackupPathOf(programData), programData + kExportSuffix,
                                    ProgramFile(kDefinitionsName)};
    AddFurtherFiles(programData, own);
    if (withDataFiles) {
        own.push_back(programData);
    }
    if (!seeingsFile.empty()) {
        own.push_back(BackupPathOf(seeingsFile));
        own.push_back(seeingsFile + kExportSuffix);
        AddFurtherFiles(seeingsFile, own);
        if (withDataFiles) {
            own.push_back(seeingsFile);
        }
    }
    return own;
}

}  // namespace

namespace {

FileResult RefuseAny(const std::vector<std::string>& own, const std::string& destination) {
    for (const std::string& file : own) {
        if (SamePlace(destination, file)) {
            return FileResult::Failure(FileProblem::OwnFile, destination);
        }
    }
    return FileResult::Success();
}

}  // namespace

FileResult RefuseOwnFileButData(const Record& record, const std::string& seeingsFile,
                                const std::string& destination) {
    return RefuseAny(OwnFiles(record, seeingsFile, false), destination);
}

FileResult RefuseOwnFile(const Record& record, const std::string& seeingsFile,
                         const std::string& destination) {
    return RefuseAny(OwnFiles(record, seeingsFile, true), destination);
}

std::vector<FileResult> SaveCopies(const Record& record, const ListDays& list,
                                   const std::string& seeingsFile, const std::string& destination,
                                   bool withTable) {
    if (destination.empty()) {
        return {FileResult::SystemFailure(destination, ENOENT)};
    }
    const std::string& programData = record.Path();
    const std::string programDefinitions = ProgramFile(kDefinitionsName);
    std::vector<std::string> own = {programData, BackupPathOf(programData),
                                    programData + kExportSuffix, programDefinitions};
    AddFurtherFiles(programData, own);
    if (!seeingsFile.empty()) {
        for (const std::string& file :
             {seeingsFile, BackupPathOf(seeingsFile), seeingsFile + kExportSuffix}) {
            own.push_back(file);
        }
        AddFurtherFiles(seeingsFile, own);
    }

    const std::string copy = destination;
    const std::string definitions = FolderOf(destination) + '/' + kDefinitionsName;
    const std::string exported = destination + kExportSuffix;
    // The further files of her record (the count...) that are there, copied beside the copy.
    std::vector<std::pair<std::string, std::string>> further;
    for (const std::string_view suffix : kFurtherFileSuffixes) {
        const std::string source = seeingsFile + std::string(suffix);
        if (!seeingsFile.empty() && RegularFileSize(source) >= 0) {
            further.emplace_back(source, destination + std::string(suffix));
        }
    }
    std::vector<const std::string*> targets{&copy, &definitions, &exported};
    for (const auto& [source, target] : further) {
        targets.push_back(&target);
    }
    // The program's own def.net as the destination's def.net is the one file the command may
    // meet: it is already where it should be.
    const bool definitionsInPlace = SamePlace(definitions, programDefinitions);
    for (const std::string* target : targets) {
        if (target == &definitions && definitionsInPlace) {
            continue;
        }
        for (const std::string& file : own) {
            if (SamePlace(*target, file)) {
                return {FileResult::Failure(FileProblem::OwnFile, *target)};
            }
        }
    }
    for (std::size_t a = 0; a < targets.size(); ++a) {
        for (std::size_t b = a + 1; b < targets.size(); ++b) {
            if (SamePlace(*targets[a], *targets[b])) {
                return {FileResult::Failure(FileProblem::SameFile, copy)};
            }
        }
    }

    std::vector<FileResult> failures;
    // A sealed record's copy is sealed: its seeings as they are now, under the held seal.
    FileResult copied;
    if (record.Sealed()) {
        std::string image = DataImage(list, record.Header());
        copied = ReplaceFile(copy, record.Seal().Seal(image));
        sodium_memzero(image.data(), image.size());
    } else {
        copied = CopyFileWhole(seeingsFile, copy);
    }
    if (!copied) {
        failures.push_back(copied);
    }
    // As they are on the disk: sealed under the same data key as the copy when sealed.
    for (const auto& [source, target] : further) {
        if (FileResult made = CopyFileWhole(source, target); !made) {
            failures.push_back(made);
        }
    }
    if (!definitionsInPlace) {
        if (FileResult made = CopyFileWhole(programDefinitions, definitions); !made) {
            failures.push_back(made);
        }
    }
    if (withTable) {
        if (FileResult made = ReplaceFile(exported, ExportText(list)); !made) {
            failures.push_back(made);
        }
    }
    return failures;
}

}  // namespace zirvan
