// The day record and the owning, date-ordered day lists.
//
// One record, NetuniDay, serves three uses: a seeing the user entered (in SeeingList), a veset
// entry (a copy of the seeing a pattern was found at, marked with its kind, interval and status)
// and a day to keep (a copy of a veset entry moved to the concrete date). Records live in
// ListDays, which owns them, keeps them in date order and frees them when they leave it.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "calendar/date_text.h"  // NameLanguage

namespace zirvan {

// Status bits of a veset entry.
enum StatusBits : int32_t {
    StNotFixed = 0x001,
    StFixed = 0x004,
    StFixedOpen = 0x008,
    StOtherConcern = 0x010,
    StHaflagahInFixed = 0x020,
    StFixedAll = 0x040,
    StCancelled = 0x080,
    StStringent = 0x100,  // no text of its own: turns "not fixed" into "not fixed, stringent"
    StCancelledSameDate = 0x200,
    StFixedDisputed = 0x400,
};

// Seeing kinds, the items of the entry dialog's kind list.
enum SeeingKinds : int32_t {
    KindRegular = 0,
    KindNotForCalculation = 1,
    KindBirth = 2,
};

// Veset kinds: the codes the rules give, indexes into the kind names table.
enum VesetKinds : int32_t {
    VesetInterval = 1,                  // haflagah, at level 1
    VesetDate = 2,                      // veset hachodesh, at level 1
    VesetAlternatingInterval = 3,       // sirug by days
    VesetAverage30 = 4,                 // onah beinonit, day 30
    VesetAverage31 = 5,                 // onah beinonit, day 31
    VesetAlternatingDate = 6,           // sirug by date
    VesetAlternatingIntervalDilug = 7,  // sirug and dilug by interval
    VesetAlternatingDateDilug = 8,      // sirug and dilug by date
    VesetAverageByDate = 9,             // onah beinonit, the same date next month
    VesetWeekly = 10,                   // a whole number of weeks
    VesetIntervalDilug = 12,            // dilug by interval
    VesetDateDilug = 13,                // dilug by date
    VesetNewMonth = 14,                 // the days of the new month
};

// All fields are 32-bit signed, in this order.
struct NetuniDay {
    int32_t DayNumber;        // seeing: its civil date; entry: the seeing copied; day to keep
    int32_t Onah;             // 0 night, 1 day
    int32_t SeeingLength;     // days of the flow, as entered (default 5)
    int32_t HebMonth;         // 1..13, kept in step with DayNumber
    int32_t HebDay;           // 1..30
    int32_t HebYear;          // e.g. 5767
    int32_t DayOfWeek;        // 1 Sunday .. 7 Saturday
    int32_t Status;           // StatusBits of a veset entry; 0 for a seeing
    int32_t NewMonth;         // 1 when HebDay is 1 or 30
    int32_t SeeingKind;       // SeeingKinds
    int32_t Interval;         // seeing: inclusive days from the previous record; entry: its step
    int32_t IntervalDelta;    // this Interval minus the previous record's
    int32_t VesetKind;        // index into the kind names table; 0 for a seeing
    int32_t SourceIndex;      // index in SeeingList the pattern is counted from, -1 none
    int32_t Level;            // period of the pattern in regular seeings
    int32_t MonthGap;         // Hebrew months from the previous seeing
    int32_t FirstMatchIndex;  // first seeing that matched the pattern, -1 none
    int32_t FixedIndex;       // latest seeing where the run of exact matches stood at 3 or more
    int32_t FixedOpenIndex;   // the same, matches within an open flow counted
    int32_t DayStep;          // HebDay minus the previous seeing's, as adjusted for dilug by date
    int32_t GroupId;          // shared by the entries one level of one rule produced together
};

// Sets every field to its initial value.
void InitDay(NetuniDay& day);
// InitDay, then the date (Hebrew date, weekday and new-month flag derived), onah and length.
// The caller sets SeeingKind afterwards.
void MakeSeeing(NetuniDay& day, int32_t dayNumber, int32_t onah, int32_t seeingLength);
// Moves a record to another date: DayNumber, HebYear, HebMonth, HebDay and DayOfWeek; nothing
// else changes (NewMonth keeps its value).
void SetDate(NetuniDay& day, int32_t dayNumber);
// InitDay(dst), then a copy of every field of src.
void CopyDay(NetuniDay& dst, const NetuniDay& src);
// The order of the lists: by DayNumber; on one date, when a's VesetKind is not 0, by VesetKind.
// Onah takes no part. Negative, zero or positive.
int CompareDays(const NetuniDay& a, const NetuniDay& b);

// An owning list of record pointers with an optional sorted insert. Every record that leaves
// the list (delete, clear, destruction) is passed to Dispose.
class MPointerArray {
  public:
    using CompareFn = int (*)(const NetuniDay&, const NetuniDay&);
    using DisposeFn = void (*)(NetuniDay*);

