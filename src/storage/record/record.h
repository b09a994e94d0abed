// Her record on disk: one data file, its header, the seal it is kept under (when she sealed
// it), its backup and the copies of it kept aside when damaged.
//
// A Record owns its path and, once she signed in, the keys of its seal: every save of a sealed
// record is sealed under them, its backup with it (by the one rule of storage/record/backup.h),
// and forgetting them leaves nothing of it readable until she signs in again. Two records are
// two objects: nothing of one is held anywhere else.
//
// Further files of her record lie beside the data file (the data file's path followed by their
// name) and are kept as it is: SaveFile seals them under the same data key while the record is
// sealed, and backs each up by the same rule; LoadFile opens them.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/netuni_day.h"
#include "storage/data_file.h"
#include "storage/safe_file.h"
#include "storage/sealed_file.h"

namespace zirvan {

// The further files of her record, each the data file's path followed by its suffix. Every one
// is sealed, sealed anew and looked for in the clear with the data file: a new file of her
// record is one more line here.
inline constexpr std::string_view kCountFileSuffix = ".count";  // the count (count_file.h)
inline constexpr std::array<std::string_view, 1> kFurtherFileSuffixes = {kCountFileSuffix};

// How a further file's plain bytes are judged before a save backs them up: one that does not
// open (Opens false) is kept aside and never becomes the backup; one that holds nothing (Holds
// false) never replaces a backup that holds something. Null: every file opens and holds.
struct FurtherFileCheck {
    bool (*Opens)(std::string_view plain) = nullptr;
    bool (*Holds)(std::string_view plain) = nullptr;
};

// The largest sealed data file the program opens: the plain reader's bound of seeings, padded,
// with its sealed header and tag. A larger file is refused before it is read.
std::size_t MostSealedRecordSize();

// What is at a record's path.
enum class RecordKind {
    Missing,       // no file (a record not yet saved)
    Plain,         // a data file in the clear, of either layout
    Sealed,        // a sealed file: read only with her passphrase or recovery code
    NotADataFile,  // a file that cannot be read, or is no data file
};

// Why a record did not load.
enum class RecordFault {
    None,
    Missing,     // no file at the path
    Unreadable,  // it cannot be opened or read
    Locked,      // sealed, and no key held that opens it
    Damaged,     // sealed under the held key, but its content does not authenticate
    TooLarge,    // beyond MostSealedRecordSize
};

// How she signs in to a sealed record.
enum class SealKey { Passphrase, RecoveryCode };

// A sealed backup opened at the sign-in and not yet held: its keys, the plain header of its
// image, the seeings it holds and its sealed bytes as they opened.
struct OpenedBackup {
    RecordSeal Seal;
    DataHeader Header = FreshHeader();
    int64_t Seeings = 0;
    std::string Sealed;
};

// The sign-in to a sealed record with her passphrase or recovery code. The data file is
// opened (on None its keys are held by the record). When it does not open, its backup is tried
// with the same secret (a passphrase's key derived once when the two headers share their salt
// and limits) and, when that opens, Backup holds it; nothing is held and nothing is written.
struct SealedSignIn {
    SealFault Record = SealFault::WrongKey;   // the data file's
    SealFault Backup = SealFault::NotSealed;  // the backup's: NotSealed when missing, plain, or
                                              // not tried (the data file opened)
    OpenedBackup Opened;                      // when Backup is None
    int64_t RecordBytes = 0;                  // the data file's size when Record is TooLarge

    // Whether the data file is damaged rather than the secret wrong: the secret opened its key
    // but not its content, its sealed header cannot be read, or the secret opened its backup's
    // key.
    // A data file whose key the secret does not open, with no backup that it opens, may be
    // damaged as well: its wrap alone cannot tell.
    bool RecordDamaged() const {
        // A backup found damaged opened its key too: the secret is right.
        return Record != SealFault::None && Record != SealFault::Library &&
               (Record != SealFault::WrongKey || Backup == SealFault::None ||
                Backup == SealFault::Damaged);
    }
};

class Record {
  public:
    explicit Record(std::string path);
    Record(Record&&) = default;
    Record& operator=(Record&&) = default;

    const std::string& Path() const { return path_; }
    // Its backup: the target of the path (links followed) + ".BAK".
    std::string BackupPath() const;
    // Where a further file of her record lies: the data file's path followed by suffix.
    std::string FilePath(std::string_view suffix) const { return path_ + std::string(suffix); }
    // The record moves with her folder (chosen again): the keys stay, the header with them.
    void MoveTo(std::string path) { path_ = std::move(path); }

    // What is at the path now.
    RecordKind Kind() const;

    // Whether the keys of a seal are held: every save is sealed while they are.
    bool Sealed() const { return seal_.Holds(); }
    const RecordSeal& Seal() const { return seal_; }

    // The header the seeings are written under: a plain record's own (ReadHeader), a sealed
    // one's from its image at the sign-in (no password check value: the seal checks the
    // passphrase).
    const DataHeader& Header() const { return header_; }
    // The first 144 bytes of a plain data file at the path, when it holds them, become the
    // header: true then; false (header unchanged) when missing, shorter, or sealed.
    bool ReadHeader();

