// One pass of the fuzzer behind the seal: arbitrary bytes taken for the image a sealed data
// file holds, sealed under a fixed test seal and read back as the program and the report read
// a sealed record. Mutated sealed files never authenticate, so the sealed reader's fuzzer stops
// at the tag; sealing each input first lets everything behind it be fuzzed: the padding and its
// length, the image read back exactly, the checks and the load of the image, the program's
// load and save of a sealed Net.ndd (its backup rule among them). Returns "" or what went wrong.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "sealed_input.h"
#include "storage/data_file.h"
#include "storage/program_folder.h"
#include "storage/record/backup.h"
#include "storage/record/record.h"
#include "storage/safe_file.h"
#include "storage/sealed_file.h"

namespace zirvan::fuzz {

// The seal every input is sealed under: the fixed recovery code and passphrase of
// sealed_input.h, the lightest limits.
inline const RecordSeal& FuzzSeal() {
    static const RecordSeal seal = [] {
        SecretBytes code;
        RecordSeal made;
        if (!ReadRecoveryCode(kFuzzRecoveryCode, code) ||
            !made.CreateWithCode(kFuzzPassphrase, LightestLimits(), code)) {
            std::abort();
        }
        return made;
    }();
    return seal;
}

inline std::string RunSealedImageInput(const uint8_t* data, std::size_t size) {
    const std::string_view image(reinterpret_cast<const char*>(data), size);
    const std::string sealed = FuzzSeal().Seal(image);
    if (sealed.size() != kSealedHeaderSize + PaddedImageSize(size) + kSealTagSize) {
        return "a sealed file not of its padded length";
    }
    // Opened by the recovery wrap, as a sign-in by code opens it.
    RecordSeal opened;
    SecretBytes back;
    if (opened.OpenWithWrapKey(sealed, WrapSlot::Recovery, FuzzRecoveryKey().Data(), back) !=
            SealFault::None ||
        back.View() != image) {
        return "a sealed image did not open to itself";
    }
    // A file changed in its last byte (the tag) or cut by one opens to nothing.
    std::string changed = sealed;
    changed.back() = static_cast<char>(changed.back() ^ 0x01);
    SecretBytes none;
    if (opened.OpenWithDataKey(changed, none) == SealFault::None ||
        opened.OpenWithDataKey(std::string_view(sealed).substr(0, sealed.size() - 1), none) ==
            SealFault::None) {
        return "a changed sealed file opened";
    }
    // What the report does with an opened image.
    const DataFileCheck check = CheckDataBytes(back.View(), CurrentLayout);
    ListDays fromImage(64);
    const int added = LoadDataImage(fromImage, back.View(), CurrentLayout);
    if (added < 0 || (check.IsDataFile() && SeeingsHeld(back.View()) < added)) {
        return "an opened image loaded more seeings than it holds";
    }
    if (check.Fault == DataFileFault::Sealed) {
        return std::string();  // an image that is itself sealed: nothing more to read of it
    }
    // The program's own load of a sealed Net.ndd through the held seal, and a save of it: the
    // file opens to the same seeings after, and its backup is the file it replaced.
    const std::string path = ProgramFile(kDataFileName);
    std::remove((path + kBackupSuffix).c_str());
    if (!WriteFileAtomically(path, sealed)) {
        return "the scratch Net.ndd could not be written";
    }
    Record record(path);
    record.Hold(std::move(opened), FreshHeader());
    ListDays loaded(64);
    std::string problem;
    const bool withinBound = sealed.size() <= MostSealedRecordSize();
    int loadedCount = 0;
    if (record.Load(loaded, CurrentLayout, loadedCount) != RecordFault::None) {
        loadedCount = -1;
    }
    if (loadedCount != (withinBound ? added : -1)) {
        problem = withinBound ? "the program loaded another number of seeings than the image holds"
                              : "a sealed file beyond the bound was read";
    } else if (!withinBound) {
        // Refused before it was read: nothing to save.
    } else {
        std::string keptAside;
        if (!record.Save(loaded, &keptAside)) {
            problem = "a sealed save failed";
        } else if (!keptAside.empty()) {
            problem = "a previous file that opens was kept aside as damaged";
        } else {
            ListDays again(64);
            int againCount = 0;
            if (record.Load(again, CurrentLayout, againCount) != RecordFault::None ||
                againCount != loaded.Count()) {
                problem = "a sealed save did not load back";
            }
        }
        if (!keptAside.empty()) {
            std::remove(keptAside.c_str());
        }
    }
    return problem;
}

}  // namespace zirvan::fuzz