    MPointerArray(int capacity, int sorted, CompareFn compare, DisposeFn dispose);
    ~MPointerArray();
    MPointerArray(const MPointerArray&) = delete;
    MPointerArray& operator=(const MPointerArray&) = delete;

    int Count() const { return static_cast<int>(items_.size()); }
    // index must be within 0..Count()-1.
    NetuniDay& operator[](int index) { return *items_[static_cast<size_t>(index)]; }
    const NetuniDay& operator[](int index) const { return *items_[static_cast<size_t>(index)]; }

    void Insert(int index, NetuniDay* day);  // takes ownership
    void Append(NetuniDay* day);             // takes ownership
    void Delete(int index);                  // frees the record
    void Clear();                            // frees every record
    // Frees every record the test picks, in one pass; the others keep their order. The test
    // sees each record once, from the last to the first, and only records still in the list.
    template <typename Test>
    void RemoveIf(Test test);
    // Exchanges the records of the two lists; each keeps its own order, compare and dispose.
    void Swap(MPointerArray& other) noexcept { items_.swap(other.items_); }
    // Moves every record into into, and frees instead those the test picks; this list is left
    // empty. Both lists must be in the order of into's Compare, as AddSorted keeps them: each
    // record lands where AddSorted, given the records from the first to the last, would put it
    // (after every record of into that compares equal or less), in one merge of the two lists.
    template <typename Test>
    void MoveInto(MPointerArray& into, Test drop);

    CompareFn Compare;
    DisposeFn Dispose;
    int Sorted;

