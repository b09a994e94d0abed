// The data file of seeings: a 144-byte header followed by one 28-byte record per seeing.
//
// All integers are 32-bit little-endian; texts are UTF-16LE, NUL-terminated within their area.
//
//   header (current layout only)        record (one per seeing, in date order)
//   0    RecordsOffset  u32             0   RecordSize    28
//   4    reserved       68 bytes        4   DayNumber
//   72   UserName       24 bytes        8   Onah          0 night, 1 day
//   96   PasswordArea   24 bytes        12  SeeingLength  days
//   120  reserved       24 bytes        16  SeeingKind    0 regular, 1 not for calculation,
//                                                         2 birth date
//                                       20  reserved      8 zero bytes
//
// The current layout has the header and its records from RecordsOffset to the end of the file;
// the old layout has records only, from offset 0. Only what the user entered is stored: the
// Hebrew date, the intervals and every expected day are derived again after a load.
//
// Every save is crash-safe: the previous file, when it opens, is first copied to the same path
// followed by ".BAK" (one that does not open is kept aside instead, see BackUpBeforeSave); then the
// new content replaces the file all or nothing (storage/safe_file.h: through a link to its target,
// keeping its mode and owner, never over a read-only file). A failed save names the file and why,
// and leaves the previous file as it was.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/netuni_day.h"
#include "storage/safe_file.h"
#include "storage/sealed_file.h"

namespace zirvan {

// Layouts of LoadPlainDataFile.
constexpr int CurrentLayout = 0;
constexpr int OldLayout = -2;

constexpr uint32_t kHeaderSize = 144;
constexpr uint32_t kRecordSize = 28;
constexpr std::size_t kTextAreaSize = 24;  // UserName and PasswordArea

// More seeings than any lifetime could hold: a file with more records is damaged or no data
// file, and the reckoning of it would run for hours. Callers ask before loading one.
constexpr int64_t kMostSeeingsOfALife = 2000;

// The name of the data file in the program's folder.
inline constexpr const char* kDataFileName = "Net.ndd";

using TextArea = std::array<unsigned char, kTextAreaSize>;

struct DataHeader {
    uint32_t RecordsOffset;                     // where the first record begins; 144 here
    std::array<unsigned char, 68> Reserved4;    // bytes 4..71, carried over unchanged
    TextArea UserName;                          // bytes 72..95, UTF-16LE, at most 8 units
    TextArea PasswordArea;                      // bytes 96..119, see storage/password.h
    std::array<unsigned char, 24> Reserved120;  // bytes 120..143, carried over unchanged
};
static_assert(sizeof(DataHeader) == kHeaderSize, "the header is 144 bytes without padding");

struct SeeingRecord {
    int32_t RecordSize;  // 28 when written here; not read
    int32_t DayNumber;
    int32_t Onah;
    int32_t SeeingLength;
    int32_t SeeingKind;
    std::array<unsigned char, 8> Reserved;  // zeros when written here; not read
};

// 144 zero bytes with RecordsOffset = 144.
DataHeader FreshHeader();

// The header and a record to and from their bytes in the file.
std::array<unsigned char, kHeaderSize> EncodeHeader(const DataHeader& header);
DataHeader DecodeHeader(const unsigned char* bytes);  // reads 144 bytes
std::array<unsigned char, kRecordSize> EncodeRecord(const SeeingRecord& record);
SeeingRecord DecodeRecord(const unsigned char* bytes);  // reads 28 bytes
// The record that stores a seeing: RecordSize 28, the four stored fields, reserved zeros.
SeeingRecord RecordOf(const NetuniDay& day);

// Adds the seeings of the plain data file at path to list; the list is not cleared first. layout is
// CurrentLayout or OldLayout (any other value reads the current layout). Current layout: records
// from RecordsOffset (0 when the file is shorter than 4 bytes), none when RecordsOffset is not
// below the size. Old layout: records from offset 0. A tail shorter than a record is ignored. Each
// record becomes a seeing by MakeSeeing with its kind; a record whose date's first seeing in the
// list has the same onah is dropped, every other is added in date order (after the seeings of its
// date already there). Returns the number of seeings added, or -1 when the file cannot be opened,
// is no regular file, or is sealed (errno EACCES: storage/record/record.h opens it), the list then
// left as it was.
int LoadPlainDataFile(ListDays& list, const std::string& path, int layout);

// The seeings of the bytes of a data file (a plain image), added as LoadPlainDataFile adds them;
// the number added.
int LoadDataImage(ListDays& list, std::string_view bytes, int layout);
// The image a save writes: header (with RecordsOffset 144) and one record per entry.
std::string DataImage(const ListDays& list, const DataHeader& header);

// Whether bytes can be a data file of a layout. Refused is only what no version of the program
// writes and no data file can be, so that text (a table of seeings, an iCalendar file) and
// other files are told apart from a data file, while every file the program wrote still reads:
//   current layout (every layout but OldLayout, as LoadPlainDataFile reads them)
//     - a file of 1 to 143 bytes: shorter than the header (ShorterThanHeader);
//     - a RecordsOffset below 144, inside the header (RecordsInsideHeader), or beyond the end
//       of the file (RecordsBeyondEnd). 144 is what every save writes; a larger offset up to
//       the end is read as LoadPlainDataFile reads it, the bytes before it taken for the header's;
//     - bytes from RecordsOffset to the end that are not a whole number of 28-byte records
//       (PartRecord);
//     - a record whose RecordSize is not 28 (RecordSize).
//     An empty file (an empty record) and a header alone (a user set up before any seeing)
//     are data files.
//   old layout (records only)
//     - a size that is not a whole number of 28-byte records (PartRecord);
//     - a record whose RecordSize is not 28 (RecordSize).
//     An empty file is a data file of no seeings.
// A file that begins with the magic text of a sealed file is Sealed, in either layout.
// The two layouts share only the empty file: a data file of the current layout begins with a
// RecordsOffset of at least 144, one of the old layout with the RecordSize 28.
enum class DataFileFault {
    None,
    ShorterThanHeader,
    RecordsInsideHeader,
    RecordsBeyondEnd,
    PartRecord,
    RecordSize,
    Sealed,  // a sealed data file (storage/sealed_file.h): read only with her passphrase
};
struct DataFileCheck {
    DataFileFault Fault = DataFileFault::None;
    // Where the fault is: the size of the file (ShorterThanHeader), the RecordsOffset read
    // (RecordsInsideHeader, RecordsBeyondEnd), where the part record begins (PartRecord) or
    // where the record begins whose RecordSize is not 28 (RecordSize).
    uint64_t At = 0;
    bool IsDataFile() const { return Fault == DataFileFault::None; }
};
DataFileCheck CheckDataBytes(std::string_view bytes, int layout);
// The same check on the file at path, read in blocks up to the first fault. False when the
// file cannot be opened or read to its end (errno tells why; EINVAL for a path that is not a
// regular file), check then left as it was.
bool CheckDataFile(const std::string& path, int layout, DataFileCheck& check);

// Whether the file at path begins with the magic text of a sealed file.
bool FileLooksSealed(const std::string& path);

// The number of records the file at path holds in layout, found from its size and its
// RecordsOffset without reading them (so at once for a file of any size); -1 when it cannot
// be opened. LoadPlainDataFile adds at most this many seeings.
int64_t StoredRecordCount(const std::string& path, int layout);

// The seeings the bytes of a data file hold: its records in the current layout or, when it
// has none there, in the old layout if its first word is a RecordSize of 28.
int64_t SeeingsHeld(std::string_view bytes);
bool HoldsSeeings(std::string_view bytes);

}  // namespace zirvan
