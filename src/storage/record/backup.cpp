/*
 * Keeps the second copies of a data file: the backup made before a save, the damaged files set
 * aside, and the way back from a backup. BackUpBeforeSave must run before the new bytes replace
 * the target, which it leaves alone itself; it opens and stores through the codec, so the same
 * steps serve plain and sealed files. RestorableSeeings tells whether a backup has something to
 * give back, and RestoreBackup puts it in place. Nothing is remembered between calls.
 */
#include "storage/record/backup.h"

#include <sodium.h>
#include <sys/stat.h>

#include <cerrno>
#include <string>
#include <string_view>

#include "storage/data_file.h"
#include "storage/safe_file.h"
#include "storage/sealed_file.h"

namespace zirvan {

RecordCodec PlainDataCodec() {
    // The image is a view of the bytes passed in, not a copy, so it is valid only as long as they
    // are.
    return {[](std::string_view bytes, SecretBytes&, std::string_view& image) {
                image = bytes;
                return CheckDataBytes(bytes, CurrentLayout).IsDataFile() ||
                       CheckDataBytes(bytes, OldLayout).IsDataFile();
            },
            [](std::string_view image) { return std::string(image); },
            false,
            kAnySize,
            {}};
}

FileResult BackUpBeforeSave(const std::string& target, const RecordCodec& codec,
                            std::string& keptAs) {
    keptAs.clear();
    std::string previous;
    switch (ReadWholeFile(target, previous, codec.MostBytes)) {
        case ReadResult::Read:
            break;
        case ReadResult::Missing:
            return FileResult::Success();
        case ReadResult::Failed:
            return FileResult::SystemFailure(target, errno);
    }
    struct Wipe {
        ~Wipe() { sodium_memzero(text.data(), text.size()); }
        std::string& text;
    } wipePrevious{previous};
    // previousPlain may point into previous or into openedPrevious, so both have to live until the
    // last Store below.
    SecretBytes openedPrevious;
    std::string_view previousPlain;
    if (!codec.Open(previous, openedPrevious, previousPlain)) {
        // Never over the backup: it may be all that is left of her seeings.
        return KeepDamagedAside(target, keptAs);
    }
    const std::string backup = target + kBackupSuffix;
    const auto holds = [&codec](std::string_view plain) {
        return codec.Holds ? codec.Holds(plain) : HoldsSeeings(plain);
    };
    // Only a previous file without content makes the present backup worth reading. With 0 seeings
    // in the file and 40 in the backup, the backup stays; with 0 in both, the file replaces it.
    if (!holds(previousPlain)) {
        std::string kept;
        Wipe wipeKept{kept};
        if (ReadWholeFile(backup, kept, codec.MostBytes) == ReadResult::Read) {
            SecretBytes openedKept;
            std::string_view keptPlain;
            const bool keptOpens = codec.Open(kept, openedKept, keptPlain);
            // A backup that does not open stays untouched, since what it holds cannot be told. One
            // that opens and holds content stays too, at most written again through Store.
            if (!keptOpens || holds(keptPlain)) {
                if (!keptOpens || !codec.StoreKeptBackup) {
                    return FileResult::Success();
                }
                return ReplaceFile(backup, codec.Store(keptPlain));
            }
        }
    }
    return ReplaceFile(backup, codec.Store(previousPlain));
}

std::string BackupPathOf(const std::string& path) {
    return ResolveLinks(path) + kBackupSuffix;
}

int64_t RestorableSeeings(const std::string& path) {
    std::string content;
    const ReadResult read = ReadWholeFile(path, content);
    if (read == ReadResult::Read && LooksSealed(content)) {
        return 0;  // a sealed record is opened at the sign-in, its backup with it
    }
    const bool lost = read != ReadResult::Read || content.empty() ||
                      !CheckDataBytes(content, CurrentLayout).IsDataFile();
    std::string backup;
    // lost is tested first, so a data file in good order costs no reading of the backup.
    if (!lost || ReadWholeFile(BackupPathOf(path), backup) != ReadResult::Read ||
        !CheckDataBytes(backup, CurrentLayout).IsDataFile()) {
        return 0;
    }
    return SeeingsHeld(backup);
}

std::string DamagedPathOf(const std::string& path) {
    const std::string kept = ResolveLinks(path) + ".damaged";
    for (int n = 1; n <= 100; ++n) {
        const std::string name = n == 1 ? kept : kept + std::to_string(n);
        struct stat info {};
        // lstat sees a link even when it leads nowhere, so such a name counts as taken. So does a
        // name that cannot be examined for a reason other than ENOENT.
        if (lstat(name.c_str(), &info) != 0 && errno == ENOENT) {
            return name;
        }
    }
    return std::string();
}

FileResult KeepDamagedAside(const std::string& path, std::string& keptAs) {
    keptAs.clear();
    const std::string target = ResolveLinks(path);
    std::string damaged;
    switch (ReadWholeFile(target, damaged)) {
        case ReadResult::Read:
            break;
        case ReadResult::Missing:
            return FileResult::Success();
        case ReadResult::Failed:
            return FileResult::SystemFailure(target, errno);
    }
    if (damaged.empty()) {
        return FileResult::Success();
    }
    const std::string aside = DamagedPathOf(target);
    if (aside.empty()) {
        // With all the names taken the call fails rather than write over an earlier damaged copy.
        return FileResult::SystemFailure(target + ".damaged", EEXIST);
    }
    if (FileResult kept = ReplaceFile(aside, damaged); !kept) {
        return kept;
    }
    // Set only after the copy is written: a name in keptAs stands for a finished copy.
    keptAs = aside;
    return FileResult::Success();
}

FileResult RestoreBackup(const std::string& path, std::string& keptAs) {
    // Has to come first, as the copy below replaces what is at path; when it fails, that file
    // stays.
    if (FileResult kept = KeepDamagedAside(path, keptAs); !kept) {
        return kept;
    }
    return CopyFileWhole(BackupPathOf(path), path);
}

}  // namespace zirvan
