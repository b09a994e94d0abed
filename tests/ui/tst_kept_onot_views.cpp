// The views of the onot to keep held against the forms they had, each its own walk over the days
// to keep: the grid's marks, over generated histories of every custom, with Or Zarua and the
// whole-day average onah each way. Every difference is one of those named here, and each of
// them shows in the histories.
#include <QTest>
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "calendar/date_text.h"
#include "calendar/message_table.h"
#include "engine/kept_onot.h"
#include "engine/recompute.h"
#include "reckoning/histories.h"
#include "views/month_grid.h"

using namespace zirvan;
using namespace zirvan::ui;

namespace {

constexpr int32_t kSilent = StCancelled | StCancelledSameDate;

bool WholeDay(const NetuniDay& k, const DefinitionsRecord& definitions) {
    return definitions.OnaBenonitAllDay == 1 &&
           (k.VesetKind == VesetAverage30 || k.VesetKind == VesetAverage31);
}

// ---- The plain forms, as each view walked the days to keep itself ----

// The grid: the marks of the day in the order of the list; the whole-day average onah marks
// both onot and drops what earlier records set; the Or Zarua flags go without the option.
CellMarks PlainCellMarks(const MPointerArray& keeping, const DefinitionsRecord& definitions,
                         int64_t dayNumber) {
    CellMarks marks;
    for (int i = 0; i < keeping.Count(); ++i) {
        const NetuniDay& k = keeping[i];
        if (k.Status == kSilent) {
            continue;
        }
        if (k.DayNumber == dayNumber) {
            if (WholeDay(k, definitions)) {
                marks = CellMarks{};
                marks.NightKept = true;
                marks.DayKept = true;
                continue;
            }
            if (k.Onah == 1) {
                marks.DayKept = true;
                marks.NightBeforeDay = true;
            } else {
                marks.NightKept = true;
            }
            if ((k.Status & StOtherConcern) != 0) {
                marks.Concern = true;
            }
        }
        if (static_cast<int64_t>(k.DayNumber) - 1 == dayNumber && k.Onah == 0) {
            marks.DayBeforeNight = true;
        }
    }
    if (definitions.OrZarua == 0) {
        marks.NightBeforeDay = false;
        marks.DayBeforeNight = false;
    }
    return marks;
}

// ---- Where the forms differ ----

class Differences {
  public:
    void Count(const std::string& view, const std::string& difference) {
        ++seen_[view + ": " + difference];
    }
    void Fail(const std::string& what) {
        if (failures_.size() < 10) {
            failures_.push_back(what);
        }
    }
    std::string Seen() const {
        std::string text;
        for (const auto& [difference, count] : seen_) {
            text += difference + "\n";
        }
        return text;
    }
    const std::vector<std::string>& Failures() const { return failures_; }

