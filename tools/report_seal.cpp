// zirvandate-report seal IN OUT --password-file F: a plain data file sealed by a passphrase.
#include <cstdio>
#include <cstring>
#include <string>

#include "storage/data_file.h"
#include "storage/safe_file.h"
#include "storage/sealed_file.h"
#include "storage/utf16.h"
#include "tools/report.h"
#include "tools/report_input.h"

namespace zirvan::report {

namespace {

const char kUsage[] =
    "usage: zirvandate-report seal IN OUT --password-file F\n"
    "  seals the plain data file IN (of either layout) by the passphrase on the first line of\n"
    "  F ('-': standard input; at most 64 characters) into OUT, and prints the recovery code\n"
    "  that opens it too. IN is left as it is.\n";

int Usage(const char* problem) {
    return UsageError(problem, kUsage);
}

// Wipes a string of plain seeings when it goes.
struct Wiped {
    ~Wiped() { WipeText(text); }
    std::string text;
};

// The largest plain data file sealed: a header and the records of the most seeings a life
// holds (the old layout has no header, and so less).
constexpr std::size_t kMostPlainBytes =
    kHeaderSize + static_cast<std::size_t>(kMostSeeingsOfALife) * kRecordSize;

}  // namespace

int RunSeal(int argc, char** argv) {
    ReckoningSource source;
    std::string paths[2];
    int positional = 0;
    for (int i = 0; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (const int taken = TakePasswordFile(argc, argv, i, source); taken != 0) {
            if (taken < 0) {
                return Usage("an option lacks its value");
            }
        } else if (arg.size() > 1 && arg[0] == '-') {
            return Usage("unknown option");
        } else if (positional < 2) {
            paths[positional++] = arg;
        } else {
            return Usage("seal takes a data file and the file to write");
        }
    }
    if (positional != 2) {
        return Usage("seal takes a data file and the file to write");
    }
    if (!source.PasswordFile) {
        return Usage("seal takes the passphrase from a file: give it with --password-file F");
    }
    const std::string& in = paths[0];
    const std::string& out = paths[1];

    Wiped plain;
    if (ReadWholeFile(in, plain.text, kMostPlainBytes) != ReadResult::Read) {
        if (errno == EFBIG) {
            std::fprintf(stderr,
                         "zirvandate-report: the data file '%s' has %lld bytes, more than the %zu "
                         "of a record of %lld seeings; nothing is sealed\n",
                         in.c_str(), static_cast<long long>(RegularFileSize(in)), kMostPlainBytes,
                         static_cast<long long>(kMostSeeingsOfALife));
            return kExitFileError;
        }
        return FileError("data file", in, errno);
    }
    const DataFileCheck current = CheckDataBytes(plain.text, CurrentLayout);
    const DataFileCheck old = CheckDataBytes(plain.text, OldLayout);
    if (current.Fault == DataFileFault::Sealed) {
        std::fprintf(stderr, "zirvandate-report: the data file '%s' is sealed already\n",
                     in.c_str());
        return kExitFileError;
    }
    if (!current.IsDataFile() && !old.IsDataFile()) {
        std::fprintf(stderr,
                     "zirvandate-report: the file '%s' is not a data file of either layout; "
                     "nothing is sealed\n",
                     in.c_str());
        return kExitFileError;
    }
    // The image of the current layout: an old file gains the header of a new one. The check
    // value of a password is dropped, the passphrase checks the seal.
    Wiped image;
    if (current.IsDataFile() && !plain.text.empty()) {
        image.text = plain.text;
        std::memset(image.text.data() + 96, 0, kTextAreaSize);
    } else {
        const auto header = EncodeHeader(FreshHeader());
        image.text.assign(reinterpret_cast<const char*>(header.data()), header.size());
        image.text += plain.text;
    }

    SecretBytes passphrase;
    if (const int read = ReadPassphrase(*source.PasswordFile, passphrase); read != kExitOk) {
        return read;
    }
    if (Utf8ToUtf16(std::string(passphrase.View())).size() >
        static_cast<std::size_t>(kMaxPassphraseChars)) {
        std::fprintf(stderr, "zirvandate-report: a passphrase has at most %d characters\n",
                     kMaxPassphraseChars);
        return kExitFileError;
    }
    KeepSecretsOutOfCoreDumps();
    RecordSeal seal;
    Wiped code;
    if (!seal.Create(passphrase.View(), ShippedLimits(), code.text)) {
        std::fprintf(stderr, "zirvandate-report: %s\n", SealFaultText(SealFault::Library));
        return kExitFileError;
    }
    // What an earlier seal into OUT cut short left beside it holds a sealed record too.
    RemoveInterruptedSaves(out);
    if (const FileResult written = ReplaceFile(out, seal.Seal(image.text)); !written) {
        std::fprintf(stderr, "zirvandate-report: %s\n", written.Text().c_str());
        return kExitFileError;
    }
    std::printf(
        "Sealed into %s.\n"
        "Recovery code: %s\n"
        "Keep it written down apart from the passphrase: without one of the two the record\n"
        "cannot be opened by anyone.\n",
        out.c_str(), code.text.c_str());
    return std::fflush(stdout) == 0 ? kExitOk : kExitFileError;
}

}  // namespace zirvan::report
