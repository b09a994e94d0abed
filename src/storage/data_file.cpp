/*
 * Reads, checks and builds the data file of seeings: a header and 28-byte records, or in the old
 * layout the records alone. In the current layout the file's first word says where the records
 * begin, so both the checks and the loaders start from it. CheckDataBytes and CheckDataFile report
 * the first fault and where it lies, and change no list; the loaders take the whole records they
 * find and put them in a list through SeeingInserter. Numbers are stored lowest byte first at
 * fixed offsets, independent of how the structs lie in memory, so the encoding and decoding
 * functions must change in pairs.
 */
#include "storage/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "storage/safe_file.h"
#include "storage/sealed_file.h"

namespace zirvan {

namespace {

void PutU32(unsigned char* at, uint32_t v) {
    // The cast keeps the low eight bits of what is left: 28 is stored as 1C 00 00 00.
    at[0] = static_cast<unsigned char>(v);
    at[1] = static_cast<unsigned char>(v >> 8);
    at[2] = static_cast<unsigned char>(v >> 16);
    at[3] = static_cast<unsigned char>(v >> 24);
}

uint32_t GetU32(const unsigned char* at) {
    return uint32_t{at[0]} | (uint32_t{at[1]} << 8) | (uint32_t{at[2]} << 16) |
           (uint32_t{at[3]} << 24);
}

void PutI32(unsigned char* at, int32_t v) {
    // The bits pass unchanged, so a negative number survives the way there and back: -1 is stored
    // as FF FF FF FF and GetI32 gives -1 again.
    PutU32(at, static_cast<uint32_t>(v));
}
int32_t GetI32(const unsigned char* at) {
    return static_cast<int32_t>(GetU32(at));
}

// Reads up to size bytes at offset; answers how many arrived (fewer only at the end of the
// file or on an error).
std::size_t ReadAt(int fd, unsigned char* into, std::size_t size, uint64_t offset) {
    std::size_t got = 0;
    while (got < size) {
        // One call may bring fewer bytes than asked, hence the loop. The place is given with each
        // call, so the descriptor's own position plays no part.
        const ssize_t n = pread(fd, into + got, size - got, static_cast<off_t>(offset + got));
        // A signal broke in before anything was read: the same piece is asked for again.
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // Zero is the end of the file and leaves errno alone, which CheckDataFile relies on to
        // tell it from an error.
        if (n <= 0) {
            break;
        }
        got += static_cast<std::size_t>(n);
    }
    return got;
}

// Inserts seeings in the way of FindSameOnah and AddSorted, finding the place by binary
// search. Valid while the list is ordered by DayNumber with CompareDays and the new records
// have VesetKind 0 (so that only dates are compared), which holds for every list of seeings.
class SeeingInserter {
  public:
    explicit SeeingInserter(ListDays& list) : list_(list) {
        // Binary search needs a list that really is in order, so besides the settings its present
        // days are walked through once; a single pair out of order turns the fast way off.
        fast_ = list.Sorted == 1 && list.Compare == &CompareDays;
        for (int i = 1; fast_ && i < list.Count(); ++i) {
            fast_ = list[i - 1].DayNumber <= list[i].DayNumber;
        }
    }

    // Takes the seeing unless the first seeing of its date has its onah; true when taken.
    bool Add(std::unique_ptr<NetuniDay> day) {
        // Here the list's shared functions decide, at the cost of their own search for each
        // seeing.
        if (!fast_ || day->VesetKind != 0) {
            int index = -1;
            if (FindSameOnah(list_, *day, index)) {
                // The seeing was not handed over, so it is freed with the pointer on return.
                return false;
            }
            AddSorted(list_, day.release());
            return true;
        }
        const int first = FirstNotBefore(day->DayNumber, false);
        if (first < list_.Count() && list_[first].DayNumber == day->DayNumber &&
            list_[first].Onah == day->Onah) {
            return false;
        }
        // Behind all seeings of the same date, so that those of one date stay in the order they
        // arrived. From here the list holds the bare pointer.
        const int place = FirstNotBefore(day->DayNumber, true);
        list_.Insert(place, day.release());
        return true;
    }