  private:
    std::map<std::string, int> seen_;
    std::vector<std::string> failures_;
};

HalfMark Half(bool kept, bool orZarua) {
    return kept ? KeptMark : (orZarua ? OrZaruaMark : NoHalfMark);
}

std::string MarksText(HalfMark right, HalfMark left, bool concern) {
    return "right " + std::to_string(right) + " left " + std::to_string(left) +
           (concern ? " ?" : "");
}

// Whether a day to keep on date keeps its night as the whole-day average, and every other one
// that does so too (the day before it has an Or Zarua of its own only from those that do not).
bool OnlyWholeDayNightsOn(const Reckoning& r, int64_t date) {
    bool any = false;
    const ListDays& keeping = r.KeepingDaysList;
    for (int i = 0; i < keeping.Count(); ++i) {
        const NetuniDay& k = keeping[i];
        if (k.DayNumber == date && k.Onah == 0 && k.Status != kSilent) {
            if (!WholeDay(k, r.Definitions)) {
                return false;
            }
            any = true;
        }
    }
    return any;
}

void CompareGrid(const Reckoning& r, int64_t day, Differences& differences,
                 const std::string& what) {
    HDate shown;
    int64_t offset = 0;
    MonthOfDay(day, shown, offset);
    const GridCell cell = CellOfOffset(offset, WeekdayOfFirst(shown));
    const CellContent now =
        CellContentOf(shown, r.SeeingList, r.KeepingDaysList, r.Definitions, cell.Column, cell.Row);
    const CellMarks plain = PlainCellMarks(r.KeepingDaysList, r.Definitions, day);
    const HalfMark right = Half(plain.NightKept, plain.NightBeforeDay);
    const HalfMark left = Half(plain.DayKept, plain.DayBeforeNight);
    if (now.DayNumber != day) {
        differences.Fail(what + ": the cell of day " + std::to_string(day) + " is not found");
        return;
    }
    if (now.Right == right && now.Left == left && now.Concern == plain.Concern) {
        return;
    }
    // The whole-day average dropped the question mark of the other days to keep of its day, and
    // its own: no history shows it, the grid's table of marks does (tst_month_grid).
    if (now.Right == right && now.Concern == plain.Concern && left == OrZaruaMark &&
        now.Left == NoHalfMark && OnlyWholeDayNightsOn(r, day + 1)) {
        differences.Count("grid", "the day before a whole-day average seen at night had Or Zarua");
    } else {
        differences.Fail(what + ", day " + std::to_string(day) + ": the grid showed " +
                         MarksText(right, left, plain.Concern) + ", now " +
                         MarksText(now.Right, now.Left, now.Concern));
    }
}

}  // namespace

class KeptOnotViewsTest : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase() {
        FillMessageTable(BuiltInMessages());
        ChooseWeekdayNames();
    }

    void everyViewShowsWhatItsPlainFormShowedButForTheKnownDifferences() {
        Differences differences;
        for (uint64_t number = 0; number < 40; ++number) {
            const test::History history = test::MakeHistory(number);
            for (const int32_t orZarua : {0, 1}) {
                for (const int32_t allDay : {0, 1}) {
                    Reckoning r;
                    r.Definitions = history.definitions;
                    r.Definitions.OrZarua = orZarua;
                    r.Definitions.OnaBenonitAllDay = allDay;
                    for (const test::HistorySeeing& s : history.seeings) {
                        auto* seeing = new NetuniDay;
                        MakeSeeing(*seeing, s.DayNumber, s.Onah, s.SeeingLength);
                        seeing->SeeingKind = s.SeeingKind;
                        AddSorted(r.SeeingList, seeing);
                    }
                    Recompute(r);
                    const std::string what = test::Describe(history) + ", Or Zarua " +
                                             std::to_string(orZarua) + ", whole-day average " +
                                             std::to_string(allDay);
                    // Only a day with a day to keep on it or on the day after has anything to
                    // show in either form; the onot to keep fall on no other day.
                    std::set<int64_t> days;
                    for (int i = 0; i < r.KeepingDaysList.Count(); ++i) {
                        days.insert(int64_t{r.KeepingDaysList[i].DayNumber});
                        days.insert(int64_t{r.KeepingDaysList[i].DayNumber} - 1);
                    }
                    for (const KeptOnah& o :
                         KeptOnot(r.KeepingDaysList, r.Definitions, INT32_MIN, INT32_MAX)) {
                        QVERIFY(days.count(o.DayNumber) == 1);
                    }
                    for (const int64_t day : days) {
                        CompareGrid(r, day, differences, what);
                    }
                }
            }
        }
        for (const std::string& failure : differences.Failures()) {
            qWarning("%s", failure.c_str());
        }
        QVERIFY(differences.Failures().empty());
        QCOMPARE(QString::fromStdString(differences.Seen()),
                 QStringLiteral("grid: the day before a whole-day average seen at night had Or "
                                "Zarua\n"));
    }
};

QTEST_MAIN(KeptOnotViewsTest)
#include "tst_kept_onot_views.moc"
