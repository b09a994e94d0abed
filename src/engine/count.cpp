/*
 * Merges seeings and events into one list ordered by day and place in the day, and feeds it to
 * Counter, which holds at most one open count. A seeing opens a count or ends the open one; a
 * hefsek fixes the clean days and the night of immersion; a bedikah or an immersion is judged
 * against those. An ended count passes through Close, which adds the clean-day questions and
 * stores it, and Finish closes the last one and returns them all. The sort has to come first,
 * because Counter never looks back at earlier records. The functions at the end turn enum values
 * into codes and texts by their position in the tables.
 */
#include "engine/count.h"

#include <algorithm>
#include <array>

#include "calendar/hdate.h"
#include "engine/kept_onot.h"

namespace zirvan {

// Indexed by the value of CountQuestion, as kQuestionCodes is, so a new question needs the same
// place in the enum and in both tables, and kCountQuestions raised with them.
const BilingualName kCountQuestionNames[kCountQuestions] = {
    {"אחרי לידה הרב אומר מתי יהיה הפסק הטהרה: שאלי את רבך.",
     "After a birth her rabbi says when the hefsek may be: ask your rabbi."},
    {"אין בדיקה נקייה ביום הראשון של שבעת הנקיים: שאלי את רבך.",
     "No clean bedikah on the first clean day: ask your rabbi."},
    {"אין בדיקה נקייה ביום השביעי של שבעת הנקיים: שאלי את רבך.",
     "No clean bedikah on the seventh clean day: ask your rabbi."},
    {"הפסק טהרה לפני היום המוקדם לו לא נלקח: שאלי את רבך.",
     "A hefsek before its earliest day was not taken: ask your rabbi."},
    {"טבילה לפני ליל הטבילה, או בלי הפסק טהרה, לא נלקחה: שאלי את רבך.",
     "An immersion before the night of immersion, or without a hefsek, was not taken: ask "
     "your rabbi."},
    {"ליל הטבילה נדחה מליל יום הכיפורים או תשעה באב ללילה שאחריו: שאלי את רבך.",
     "The night of immersion was moved from the night of Yom Kippur or Tisha B'Av to the night "
     "after: ask your rabbi."},
    {"ליל הטבילה עבר ולא נרשמה טבילה: שאלי את רבך.",
     "The night of immersion passed with no immersion recorded: ask your rabbi."},
    {"ליל הטבילה הוא עונה לפרוש בה: שאלי את רבך.",
     "The night of immersion is an onah to keep: ask your rabbi."},
    {"ליל הטבילה הוא ליל שבת או יום טוב: שאלי את רבך.",
     "The night of immersion is the night of Shabbat or a festival: ask your rabbi."},
    {"ראייה לפני הפסק הטהרה: הספירה מתחילה ממנה מחדש; שאלי את רבך.",
     "A seeing before the hefsek: the count begins again from it; ask your rabbi."},
};

const BilingualName kMinimumDaysNote = {
    "הימים לפני הפסק הטהרה: חמישה, או ארבעה בקהילות מעדות המזרח; שאלי את רבך מה נוהג אצלך.",
    "The days before the hefsek: 5, or 4 in some Eastern communities; ask your rabbi which "
    "applies to you."};

const BilingualName kCountEventNames[3] = {
    {"הפסק טהרה", "hefsek"}, {"בדיקה", "bedikah"}, {"טבילה", "immersion"}};
const BilingualName kBedikahPartNames[2] = {{"בוקר", "morning"}, {"אחר הצהריים", "afternoon"}};
const BilingualName kBedikahResultNames[2] = {{"לא נקייה", "not clean"}, {"נקייה", "clean"}};

namespace {

// The array takes its size from kCountQuestions, so an entry left out would still compile and
// leave a null pointer at the end.
constexpr std::array<const char*, kCountQuestions> kQuestionCodes = {
    "after-birth",
    "bedikah-missing-1",
    "bedikah-missing-7",
    "hefsek-too-early",
    "immersion-early",
    "immersion-moved",
    "immersion-not-recorded",
    "immersion-on-kept-onah",
    "immersion-shabbat-or-festival",
    "seeing-before-hefsek"};

// The place of a record within its Hebrew day (the order of the header).
enum Place : int {
    // The sort compares these numbers, so they decide which record of a day acts first. A night
    // seeing at 0 breaks a count before an immersion of that night at 1 can close it, and a hefsek
    // at 5 can follow a seeing by daylight of the same day.
    NightSeeing = 0,
    NightImmersion = 1,
    DaySeeing = 2,
    MorningBedikah = 3,
    AfternoonBedikah = 4,
    DayHefsek = 5,
};

// One of the two pointers is set and the other null. They point into the caller's seeings and
// events, which must outlive the reckoning.
struct Item {
    int64_t Day = 0;
    int PlaceInDay = 0;
    std::size_t Order = 0;              // the order given, within one place of one day
    const NetuniDay* Seeing = nullptr;  // null for an event
    const CountEvent* Event = nullptr;
};

int PlaceOf(const CountEvent& event) {
    switch (event.Kind) {
        case CountEventKind::Hefsek:
            return DayHefsek;
        case CountEventKind::Bedikah:
            return event.Part == BedikahPart::Afternoon ? AfternoonBedikah : MorningBedikah;
        case CountEventKind::Immersion:
            return NightImmersion;
    }
    // Reached when Kind holds a number outside its enumerators. Such a record sorts with the
    // hefsek, and Counter::Event then does no more than set anyEvent.
    return DayHefsek;
}

// The count being kept, with what the questions need beyond the count itself.
struct OpenCount {
    Count count;
    bool anyEvent = false;  // an event of hers fell in it
    // Set before End when a seeing or a bedikah cuts the count short after the hefsek, so that
    // Close does not ask about bedikot of days that were never completed.
    bool broken = false;
    // Index 0 is the day after the hefsek and index 6 the seventh clean day; Close reads these
    // two.
    std::array<bool, 7> cleanBedikah{};
    bool hefsekTaken() const { return count.Hefsek.has_value(); }
};

class Counter {
  public:
    explicit Counter(MinimumDays minimum) : minimum_(static_cast<int64_t>(minimum)) {}

