/*
 * Turns a record of count events into bytes and back, and saves, loads and restores that file and
 * its backup through Record. The layout is a header, eight bytes for an event, and a hash over all
 * that comes before it. SaveCount refuses what CountRecordWritable does not pass, then encodes
 * with CountFileBytes; loading hands the bytes to ReadCountFile, which tests size, header and hash
 * before it looks at an event. The limits of writer and reader have to agree, or a saved file
 * could not be opened again.
 */
#include "storage/count_file.h"

#include <sodium.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "calendar/civil_date.h"
#include "storage/record/backup.h"

namespace zirvan {

namespace {

void PutU32(std::string& out, uint32_t value) {
    // Lowest byte first, whatever the machine's own order: 0x01020304 goes out as 04 03 02 01.
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<char>((value >> (8 * i)) & 0xFFu));
    }
}

uint32_t GetU32(const unsigned char* bytes) {
    // Widened before the shift: a byte would otherwise become a signed int, and 0x80 or more
    // shifted by 24 does not fit in one.
    return static_cast<uint32_t>(bytes[0]) | (static_cast<uint32_t>(bytes[1]) << 8) |
           (static_cast<uint32_t>(bytes[2]) << 16) | (static_cast<uint32_t>(bytes[3]) << 24);
}

// The days an event may fall on: the civil years 1 to 9999.
bool DayInRange(int64_t day) {
    // Worked out at the first call and kept, since the range is asked for event by event, on
    // writing and on reading.
    static const int64_t first = DayNumberFromCivil(1, 1, 1);
    static const int64_t last = DayNumberFromCivil(9999, 12, 31);
    return day >= first && day <= last;
}

bool EventWritable(const CountEvent& event) {
    switch (event.Kind) {
        case CountEventKind::Bedikah:
            if (event.Part != BedikahPart::Morning && event.Part != BedikahPart::Afternoon) {
                return false;
            }
            break;
        case CountEventKind::Hefsek:
        case CountEventKind::Immersion:
            // Their part and result mean nothing: written as the layout's fixed values.
            break;
        // A number cast to the enum that names no event is refused here, before it can be written.
        default:
            return false;
    }
    return DayInRange(event.DayNumber);
}

std::array<unsigned char, kCountCheckSize> CheckOf(std::string_view bytes) {
    std::array<unsigned char, kCountCheckSize> check{};
    // A hash without a key (null, length 0), so the same bytes give the same check wherever they
    // are read.
    crypto_generichash(check.data(), check.size(),
                       reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), nullptr,
                       0);
    return check;
}

CountFileFault FaultOf(RecordFault fault) {
    switch (fault) {
        case RecordFault::None:
            return CountFileFault::None;
        case RecordFault::Missing:
            return CountFileFault::Missing;
        case RecordFault::Locked:
            return CountFileFault::Locked;
        case RecordFault::Damaged:
            return CountFileFault::Damaged;
        case RecordFault::TooLarge:
            return CountFileFault::TooLarge;
        case RecordFault::Unreadable:
            break;
    }
    // Reached by Unreadable and by a number outside the enum, so an unknown fault is not taken for
    // success.
    return CountFileFault::Unreadable;
}

CountFileFault LoadCountAt(const Record& record, std::string_view suffix, CountRecord& count) {
    SecretBytes bytes;
    // A fault of the record returns before any parsing, and count keeps what it held.
    if (const RecordFault fault = record.LoadFile(suffix, bytes); fault != RecordFault::None) {
        return FaultOf(fault);
    }
    return ReadCountFile(bytes.View(), count);
}

bool CountBytesOpen(std::string_view plain) {
    CountRecord ignored;
    // Takes the whole parse, hash included; the record read is thrown away.
    return ReadCountFile(plain, ignored) == CountFileFault::None;
}

// Stricter than CountBytesOpen: a sound file with no events opens, but holds nothing.
bool CountBytesHold(std::string_view plain) {
    CountRecord read;
    return ReadCountFile(plain, read) == CountFileFault::None && !read.Events.empty();
}

