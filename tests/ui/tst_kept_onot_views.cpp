// The views of the onot to keep held against the forms they had, each its own walk over the days
// to keep: the grid's marks, the day details and their reasons, the printed month's list and
// the days-to-keep view, over generated histories of every custom, with Or Zarua and the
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
#include "engine/reasons.h"
#include "engine/recompute.h"
#include "paint/month_page.h"
#include "reckoning/histories.h"
#include "ui/window/day_reasons.h"
#include "ui/window/list_view.h"
#include "views/month_grid.h"

using namespace zirvan;
using namespace zirvan::ui;

namespace {

const char* const kOrZaruaOfNight = "אור זרוע מהיום";
const char* const kOrZaruaOfDay = "אור זרוע מלילה הבא";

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
        if (k.Status == kSilentStatus) {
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

// A row of the day details with the reason beside it.
struct DetailWithReason {
    DetailRow Detail;
    std::string Reason;
    std::vector<int> Seeings;
    bool operator==(const DetailWithReason&) const = default;
    bool operator<(const DetailWithReason& o) const {
        return std::tie(Detail.Kind, Detail.Ona, Detail.Status, Detail.Distance, Detail.Onah,
                        Reason, Seeings) < std::tie(o.Detail.Kind, o.Detail.Ona, o.Detail.Status,
                                                    o.Detail.Distance, o.Detail.Onah, o.Reason,
                                                    o.Seeings);
    }
};

// The day details and their reasons, one walk: for each record of the date an Or Zarua row
// for the night before a kept day onah and the record's own row; for a kept night of the next
// date, an Or Zarua row for this date's day onah; whatever the options say.
std::vector<DetailWithReason> PlainDetails(const Reckoning& reckoning, int64_t dayNumber,
                                           const ReckoningReasons& reasons,
                                           ReasonLanguage language) {
    const ListDays& keeping = reckoning.KeepingDaysList;
    std::vector<DetailWithReason> rows;
    for (int i = 0; i < keeping.Count(); ++i) {
        const NetuniDay& k = keeping[i];
        if (k.Status == kSilentStatus) {
            continue;
        }
        const Reason& reason = reasons.KeepingDays[static_cast<size_t>(i)];
        const std::string orZarua = OrZaruaReason(k, language) + ".";
        if (k.DayNumber == dayNumber) {
            if (k.Onah == 1) {
                rows.push_back(
                    {{kOrZaruaOfNight, OnahName(0), "", "", 0}, orZarua, reason.Seeings});
            }
            rows.push_back({{KindName(k.VesetKind), OnahName(k.Onah), StatusText(k.Status),
                             std::to_string(k.Interval), k.Onah},
                            reason.Text,
                            reason.Seeings});
        }
        if (static_cast<int64_t>(k.DayNumber) - 1 == dayNumber && k.Onah == 0) {
            rows.push_back({{kOrZaruaOfDay, OnahName(1), "", "", 1}, orZarua, reason.Seeings});
        }
    }
    return rows;
}

// The printed month: each record of the month, and with Or Zarua a row for the onah before each
// kept onah within the month (none for a whole-day average), once for each onah; night before
// day, an onah outside 0..1 after both.
std::vector<KeptDayRow> PlainKeptDaysOfMonth(const HDate& month, const MPointerArray& keeping,
                                             const DefinitionsRecord& definitions) {
    const int64_t first = month.DayNumber;
    const int64_t last = first + month.MonthLength(month.Month) - 1;
    auto within = [first, last](int64_t day) { return day >= first && day <= last; };
    std::vector<KeptDayRow> rows;
    for (int i = 0; i < keeping.Count(); ++i) {
        const NetuniDay& entry = keeping[i];
        if (entry.Status == kSilentStatus) {
            continue;
        }
        const bool wholeDay = WholeDay(entry, definitions);
        if (definitions.OrZarua != 0 && !wholeDay && (entry.Onah == 0 || entry.Onah == 1)) {
            const int64_t day = entry.Onah == 1 ? entry.DayNumber : int64_t{entry.DayNumber} - 1;
            const int32_t onah = entry.Onah == 1 ? 0 : 1;
            const bool listed = std::any_of(rows.begin(), rows.end(), [&](const KeptDayRow& r) {
                return r.OrZarua && r.DayNumber == day && r.Onah == onah;
            });
            if (within(day) && !listed) {
                rows.push_back({day, onah, false, true, &entry});
            }
        }
        if (within(entry.DayNumber)) {
            rows.push_back({entry.DayNumber, entry.Onah, wholeDay, false, &entry});
        }
    }
    auto onahOrder = [](const KeptDayRow& row) {
        return row.WholeDay ? 0 : (row.Onah == 0 || row.Onah == 1 ? row.Onah : 2);
    };
    std::stable_sort(rows.begin(), rows.end(), [&](const KeptDayRow& a, const KeptDayRow& b) {
        return a.DayNumber != b.DayNumber ? a.DayNumber < b.DayNumber : onahOrder(a) < onahOrder(b);
    });
    return rows;
}

// The days-to-keep view: one row per date, the onah of its first record.
std::map<int64_t, QString> PlainDaysToKeepOnot(const MPointerArray& keeping) {
    std::map<int64_t, QString> onot;
    for (int i = 0; i < keeping.Count(); ++i) {
        onot.emplace(keeping[i].DayNumber, QString::fromStdString(OnahName(keeping[i].Onah)));
    }
    return onot;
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
    QStringList Seen() const {
        QStringList seen;
        for (const auto& [difference, count] : seen_) {
            seen << QString::fromStdString(difference);
        }
        return seen;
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
    differences.Fail(what + ", day " + std::to_string(day) + ": the grid showed " +
                     MarksText(right, left, plain.Concern) + ", now " +
                     MarksText(now.Right, now.Left, now.Concern));
}

std::string RowText(const DetailWithReason& row) {
    return row.Detail.Kind + "/" + row.Detail.Ona + "/" + row.Detail.Status + "/" +
           row.Detail.Distance;
}

// The onah a row of the details stands for: the day's name is the day onah, every other the
// night (a damaged record's own number is kept as the night).
int32_t RowOnah(const DetailRow& row) {
    return row.Ona == OnahName(1) ? 1 : 0;
}

void CompareDetails(const Reckoning& r, int64_t day, const ReckoningReasons& reasons,
                    Differences& differences, const std::string& what) {
    // The rows named as the plain form named them, in Hebrew; the reasons in English.
    const ReasonLanguage language = ReasonLanguage::English;
    const std::vector<DetailWithReason> plain = PlainDetails(r, day, reasons, language);
    const std::vector<DetailRow> details =
        DayDetailsRows(r.KeepingDaysList, r.Definitions, day, ReasonLanguage::Hebrew);
    const std::vector<DayDetailKeeper> keepers =
        DayDetailKeepers(r.KeepingDaysList, r.Definitions, day);
    const std::vector<DayReasonRow> reasonRows = DayReasonRows(r, day, reasons, language);
    if (details.size() != reasonRows.size() || details.size() != keepers.size()) {
        differences.Fail(what + ", day " + std::to_string(day) +
                         ": the reasons are not row for row with the details");
        return;
    }
    // Each row as the plain form showed it, one for each of its days to keep, with the reason
    // of that day to keep, which the row's reason must hold.
    std::vector<DetailWithReason> now;
    for (size_t i = 0; i < details.size(); ++i) {
        DetailRow detail = details[i];
        if (keepers[i].OrZarua()) {
            if (detail.Status.rfind("אור זרוע של ", 0) != 0) {
                differences.Fail(
                    what + ", day " + std::to_string(day) +
                    ": an Or Zarua row does not name the onah it comes before: " + detail.Status);
            }
            differences.Count("details", "an Or Zarua row names the onah it comes before");
            detail.Status.clear();
        }
        const bool shared = keepers[i].Keepers.size() > 1;
        if (shared) {
            differences.Count("details", "days to keep whose rows read the same share one row");
        }
        for (const OnahKeeper& keeper : keepers[i].Keepers) {
            const Reason& reason = reasons.KeepingDays[static_cast<size_t>(keeper.Entry)];
            const std::string text =
                keeper.OrZarua ? OrZaruaReason(r.KeepingDaysList[keeper.Entry], language) + "."
                               : reason.Text;
            if (shared && (reasonRows[i].Text.find(reason.Text) == std::string::npos ||
                           reasonRows[i].Text.find(text) == std::string::npos)) {
                differences.Fail(what + ", day " + std::to_string(day) +
                                 ": a shared row does not give the reason of each of its days "
                                 "to keep");
            }
            now.push_back({detail, text, shared ? reason.Seeings : reasonRows[i].Seeings});
        }
    }
    if (now == plain) {
        return;
    }
    // Night before day, whatever the order of the list.
    if (!std::is_sorted(now.begin(), now.end(), [](const auto& a, const auto& b) {
            return RowOnah(a.Detail) < RowOnah(b.Detail);
        })) {
        differences.Fail(what + ", day " + std::to_string(day) + ": a day row before a night row");
        return;
    }
    std::map<DetailWithReason, int> count;
    for (const DetailWithReason& row : plain) {
        --count[row];
    }
    for (const DetailWithReason& row : now) {
        ++count[row];
    }
    const auto keptOnItsOwn = [&](int32_t onah) {
        return std::any_of(now.begin(), now.end(), [&](const DetailWithReason& row) {
            return RowOnah(row.Detail) == onah && row.Detail.Kind != kOrZaruaOfNight &&
                   row.Detail.Kind != kOrZaruaOfDay;
        });
    };
    bool known = true;
    for (const auto& [row, more] : count) {
        if (more == 0) {
            continue;
        }
        const bool orZaruaRow =
            row.Detail.Kind == kOrZaruaOfNight || row.Detail.Kind == kOrZaruaOfDay;
        const int32_t onah = RowOnah(row.Detail);
        if (orZaruaRow && more < 0 && r.Definitions.OrZarua == 0) {
            differences.Count("details", "Or Zarua rows were shown without Or Zarua");
        } else if (orZaruaRow && more < 0 && keptOnItsOwn(onah)) {
            differences.Count("details", "an onah kept on its own had an Or Zarua row");
        } else if (!orZaruaRow && more > 0 && r.Definitions.OnaBenonitAllDay == 1 &&
                   (row.Detail.Kind == KindName(VesetAverage30) ||
                    row.Detail.Kind == KindName(VesetAverage31))) {
            differences.Count("details", "the whole-day average showed one onah of its two");
        } else {
            differences.Fail(what + ", day " + std::to_string(day) + ": the row " + RowText(row) +
                             " shown " + std::to_string(more) + " times more");
            known = false;
        }
    }
    if (known && std::is_permutation(now.begin(), now.end(), plain.begin(), plain.end())) {
        differences.Count("details", "the rows went in the order of the list, not night first");
    }
}

std::string PrintedText(const KeptDayRow& row) {
    return std::to_string(row.DayNumber) + "/" + std::to_string(row.Onah) +
           (row.WholeDay ? " whole day" : "") + (row.OrZarua ? " Or Zarua" : "") + " entry " +
           std::to_string(reinterpret_cast<uintptr_t>(row.Entry));
}

void ComparePrinted(const Reckoning& r, const HDate& month, Differences& differences,
                    const std::string& what) {
    const std::vector<KeptDayRow> plain =
        PlainKeptDaysOfMonth(month, r.KeepingDaysList, r.Definitions);
    const std::vector<KeptDayRow> now = KeptDaysOfMonth(month, r.KeepingDaysList, r.Definitions);
    auto same = [](const KeptDayRow& a, const KeptDayRow& b) {
        return a.DayNumber == b.DayNumber && a.Onah == b.Onah && a.WholeDay == b.WholeDay &&
               a.OrZarua == b.OrZarua && a.Entry == b.Entry;
    };
    // The day onah before a whole-day average seen at night is its Or Zarua, as the grid marks
    // it; the printed list had none.
    auto orZaruaOfWholeDayNight = [&](const KeptDayRow& row) {
        return row.OrZarua && row.Onah == 1 && row.Entry != nullptr && row.Entry->Onah == 0 &&
               WholeDay(*row.Entry, r.Definitions);
    };
    // Such a row is new unless the plain form had an Or Zarua row of another day to keep there.
    auto skipNew = [&](size_t& at, const KeptDayRow* next) {
        while (at < now.size() && orZaruaOfWholeDayNight(now[at]) &&
               !(next != nullptr && next->OrZarua && next->DayNumber == now[at].DayNumber &&
                 next->Onah == now[at].Onah)) {
            differences.Count("printed list",
                              "the day before a whole-day average seen at night had no Or Zarua");
            ++at;
        }
    };
    size_t n = 0;
    for (size_t p = 0; p < plain.size(); ++p) {
        skipNew(n, &plain[p]);
        if (n < now.size() && same(plain[p], now[n])) {
            ++n;
            continue;
        }
        const KeptDayRow& row = plain[p];
        const bool keptOnItsOwn = std::any_of(now.begin(), now.end(), [&](const KeptDayRow& o) {
            return !o.OrZarua && o.DayNumber == row.DayNumber &&
                   (o.WholeDay || (o.Onah == 1 ? 1 : 0) == row.Onah);
        });
        if (row.OrZarua && keptOnItsOwn) {
            differences.Count("printed list", "an onah kept on its own had an Or Zarua row");
            continue;
        }
        if (row.OrZarua && n < now.size() && now[n].OrZarua && now[n].DayNumber == row.DayNumber &&
            now[n].Onah == row.Onah && orZaruaOfWholeDayNight(now[n])) {
            // The one Or Zarua row of the onah comes from the first day to keep before it.
            differences.Count("printed list",
                              "an Or Zarua row named another day to keep than the whole-day "
                              "average before it");
            ++n;
            continue;
        }
        differences.Fail(what + ", " + MonthYearText(month) + ": the row " + PrintedText(row) +
                         " was printed, now " +
                         (n < now.size() ? PrintedText(now[n]) : std::string("nothing")));
        return;
    }
    skipNew(n, nullptr);
    if (n != now.size()) {
        differences.Fail(what + ", " + MonthYearText(month) + ": a row more, " +
                         PrintedText(now[n]));
    }
}

void CompareDaysToKeep(const Reckoning& r, Differences& differences, const std::string& what) {
    const std::map<int64_t, QString> plain = PlainDaysToKeepOnot(r.KeepingDaysList);
    const std::vector<ListRow> before = ListRows(r.KeepingDaysList, false, NameLanguage::Hebrew);
    const std::vector<ListRow> now =
        DaysToKeepRows(r.KeepingDaysList, r.Definitions, NameLanguage::Hebrew);
    if (now.size() != before.size()) {
        differences.Fail(what + ": the days-to-keep view has another number of rows");
        return;
    }
    for (size_t i = 0; i < now.size(); ++i) {
        const ListRow& a = before[i];
        const ListRow& b = now[i];
        if (a.DayNumber != b.DayNumber || a.Date != b.Date || a.HebrewDate != b.HebrewDate ||
            a.Day != b.Day || a.Distance != b.Distance || a.Kind != b.Kind) {
            differences.Fail(what + ": a row of the days-to-keep view changed beside its onah");
            return;
        }
        const QString& was = plain.at(a.DayNumber);
        if (a.Ona != was) {
            differences.Fail(what + ": the plain form of the days-to-keep view is not the view's");
            return;
        }
        if (b.Ona == was) {
            continue;
        }
        const auto onot = KeptOnotOfDay(r.KeepingDaysList, r.Definitions, b.DayNumber);
        const auto own = std::count_if(onot.begin(), onot.end(),
                                       [](const KeptOnah& o) { return !o.OrZaruaOnly(); });
        if (own == 2 && b.Ona == QCoreApplication::translate("TForm1", "night & day")) {
            differences.Count("days to keep", "a date whose two onot are kept showed one");
        } else {
            differences.Fail(what + ", day " + std::to_string(b.DayNumber) + ": the view showed " +
                             was.toStdString() + ", now " + b.Ona.toStdString());
        }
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
        int compared = 0;  // days
        for (uint64_t number = 0; number < 200; ++number) {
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
                    const ReckoningReasons reasons = ExplainReckoning(r, ReasonLanguage::English);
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
                    std::set<int32_t> months;
                    for (const int64_t day : days) {
                        ++compared;
                        CompareGrid(r, day, differences, what);
                        CompareDetails(r, day, reasons, differences, what);
                        HDate month;
                        month.SetFromDayNumber(day, true);
                        if (months.insert(static_cast<int32_t>(month.DayNumber)).second) {
                            ComparePrinted(r, month, differences, what);
                        }
                    }
                    CompareDaysToKeep(r, differences, what);
                }
            }
        }
        for (const std::string& failure : differences.Failures()) {
            qWarning("%s", failure.c_str());
        }
        QVERIFY(differences.Failures().empty());
        QVERIFY2(compared > 1000, "the histories keep onot on many days");
        const QStringList expected = {
            "days to keep: a date whose two onot are kept showed one",
            "details: Or Zarua rows were shown without Or Zarua",
            "details: an Or Zarua row names the onah it comes before",
            "details: an onah kept on its own had an Or Zarua row",
            "details: days to keep whose rows read the same share one row",
            "details: the rows went in the order of the list, not night first",
            "details: the whole-day average showed one onah of its two",
            "printed list: an Or Zarua row named another day to keep than the whole-day average "
            "before it",
            "printed list: an onah kept on its own had an Or Zarua row",
            "printed list: the day before a whole-day average seen at night had no Or Zarua",
        };
        QCOMPARE(differences.Seen(), expected);
    }
};

QTEST_MAIN(KeptOnotViewsTest)
#include "tst_kept_onot_views.moc"