    void Seeing(const NetuniDay& seeing, int64_t day) {
        const bool birth = seeing.SeeingKind == KindBirth;
        if (!open_) {
            Open(day, CountOpener::Seeing, birth ? Opening::Birth : Opening::WithMinimum);
            return;
        }
        // This reference dies at End, which moves the count away and resets open_, so questions
        // and the broken flag must be written before that call.
        OpenCount& c = *open_;
        if (!c.hefsekTaken()) {
            if (c.anyEvent) {
                Ask(c, CountQuestion::SeeingBeforeHefsek);
            }
            End(day, CountEnder::NextSeeing);
            Open(day, CountOpener::Seeing, birth ? Opening::Birth : Opening::WithMinimum);
            return;
        }
        // After the hefsek. A seeing of the night of immersion comes before the immersion of
        // that night, one by its day after it.
        const int64_t night = *c.count.ImmersionNight;
        const bool atNight = seeing.Onah != 1;
        // With a hefsek on day 104 the night is 112: a night seeing on 112 breaks the count, while
        // a daylight seeing on 112 falls through to the case below.
        if (day < night || (day == night && atNight)) {
            c.broken = true;
            End(day, CountEnder::Seeing);
            Open(day, CountOpener::Seeing, birth ? Opening::Birth : Opening::NoMinimum);
            return;
        }
        // An immersion that was taken would have closed the count, so one still open here has none
        // recorded.
        Ask(c, CountQuestion::ImmersionNotRecorded);
        End(day, CountEnder::NextSeeing);
        Open(day, CountOpener::Seeing, birth ? Opening::Birth : Opening::WithMinimum);
    }

    void Event(const CountEvent& event, int64_t day) {
        if (!open_) {
            return;
        }
        OpenCount& c = *open_;
        // Set before the event is judged, so a refused hefsek or immersion counts too. A bedikah
        // that breaks the count marks the old one; the count it opens starts with no event.
        c.anyEvent = true;
        switch (event.Kind) {
            case CountEventKind::Hefsek:
                Hefsek(c, day);
                return;
            case CountEventKind::Bedikah:
                Bedikah(c, event, day);
                return;
            case CountEventKind::Immersion:
                // The hefsek is tested first because ImmersionNight is empty until one is taken.
                if (!c.hefsekTaken() || day < *c.count.ImmersionNight) {
                    Ask(c, CountQuestion::ImmersionEarly);
                    return;
                }
                // A count closed by immersion gets no EndedBy; Immersed alone tells how it
                // finished.
                c.count.Immersed = day;
                Close();
                return;
        }
    }