  private:
    void Release(NetuniDay* day);
    std::vector<NetuniDay*> items_;
};

template <typename Test>
void MPointerArray::RemoveIf(Test test) {
    // The kept records slide to the end of the list from the back, so that each is moved once,
    // and the list is cut at the front: a single pass however many records leave.
    size_t write = items_.size();
    for (size_t read = items_.size(); read-- > 0;) {
        NetuniDay* day = items_[read];
        if (test(static_cast<const NetuniDay&>(*day))) {
            items_[read] = nullptr;
            Release(day);
        } else {
            items_[--write] = day;
        }
    }
    items_.erase(items_.begin(), items_.begin() + static_cast<std::ptrdiff_t>(write));
}

template <typename Test>
void MPointerArray::MoveInto(MPointerArray& into, Test drop) {
    RemoveIf(drop);
    if (into.Sorted != 1 || into.Compare == nullptr) {
        into.items_.reserve(into.items_.size() + items_.size());
        into.items_.insert(into.items_.end(), items_.begin(), items_.end());
        items_.clear();
        return;
    }
    // From the last record moved to the first, each is placed after the records of into that
    // compare equal or less to it (found by halving), and the records of into after that place
    // are shifted up once. Made room for first: once the records begin to move nothing can fail.
    const CompareFn compare = into.Compare;
    size_t end = into.items_.size();  // the records of into not shifted yet: 0 .. end-1
    into.items_.resize(end + items_.size());
    size_t write = into.items_.size();
    for (size_t j = items_.size(); j-- > 0;) {
        NetuniDay* day = items_[j];
        const auto begin = into.items_.begin();
        const auto place = std::upper_bound(
            begin, begin + static_cast<std::ptrdiff_t>(end), day,
            [compare](const NetuniDay* a, const NetuniDay* b) { return compare(*a, *b) < 0; });
        const auto at = static_cast<size_t>(place - begin);
        std::move_backward(place, begin + static_cast<std::ptrdiff_t>(end),
                           begin + static_cast<std::ptrdiff_t>(write));
        write -= end - at;
        end = at;
        into.items_[--write] = day;
    }
    items_.clear();
}

// A sorted list of NetuniDay.
class ListDays : public MPointerArray {
  public:
    explicit ListDays(int capacity);
};

// Inserts day after every record that compares equal or less; the list takes ownership.
void AddSorted(MPointerArray& list, NetuniDay* day);
// The index of the first record r with Compare(day, r) = 0, or -1.
int IndexOfEqual(const MPointerArray& list, const NetuniDay& day);
// index = IndexOfEqual(list, day); true when it is 0 or more.
bool FindDay(const MPointerArray& list, const NetuniDay& day, int& index);
// True when the first record of day's date (as FindDay finds it) has day's Onah.
bool FindSameOnah(const MPointerArray& list, const NetuniDay& day, int& index);
// The one way a rule adds a veset entry: a new record copied from source, with the given
// interval, kind, status, source index and level, added in order.
void AddExpectedDay(MPointerArray& list, int32_t interval, int32_t vesetKind, int32_t status,
                    const NetuniDay& source, int32_t sourceIndex, int32_t level);

// A name in the program's two languages.
struct BilingualName {
    const char* Hebrew;
    const char* English;
};

// The onah names by Onah: 0 night, 1 day. The English words are also the source texts the
// interface translates.
inline constexpr BilingualName kOnahNames[2] = {{"לילה", "night"}, {"יום", "day"}};
// The seeing-kind names by SeeingKinds, as the entry dialog's kind list gives them.
inline constexpr BilingualName kSeeingKindNames[3] = {
    {"רגיל", "regular"},
    {"ראיה לא לחישוב", "not for calculation"},
    {"תאריך לידה", "birth"},
};

// The entry of a names table for index, or nullptr for an index outside the table.
template <typename Name, std::size_t N>
constexpr const Name* NameAt(const Name (&table)[N], int64_t index) {
    return index >= 0 && static_cast<std::size_t>(index) < N ? &table[index] : nullptr;
}

// The Hebrew name of an onah. A value that is neither night nor day (a damaged record) is
// shown as what it is, its number, and never taken for one of the two.
std::string OnahName(int32_t onah);
// The name of an onah in language; a value that is neither is shown as its number.
std::string OnahName(int32_t onah, NameLanguage language);
// The Hebrew name of a seeing kind; a kind outside SeeingKinds is shown as its number.
std::string SeeingKindName(int32_t seeingKind);
// The name of a seeing kind in language; a kind outside SeeingKinds is shown as its number.
std::string SeeingKindName(int32_t seeingKind, NameLanguage language);

// The kind names table, 17 texts by VesetKind; any other code has an empty name. The files, the
// JSON and the Hebrew interface show these.
extern const char* const kKindNames[17];
// The kind names in English, by VesetKind: the words with which the reasons name a rule.
extern const char* const kEnglishKindNames[17];
const char* KindName(int32_t vesetKind);
// The name of a kind in language; empty for a code outside the tables.
const char* KindName(int32_t vesetKind, NameLanguage language);
// The status names table, 11 texts.
extern const char* const kStatusNames[11];
// The status names in English, by the same index.
extern const char* const kEnglishStatusNames[11];
// The text shown for a Status.
std::string StatusText(int32_t status);
// The text of a Status in language: in Hebrew StatusText; in English the same names in the same
// order, joined by commas ("fixed, fixed by all opinions").
std::string StatusText(int32_t status, NameLanguage language);
// The kind and the status of a veset entry or a day to keep as the lists show them: in Hebrew the
// kind, a blank and StatusText (the blank stays when the status is empty), in English
// "veset hachodesh, not fixed", or the kind alone.
std::string KindAndStatusText(int32_t vesetKind, int32_t status, NameLanguage language);

}  // namespace zirvan
