#include "engine/netuni_day.h"

#include "calendar/hdate.h"

namespace zirvan {

const char* const kKindNames[17] = {
    "",
    "מרחק ימים-וסת הפלגה",
    "ווסת החודש",
    "סירוג לימים",
    "עונה בינונית-30",
    "עונה בינונית - 31",
    "סירוג לתאריך",
    "סירוג ודילוג",
    "סירוג ודילוג לתאריך",
    "עונה בינונית -לפי תאריך",
    "ווסת קבוע לשבוע",
    "ווסת קבוע לעונה",
    "דילוג להפלגה",
    "דילוג לתאריך",
    "וסת ראש חודש",
    "-",
    "ימים נבוכים",
};

const char* const kEnglishKindNames[17] = {
    "",
    "haflagah",
    "veset hachodesh",
    "sirug by a haflagah",
    "onah beinonit, day 30",
    "onah beinonit, day 31",
    "sirug by date",
    "sirug and dilug by haflagah",
    "sirug and dilug by date",
    "onah beinonit, the same date next month",
    "veset of weeks",
    "fixed veset of the onah",
    "dilug by haflagah",
    "dilug by date",
    "veset rosh chodesh",
    "-",
    "days of doubt",
};

// The double blanks inside texts 3 and 6 are part of the texts.
const char* const kStatusNames[11] = {
    "",
    "לא קבוע",
    "קבוע",
    "קבוע  עם מעיין פתוח",
    "לא קבוע לחומרא עם קבוע מ\"פ",
    "חשש אחר/שאלת חכם",
    "הפלגה לא קבוע  בווסת קבוע",
    "קבוע לכל השיטות",
    "בוטל - לא חוזר וניעור",
    "בוטל זהה לתאריך",
    "קבוע במחלוקת",
};

const char* const kEnglishStatusNames[11] = {
    "",
    "not fixed",
    "fixed",
    "fixed with an open flow",
    "not fixed, stringent beside a veset fixed with an open flow",
    "another concern, ask a rabbi",
    "haflagah not fixed within a fixed veset",
    "fixed by all opinions",
    "cancelled, does not return",
    "cancelled, the same date as another",
    "fixed in dispute",
};

void InitDay(NetuniDay& day) {
    day = NetuniDay{};
    day.Onah = -1;
    day.DayOfWeek = -1;
    day.SourceIndex = -1;
    day.Level = 1;
    day.FirstMatchIndex = -1;
    day.FixedIndex = -1;
    day.FixedOpenIndex = -1;
}

void SetDate(NetuniDay& day, int32_t dayNumber) {
    HDate date;
    date.SetFromDayNumber(dayNumber, false);
    day.DayNumber = dayNumber;
    day.HebYear = date.Year;
    day.HebMonth = date.Month;
    day.HebDay = date.Day;
    day.DayOfWeek = Weekday(dayNumber);
}

void MakeSeeing(NetuniDay& day, int32_t dayNumber, int32_t onah, int32_t seeingLength) {
    InitDay(day);
    SetDate(day, dayNumber);
    day.Onah = onah;
    day.SeeingLength = seeingLength;
    day.NewMonth = (day.HebDay == 1 || day.HebDay == 30) ? 1 : 0;
}

void CopyDay(NetuniDay& dst, const NetuniDay& src) {
    InitDay(dst);
    dst = src;
}

int CompareDays(const NetuniDay& a, const NetuniDay& b) {
    // Only the sign is used; the difference is taken in 64 bits so that no pair of 32-bit
    // values can overflow it.
    int64_t d = int64_t{a.DayNumber} - b.DayNumber;
    if (d == 0 && a.VesetKind != 0) {
        d = int64_t{a.VesetKind} - b.VesetKind;
    }
    return d < 0 ? -1 : (d > 0 ? 1 : 0);
}

MPointerArray::MPointerArray(int capacity, int sorted, CompareFn compare, DisposeFn dispose)
    : Compare(compare), Dispose(dispose), Sorted(sorted) {
    items_.reserve(capacity > 0 ? static_cast<size_t>(capacity) : 0);
}

MPointerArray::~MPointerArray() {
    Clear();
}

void MPointerArray::Release(NetuniDay* day) {
    if (Dispose != nullptr) {
        Dispose(day);
    } else {
        delete day;
    }
}

void MPointerArray::Insert(int index, NetuniDay* day) {
    items_.insert(items_.begin() + index, day);
}

void MPointerArray::Append(NetuniDay* day) {
    items_.push_back(day);
}

void MPointerArray::Delete(int index) {
    NetuniDay* day = items_[static_cast<size_t>(index)];
    items_.erase(items_.begin() + index);
    Release(day);
}

void MPointerArray::Clear() {
    std::vector<NetuniDay*> leaving;
    leaving.swap(items_);
    for (NetuniDay* day : leaving) {
        Release(day);
    }
}

namespace {
void DeleteDay(NetuniDay* day) {
    delete day;
}
}  // namespace

ListDays::ListDays(int capacity) : MPointerArray(capacity, 1, CompareDays, DeleteDay) {}

void AddSorted(MPointerArray& list, NetuniDay* day) {
    if (list.Sorted != 1 || list.Compare == nullptr) {
        list.Append(day);
        return;
    }
    // Before the first record that compares greater: a new record goes after every record
    // equal to it, so equal records keep the order in which they were added.
    int index = 0;
    if (list.Compare == &CompareDays) {
        // Every list kept by AddSorted is in date order, and under CompareDays every record of
        // an earlier date compares less and every record of a later date greater. So the walk
        // passes every earlier date: the first record of the new record's date is found by
        // halving, and only the records of that date are compared one by one.
        int high = list.Count();
        while (index < high) {
            const int middle = index + (high - index) / 2;
            if (list[middle].DayNumber < day->DayNumber) {
                index = middle + 1;
            } else {
                high = middle;
            }
        }
    }
    while (index < list.Count() && list.Compare(*day, list[index]) >= 0) {
        ++index;
    }
    list.Insert(index, day);
}

int IndexOfEqual(const MPointerArray& list, const NetuniDay& day) {
    if (list.Compare == nullptr) {
        return -1;
    }
    for (int i = 0; i < list.Count(); ++i) {
        if (list.Compare(day, list[i]) == 0) {
            return i;
        }
    }
    return -1;
}

bool FindDay(const MPointerArray& list, const NetuniDay& day, int& index) {
    index = IndexOfEqual(list, day);
    return index >= 0;
}

bool FindSameOnah(const MPointerArray& list, const NetuniDay& day, int& index) {
    return FindDay(list, day, index) && list[index].Onah == day.Onah;
}

void AddExpectedDay(MPointerArray& list, int32_t interval, int32_t vesetKind, int32_t status,
                    const NetuniDay& source, int32_t sourceIndex, int32_t level) {
    auto* day = new NetuniDay;
    CopyDay(*day, source);
    day->Interval = interval;
    day->VesetKind = vesetKind;
    day->Status = status;
    day->SourceIndex = sourceIndex;
    day->Level = level;
    AddSorted(list, day);
}

namespace {

std::string NameOf(const BilingualName* name, int32_t value, NameLanguage language) {
    if (name == nullptr) {
        return std::to_string(value);
    }
    return language == NameLanguage::Hebrew ? name->Hebrew : name->English;
}

}  // namespace

std::string OnahName(int32_t onah) {
    return OnahName(onah, NameLanguage::Hebrew);
}

std::string OnahName(int32_t onah, NameLanguage language) {
    return NameOf(NameAt(kOnahNames, onah), onah, language);
}

std::string SeeingKindName(int32_t seeingKind) {
    return SeeingKindName(seeingKind, NameLanguage::Hebrew);
}

std::string SeeingKindName(int32_t seeingKind, NameLanguage language) {
    return NameOf(NameAt(kSeeingKindNames, seeingKind), seeingKind, language);
}

const char* KindName(int32_t vesetKind) {
    return KindName(vesetKind, NameLanguage::Hebrew);
}

const char* KindName(int32_t vesetKind, NameLanguage language) {
    if (vesetKind < 0 || vesetKind >= 17) {
        return "";
    }
    return language == NameLanguage::Hebrew ? kKindNames[vesetKind] : kEnglishKindNames[vesetKind];
}

std::string StatusText(int32_t status) {
    return StatusText(status, NameLanguage::Hebrew);
}

std::string StatusText(int32_t status, NameLanguage language) {
    const bool hebrew = language == NameLanguage::Hebrew;
    const char* const* names = hebrew ? kStatusNames : kEnglishStatusNames;
    std::string text;
    if (status & StNotFixed) {
        text = names[(status & StStringent) ? 4 : 1];
    }
    const struct {
        int32_t bit;
        const char* separator;
        int name;
    } parts[] = {
        {StFixed, " ", 2},
        {StFixedOpen, " ", 3},
        {StOtherConcern, " ", 5},
        {StHaflagahInFixed, " ", 6},
        {StFixedAll, "-", 7},
        {StCancelled, "-", 8},
        {StCancelledSameDate, "-", 9},
        {StFixedDisputed, "-", 10},
    };
    for (const auto& part : parts) {
        if (status & part.bit) {
            // In English the names are joined by commas, with nothing before the first.
            text += hebrew ? part.separator : (text.empty() ? "" : ", ");
            text += names[part.name];
        }
    }
    return text;
}

std::string KindAndStatusText(int32_t vesetKind, int32_t status, NameLanguage language) {
    const std::string state = StatusText(status, language);
    if (language == NameLanguage::Hebrew) {
        return std::string(KindName(vesetKind, language)) + " " + state;
    }
    const std::string kind = KindName(vesetKind, language);
    if (kind.empty() || state.empty()) {
        return kind + state;
    }
    return kind + ", " + state;
}

}  // namespace zirvan