    // The counts, the open one last; the last count's night of immersion held against the
    // kept onot.
    std::vector<Count> Finish(const std::optional<KeptOnotSource>& kept) {
        Close();
        // The last count may have been closed earlier by an immersion; its night is held against
        // the kept onot all the same.
        if (kept && !counts_.empty() && counts_.back().ImmersionNight) {
            Count& last = counts_.back();
            for (const KeptOnah& onah :
                 KeptOnotOfDay(kept->Keeping, kept->Definitions, *last.ImmersionNight)) {
                if (onah.Onah == 0) {
                    AddQuestion(last, CountQuestion::ImmersionOnKeptOnah);
                }
            }
        }
        for (Count& count : counts_) {
            // Questions are added as they arise, so ImmersionMoved, found at the hefsek, can stand
            // before BedikahMissing1, found at Close; sorting by enum value restores the order of
            // the codes.
            std::sort(count.Questions.begin(), count.Questions.end());
        }
        // A member is not moved out on return without std::move. It leaves the Counter emptied, so
        // Finish is the last call on it.
        return std::move(counts_);
    }

  private:
    enum class Opening { WithMinimum, NoMinimum, Birth };

    // Keeps a question from appearing twice, as when two early immersions are recorded in one
    // count.
    static void AddQuestion(Count& count, CountQuestion question) {
        if (std::find(count.Questions.begin(), count.Questions.end(), question) ==
            count.Questions.end()) {
            count.Questions.push_back(question);
        }
    }
    static void Ask(OpenCount& c, CountQuestion question) { AddQuestion(c.count, question); }

    void Open(int64_t day, CountOpener by, Opening opening) {
        // Replaces whatever is open without storing it, so callers end the old count first.
        open_.emplace();
        Count& count = open_->count;
        count.OpenedOn = day;
        count.OpenedBy = by;
        switch (opening) {
            case Opening::WithMinimum:
                count.Minimum = true;
                // The opening day itself counts: a seeing on day 100 with a minimum of 5 gives
                // 104.
                count.EarliestHefsek = day + minimum_ - 1;
                break;
            case Opening::NoMinimum:
                count.EarliestHefsek = day;
                break;
            case Opening::Birth:
                count.Questions.push_back(CountQuestion::AfterBirth);
                break;
        }
    }

    // Needs an open count, unlike Close, which accepts having none.
    void End(int64_t day, CountEnder by) {
        open_->count.EndedBy = CountEnd{day, by};
        Close();
    }

    // Keeps the open count, if any, with the questions of its clean days.
    void Close() {
        if (!open_) {
            return;
        }
        OpenCount& c = *open_;
        // No current date is consulted, so a count whose hefsek is the latest record already asks
        // about both missing bedikot.
        if (c.hefsekTaken() && !c.broken) {
            if (!c.cleanBedikah[0]) {
                Ask(c, CountQuestion::BedikahMissing1);
            }
            if (!c.cleanBedikah[6]) {
                Ask(c, CountQuestion::BedikahMissing7);
            }
        }
        counts_.push_back(std::move(c.count));
        open_.reset();
    }

    void Hefsek(OpenCount& c, int64_t day) {
        // The first hefsek taken stands, and a later one is dropped without a question.
        if (c.hefsekTaken()) {
            return;
        }
        // After a birth EarliestHefsek is empty, so this test is skipped and any day is accepted.
        if (c.count.EarliestHefsek && day < *c.count.EarliestHefsek) {
            Ask(c, CountQuestion::HefsekTooEarly);
            return;
        }
        Count& count = c.count;
        count.Hefsek = day;
        for (int64_t i = 1; i <= 7; ++i) {
            count.CleanDays.push_back(day + i);
        }
        // A hefsek on day 104 gives clean days 105 to 111 and night 112. Moving the night on does
        // not lengthen the clean days.
        int64_t night = day + 8;
        // Yom Kippur and Tisha B'Av are never on consecutive days: one move at a time.
        while (NightOfNoImmersion(night)) {
            ++night;
            Ask(c, CountQuestion::ImmersionMoved);
        }
        count.ImmersionNight = night;
        // Tested after any move, so the answer concerns the night finally set.
        if (ShabbatOrFestival(night)) {
            Ask(c, CountQuestion::ImmersionShabbatOrFestival);
        }
    }

