// The count file: what she recorded of the count (the hefsek, the bedikot and the immersions,
// and the minimum days of her custom), a further file of her record beside the data file
// ("Net.ndd.count"), kept as the data file is: written through the crash-safe path, backed up
// by the one rule (storage/record/backup.h), sealed under the record's data key while it is
// sealed (then the layout below is the image inside the seal).
//
// All integers are little-endian.
//
//   0    Magic        8 bytes  "ZvCounts"
//   8    Version      u32      1
//   12   MinimumDays  u32      4 or 5
//   16   Events       u32      the number of events, at most kMostCountEvents
//   20   Reserved     u32      0
//   24   the events, 8 bytes each, in the order she recorded them:
//        +0  DayNumber  i32    the Hebrew day (an immersion's: the day whose night it is),
//                              within the civil years 1 to 9999
//        +4  Kind       u8     0 hefsek, 1 bedikah, 2 immersion
//        +5  Part       u8     0 morning, 1 afternoon (a bedikah's); 0 otherwise
//        +6  Clean      u8     1 clean, 0 not clean (a bedikah's); 1 otherwise
//        +7  Reserved   u8     0
//   24 + 8 * Events   Check   16 bytes BLAKE2b (crypto_generichash, 16 bytes, unkeyed) of
//                              every byte before it
//
// A file is exactly 40 + 8 * Events bytes. Every field is checked on reading, and a file with
// any field out of its values, a wrong length or a wrong check is refused whole: nothing of it
// is taken, and nothing is guessed.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/count.h"
#include "storage/record/record.h"
#include "storage/safe_file.h"

namespace zirvan {

// What she recorded of the count.
struct CountRecord {
    MinimumDays Minimum = kDefaultMinimumDays;
    std::vector<CountEvent> Events;  // in the order recorded
    bool operator==(const CountRecord&) const = default;
};

// The count file lies beside the data file: Net.ndd.count (kCountFileSuffix, one of the record's
// further files).

inline constexpr char kCountFileMagic[8] = {'Z', 'v', 'C', 'o', 'u', 'n', 't', 's'};
constexpr uint32_t kCountFileVersion = 1;
constexpr std::size_t kCountFileHeaderSize = 24;
constexpr std::size_t kCountEventSize = 8;
constexpr std::size_t kCountCheckSize = 16;
// More events than a life of counts holds (about fifteen a count): a larger file is damaged.
constexpr std::size_t kMostCountEvents = 5000;
// The largest count file read.
constexpr std::size_t kMostCountFileSize =
    kCountFileHeaderSize + kMostCountEvents * kCountEventSize + kCountCheckSize;

// The bytes of the file (the plain layout above). A record of more than kMostCountEvents events,
// or of values outside the layout, cannot be written: check CountRecordWritable first.
std::string CountFileBytes(const CountRecord& count);
// Whether every value of count fits the layout (and so reads back as written).
bool CountRecordWritable(const CountRecord& count);

enum class CountFileFault {
    None,
    Missing,        // no count file: an old record, or no event recorded yet
    Unreadable,     // it cannot be opened or read
    Locked,         // sealed, and the record holds no key that opens it
    Damaged,        // sealed under the held key, but its content does not authenticate
    TooLarge,       // larger than any count file
    NotACountFile,  // its bytes are not the layout above (changed, cut, another file)
};

// Reads untrusted bytes into count: None and count replaced, or the fault and count unchanged.
CountFileFault ReadCountFile(std::string_view bytes, CountRecord& count);
// Reads the count file of record (opened with its held keys when sealed). Missing leaves count
// as it was: an old record has none and works as before.
CountFileFault LoadCount(const Record& record, CountRecord& count);
// Writes the count file of record through Record::SaveFile: sealed while the record is, the
// file there backed up first when it reads as a count file, else kept aside (keptAside tells
// where; one larger than any count file is moved aside by its name, never read). A count that
// is not writable fails (EINVAL) without touching the file.
FileResult SaveCount(Record& record, const CountRecord& count, std::string* keptAside = nullptr);

// The backup of the count file (beside it, ".BAK"), read as LoadCount reads the file.
CountFileFault LoadCountBackup(const Record& record, CountRecord& count);
// Puts the backup's count in place of a count file that does not read: the file there is kept
// aside first (keptAs tells where), the backup stays as it is.
FileResult RestoreCountBackup(Record& record, std::string& keptAs);

// The words of a fault for a message, naming the file at path; in English (the window has its
// own translated words).
std::string CountFileFaultText(CountFileFault fault, const std::string& path);

}  // namespace zirvan