  private:
    // The first index whose DayNumber is not below dayNumber (or, with after, above it).
    int FirstNotBefore(int32_t dayNumber, bool after) const {
        // The answer always lies from low to high. For days 10, 20, 20, 30 and the day 20 it is 1,
        // or 3 with after; the day 25 gives 3 both ways, and a day past the last gives Count().
        int low = 0, high = list_.Count();
        while (low < high) {
            const int mid = low + (high - low) / 2;
            const int32_t d = list_[mid].DayNumber;
            if (d < dayNumber || (after && d == dayNumber)) {
                low = mid + 1;
            } else {
                high = mid;
            }
        }
        return low;
    }

    ListDays& list_;
    bool fast_ = false;
};

// The number of records a file of size bytes whose first word is firstWord holds in layout.
uint64_t RecordCount(uint64_t size, uint32_t firstWord, int layout) {
    // With fewer than four bytes there is no first word to go by.
    const uint64_t start = layout == OldLayout || size < 4 ? 0 : firstWord;
    // A start at or past the end gives none, and keeps the unsigned subtraction from wrapping. A
    // tail too short for a record is dropped: 210 bytes with records from 144 leave 66, which is
    // two records.
    return start < size ? (size - start) / kRecordSize : 0;
}

uint32_t FirstWord(std::string_view bytes) {
    return bytes.size() >= 4 ? GetU32(reinterpret_cast<const unsigned char*>(bytes.data())) : 0;
}

// What the size and the first word of a file tell in layout; where its records begin is put
// in recordsAt.
DataFileCheck CheckFrame(uint64_t size, uint32_t firstWord, int layout, uint64_t& recordsAt) {
    recordsAt = 0;
    // An empty file passes in either layout, as one with no records.
    if (layout != OldLayout && size > 0) {
        if (size < kHeaderSize) {
            return {DataFileFault::ShorterThanHeader, size};
        }
        if (firstWord < kHeaderSize) {
            return {DataFileFault::RecordsInsideHeader, firstWord};
        }
        // With this passed, recordsAt is at most size and the subtraction below cannot wrap.
        if (firstWord > size) {
            return {DataFileFault::RecordsBeyondEnd, firstWord};
        }
        recordsAt = firstWord;
    }
    // The place told is where the incomplete record begins: 60 bytes in the old layout are two
    // records and a tail of 4, reported at 56.
    if (const uint64_t tail = (size - recordsAt) % kRecordSize; tail != 0) {
        return {DataFileFault::PartRecord, size - tail};
    }
    return {};
}

// The index of the first of count records whose RecordSize is not 28; count when there is none.
uint64_t FirstWrongRecordSize(const unsigned char* records, uint64_t count) {
    for (uint64_t r = 0; r < count; ++r) {
        if (GetU32(records + r * kRecordSize) != kRecordSize) {
            return r;
        }
    }
    return count;
}

}  // namespace

// False also for a file that cannot be opened or is shorter than the magic, so false alone does
// not say that the file is plain or even there.
bool FileLooksSealed(const std::string& path) {
    struct stat info {};
    const int fd = OpenRegularForReading(path, info);
    if (fd < 0) {
        return false;
    }
    char magic[sizeof kSealMagic] = {};
    const bool read =
        ReadAt(fd, reinterpret_cast<unsigned char*>(magic), sizeof magic, 0) == sizeof magic;
    close(fd);
    return read && LooksSealed({magic, sizeof magic});
}

DataFileCheck CheckDataBytes(std::string_view bytes, int layout) {
    // Asked first, since the frame of a sealed file would be judged by bytes that are not a
    // header.
    if (LooksSealed(bytes)) {
        return {DataFileFault::Sealed, 0};
    }
    uint64_t recordsAt = 0;
    const DataFileCheck frame = CheckFrame(bytes.size(), FirstWord(bytes), layout, recordsAt);
    // A faulty frame ends the check, as the records could not be located reliably after it.
    if (!frame.IsDataFile()) {
        return frame;
    }
    const uint64_t count = (bytes.size() - recordsAt) / kRecordSize;
    const uint64_t wrong = FirstWrongRecordSize(
        reinterpret_cast<const unsigned char*>(bytes.data()) + recordsAt, count);
    if (wrong < count) {
        return {DataFileFault::RecordSize, recordsAt + wrong * kRecordSize};
    }
    return {};
}

// True means that the file was examined, and check then says what was found, good or bad. False
// means that it could not be read: errno tells why and check is unchanged.
bool CheckDataFile(const std::string& path, int layout, DataFileCheck& check) {
    if (FileLooksSealed(path)) {
        check = {DataFileFault::Sealed, 0};
        return true;
    }
    struct stat info {};
    const int fd = OpenRegularForReading(path, info);
    if (fd < 0) {
        return false;
    }
    const auto size = static_cast<uint64_t>(info.st_size);
    errno = 0;  // a read cut short by the end of the file sets none
    unsigned char word[4] = {0, 0, 0, 0};
    // A file under four bytes needs no word: in the current layout CheckFrame refuses it for its
    // length, unless it is empty, and in the old one it does not look at the word.
    bool read = size < 4 || ReadAt(fd, word, 4, 0) == 4;
    uint64_t recordsAt = 0;
    DataFileCheck found = CheckFrame(size, GetU32(word), layout, recordsAt);
    // Zero after a failed read or a faulty frame, so the loop below does not run.
    const uint64_t count = read && found.IsDataFile() ? (size - recordsAt) / kRecordSize : 0;
    constexpr uint64_t kBlockRecords = 2048;
    // Blocks of 2048 records, 57344 bytes, keep the memory small however large the file; a smaller
    // file gets a smaller block.
    std::vector<unsigned char> block(std::min(kBlockRecords, count) * kRecordSize);
    for (uint64_t done = 0; done < count;) {
        const uint64_t want = std::min(kBlockRecords, count - done);
        const uint64_t at = recordsAt + done * kRecordSize;
        read = ReadAt(fd, block.data(), want * kRecordSize, at) == want * kRecordSize;
        if (!read) {
            break;  // an error, or the file became shorter while it was read
        }
        if (const uint64_t wrong = FirstWrongRecordSize(block.data(), want); wrong < want) {
            // Counted from the start of the file, not of the block: in the old layout record 2050
            // is number 2 of the second block, 57344 + 56 = 57400.
            found = {DataFileFault::RecordSize, at + wrong * kRecordSize};
            break;
        }
        done += want;
    }
    // Kept before close, which may set errno itself. EIO stands in when the file merely ended
    // early and no call failed.
    const int error = errno != 0 ? errno : EIO;
    close(fd);
    if (!read) {
        errno = error;
        return false;
    }
    check = found;
    return true;
}

DataHeader FreshHeader() {
    DataHeader header{};
    // A header of zeros would put the records inside the header, which CheckFrame refuses.
    header.RecordsOffset = kHeaderSize;
    return header;
}

std::array<unsigned char, kHeaderSize> EncodeHeader(const DataHeader& header) {
    // Starts as zeros, so any byte that no field covers is written as zero.
    std::array<unsigned char, kHeaderSize> bytes{};
    PutU32(bytes.data(), header.RecordsOffset);
    std::memcpy(bytes.data() + 4, header.Reserved4.data(), header.Reserved4.size());
    // Both text areas are copied whole as raw bytes, without looking for an end of text in them.
    std::memcpy(bytes.data() + 72, header.UserName.data(), kTextAreaSize);
    std::memcpy(bytes.data() + 96, header.PasswordArea.data(), kTextAreaSize);
    std::memcpy(bytes.data() + 120, header.Reserved120.data(), header.Reserved120.size());
    return bytes;
}

// Reads kHeaderSize bytes without testing that they are there; that is for the caller to ensure.
DataHeader DecodeHeader(const unsigned char* bytes) {
    DataHeader header{};
    header.RecordsOffset = GetU32(bytes);
    std::memcpy(header.Reserved4.data(), bytes + 4, header.Reserved4.size());
    std::memcpy(header.UserName.data(), bytes + 72, kTextAreaSize);
    std::memcpy(header.PasswordArea.data(), bytes + 96, kTextAreaSize);
    std::memcpy(header.Reserved120.data(), bytes + 120, header.Reserved120.size());
    return header;
}

std::array<unsigned char, kRecordSize> EncodeRecord(const SeeingRecord& record) {
    std::array<unsigned char, kRecordSize> bytes{};
    PutI32(bytes.data(), record.RecordSize);
    PutI32(bytes.data() + 4, record.DayNumber);
    PutI32(bytes.data() + 8, record.Onah);
    PutI32(bytes.data() + 12, record.SeeingLength);
    PutI32(bytes.data() + 16, record.SeeingKind);
    std::memcpy(bytes.data() + 20, record.Reserved.data(), record.Reserved.size());
    return bytes;
}

// Takes the numbers as they stand, with no check of size or range; bytes must hold a whole record.
SeeingRecord DecodeRecord(const unsigned char* bytes) {
    SeeingRecord record{};
    record.RecordSize = GetI32(bytes);
    record.DayNumber = GetI32(bytes + 4);
    record.Onah = GetI32(bytes + 8);
    record.SeeingLength = GetI32(bytes + 12);
    record.SeeingKind = GetI32(bytes + 16);
    std::memcpy(record.Reserved.data(), bytes + 20, record.Reserved.size());
    return record;
}

SeeingRecord RecordOf(const NetuniDay& day) {
    // Reserved stays zero, so a seeing is written without whatever a loaded record held there.
    SeeingRecord record{};
    record.RecordSize = static_cast<int32_t>(kRecordSize);
    record.DayNumber = day.DayNumber;
    record.Onah = day.Onah;
    record.SeeingLength = day.SeeingLength;
    record.SeeingKind = day.SeeingKind;
    return record;
}

int LoadDataImage(ListDays& list, std::string_view bytes, int layout) {
    const uint64_t size = bytes.size();
    const uint32_t first = layout == OldLayout ? 0 : FirstWord(bytes);
    const uint64_t start = layout == OldLayout || size < 4 ? 0 : first;
    // The count is worked out from the size, so the loop stays within the bytes and a partial
    // record at the end is left out.
    const uint64_t count = RecordCount(size, first, layout);
    const auto* records = reinterpret_cast<const unsigned char*>(bytes.data()) + start;
    SeeingInserter inserter(list);
    int added = 0;
    for (uint64_t r = 0; r < count; ++r) {
        const SeeingRecord record = DecodeRecord(records + r * kRecordSize);
        auto day = std::make_unique<NetuniDay>();
        MakeSeeing(*day, record.DayNumber, record.Onah, record.SeeingLength);
        // Set separately, since MakeSeeing is not given the kind.
        day->SeeingKind = record.SeeingKind;
        // A seeing that the list already has is not counted, so the answer can be lower than the
        // number of records.
        if (inserter.Add(std::move(day))) {
            ++added;
        }
    }
    return added;
}

std::string DataImage(const ListDays& list, const DataHeader& header) {
    // A copy, so the caller's header keeps its own offset while the user name, password area and
    // reserved bytes go into the image as they are.
    DataHeader written = header;
    written.RecordsOffset = kHeaderSize;  // the records follow the header at once
    std::string content;
    // The exact final size, so the text does not have to grow while the records are added.
    content.reserve(kHeaderSize + static_cast<std::size_t>(list.Count()) * kRecordSize);
    const auto headerBytes = EncodeHeader(written);
    content.append(reinterpret_cast<const char*>(headerBytes.data()), headerBytes.size());
    for (int i = 0; i < list.Count(); ++i) {
        const auto bytes = EncodeRecord(RecordOf(list[i]));
        content.append(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    }
    return content;
}

int LoadPlainDataFile(ListDays& list, const std::string& path, int layout) {
    if (FileLooksSealed(path)) {
        // Its seeings are inside the seal: nothing of it is read here, in either layout.
        errno = EACCES;
        // Below zero is a failure with errno set; a file that was opened but gave no seeings
        // answers 0.
        return -1;
    }
    // Opened for reading only: a load writes nothing, and a file that may be read but not
    // written (a copy on read-only media) must not look empty.
    struct stat info {};
    const int fd = OpenRegularForReading(path, info);
    if (fd < 0) {
        return -1;
    }
    const auto size = static_cast<uint64_t>(info.st_size);
    unsigned char word[4] = {0, 0, 0, 0};
    if (layout != OldLayout && size >= 4 && ReadAt(fd, word, 4, 0) != 4) {
        // A read cut short may have filled part of the word, and half an offset must not be used.
        std::memset(word, 0, sizeof word);
    }
    // The same start that RecordCount reckons with; the two must agree, or the count would run
    // past the last record.
    const uint64_t start = layout == OldLayout || size < 4 ? 0 : GetU32(word);
    const uint64_t count = RecordCount(size, GetU32(word), layout);

    SeeingInserter inserter(list);
    int added = 0;
    constexpr uint64_t kBlockRecords = 2048;
    std::vector<unsigned char> block(std::min(kBlockRecords, count) * kRecordSize);
    for (uint64_t done = 0; done < count;) {
        const uint64_t want = std::min(kBlockRecords, count - done);
        const std::size_t got =
            ReadAt(fd, block.data(), want * kRecordSize, start + done * kRecordSize);
        // Bytes of a record that did not arrive whole are not decoded.
        const uint64_t whole = got / kRecordSize;
        for (uint64_t r = 0; r < whole; ++r) {
            const SeeingRecord record = DecodeRecord(block.data() + r * kRecordSize);
            auto day = std::make_unique<NetuniDay>();
            MakeSeeing(*day, record.DayNumber, record.Onah, record.SeeingLength);
            day->SeeingKind = record.SeeingKind;
            // Loading adds to what the list already holds: duplicates of earlier seeings are
            // turned away here just like those within the file.
            if (inserter.Add(std::move(day))) {
                ++added;
            }
        }
        if (whole < want) {
            break;  // the file became shorter while it was read
        }
        done += want;
    }
    close(fd);
    return added;
}

// Goes by the size and the first word alone, without reading a record; -1 when the file cannot be
// opened.
int64_t StoredRecordCount(const std::string& path, int layout) {
    struct stat info {};
    const int fd = OpenRegularForReading(path, info);
    if (fd < 0) {
        return -1;
    }
    const auto size = static_cast<uint64_t>(info.st_size);
    unsigned char word[4] = {0, 0, 0, 0};
    if (size >= 4 && ReadAt(fd, word, 4, 0) != 4) {
        std::memset(word, 0, sizeof word);
    }
    close(fd);
    return static_cast<int64_t>(RecordCount(size, GetU32(word), layout));
}

int64_t SeeingsHeld(std::string_view bytes) {
    const uint32_t first = FirstWord(bytes);
    const uint64_t current = RecordCount(bytes.size(), first, CurrentLayout);
    if (current > 0) {
        return static_cast<int64_t>(current);
    }
    // A file of the old layout starts with the RecordSize of its first record.
    return first == kRecordSize ? static_cast<int64_t>(bytes.size() / kRecordSize) : 0;
}

// False for no bytes at all and for a header with no whole record behind it.
bool HoldsSeeings(std::string_view bytes) {
    return SeeingsHeld(bytes) > 0;
}

}  // namespace zirvan