    void Bedikah(OpenCount& c, const CountEvent& event, int64_t day) {
        // These bounds also keep the index below within 0 to 6: with a hefsek on 104, day 105
        // gives 0 and day 111 gives 6.
        if (!c.hefsekTaken() || day <= *c.count.Hefsek || day > *c.count.Hefsek + 7) {
            return;  // outside the clean days: kept in the record, read by nothing
        }
        if (event.Clean) {
            // One clean bedikah is enough for the day, whichever part it was in; one that is not
            // clean later that day still breaks the count.
            c.cleanBedikah[static_cast<std::size_t>(day - *c.count.Hefsek - 1)] = true;
            return;
        }
        c.broken = true;
        End(day, CountEnder::Bedikah);
        Open(day, CountOpener::Bedikah, Opening::NoMinimum);
    }

    int64_t minimum_;
    std::optional<OpenCount> open_;
    std::vector<Count> counts_;
};

}  // namespace

bool NightOfNoImmersion(int64_t dayNumber) {
    HDate date;
    date.SetFromDayNumber(dayNumber);
    if (date.Month == 1 && date.Day == 10) {
        return true;
    }
    if (date.Month != 12) {
        return false;
    }
    const int32_t weekday = Weekday(dayNumber);
    // Weekday 7 is Shabbat and 1 is Sunday. When 9 Av is Shabbat the first test fails and 10 Av,
    // then a Sunday, passes the second, so one day a year matches.
    return (date.Day == 9 && weekday != 7) || (date.Day == 10 && weekday == 1);
}

bool ShabbatOrFestival(int64_t dayNumber) {
    if (Weekday(dayNumber) == 7) {
        return true;
    }
    HDate date;
    date.SetFromDayNumber(dayNumber);
    // Months are numbered from Tishri as 1, which puts Nisan at 8 and Sivan at 10.
    switch (date.Month) {
        case 1:
            return date.Day == 1 || date.Day == 2 || date.Day == 15 || date.Day == 22;
        case 8:
            return date.Day == 15 || date.Day == 21;
        case 10:
            return date.Day == 6;
        default:
            return false;
    }
}

std::vector<Count> ReckonCounts(const MPointerArray& seeings, std::span<const CountEvent> events,
                                MinimumDays minimum, const std::optional<KeptOnotSource>& kept) {
    std::vector<Item> items;
    items.reserve(static_cast<std::size_t>(seeings.Count()) + events.size());
    for (int i = 0; i < seeings.Count(); ++i) {
        const NetuniDay& seeing = seeings[i];
        // Any Onah other than 1 is placed at night, which agrees with the atNight test in
        // Counter::Seeing.
        items.push_back({seeing.DayNumber, seeing.Onah == 1 ? DaySeeing : NightSeeing,
                         static_cast<std::size_t>(i), &seeing, nullptr});
    }
    for (std::size_t i = 0; i < events.size(); ++i) {
        items.push_back({events[i].DayNumber, PlaceOf(events[i]), i, nullptr, &events[i]});
    }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
        if (a.Day != b.Day) {
            return a.Day < b.Day;
        }
        if (a.PlaceInDay != b.PlaceInDay) {
            return a.PlaceInDay < b.PlaceInDay;
        }
        // std::sort does not keep the order of equal elements, so the given order is compared
        // explicitly. Seeings and events never share a place, so their separate numberings do not
        // mix.
        return a.Order < b.Order;
    });
    // Any value other than Four becomes Five, so a number cast from elsewhere cannot shift the
    // earliest hefsek.
    Counter counter(minimum == MinimumDays::Four ? MinimumDays::Four : MinimumDays::Five);
    for (const Item& item : items) {
        if (item.Seeing != nullptr) {
            counter.Seeing(*item.Seeing, item.Day);
        } else {
            counter.Event(*item.Event, item.Day);
        }
    }
    return counter.Finish(kept);
}

const char* CountQuestionCode(CountQuestion question) {
    const auto index = static_cast<int32_t>(question);
    return index >= 0 && index < kCountQuestions ? kQuestionCodes[static_cast<std::size_t>(index)]
                                                 : "";
}

const char* CountQuestionText(CountQuestion question, NameLanguage language) {
    const BilingualName* name = NameAt(kCountQuestionNames, static_cast<int32_t>(question));
    if (name == nullptr) {
        return "";
    }
    return language == NameLanguage::Hebrew ? name->Hebrew : name->English;
}

const char* CountOpenerCode(CountOpener opener) {
    return opener == CountOpener::Bedikah ? "bedikah" : "seeing";
}

const char* CountEnderCode(CountEnder ender) {
    switch (ender) {
        case CountEnder::Seeing:
            return "seeing";
        case CountEnder::Bedikah:
            return "bedikah";
        case CountEnder::NextSeeing:
            return "next-seeing";
    }
    return "";
}

}  // namespace zirvan
