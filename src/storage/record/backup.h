// The backup and the damaged copies of a file of her record, by one rule for plain and sealed
// bytes alike.
//
// Before a save the previous file, when it opens, becomes the backup (its path followed by
// ".BAK"); a previous file that does not open is kept aside as ".damaged" (or ".damaged2"...),
// and the good backup stays.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "storage/safe_file.h"
#include "storage/sealed_file.h"

namespace zirvan {

// The backup of a data file is its path followed by this.
inline constexpr const char* kBackupSuffix = ".BAK";

// How a save reads and writes the files of a record: in the clear, or sealed.
struct RecordCodec {
    // Whether bytes open: a plain data file that passes its check, or a sealed one that
    // authenticates under the session's key. Then plain views its image (opened holds it).
    std::function<bool(std::string_view bytes, SecretBytes& opened, std::string_view& plain)> Open;
    // The bytes that store an image.
    std::function<std::string(std::string_view plain)> Store;
    // Whether a backup that is kept is written again through Store (sealed anew).
    bool StoreKeptBackup = false;
    // The largest file read: a previous file or backup beyond it fails the save (EFBIG), which
    // then replaces nothing.
    std::size_t MostBytes = kAnySize;
    // Whether an image holds anything worth a backup: null, whether it holds seeings.
    std::function<bool(std::string_view plain)> Holds;
};
// A plain file of a record opens when it is a data file of either layout; it is stored as it is.
RecordCodec PlainDataCodec();
// The one rule of a save's backup, for plain and sealed records alike. The previous file at
// target becomes target + ".BAK" (through Store) only when it opens; a previous file without
// seeings (emptied or cut short by some accident) never replaces a backup that holds some.
// A previous file that does not open (changed, cut, another file put in its place) is kept
// aside (KeepDamagedAside; keptAs tells where) and the good backup stays. A missing file is no
// error. Failure (nothing replaced) when the file cannot be read, the backup cannot be
// written, or the damaged file cannot be kept aside.
FileResult BackUpBeforeSave(const std::string& target, const RecordCodec& codec,
                            std::string& keptAs);

// The backup of the data file at path: its target (links followed) + ".BAK".
std::string BackupPathOf(const std::string& path);
// At start: when the data file at path is missing, cannot be read, is empty (the common case)
// or is no data file of the current layout (CheckDataBytes; a file cut shorter than a header
// among them), while its backup is a data file of the current layout that holds seeings, the
// number of seeings in the backup; else 0.
int64_t RestorableSeeings(const std::string& path);
// Where a damaged data file of path is kept when its backup is put back: its target (links
// followed) + ".damaged", or + ".damaged2", ".damaged3"... when that name is taken. Empty when
// all of the first hundred are.
std::string DamagedPathOf(const std::string& path);
// Copies the file at path, when it holds any byte, whole to DamagedPathOf through the crash-safe
// path (keptAs: where; empty when there was nothing to keep). A damaged file is never lost: it
// may still be mended, or hold what the backup does not.
FileResult KeepDamagedAside(const std::string& path, std::string& keptAs);
// Puts the backup's content back in place of the data file at path (all or nothing), after
// keeping what stood there aside (KeepDamagedAside, keptAs); the backup stays as it is.
FileResult RestoreBackup(const std::string& path, std::string& keptAs);

}  // namespace zirvan
