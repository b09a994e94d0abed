// One pass of the sealed reader's fuzzer over arbitrary bytes taken for a sealed data file: the
// header parsed, the recovery wrap opened with a fixed test code (no derivation, so each input
// is fast), the passphrase wrap with a fixed passphrase when the header asks for the lightest
// Argon2id limits, the body decrypted and the image read as the program reads it. Whatever
// opens must seal again and open to the same image. Returns "" or what went wrong.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "storage/data_file.h"
#include "storage/sealed_file.h"

namespace zirvan::fuzz {

// The fixed code and passphrase the seeds of fuzz/corpus-sealed were sealed with.
inline constexpr char kFuzzRecoveryCode[] = "ZVFZ-0000-1111-2222-3333-4444-5555-6666";
inline constexpr char kFuzzPassphrase[] = "fuzz passphrase";

inline const SecretBytes& FuzzRecoveryKey() {
    static const SecretBytes key = [] {
        SecretBytes code, derived;
        if (!ReadRecoveryCode(kFuzzRecoveryCode, code) || !RecoveryKey(code, derived)) {
            std::abort();
        }
        return derived;
    }();
    return key;
}

inline std::string CheckOpened(const RecordSeal& seal, const SecretBytes& image) {
    ListDays list(64);
    if (LoadDataImage(list, image.View(), CurrentLayout) < 0) {
        return "an opened image did not load";
    }
    SecretBytes again;
    if (seal.OpenWithDataKey(seal.Seal(image.View()), again) != SealFault::None ||
        again.View() != image.View()) {
        return "an opened image did not seal and open again the same";
    }
    return std::string();
}

inline std::string RunSealedInput(const uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    SealedHeader header;
    const SealFault parsed = ParseSealedHeader(bytes, header);
    if (parsed != SealFault::None) {
        return parsed == SealFault::NotSealed && LooksSealed(bytes) ? "magic read both ways"
                                                                    : std::string();
    }
    RecordSeal byCode;
    SecretBytes codeImage;
    const SealFault fault =
        byCode.OpenWithWrapKey(bytes, WrapSlot::Recovery, FuzzRecoveryKey().Data(), codeImage);
    if (fault == SealFault::None) {
        if (std::string problem = CheckOpened(byCode, codeImage); !problem.empty()) {
            return problem;
        }
    } else if (byCode.Holds() || codeImage.Size() != 0) {
        return "a refused file left keys or an image";
    }
    const KdfLimits lightest = LightestLimits();
    if (header.Limits.Ops == lightest.Ops && header.Limits.Memory == lightest.Memory) {
        RecordSeal byPassphrase;
        SecretBytes image;
        if (byPassphrase.OpenWithPassphrase(bytes, kFuzzPassphrase, image) == SealFault::None) {
            if (fault == SealFault::None && image.View() != codeImage.View()) {
                return "the passphrase and the code opened different images";
            }
            return CheckOpened(byPassphrase, image);
        }
    }
    return std::string();
}

}  // namespace zirvan::fuzz