std::string BackupSuffix() {
    return std::string(kCountFileSuffix) + kBackupSuffix;
}

}  // namespace

bool CountRecordWritable(const CountRecord& count) {
    if (count.Minimum != MinimumDays::Four && count.Minimum != MinimumDays::Five) {
        return false;
    }
    // The same limit that ReadCountFile sets, so a list that passes here is not refused for its
    // length when read back.
    if (count.Events.size() > kMostCountEvents) {
        return false;
    }
    for (const CountEvent& event : count.Events) {
        if (!EventWritable(event)) {
            return false;
        }
    }
    return true;
}

// Checks nothing itself: count must already have passed CountRecordWritable, as SaveCount sees to.
std::string CountFileBytes(const CountRecord& count) {
    std::string out;
    out.reserve(kCountFileHeaderSize + count.Events.size() * kCountEventSize + kCountCheckSize);
    out.append(kCountFileMagic, sizeof kCountFileMagic);
    // The reader looks for these four words at offsets 8, 12, 16 and 20, straight after the magic;
    // the last is always zero.
    PutU32(out, kCountFileVersion);
    PutU32(out, static_cast<uint32_t>(count.Minimum));
    PutU32(out, static_cast<uint32_t>(count.Events.size()));
    PutU32(out, 0);
    for (const CountEvent& event : count.Events) {
        const bool bedikah = event.Kind == CountEventKind::Bedikah;
        PutU32(out, static_cast<uint32_t>(event.DayNumber));
        out.push_back(static_cast<char>(event.Kind));
        out.push_back(static_cast<char>(bedikah ? static_cast<int32_t>(event.Part) : 0));
        // Other kinds get part 0 and result 1 whatever the event carries, and the reader refuses
        // them with anything else. A bedikah with part 1 that was not clean has 1, 0 here and then
        // the closing 0.
        out.push_back(static_cast<char>(bedikah ? (event.Clean ? 1 : 0) : 1));
        out.push_back(0);
    }
    // Taken last, since the hash covers the header and all the events.
    const auto check = CheckOf(out);
    out.append(reinterpret_cast<const char*>(check.data()), check.size());
    return out;
}

// On any fault count is left as it was; it is replaced only after the last event has passed.
CountFileFault ReadCountFile(std::string_view bytes, CountRecord& count) {
    if (bytes.size() > kMostCountFileSize) {
        return CountFileFault::TooLarge;
    }
    // From here on the header's fixed offsets and the check lie inside the bytes, even for a file
    // with no events.
    if (bytes.size() < kCountFileHeaderSize + kCountCheckSize) {
        return CountFileFault::NotACountFile;
    }
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    if (std::memcmp(data, kCountFileMagic, sizeof kCountFileMagic) != 0 ||
        GetU32(data + 8) != kCountFileVersion || GetU32(data + 20) != 0) {
        return CountFileFault::NotACountFile;
    }
    const uint32_t minimum = GetU32(data + 12);
    const uint32_t events = GetU32(data + 16);
    // The number of events is limited before it is multiplied, so the product stays small. The
    // size must then match exactly: two events need 16 bytes between header and check, and one
    // byte more or less is refused.
    if ((minimum != 4 && minimum != 5) || events > kMostCountEvents ||
        bytes.size() != kCountFileHeaderSize + events * kCountEventSize + kCountCheckSize) {
        return CountFileFault::NotACountFile;
    }
    const std::string_view body = bytes.substr(0, bytes.size() - kCountCheckSize);
    const auto check = CheckOf(body);
    if (sodium_memcmp(check.data(), data + body.size(), kCountCheckSize) != 0) {
        return CountFileFault::NotACountFile;
    }
    CountRecord read;
    read.Minimum = static_cast<MinimumDays>(minimum);
    read.Events.reserve(events);
    for (uint32_t i = 0; i < events; ++i) {
        const unsigned char* at = data + kCountFileHeaderSize + i * kCountEventSize;
        // Back through int32_t, so that a day number below zero regains its sign.
        const auto day = static_cast<int32_t>(GetU32(at));
        const unsigned kind = at[4];
        const unsigned part = at[5];
        const unsigned clean = at[6];
        // The kind is tested before the cast below, which therefore yields one of the kinds
        // numbered 0 to 2.
        if (!DayInRange(day) || kind > 2 || at[7] != 0) {
            return CountFileFault::NotACountFile;
        }
        CountEvent event;
        event.DayNumber = day;
        event.Kind = static_cast<CountEventKind>(kind);
        if (event.Kind == CountEventKind::Bedikah) {
            if (part > 1 || clean > 1) {
                return CountFileFault::NotACountFile;
            }
            event.Part = static_cast<BedikahPart>(part);
            event.Clean = clean == 1;
        } else if (part != 0 || clean != 1) {
            return CountFileFault::NotACountFile;
        }
        read.Events.push_back(event);
    }
    count = std::move(read);
    return CountFileFault::None;
}

