// The sealed record of the session: the seal she signed in with, held while the window is open
// and unlocked, and the files of the program's folder read and written through it.
//
// While a seal is held every save of the seeings is sealed (storage/data_file.h,
// SaveDataFile): the data file, its backup (a plain or older sealed backup is sealed anew
// under the current header first) and the copies of the Save command. The plain header the
// seeings are written under (her name; no password check value, since the passphrase is
// checked by opening the seal) is held with it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/netuni_day.h"
#include "storage/data_file.h"
#include "storage/record/backup.h"
#include "storage/record/record.h"
#include "storage/safe_file.h"
#include "storage/sealed_file.h"

namespace zirvan {

// The record of the program's folder as the session reads and writes it.
//
// Adds the seeings of the file at path to list and sets list.FileName = path; the list is not
// cleared first. layout is CurrentLayout or OldLayout (any other value reads the current
// layout). Current layout: records from RecordsOffset (0 when the file is shorter than 4
// bytes), none when RecordsOffset is not below the size. Old layout: records from offset 0.
// A tail shorter than a record is ignored. Each record becomes a seeing by MakeSeeing with its
// kind; a record whose date's first seeing in the list has the same onah is dropped, every
// other is added in date order (after the seeings of its date already there).
// Returns the number of seeings added, or -1 when the file cannot be opened (or is no regular
// file), in which case the list is left as it was.
// A sealed file (storage/sealed_file.h), in either layout, is opened with the seal she signed
// in with (storage/sealed_record.h) and its image read in the current layout; without a seal
// that opens it, -1 with errno EACCES (EBADMSG for a damaged one), nothing added.
int LoadDataFile(ListDays& list, const std::string& path, int layout);
// Writes list in the current layout: the header of Net.ndd in the program's folder when that
// file has one (else FreshHeader) with RecordsOffset 144, then one record per entry in list
// order. A path of fewer than 3 characters means list.FileName; list.FileName never changes.
// A link is followed to its target. The file about to be replaced is first copied to the
// target's path + ".BAK" when it is a data file (a missing file is no error; when the backup
// cannot be made nothing is replaced), except that a file holding no seeings never replaces a
// backup that holds some. Success once the new content is on the disk; a failure (a read-only file
// is refused before anything is written) leaves the previous file and its backup intact. While a
// seal is held (storage/sealed_record.h) the file and its backup are written sealed. The previous
// file becomes the backup only when it opens (BackUpBeforeSave): else it is kept aside, and
// keptAside (when given) tells where.
FileResult SaveDataFile(const ListDays& list, const std::string& path,
                        std::string* keptAside = nullptr);
// The first 144 bytes of Net.ndd in the program's folder, when that file exists and holds
// them: returns 1 then, else -1 with header unchanged. While a seal is held, the header of the
// sealed record (storage/sealed_record.h); a sealed Net.ndd without one gives -1.
int ReadDataHeader(DataHeader& header);
// Puts header in place of the first 144 bytes of Net.ndd in the program's folder, keeping the
// bytes after them; a missing file is created holding the header alone. The whole new file is
// written beside and renamed over, so a failure loses neither the header nor the records.
// While a seal is held the file is written sealed; a sealed Net.ndd is never written without
// it. Returns true on success.
[[nodiscard]] bool WriteDataHeader(const DataHeader& header);

// The seal of the session: a Record (storage/record/record.h) held for the window until each
// caller holds its own.
bool SealHeld();
const RecordSeal& HeldSeal();
const DataHeader& HeldHeader();
// Takes seal (which must hold keys) and the plain header of its record.
void HoldSeal(RecordSeal&& seal, const DataHeader& header);
// Wipes the keys: the record can no longer be read or written until she opens it again.
void ForgetSeal();
// A new passphrase, a new data key: a new seal (a random data key wrapped under passphrase with
// limits, and under a new recovery code put in recoveryCode as she is to write it) is held in
// place of the one she signed in with. The old one is kept, to open what was sealed under it,
// until ResealProgramFiles has sealed the record anew or she signs out. Whoever knows the old
// passphrase or code opens nothing saved after. False, nothing changed, when no seal is held
// or libsodium fails. The files are not rewritten: see ResealProgramFiles.
bool RenewHeldSeal(std::string_view passphrase, const KdfLimits& limits, std::string& recoveryCode);

// The image of the sealed file at path, opened with the held seal's data key.
SealFault OpenWithHeldSeal(const std::string& path, SecretBytes& image);

// Opens the sealed data file at path with her passphrase or recovery code: on None the seal
// is held with the header of its image and nothing else is done; otherwise nothing changed.
// A missing or unreadable file is WrongKey with errno set (none of the two can open it); one
// larger than MostSealedRecordSize is TooLarge, found from its size.
SealFault OpenSealedRecord(const std::string& path, SealKey kind, std::string_view secret);

// The sign-in to the sealed data file at path (Record::SignIn): on None its seal is held.
SealedSignIn SignInToSealedRecord(const std::string& path, SealKey kind, std::string_view secret);

// Puts a backup opened at the sign-in back in place of the damaged data file at path: the
// damaged file is first kept aside (KeepDamagedAside, data_file.h; keptAs), then the backup's bytes
// replace the data file, each through the crash-safe path, and the backup's seal is held.
// The backup file stays as it is. On a failure nothing is held, the data file is as it was
// (the copy kept aside, when made, stays), and the failure names the file.
FileResult RestoreSealedBackup(const std::string& path, OpenedBackup&& backup, std::string& keptAs);

// For LoadDataFile: the seeings of the sealed file at path through the held seal; -1 with
// errno EACCES (no seal held, or it does not open the file) or EBADMSG (damaged).
int LoadSealedDataFile(ListDays& list, const std::string& path);
// For SaveDataFile: the sealed save of list to target (links resolved, replaceable), with the
// held header; its backup is written first, sealed, by the rule of a plain save
// (BackUpBeforeSave, data_file.h: keptAs names where a previous file that did not open was
// kept).
FileResult SaveSealedDataFile(const ListDays& list, const std::string& target, std::string& keptAs);
// For WriteDataHeader: header put in place of the image's header of the sealed file at path.
bool WriteSealedDataHeader(const std::string& path, const DataHeader& header);

// Seals the record of the program's folder with the held seal: Net.ndd (its password check
// value dropped from the header) and Net.ndd.BAK replaced with sealed files, each through the
// crash-safe path; a backup sealed under the held data key is sealed again under the current
// header (after a new passphrase, so that the old one opens nothing), and so is one sealed
// under the seal held before RenewHeldSeal, which is then dropped. Then the export
// Net.ndd.csv, which holds her dates in the clear, is removed, and so is what saves cut short
// left beside the three. A missing file is no error. The first failure is returned.
FileResult ResealProgramFiles(const std::string& dataPath);
// Whether a file of the program's record at dataPath (the data file, its backup, its export)
// is still in the clear.
bool PlainCopyLeft(const std::string& dataPath);

}  // namespace zirvan