    // Opens the sealed data file with her passphrase or recovery code: on None the keys are
    // held with the header of its image; otherwise nothing changed. A missing or unreadable
    // file is WrongKey (none of the two can open it); one larger than MostSealedRecordSize is
    // TooLarge, found from its size.
    SealFault Open(SealKey kind, std::string_view secret);
    // The sign-in: Open, and the backup tried when the data file does not open (SealedSignIn).
    SealedSignIn SignIn(SealKey kind, std::string_view secret);
    // Puts a backup opened at the sign-in back in place of the damaged data file: the damaged
    // file is first kept aside (keptAs), then the backup's bytes replace the data file, each
    // through the crash-safe path, and the backup's keys are held. On a failure nothing is
    // held, the data file is as it was, and the failure names the file.
    FileResult RestoreSealedBackup(OpenedBackup&& backup, std::string& keptAs);
    // Takes seal (which must hold keys) and the plain header of the record.
    void Hold(RecordSeal&& seal, const DataHeader& header);

    // The header her record is signed in to now: the held one while sealed, else the first
    // 144 bytes of the plain data file at the path read again (FreshHeader when it has none).
    DataHeader HeaderNow() const;

    // Adds the seeings of the data file to list (LoadPlainDataFile's rules for a plain file,
    // its image through the held keys for a sealed one, read in the current layout); added
    // tells how many.
    RecordFault Load(ListDays& list, int layout, int& added) const {
        return LoadFrom(path_, list, layout, added);
    }
    // The same for another data file of hers (one she opens from elsewhere): a sealed one
    // opens only with the keys this record holds.
    RecordFault LoadFrom(const std::string& path, ListDays& list, int layout, int& added) const;
    // Writes list as the data file: sealed under the held keys, else in the clear under the
    // header of the file there. The backup first (storage/record/backup.h: keptAside tells
    // where a previous file that did not open was kept); without it nothing is replaced. A
    // sealed file is never replaced by seeings in the clear.
    FileResult Save(const ListDays& list, std::string* keptAside = nullptr) {
        return SaveTo(path_, list, keptAside);
    }
    // The same to another data file of hers (one she opened, a copy saved under a chosen
    // name): by the same rules, under this record's keys and header. An empty path is
    // refused (ENOENT), nothing written.
    FileResult SaveTo(const std::string& path, const ListDays& list,
                      std::string* keptAside = nullptr);
    // Puts header in place of the data file's first 144 bytes, keeping the records after them
    // (a missing file is created holding the header alone), sealed when the keys are held; a
    // sealed file is never written without them.
    [[nodiscard]] bool WriteHeader(const DataHeader& header);

    // A new passphrase, a new data key: a new seal (a random data key wrapped under passphrase
    // with limits, and under a new recovery code put in recoveryCode as she is to write it)
    // is held in place of the one she signed in with. The old one is kept, to open what was
    // sealed under it, until Reseal has sealed the record anew or she signs out. False,
    // nothing changed, when no seal is held or libsodium fails. No file is rewritten.
    bool RenewSeal(std::string_view passphrase, const KdfLimits& limits, std::string& recoveryCode);
    // Seals the files of the record with the held keys: the data file (its password check
    // value dropped from the header), the further files and their backups, each through the
    // crash-safe path; one sealed under the seal held before RenewSeal is sealed again, and that
    // seal is dropped. Then the export beside it, which holds her dates in the clear, is removed,
    // and so is what saves cut short left. A missing file is no error. The first failure is
    // returned.
    FileResult Reseal();
    // Whether a file of the record (the data file, a further file, their backups, its export)
    // is in the clear.
    bool PlainCopyLeft() const;

    // Wipes the keys: nothing of the record can be read or written sealed until she signs in.
    void Forget();

    // A further file of her record, beside the data file (FilePath(suffix)): bytes sealed
    // under the held data key while the keys are held, else in the clear; the file there, when
    // it opens (and passes check), is backed up first by the one rule (it becomes
    // FilePath(suffix) + ".BAK"; one that does not is kept aside, keptAside telling where).
    // Without the keys nothing is written over a sealed file or beside a sealed data file.
    FileResult SaveFile(std::string_view suffix, std::string_view bytes,
                        const FurtherFileCheck& check = {}, std::string* keptAside = nullptr);
    // Reads it back into bytes, opened with the held keys when sealed.
    RecordFault LoadFile(std::string_view suffix, SecretBytes& bytes) const;

    // The data file, the further files and their backups, links followed.
    std::vector<std::string> FilesOfRecord() const;

  private:
    // The plain view of bytes: themselves when plain, opened with the held (or previous) data
    // key when sealed. False when sealed under another key, or damaged.
    bool PlainOf(std::string_view bytes, SecretBytes& opened, std::string_view& plain) const;
    // The bytes of the file at path, opened with the held keys when sealed.
    RecordFault LoadFileAt(const std::string& path, SecretBytes& bytes) const;

    std::string path_;
    DataHeader header_ = FreshHeader();
    RecordSeal seal_;
    // The seal held before RenewSeal, until the record is sealed anew.
    RecordSeal previous_;
};

}  // namespace zirvan