CountFileFault LoadCount(const Record& record, CountRecord& count) {
    return LoadCountAt(record, kCountFileSuffix, count);
}

CountFileFault LoadCountBackup(const Record& record, CountRecord& count) {
    // The temporary string lives until LoadCountAt returns, so the view made of it stays valid
    // through the call.
    return LoadCountAt(record, BackupSuffix(), count);
}

FileResult SaveCount(Record& record, const CountRecord& count, std::string* keptAside) {
    // Tested before anything on disk is touched: a refused record leaves the file there in place.
    if (!CountRecordWritable(count)) {
        return FileResult::SystemFailure(record.FilePath(kCountFileSuffix), EINVAL);
    }
    // A file there larger than any count file (sealed or not) is no count file: it is moved
    // aside whole by its name, never read or copied, and the save goes on as over no file.
    const std::string target = ResolveLinks(record.FilePath(kCountFileSuffix));
    std::string movedAside;
    if (const int64_t size = RegularFileSize(target);
        size > static_cast<int64_t>(MostSealedRecordSize())) {
        movedAside = DamagedPathOf(target);
        // An empty name ends the save with EEXIST and a failed rename with its own errno; either
        // way the old file stays where it was.
        if (movedAside.empty() || rename(target.c_str(), movedAside.c_str()) != 0) {
            return FileResult::SystemFailure(target, movedAside.empty() ? EEXIST : errno);
        }
    }
    const FileResult saved =
        record.SaveFile(kCountFileSuffix, CountFileBytes(count),
                        FurtherFileCheck{CountBytesOpen, CountBytesHold}, keptAside);
    // Set after SaveFile, which is handed the same pointer, and also when the save failed, so the
    // caller learns where the old file went.
    if (keptAside != nullptr && !movedAside.empty()) {
        *keptAside = movedAside;
    }
    return saved;
}

FileResult RestoreCountBackup(Record& record, std::string& keptAs) {
    keptAs.clear();
    CountRecord backup;
    // The backup is read and checked in full first; if it has any fault, the current file is not
    // touched.
    if (LoadCountBackup(record, backup) != CountFileFault::None) {
        return FileResult::SystemFailure(record.FilePath(BackupSuffix()), EBADMSG);
    }
    // The save keeps the file that does not read aside, and leaves the backup as it is.
    return SaveCount(record, backup, &keptAs);
}

std::string CountFileFaultText(CountFileFault fault, const std::string& path) {
    switch (fault) {
        case CountFileFault::None:
            return std::string();
        case CountFileFault::Missing:
            return path + ": no such file";
        case CountFileFault::Unreadable:
            return path + ": cannot be read";
        case CountFileFault::Locked:
            return path + ": sealed, and not opened by the key given";
        case CountFileFault::Damaged:
            return path + ": sealed, and changed or damaged since it was sealed";
        case CountFileFault::TooLarge:
            return path + ": larger than any count file";
        case CountFileFault::NotACountFile:
            return path + ": not a count file, or damaged";
    }
    // Only a number outside the enum comes here, and gets the path alone.
    return path;
}

}  // namespace zirvan
