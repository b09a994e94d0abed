#include "storage/sealed_record.h"

#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "storage/export.h"
#include "storage/record/backup.h"

namespace zirvan {

namespace {

struct Session {
    RecordSeal Seal;
    // The seal held before RenewHeldSeal, until the record is sealed anew.
    RecordSeal Previous;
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
    const Session& session = TheSession();
    if (session.Seal.OpenWithDataKey(bytes, opened) != SealFault::None &&
        (!session.Previous.Holds() ||
         session.Previous.OpenWithDataKey(bytes, opened) != SealFault::None)) {
        return false;
    }
    plain = opened.View();
    return true;
}

// The record's files as the session reads and writes them: sealed under the held key, a plain
// file read when it passes its check.
RecordCodec SessionCodec() {
    return {[](std::string_view bytes, SecretBytes& opened, std::string_view& plain) {
                if (!PlainOf(bytes, opened, plain)) {
                    return false;
                }
                return LooksSealed(bytes) || CheckDataBytes(plain, CurrentLayout).IsDataFile() ||
                       CheckDataBytes(plain, OldLayout).IsDataFile();
            },
            [](std::string_view plain) { return TheSession().Seal.Seal(plain); }, true,
            MostSealedRecordSize()};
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

// The key a secret gives for the wrap of sealed headers: a recovery code's key once, a
// passphrase's key once for each salt and limits it meets (Argon2id being the cost of a
// sign-in).
class WrapKeys {
  public:
    WrapKeys(SealKey kind, std::string_view secret) : kind_(kind), secret_(secret) {}

    // Opens sealed bytes into seal and image: None, or why not (seal and image unchanged).
    SealFault Open(std::string_view sealed, RecordSeal& seal, SecretBytes& image) {
        SealedHeader header;
        if (const SealFault fault = ParseSealedHeader(sealed, header); fault != SealFault::None) {
            return fault;
        }
        if (const SealFault fault = KeyFor(header); fault != SealFault::None) {
            return fault;
        }
        return seal.OpenWithWrapKey(sealed, Slot(), key_.Data(), image);
    }

  private:
    WrapSlot Slot() const {
        return kind_ == SealKey::Passphrase ? WrapSlot::Passphrase : WrapSlot::Recovery;
    }

    SealFault KeyFor(const SealedHeader& header) {
        const unsigned char* salt = header.Bytes.data() + kSealSaltAt;
        if (key_.Size() == kSealKeySize &&
            (kind_ == SealKey::RecoveryCode ||
             (std::memcmp(salt_.data(), salt, kSealSaltSize) == 0 &&
              limits_.Ops == header.Limits.Ops && limits_.Memory == header.Limits.Memory))) {
            return SealFault::None;
        }
        key_ = SecretBytes();
        if (kind_ == SealKey::RecoveryCode) {
            SecretBytes codeBytes;
            if (!ReadRecoveryCode(secret_, codeBytes)) {
                return SealFault::WrongKey;
            }
            return RecoveryKey(codeBytes, key_) ? SealFault::None : SealFault::Library;
        }
        if (!PassphraseKey(secret_, salt, header.Limits, key_)) {
            return SealFault::Library;
        }
        std::memcpy(salt_.data(), salt, kSealSaltSize);
        limits_ = header.Limits;
        return SealFault::None;
    }

    SealKey kind_;
    std::string_view secret_;
    SecretBytes key_;
    std::array<unsigned char, kSealSaltSize> salt_{};
    KdfLimits limits_;
};

// The plain header of an opened image: its own when it is a data file of the current layout.
DataHeader HeaderOfImage(const SecretBytes& image) {
    if (image.Size() >= kHeaderSize && CheckDataBytes(image.View(), CurrentLayout).IsDataFile()) {
        return DecodeHeader(image.Data());
    }
    return FreshHeader();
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
    KeepSecretsOutOfCoreDumps();
    TheSession().Seal = std::move(seal);
    TheSession().Previous.Forget();
    TheSession().Header = header;
    // The passphrase is checked by the seal: no check value of a password is carried on.
    TheSession().Header.PasswordArea.fill(0);
}

void ForgetSeal() {
    Session& session = TheSession();
    session.Seal.Forget();
    session.Previous.Forget();
    session.Header = FreshHeader();
}

bool RenewHeldSeal(std::string_view passphrase, const KdfLimits& limits,
                   std::string& recoveryCode) {
    Session& session = TheSession();
    RecordSeal renewed;
    if (!session.Seal.Holds() || !renewed.Create(passphrase, limits, recoveryCode)) {
        return false;
    }
    // A seal renewed twice before the files were sealed anew keeps the first: that is the one
    // they are sealed under.
    if (!session.Previous.Holds()) {
        session.Previous = std::move(session.Seal);
    }
    session.Seal = std::move(renewed);
    return true;
}

std::size_t MostSealedRecordSize() {
    return MostSealedSize(kMostSeeingsOfALife);
}

SealFault OpenWithHeldSeal(const std::string& path, SecretBytes& image) {
    std::string bytes;
    if (ReadWholeFile(path, bytes, MostSealedRecordSize()) != ReadResult::Read) {
        return SealFault::WrongKey;
    }
    return TheSession().Seal.OpenWithDataKey(bytes, image);
}

SealFault OpenSealedRecord(const std::string& path, SealKey kind, std::string_view secret) {
    std::string bytes;
    if (ReadWholeFile(path, bytes, MostSealedRecordSize()) != ReadResult::Read) {
        return errno == EFBIG ? SealFault::TooLarge : SealFault::WrongKey;
    }
    RecordSeal seal;
    SecretBytes image;
    WrapKeys keys(kind, secret);
    if (const SealFault fault = keys.Open(bytes, seal, image); fault != SealFault::None) {
        return fault;
    }
    HoldSeal(std::move(seal), HeaderOfImage(image));
    return SealFault::None;
}

SealedSignIn SignInToSealedRecord(const std::string& path, SealKey kind, std::string_view secret) {
    SealedSignIn signIn;
    WrapKeys keys(kind, secret);
    std::string bytes;
    const ReadResult read = ReadWholeFile(path, bytes, MostSealedRecordSize());
    if (read == ReadResult::Failed && errno == EFBIG) {
        signIn.Record = SealFault::TooLarge;
        signIn.RecordBytes = RegularFileSize(path);
    }
    if (read == ReadResult::Read) {
        RecordSeal seal;
        SecretBytes image;
        signIn.Record = keys.Open(bytes, seal, image);
        if (signIn.Record == SealFault::None) {
            HoldSeal(std::move(seal), HeaderOfImage(image));
            return signIn;
        }
        if (signIn.Record == SealFault::Library) {
            return signIn;  // no key could be derived: the backup would fare no better
        }
    }
    std::string backup;
    const ReadResult backupRead = ReadWholeFile(BackupPathOf(path), backup, MostSealedRecordSize());
    if (backupRead == ReadResult::Failed && errno == EFBIG) {
        signIn.Backup = SealFault::TooLarge;
        return signIn;
    }
    if (backupRead != ReadResult::Read || !LooksSealed(backup)) {
        return signIn;
    }
    SecretBytes image;
    signIn.Backup = keys.Open(backup, signIn.Opened.Seal, image);
    if (signIn.Backup == SealFault::None) {
        signIn.Opened.Header = HeaderOfImage(image);
        signIn.Opened.Seeings = SeeingsHeld(image.View());
        signIn.Opened.Sealed = std::move(backup);
    }
    return signIn;
}

FileResult RestoreSealedBackup(const std::string& path, OpenedBackup&& backup,
                               std::string& keptAs) {
    const std::string target = ResolveLinks(path);
    if (FileResult kept = KeepDamagedAside(target, keptAs); !kept) {
        return kept;
    }
    // The bytes that opened, not the backup read again: what is put back is what was checked.
    if (FileResult restored = ReplaceFile(target, backup.Sealed); !restored) {
        return restored;
    }
    HoldSeal(std::move(backup.Seal), backup.Header);
    return FileResult::Success();
}

int LoadSealedDataFile(ListDays& list, const std::string& path) {
    std::string bytes;
    if (ReadWholeFile(path, bytes, MostSealedRecordSize()) != ReadResult::Read) {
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

FileResult SaveSealedDataFile(const ListDays& list, const std::string& target,
                              std::string& keptAs) {
    if (FileResult backedUp = BackUpBeforeSave(target, SessionCodec(), keptAs); !backedUp) {
        return backedUp;
    }
    WipedString image;
    image.text = DataImage(list, TheSession().Header);
    return ReplaceFile(target, TheSession().Seal.Seal(image.text));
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
    TheSession().Previous.Forget();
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
