#include "storage/sealed_record.h"

#include <sodium.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "storage/export.h"

namespace zirvan {

namespace {

struct Session {
    RecordSeal Seal;
    DataHeader Header = FreshHeader();
};

Session& TheSession() {
    static Session session;
    return session;
}

// A string of plain seeings, wiped when it goes.
class WipedString {
  public:
    ~WipedString() { sodium_memzero(text.data(), text.size()); }
    std::string text;
};

// The plain image of the bytes of a file: the bytes themselves when plain, opened with the held
// data key when sealed. False when sealed under another key, or damaged.
bool PlainOf(std::string_view bytes, SecretBytes& opened, std::string_view& plain) {
    if (!LooksSealed(bytes)) {
        plain = bytes;
        return true;
    }
    if (TheSession().Seal.OpenWithDataKey(bytes, opened) != SealFault::None) {
        return false;
    }
    plain = opened.View();
    return true;
}

// image with its first 144 bytes replaced by header (a data file of the current layout only).
std::string WithHeader(std::string_view image, const DataHeader& header) {
    std::string changed(image);
    if (changed.size() >= kHeaderSize && CheckDataBytes(image, CurrentLayout).IsDataFile()) {
        DataHeader kept = header;
        kept.RecordsOffset =
            DecodeHeader(reinterpret_cast<const unsigned char*>(image.data())).RecordsOffset;
        const auto bytes = EncodeHeader(kept);
        std::memcpy(changed.data(), bytes.data(), bytes.size());
    }
    return changed;
}

}  // namespace

bool SealHeld() {
    return TheSession().Seal.Holds();
}

const RecordSeal& HeldSeal() {
    return TheSession().Seal;
}

const DataHeader& HeldHeader() {
    return TheSession().Header;
}

void HoldSeal(RecordSeal&& seal, const DataHeader& header) {
    TheSession().Seal = std::move(seal);
    TheSession().Header = header;
    // The passphrase is checked by the seal: no check value of a password is carried on.
    TheSession().Header.PasswordArea.fill(0);
}

void ForgetSeal() {
    Session& session = TheSession();
    session.Seal.Forget();
    session.Header = FreshHeader();
}

bool ChangeHeldPassphrase(std::string_view passphrase, const KdfLimits& limits) {
    return TheSession().Seal.ChangePassphrase(passphrase, limits);
}

SealFault OpenWithHeldSeal(const std::string& path, SecretBytes& image) {
    std::string bytes;
    if (ReadWholeFile(path, bytes) != ReadResult::Read) {
        return SealFault::WrongKey;
    }
    return TheSession().Seal.OpenWithDataKey(bytes, image);
}

SealFault OpenSealedRecord(const std::string& path, SealKey kind, std::string_view secret) {
    std::string bytes;
    if (ReadWholeFile(path, bytes) != ReadResult::Read) {
        return SealFault::WrongKey;
    }
    RecordSeal seal;
    SecretBytes image;
    const SealFault fault = kind == SealKey::Passphrase
                                ? seal.OpenWithPassphrase(bytes, secret, image)
                                : seal.OpenWithRecoveryCode(bytes, secret, image);
    if (fault != SealFault::None) {
        return fault;
    }
    DataHeader header = FreshHeader();
    if (image.Size() >= kHeaderSize && CheckDataBytes(image.View(), CurrentLayout).IsDataFile()) {
        header = DecodeHeader(image.Data());
    }
    HoldSeal(std::move(seal), header);
    return SealFault::None;
}

int LoadSealedDataFile(ListDays& list, const std::string& path) {
    std::string bytes;
    if (ReadWholeFile(path, bytes) != ReadResult::Read) {
        return -1;
    }
    SecretBytes image;
    const SealFault fault =
        SealHeld() ? TheSession().Seal.OpenWithDataKey(bytes, image) : SealFault::WrongKey;
    if (fault != SealFault::None) {
        errno = fault == SealFault::Damaged ? EBADMSG : EACCES;
        return -1;
    }
    return LoadDataImage(list, image.View(), CurrentLayout);
}

FileResult SaveSealedDataFile(const ListDays& list, const std::string& target) {
    const RecordSeal& seal = TheSession().Seal;
    WipedString previous;
    switch (ReadWholeFile(target, previous.text)) {
        case ReadResult::Read: {
            // The backup first, as a plain save makes it, but sealed: the previous content, or
            // the backup itself when the previous content holds no seeings and it does.
            const std::string backup = target + kBackupSuffix;
            SecretBytes openedPrevious, openedKept;
            std::string_view previousPlain, keptPlain;
            const bool previousOpens = PlainOf(previous.text, openedPrevious, previousPlain);
            WipedString kept;
            const bool keepBackup =
                previousOpens && !HoldsSeeings(previousPlain) &&
                ReadWholeFile(backup, kept.text) == ReadResult::Read &&
                (!PlainOf(kept.text, openedKept, keptPlain) || HoldsSeeings(keptPlain));
            std::string sealedBackup;
            if (!keepBackup) {
                // A previous file sealed under another key is kept as it is: it is sealed.
                sealedBackup = previousOpens ? seal.Seal(previousPlain) : previous.text;
            } else if (keptPlain.data() != nullptr) {
                sealedBackup = seal.Seal(keptPlain);
            }
            if (!sealedBackup.empty()) {
                if (FileResult saved = ReplaceFile(backup, sealedBackup); !saved) {
                    return saved;
                }
            }
            break;
        }
        case ReadResult::Missing:
            break;
        case ReadResult::Failed:
            return FileResult::SystemFailure(target, errno);
    }
    WipedString image;
    image.text = DataImage(list, TheSession().Header);
    return ReplaceFile(target, seal.Seal(image.text));
}

bool WriteSealedDataHeader(const std::string& path, const DataHeader& header) {
    WipedString previous;
    const ReadResult read = ReadWholeFile(path, previous.text);
    if (read == ReadResult::Failed || !SealHeld()) {
        return false;
    }
    SecretBytes opened;
    std::string_view plain;
    if (read == ReadResult::Read && !PlainOf(previous.text, opened, plain)) {
        return false;  // sealed under another key, or damaged: never written over
    }
    WipedString image;
    if (plain.size() >= kHeaderSize) {
        image.text = WithHeader(plain, header);
    } else {
        const auto bytes = EncodeHeader(header);
        image.text.assign(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    if (!WriteFileAtomically(path, TheSession().Seal.Seal(image.text))) {
        return false;
    }
    TheSession().Header = header;
    TheSession().Header.PasswordArea.fill(0);
    return true;
}

FileResult ResealProgramFiles(const std::string& dataPath) {
    if (!SealHeld()) {
        return FileResult::SystemFailure(dataPath, EACCES);
    }
    const std::string target = ResolveLinks(dataPath);
    for (const std::string& file : {target, target + kBackupSuffix}) {
        WipedString bytes;
        switch (ReadWholeFile(file, bytes.text)) {
            case ReadResult::Missing:
                continue;
            case ReadResult::Failed:
                return FileResult::SystemFailure(file, errno);
            case ReadResult::Read:
                break;
        }
        SecretBytes opened;
        std::string_view plain;
        if (!PlainOf(bytes.text, opened, plain)) {
            continue;  // sealed under another key: it is sealed already
        }
        WipedString image;
        image.text = file == target ? WithHeader(plain, TheSession().Header) : std::string(plain);
        if (FileResult sealed = ReplaceFile(file, TheSession().Seal.Seal(image.text)); !sealed) {
            return sealed;
        }
    }
    for (const std::string& exportPath : {dataPath + kExportSuffix, target + kExportSuffix}) {
        if (unlink(exportPath.c_str()) != 0 && errno != ENOENT) {
            return FileResult::SystemFailure(exportPath, errno);
        }
    }
    for (const std::string& file : {target, target + kBackupSuffix, target + kExportSuffix}) {
        RemoveInterruptedSaves(file);
    }
    return FileResult::Success();
}

bool PlainCopyLeft(const std::string& dataPath) {
    const std::string target = ResolveLinks(dataPath);
    for (const std::string& file : {target, target + kBackupSuffix}) {
        std::string bytes;
        if (ReadWholeFile(file, bytes) == ReadResult::Read && !LooksSealed(bytes)) {
            sodium_memzero(bytes.data(), bytes.size());
            return true;
        }
        sodium_memzero(bytes.data(), bytes.size());
    }
    return access((dataPath + kExportSuffix).c_str(), F_OK) == 0 ||
           access((target + kExportSuffix).c_str(), F_OK) == 0;
}

}  // namespace zirvan
