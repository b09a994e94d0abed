/*
 * Reads and writes her record: the data file, in the clear or sealed, and the further files beside
 * it. Open and SignIn get a key through WrapKeys, open the seal and hand it to Hold; from then on
 * the held seal and header decide how files are loaded and saved, until Forget drops them. SaveTo
 * and SaveFile keep one order: refuse what must not be replaced, settle the backup, then replace
 * the target. RenewSeal changes only the keys in memory and keeps the earlier seal, with which
 * Reseal opens the files to write them under the new one.
 */
#include "storage/record/record.h"

#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "storage/export.h"
#include "storage/record/backup.h"

namespace zirvan {

namespace {

// A string of plain seeings, wiped when it goes.
class WipedString {
  public:
    ~WipedString() { sodium_memzero(text.data(), text.size()); }
    std::string text;
};

// image with its first 144 bytes replaced by header (a data file of the current layout only).
std::string WithHeader(std::string_view image, const DataHeader& header) {
    std::string changed(image);
    // Bytes that are no data file of the current layout come back unchanged, since their first 144
    // bytes are not a header of this kind.
    if (changed.size() >= kHeaderSize && CheckDataBytes(image, CurrentLayout).IsDataFile()) {
        DataHeader kept = header;
        // Where the records begin is a fact of this image, not of the header passed in. Taking the
        // other's offset could make the seeings be looked for in the wrong place.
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
        // A key at hand is used again: a recovery key depends on the code alone, a passphrase key
        // also on the salt and both limits. A record and a backup that share these cost one
        // derivation, not two.
        if (key_.Size() == kSealKeySize &&
            (kind_ == SealKey::RecoveryCode ||
             (std::memcmp(salt_.data(), salt, kSealSaltSize) == 0 &&
              limits_.Ops == header.Limits.Ops && limits_.Memory == header.Limits.Memory))) {
            return SealFault::None;
        }
        // The old key is dropped before a new one is derived, so after a failure it is not taken
        // for the key of the next header.
        key_ = SecretBytes();
        if (kind_ == SealKey::RecoveryCode) {
            SecretBytes codeBytes;
            if (!ReadRecoveryCode(secret_, codeBytes)) {
                // A code that cannot be read as one counts as a wrong key, not as a failure of the
                // library.
                return SealFault::WrongKey;
            }
            return RecoveryKey(codeBytes, key_) ? SealFault::None : SealFault::Library;
        }
        if (!PassphraseKey(secret_, salt, header.Limits, key_)) {
            return SealFault::Library;
        }
        // Noted only once the key is there, as the test at the top compares the next header with
        // these.
        std::memcpy(salt_.data(), salt, kSealSaltSize);
        limits_ = header.Limits;
        return SealFault::None;
    }

    SealKey kind_;
    // A view, not a copy: the caller's secret has to outlive this object.
    std::string_view secret_;
    SecretBytes key_;
    std::array<unsigned char, kSealSaltSize> salt_{};
    KdfLimits limits_;
};

// The plain header of an opened image: its own when it is a data file of the current layout.
DataHeader HeaderOfImage(const SecretBytes& image) {
    // An image that opened but is no data file of the current layout is no error here: the caller
    // gets a fresh header.
    if (image.Size() >= kHeaderSize && CheckDataBytes(image.View(), CurrentLayout).IsDataFile()) {
        return DecodeHeader(image.Data());
    }
    return FreshHeader();
}

}  // namespace

std::size_t MostSealedRecordSize() {
    return MostSealedSize(kMostSeeingsOfALife);
}

Record::Record(std::string path) : path_(std::move(path)) {}

std::string Record::BackupPath() const {
    return BackupPathOf(path_);
}

RecordKind Record::Kind() const {
    if (FileLooksSealed(path_)) {
        return RecordKind::Sealed;
    }
    DataFileCheck current;
    DataFileCheck old;
    if (!CheckDataFile(path_, CurrentLayout, current)) {
        // Only a missing file is told apart; one that cannot be read for another reason counts as
        // NotADataFile.
        return errno == ENOENT ? RecordKind::Missing : RecordKind::NotADataFile;
    }
    // The old layout is tried only after the current one did not fit, so the usual file is not
    // checked twice.
    if (current.IsDataFile() || (CheckDataFile(path_, OldLayout, old) && old.IsDataFile())) {
        return RecordKind::Plain;
    }
    return RecordKind::NotADataFile;
}

bool Record::ReadHeader() {
    // With the keys held, header_ was filled by Hold and there is nothing to read. For a sealed
    // file without keys the answer is false and header_ stays as it was.
    if (Sealed() || FileLooksSealed(path_)) {
        return Sealed();  // a sealed record's header is inside the seal
    }
    struct stat info {};
    const int fd = OpenRegularForReading(path_, info);
    if (fd < 0) {
        return false;
    }
    unsigned char bytes[kHeaderSize];
    // The file must be long enough and the read complete, so header_ is not filled from a partly
    // read buffer.
    const bool whole = info.st_size >= static_cast<off_t>(kHeaderSize) &&
                       pread(fd, bytes, kHeaderSize, 0) == static_cast<ssize_t>(kHeaderSize);
    close(fd);
    if (!whole) {
        return false;
    }
    header_ = DecodeHeader(bytes);
    return true;
}

bool Record::PlainOf(std::string_view bytes, SecretBytes& opened, std::string_view& plain) const {
    if (!LooksSealed(bytes)) {
        plain = bytes;
        // Plain bytes pass without a test of what they are; callers that need a data file check
        // that themselves. plain then views bytes, otherwise opened, so both must outlive it.
        return true;
    }
    // The current seal is tried first, then the one RenewSeal set aside: until Reseal has run,
    // files on disk may still be under the earlier key.
    if (seal_.OpenWithDataKey(bytes, opened) != SealFault::None &&
        (!previous_.Holds() || previous_.OpenWithDataKey(bytes, opened) != SealFault::None)) {
        return false;
    }
    plain = opened.View();
    return true;
}

void Record::Hold(RecordSeal&& seal, const DataHeader& header) {
    KeepSecretsOutOfCoreDumps();
    seal_ = std::move(seal);
    // A seal set aside by RenewSeal ends here: from now on only the seal just opened counts.
    previous_.Forget();
    header_ = header;
    // The passphrase is checked by the seal: no check value of a password is carried on.
    header_.PasswordArea.fill(0);
}

void Record::Forget() {
    seal_.Forget();
    previous_.Forget();
    header_ = FreshHeader();
}

bool Record::RenewSeal(std::string_view passphrase, const KdfLimits& limits,
                       std::string& recoveryCode) {
    RecordSeal renewed;
    // The new seal is made in a local, so a failed Create leaves the one in use as it was.
    if (!seal_.Holds() || !renewed.Create(passphrase, limits, recoveryCode)) {
        return false;
    }
    // A seal renewed twice before the files were sealed anew keeps the first: that is the one
    // they are sealed under.
    if (!previous_.Holds()) {
        previous_ = std::move(seal_);
    }
    // Needed in both cases, whether seal_ was moved away above or not. With seal A renewed to B
    // and then to C before a Reseal, previous_ stays A and seal_ ends as C.
    seal_ = std::move(renewed);
    return true;
}

SealFault Record::Open(SealKey kind, std::string_view secret) {
    std::string bytes;
    if (ReadWholeFile(path_, bytes, MostSealedRecordSize()) != ReadResult::Read) {
        // Only a file over the size limit is told apart; a missing or unreadable one is reported
        // like a wrong key.
        return errno == EFBIG ? SealFault::TooLarge : SealFault::WrongKey;
    }
    RecordSeal seal;
    SecretBytes image;
    WrapKeys keys(kind, secret);
    // seal and image are locals, so a failed attempt leaves the seal and header held so far
    // untouched.
    if (const SealFault fault = keys.Open(bytes, seal, image); fault != SealFault::None) {
        return fault;
    }
    Hold(std::move(seal), HeaderOfImage(image));
    return SealFault::None;
}

// Tries the record, then its backup, with one WrapKeys so that a derived key can serve both. Only
// a record that opens is taken over by Hold; an opened backup is merely returned, and
// RestoreSealedBackup takes it over if the caller so decides.
SealedSignIn Record::SignIn(SealKey kind, std::string_view secret) {
    SealedSignIn signIn;
    WrapKeys keys(kind, secret);
    std::string bytes;
    const ReadResult read = ReadWholeFile(path_, bytes, MostSealedRecordSize());
    if (read == ReadResult::Failed && errno == EFBIG) {
        signIn.Record = SealFault::TooLarge;
        signIn.RecordBytes = RegularFileSize(path_);
    }
    if (read == ReadResult::Read) {
        RecordSeal seal;
        SecretBytes image;
        signIn.Record = keys.Open(bytes, seal, image);
        if (signIn.Record == SealFault::None) {
            Hold(std::move(seal), HeaderOfImage(image));
            return signIn;
        }
        if (signIn.Record == SealFault::Library) {
            return signIn;  // no key could be derived: the backup would fare no better
        }
    }
    std::string backup;
    const ReadResult backupRead = ReadWholeFile(BackupPath(), backup, MostSealedRecordSize());
    if (backupRead == ReadResult::Failed && errno == EFBIG) {
        signIn.Backup = SealFault::TooLarge;
        return signIn;
    }
    // Only a sealed backup is tried, as the secret has nothing to open in a plain one; Backup then
    // keeps its initial value.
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

FileResult Record::RestoreSealedBackup(OpenedBackup&& backup, std::string& keptAs) {
    const std::string target = ResolveLinks(path_);
    if (FileResult kept = KeepDamagedAside(target, keptAs); !kept) {
        return kept;
    }
    // The bytes that opened, not the backup read again: what is put back is what was checked.
    if (FileResult restored = ReplaceFile(target, backup.Sealed); !restored) {
        return restored;
    }
    // Taken over only once the file is in place: after a failure above, the object holds the same
    // keys and header as before.
    Hold(std::move(backup.Seal), backup.Header);
    return FileResult::Success();
}

DataHeader Record::HeaderNow() const {
    if (Sealed()) {
        return header_;
    }
    // A second Record does the reading, so this const method leaves its own header_ alone. When
    // nothing can be read, the answer is the header a new Record starts with.
    Record now(path_);
    now.ReadHeader();
    return now.Header();
}

RecordFault Record::LoadFrom(const std::string& path, ListDays& list, int layout,
                             int& added) const {
    added = 0;
    if (!FileLooksSealed(path)) {
        added = LoadPlainDataFile(list, path, layout);
        // A negative count means failure, with the reason in errno. added goes back to 0, so the
        // caller never sees the negative number.
        if (added < 0) {
            added = 0;
            return errno == ENOENT ? RecordFault::Missing : RecordFault::Unreadable;
        }
        return RecordFault::None;
    }
    // Read whole and opened with the keys she signed in with; without them nothing of it is
    // read, in either layout.
    SecretBytes image;
    if (const RecordFault fault = LoadFileAt(path, image); fault != RecordFault::None) {
        return fault;
    }
    // layout applies to plain files alone: a sealed image is read in the current layout whatever
    // was asked for.
    added = LoadDataImage(list, image.View(), CurrentLayout);
    return RecordFault::None;
}

FileResult Record::SaveTo(const std::string& path, const ListDays& list, std::string* keptAside) {
    if (path.empty()) {
        return FileResult::SystemFailure(kDataFileName, ENOENT);
    }
    // Through a link to the file it names; its backup lies beside that file, so that a record
    // kept in an encrypted or synchronised folder never leaves it.
    const std::string target = ResolveLinks(path);
    if (FileResult check = CheckReplaceable(target); !check) {
        return check;  // refused before the backup is touched
    }
    if (!Sealed()) {
        if (FileLooksSealed(target)) {
            // Without the keys (the record locked, or another one's file) a sealed file is
            // never replaced by seeings in the clear.
            return FileResult::SystemFailure(target, EACCES);
        }
        // The seeings are written under the header of her record's own data file, wherever
        // they go.
        if (!ReadHeader()) {
            // With no header to read, as at the very first save, the image gets a fresh one.
            header_ = FreshHeader();
        }
    }
    std::string keptAs;
    // Under a seal, a plain previous file is accepted too when it is a data file of either layout;
    // Store then seals it, so its backup is not written in the clear. A file opened with the
    // earlier seal likewise goes into the backup under the current one.
    const RecordCodec codec =
        Sealed() ? RecordCodec{[this](std::string_view bytes, SecretBytes& opened,
                                      std::string_view& plain) {
                                   if (!PlainOf(bytes, opened, plain)) {
                                       return false;
                                   }
                                   return LooksSealed(bytes) ||
                                          CheckDataBytes(plain, CurrentLayout).IsDataFile() ||
                                          CheckDataBytes(plain, OldLayout).IsDataFile();
                               },
                               [this](std::string_view plain) { return seal_.Seal(plain); },
                               true,
                               MostSealedRecordSize(),
                               {}}
                 : PlainDataCodec();
    const FileResult backedUp = BackUpBeforeSave(target, codec, keptAs);
    // Told before the result is looked at, so the caller has the name, if there is one, whatever
    // becomes of the save.
    if (keptAside != nullptr) {
        *keptAside = keptAs;
    }
    if (!backedUp) {
        return backedUp;
    }
    WipedString image;
    image.text = DataImage(list, header_);
    return ReplaceFile(target, Sealed() ? seal_.Seal(image.text) : image.text);
}

bool Record::WriteHeader(const DataHeader& header) {
    if (!Sealed() && FileLooksSealed(path_)) {
        return false;  // never a plain header over a sealed record
    }
    WipedString previous;
    const ReadResult read = ReadWholeFile(path_, previous.text);
    // A missing file may go on: plain is empty then and the header alone is written. After a
    // failed read the seeings behind the header could not be carried over, so nothing is written.
    if (read == ReadResult::Failed) {
        return false;
    }
    SecretBytes opened;
    std::string_view plain = previous.text;
    if (Sealed() && read == ReadResult::Read && !PlainOf(previous.text, opened, plain)) {
        return false;  // sealed under another key, or damaged: never written over
    }
    WipedString image;
    const auto headerBytes = EncodeHeader(header);
    if (Sealed() && plain.size() >= kHeaderSize) {
        // Everything behind the header stays as it was, and WithHeader keeps the image's own
        // records offset.
        image.text = WithHeader(plain, header);
    } else {
        image.text.assign(reinterpret_cast<const char*>(headerBytes.data()), headerBytes.size());
        if (!Sealed() && plain.size() > kHeaderSize) {
            // In the clear, what followed the old header is put behind the new one unchanged: a
            // file of 204 bytes keeps its last 60 and stays 204 long.
            image.text.append(plain.substr(kHeaderSize));
        }
    }
    if (!WriteFileAtomically(path_, Sealed() ? seal_.Seal(image.text) : image.text)) {
        return false;
    }
    // The held header follows the file only after the write has succeeded.
    header_ = header;
    if (Sealed()) {
        header_.PasswordArea.fill(0);
    }
    return true;
}

FileResult Record::Reseal() {
    if (!Sealed()) {
        return FileResult::SystemFailure(path_, EACCES);
    }
    const std::string target = ResolveLinks(path_);
    // Files are replaced one at a time. When one fails, those before it are already under the new
    // seal and previous_ is still held, so a second call can open both kinds.
    for (const std::string& file : FilesOfRecord()) {
        WipedString bytes;
        switch (ReadWholeFile(file, bytes.text)) {
            case ReadResult::Missing:
                // The list also names files that were never made, so a missing one is simply
                // passed over.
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
        // Only the data file gets the held header; backups and further files keep their content as
        // it is.
        image.text = file == target ? WithHeader(plain, header_) : std::string(plain);
        if (FileResult sealed = ReplaceFile(file, seal_.Seal(image.text)); !sealed) {
            return sealed;
        }
    }
    // Not before the loop, where PlainOf may need the earlier key to open the files.
    previous_.Forget();
    // An export counts as a plain copy (see PlainCopyLeft), so it is removed, not sealed. It may
    // lie beside the link or beside the file the link names; when both are one path, the second
    // unlink meets ENOENT, which is no error.
    for (const std::string& exportPath : {path_ + kExportSuffix, target + kExportSuffix}) {
        if (unlink(exportPath.c_str()) != 0 && errno != ENOENT) {
            return FileResult::SystemFailure(exportPath, errno);
        }
    }
    for (const std::string& file : FilesOfRecord()) {
        RemoveInterruptedSaves(file);
    }
    RemoveInterruptedSaves(target + kExportSuffix);
    return FileResult::Success();
}

bool Record::PlainCopyLeft() const {
    const std::string target = ResolveLinks(path_);
    for (const std::string& file : FilesOfRecord()) {
        std::string bytes;
        // A file that is missing or cannot be read does not count as a plain copy.
        if (ReadWholeFile(file, bytes) == ReadResult::Read && !LooksSealed(bytes)) {
            sodium_memzero(bytes.data(), bytes.size());
            return true;
        }
        sodium_memzero(bytes.data(), bytes.size());
    }
    // For an export its mere presence is enough; its content is not looked at.
    return access((path_ + kExportSuffix).c_str(), F_OK) == 0 ||
           access((target + kExportSuffix).c_str(), F_OK) == 0;
}

std::vector<std::string> Record::FilesOfRecord() const {
    const std::string target = ResolveLinks(path_);
    // The names are listed whether the files exist or not, so callers must expect missing ones.
    // Two further suffixes, for example, would give 2 + 2 * 2 = 6 names.
    std::vector<std::string> files{target, target + kBackupSuffix};
    for (const std::string_view suffix : kFurtherFileSuffixes) {
        // Links are followed for each file by itself, so the backup of a linked file lies beside
        // the file it names, as BackUpBeforeSave puts it.
        const std::string further = ResolveLinks(FilePath(suffix));
        files.push_back(further);
        files.push_back(further + kBackupSuffix);
    }
    return files;
}

FileResult Record::SaveFile(std::string_view suffix, std::string_view bytes,
                            const FurtherFileCheck& fileCheck, std::string* keptAside) {
    const std::string target = ResolveLinks(FilePath(suffix));
    if (FileResult check = CheckReplaceable(target); !check) {
        return check;
    }
    // Never in the clear over a seal, nor beside a sealed data file: without the keys (the
    // record locked, or another one's) nothing of a sealed record is written.
    if (!Sealed() && (FileLooksSealed(target) || FileLooksSealed(ResolveLinks(path_)))) {
        return FileResult::SystemFailure(target, EACCES);
    }
    // The functions refer to this object and to fileCheck, so the codec must not outlive this
    // call.
    const RecordCodec codec{
        [this, &fileCheck](std::string_view stored, SecretBytes& opened, std::string_view& plain) {
            // Sealed bytes open only with the keys held; after that the caller's own check
            // decides, and without one any content passes.
            return (!LooksSealed(stored) || Sealed()) && PlainOf(stored, opened, plain) &&
                   (fileCheck.Opens == nullptr || fileCheck.Opens(plain));
        },
        [this](std::string_view plain) {
            return Sealed() ? seal_.Seal(plain) : std::string(plain);
        },
        Sealed(), Sealed() ? MostSealedRecordSize() : kAnySize,
        [&fileCheck](std::string_view plain) {
            // Without a test from the caller any content is worth a backup. The function itself is
            // always set, so BackUpBeforeSave does not fall back on HoldsSeeings, which is its
            // test for data files.
            return fileCheck.Holds == nullptr || fileCheck.Holds(plain);
        }};
    std::string keptAs;
    const FileResult backedUp = BackUpBeforeSave(target, codec, keptAs);
    if (keptAside != nullptr) {
        *keptAside = keptAs;
    }
    if (!backedUp) {
        return backedUp;
    }
    // The same Store as for the backup, so the file and a backup written in this call are both
    // sealed or both plain.
    return ReplaceFile(target, codec.Store(bytes));
}

RecordFault Record::LoadFile(std::string_view suffix, SecretBytes& bytes) const {
    return LoadFileAt(FilePath(suffix), bytes);
}

RecordFault Record::LoadFileAt(const std::string& path, SecretBytes& bytes) const {
    WipedString stored;
    switch (ReadWholeFile(path, stored.text, MostSealedRecordSize())) {
        case ReadResult::Read:
            break;
        case ReadResult::Missing:
            return RecordFault::Missing;
        case ReadResult::Failed:
            return errno == EFBIG ? RecordFault::TooLarge : RecordFault::Unreadable;
    }
    if (!LooksSealed(stored.text)) {
        bytes = SecretBytes(stored.text.size());
        // A size other than the one asked for means the buffer was not obtained. An empty file
        // asks for 0 bytes and goes on as a success.
        if (bytes.Size() != stored.text.size()) {
            return RecordFault::Unreadable;
        }
        // memcpy must not be given a null pointer even for 0 bytes, so an empty file skips it.
        if (!stored.text.empty()) {
            std::memcpy(bytes.Data(), stored.text.data(), stored.text.size());
        }
        return RecordFault::None;
    }
    if (!Sealed()) {
        return RecordFault::Locked;
    }
    switch (seal_.OpenWithDataKey(stored.text, bytes)) {
        case SealFault::None:
            return RecordFault::None;
        case SealFault::Damaged:
            return RecordFault::Damaged;
        // A fault other than damage is reported as Locked, the same answer as when no keys are
        // held.
        default:
            return RecordFault::Locked;
    }
}

}  // namespace zirvan
