// The month grid's arithmetic: cells and offsets, the month GoToDay shows, the marks of a day
// cell and the rows of the day details.
#include <QTest>
#include <climits>
#include <memory>

#include "calendar/date_text.h"
#include "calendar/message_table.h"
#include "engine/netuni_day.h"
#include "engine/reckoning.h"
#include "views/month_grid.h"

using namespace zirvan;
using namespace zirvan::ui;

namespace {

// A record of KeepingDaysList: the day relative to the day under test.
struct Keep {
    int dayDelta;
    int32_t onah;
    int32_t vesetKind;
    int32_t status;
};

// The 1st of the first month from Tishri 5785 on whose 1st falls on weekday.
HDate FirstMonthStartingOn(int weekday) {
    HDate month(5785, 1, 1);
    for (int i = 0; i < 40 && Weekday(month.DayNumber) != weekday; ++i) {
        month.AddMonths(1, ClampDay);
    }
    return month;
}

void AppendKeep(ListDays& kept, int64_t day, const Keep& keep) {
    auto* record = new NetuniDay;
    MakeSeeing(*record, ClampToInt32(day + keep.dayDelta), keep.onah, 5);
    record->VesetKind = keep.vesetKind;
    record->Status = keep.status;
    record->Interval = 31;
    kept.Append(record);  // list order as given
}

CellMarks Marks(bool nightKept, bool dayKept, bool nightBeforeDay, bool dayBeforeNight,
                bool concern) {
    CellMarks marks;
    marks.NightKept = nightKept;
    marks.DayKept = dayKept;
    marks.NightBeforeDay = nightBeforeDay;
    marks.DayBeforeNight = dayBeforeNight;
    marks.Concern = concern;
    return marks;
}

}  // namespace

Q_DECLARE_METATYPE(QList<Keep>)
Q_DECLARE_METATYPE(CellMarks)

class MonthGridTest : public QObject {
    Q_OBJECT

    // A fresh reckoning for each test: its seeings, days to keep and definitions.
    std::unique_ptr<Reckoning> reckoning_;

  private slots:
    void init() {
        FillMessageTable(BuiltInMessages());
        reckoning_ = std::make_unique<Reckoning>();
    }
    void cleanup() { reckoning_.reset(); }

    void cellsOfAMonthStartingOnSunday() {
        const HDate first = FirstMonthStartingOn(1);
        QCOMPARE(WeekdayOfFirst(first), 1);
        // The 1st in the top-right cell, the days running leftwards and down.
        QCOMPARE(CellDayNumber(first, 6, 1), first.DayNumber);
        QCOMPARE(CellDayNumber(first, 0, 1), first.DayNumber + 6);
        QCOMPARE(CellDayNumber(first, 6, 2), first.DayNumber + 7);
        QCOMPARE(CellDayNumber(first, 0, 5), first.DayNumber + 34);
        QCOMPARE(QString::fromStdString(GridDayText(first, 0)).endsWith(QStringLiteral(" א")),
                 true);
    }

    void cellsOfAMonthStartingOnSaturday() {
        const HDate first = FirstMonthStartingOn(7);
        QCOMPARE(WeekdayOfFirst(first), 7);
        // The 1st in the top-left cell; the six cells to its right belong to the month before.
        QCOMPARE(CellDayNumber(first, 0, 1), first.DayNumber);
        QCOMPARE(CellDayNumber(first, 1, 1), first.DayNumber - 1);
        QCOMPARE(CellDayNumber(first, 6, 1), first.DayNumber - 6);
        QCOMPARE(CellDayNumber(first, 0, 5), first.DayNumber + 28);
        // A 30-day month starting on Saturday does not hold its 30th.
        QVERIFY(CellOffset(0, 5, 7) < 29);
    }

    void offsetAndCellAreInverse_data() {
        QTest::addColumn<int>("weekday");
        for (int w = 1; w <= 7; ++w) {
            QTest::addRow("first on weekday %d", w) << w;
        }
    }
    void offsetAndCellAreInverse() {
        QFETCH(int, weekday);
        for (int row = 1; row <= 5; ++row) {
            for (int column = 0; column <= 6; ++column) {
                const int64_t offset = CellOffset(column, row, weekday);
                const GridCell cell = CellOfOffset(offset, weekday);
                QCOMPARE(cell.Column, column);
                QCOMPARE(cell.Row, row);
            }
        }
    }

    void dayBeforeAMonthStartingOnSundayLiesOutsideTheGrid() {
        // The remainder of a negative number keeps its sign: column 7, row 1.
        const GridCell cell = CellOfOffset(-1, 1);
        QCOMPARE(cell.Column, 7);
        QCOMPARE(cell.Row, 1);
        QCOMPARE(CellOffset(7, 1, 1), int64_t{-1});
    }

    void goToDayShowsTheThirtiethInTheNextMonth_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("day");
        QTest::addColumn<int>("shownMonth");
        QTest::addColumn<int>("offset");
        QTest::newRow("30 Tishri is the cell before 1 Cheshvan") << 5785 << 1 << 30 << 2 << -1;
        QTest::newRow("29 Tishri stays in Tishri") << 5785 << 1 << 29 << 1 << 28;
        QTest::newRow("1 Nisan is the 1st of its own month") << 5785 << 8 << 1 << 8 << 0;
        QTest::newRow("30 Shevat of a common year shows Adar") << 5785 << 5 << 30 << 7 << -1;
        QTest::newRow("30 Adar I of a leap year shows Adar II") << 5784 << 6 << 30 << 7 << -1;
    }
    void goToDayShowsTheThirtiethInTheNextMonth() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, day);
        QFETCH(int, shownMonth);
        QFETCH(int, offset);
        const int64_t dayNumber = DayNumberOf(year, month, day);
        HDate shown;
        int64_t e = 0;
        MonthOfDay(dayNumber, shown, e);
        QCOMPARE(shown.Month, shownMonth);
        QCOMPARE(shown.Day, 1);
        QCOMPARE(e, int64_t{offset});
        const GridCell cell = CellOfOffset(e, WeekdayOfFirst(shown));
        QCOMPARE(CellDayNumber(shown, cell.Column, cell.Row), dayNumber);
    }

    void thirtiethOnSaturdayIsSelectedOutsideTheGrid() {
        // Find a 30th that falls on Saturday: the next month starts on Sunday.
        HDate month(5785, 1, 1);
        int64_t thirtieth = 0;
        for (int i = 0; i < 80 && thirtieth == 0; ++i, month.AddMonths(1, ClampDay)) {
            if (month.MonthLength(month.Month) == 30 && Weekday(month.DayNumber + 29) == 7) {
                thirtieth = month.DayNumber + 29;
            }
        }
        QVERIFY(thirtieth != 0);
        HDate shown;
        int64_t e = 0;
        MonthOfDay(thirtieth, shown, e);
        const GridCell cell = CellOfOffset(e, WeekdayOfFirst(shown));
        QCOMPARE(cell.Column, 7);
        QCOMPARE(CellDayNumber(shown, cell.Column, cell.Row), thirtieth);
    }

    // Where the keyboard and GoToDay take a day: a cell the grid draws, holding that day, in
    // the month MonthOfDay shows except for a 30th whose next month starts on Sunday and the
    // 30th of a month of six weeks (on Sunday, in the sixth week).
    void everyDayIsShownInsideTheGrid() {
        const int64_t first = DayNumberOf(5784, 1, 1);
        int ownMonthThirtieths = 0;
        int sixthWeeks = 0;
        for (int64_t day = first; day < first + 3 * 385; ++day) {
            HDate shown;
            int64_t offset = 0;
            MonthShowingDay(day, shown, offset);
            const GridCell cell = CellOfOffset(offset, WeekdayOfFirst(shown));
            QVERIFY(cell.Column >= 0 && cell.Column < kGridColumns);
            QVERIFY(cell.Row >= 1 && cell.Row < GridRowsOf(shown));
            QCOMPARE(CellDayNumber(shown, cell.Column, cell.Row), day);
            HDate usual;
            int64_t usualOffset = 0;
            MonthOfDay(day, usual, usualOffset);
            if (usual.DayNumber != shown.DayNumber) {
                HDate date;
                date.SetFromDayNumber(day);
                QCOMPARE(date.Day, 30);
                QCOMPARE(offset, int64_t{29});
                if (WeeksOfMonth(shown) == 6) {
                    QCOMPARE(Weekday(day), 1);
                    QCOMPARE(cell.Row, 6);
                    ++sixthWeeks;
                } else {
                    QCOMPARE(Weekday(day), 7);
                    ++ownMonthThirtieths;
                }
            }
        }
        QVERIFY(ownMonthThirtieths > 0);
        QVERIFY(sixthWeeks > 0);
    }

    // Six weeks exactly when the last day would fall after the fifth week: a month of 30 days
    // that begins on Shabbat, and no other.
    void aMonthHasSixWeeksWhenItsLastDayNeedsThem_data() {
        QTest::addColumn<int>("year");
        QTest::addColumn<int>("month");
        QTest::addColumn<int>("weeks");
        QTest::addColumn<int>("lastColumn");
        QTest::addColumn<int>("lastRow");
        // Shevat 5787: 30 days from Shabbat; 30 Shevat is Sunday, first cell of the sixth week.
        QTest::newRow("Shevat 5787, 30 days from Shabbat") << 5787 << 5 << 6 << 6 << 6;
        QTest::newRow("Adar I 5784, 30 days from Shabbat") << 5784 << 6 << 6 << 6 << 6;
        // A day less, or a day earlier, and five weeks hold it: the 29th or the 30th ends on
        // Shabbat in the last cell of the fifth week.
        QTest::newRow("Adar 5785, 29 days from Shabbat") << 5785 << 7 << 5 << 0 << 5;
        QTest::newRow("Kislev 5786, 30 days from Friday") << 5786 << 3 << 5 << 0 << 5;
        QTest::newRow("Adar I 5787, 30 days from Monday") << 5787 << 6 << 5 << 4 << 5;
        QTest::newRow("Tevet 5787, 29 days from Friday") << 5787 << 4 << 5 << 1 << 5;
        QTest::newRow("Tishri 5785, 30 days from Thursday") << 5785 << 1 << 5 << 1 << 5;
    }
    void aMonthHasSixWeeksWhenItsLastDayNeedsThem() {
        QFETCH(int, year);
        QFETCH(int, month);
        QFETCH(int, weeks);
        QFETCH(int, lastColumn);
        QFETCH(int, lastRow);
        const HDate first(year, month, 1);
        QCOMPARE(WeeksOfMonth(first), weeks);
        QCOMPARE(GridRowsOf(first), weeks + 1);
        const int64_t last = first.DayNumber + first.MonthLength(first.Month) - 1;
        const GridCell cell = CellOfOffset(last - first.DayNumber, WeekdayOfFirst(first));
        QCOMPARE(cell.Column, lastColumn);
        QCOMPARE(cell.Row, lastRow);
        QCOMPARE(CellDayNumber(first, cell.Column, cell.Row), last);
        // Every day of the month stands in the rows the grid shows.
        for (int64_t day = first.DayNumber; day <= last; ++day) {
            QVERIFY(CellOfOffset(day - first.DayNumber, WeekdayOfFirst(first)).Row <= weeks);
        }
    }

    // Over many years: six weeks only where five would lose the last day, and then the sixth
    // week begins with it (the 30th on Sunday) and the first week ends with the 1st.
    void sixWeeksAreNeverMoreThanTheMonthNeeds() {
        HDate month(5700, 1, 1);
        int six = 0;
        for (int i = 0; i < 12 * 200; ++i, month.AddMonths(1, ClampDay)) {
            const int length = month.MonthLength(month.Month);
            const int weekday = WeekdayOfFirst(month);
            const bool needed = length - 1 > CellOffset(0, 5, weekday);
            QCOMPARE(WeeksOfMonth(month) == 6, needed);
            if (needed) {
                ++six;
                QCOMPARE(length, 30);
                QCOMPARE(weekday, 7);
                QCOMPARE(CellOffset(6, 6, weekday), int64_t{29});
            }
        }
        QVERIFY(six > 100);
    }

    void marksOfACell_data() {
        QTest::addColumn<QList<Keep>>("records");
        QTest::addColumn<int>("orZarua");
        QTest::addColumn<int>("allDay");
        QTest::addColumn<CellMarks>("expected");
        const int concern = StOtherConcern;
        QTest::newRow("a kept day onah: kept left, its Or Zarua right")
            << QList<Keep>{{0, 1, 1, StFixed}} << 1 << 0 << Marks(false, true, true, false, false);
        QTest::newRow("a kept night onah: right half only")
            << QList<Keep>{{0, 0, 1, StFixed}} << 1 << 0 << Marks(true, false, false, false, false);
        QTest::newRow("the next date's kept night: Or Zarua on this day's left half")
            << QList<Keep>{{1, 0, 1, StFixed}} << 1 << 0 << Marks(false, false, false, true, false);
        QTest::newRow("the next date's kept day onah leaves this date bare")
            << QList<Keep>{{1, 1, 1, StFixed}} << 1 << 0
            << Marks(false, false, false, false, false);
        QTest::newRow("without Or Zarua only the kept onot")
            << QList<Keep>{{0, 1, 1, 0}, {1, 0, 2, 0}} << 0 << 0
            << Marks(false, true, false, false, false);
        QTest::newRow("concern in both top corners")
            << QList<Keep>{{0, 0, 2, StNotFixed | concern}} << 1 << 0
            << Marks(true, false, false, false, true);
        QTest::newRow("cancelled on the same date and nothing else: no mark")
            << QList<Keep>{{0, 1, 1, kSilentStatus}} << 1 << 0
            << Marks(false, false, false, false, false);
        QTest::newRow("cancelled with a further bit still marks")
            << QList<Keep>{{0, 0, 1, kSilentStatus | StFixed}} << 1 << 0
            << Marks(true, false, false, false, false);
        // The whole-day average marks both onot beside what the other days to keep mark, in
        // whatever order the list gives them; the question mark of another stays.
        QTest::newRow("average onah over the whole day keeps an earlier concern and Or Zarua")
            << QList<Keep>{{0, 1, 1, concern}, {1, 0, 2, 0}, {0, 1, 4, 0}} << 1 << 1
            << Marks(true, true, true, true, true);
        QTest::newRow("a later record adds to the whole-day marks")
            << QList<Keep>{{0, 0, 5, 0}, {0, 1, 9, concern}} << 1 << 1
            << Marks(true, true, true, false, true);
        QTest::newRow("a whole-day average's own concern")
            << QList<Keep>{{0, 0, 4, concern}} << 1 << 1 << Marks(true, true, false, false, true);
        QTest::newRow("the whole-day average seen at night keeps the day before as Or Zarua")
            << QList<Keep>{{1, 0, 5, 0}} << 1 << 1 << Marks(false, false, false, true, false);
        QTest::newRow("the whole-day average seen in the day keeps no Or Zarua the day before")
            << QList<Keep>{{1, 1, 5, 0}} << 1 << 1 << Marks(false, false, false, false, false);
        QTest::newRow("another night of the next date still keeps it")
            << QList<Keep>{{1, 0, 5, 0}, {1, 0, 1, 0}} << 1 << 1
            << Marks(false, false, false, true, false);
        QTest::newRow("without the whole-day option the average onah keeps its own onah")
            << QList<Keep>{{0, 1, 4, 0}} << 1 << 0 << Marks(false, true, true, false, false);
    }
    void marksOfACell() {
        QFETCH(QList<Keep>, records);
        QFETCH(int, orZarua);
        QFETCH(int, allDay);
        QFETCH(CellMarks, expected);
        const int64_t day = DayNumberOf(5785, 3, 10);
        for (const Keep& keep : records) {
            AppendKeep(reckoning_->KeepingDaysList, day, keep);
        }
        DefinitionsRecord definitions = reckoning_->Definitions;
        definitions.OrZarua = orZarua;
        definitions.OnaBenonitAllDay = allDay;
        const CellMarks marks = GatherCellMarks(reckoning_->KeepingDaysList, definitions, day);
        QCOMPARE(marks.NightKept, expected.NightKept);
        QCOMPARE(marks.DayKept, expected.DayKept);
        QCOMPARE(marks.NightBeforeDay, expected.NightBeforeDay);
        QCOMPARE(marks.DayBeforeNight, expected.DayBeforeNight);
        QCOMPARE(marks.Concern, expected.Concern);
    }

    void onlyTheFirstSeeingOfADateIsMarked() {
        const int32_t day = static_cast<int32_t>(DayNumberOf(5785, 3, 10));
        for (int32_t onah : {1, 0}) {
            auto* seeing = new NetuniDay;
            MakeSeeing(*seeing, day, onah, 5);
            AddSorted(reckoning_->SeeingList, seeing);
        }
        const int first = FirstSeeingOf(reckoning_->SeeingList, day);
        QVERIFY(first >= 0);
        QCOMPARE(reckoning_->SeeingList[first].Onah, 1);  // the one added first
        QCOMPARE(FirstSeeingOf(reckoning_->SeeingList, day + 1), -1);
        QCOMPARE(FirstSeeingOf(reckoning_->SeeingList, int64_t{INT32_MAX} + 5), -1);
    }

    // The day details read the kept onot of the day, the night's rows before the day's: an onah
    // kept on its own shows the days to keep that keep it, an onah kept only as Or Zarua its Or
    // Zarua rows, and those only where the definitions keep Or Zarua.
    void dayDetailsListTheKeptOnotOfTheDay() {
        const int64_t day = DayNumberOf(5785, 3, 10);
        ListDays& keeping = reckoning_->KeepingDaysList;
        AppendKeep(keeping, day, {0, 1, 1, StFixed});
        AppendKeep(keeping, day, {0, 0, 2, kSilentStatus});  // leaves no row
        AppendKeep(keeping, day, {1, 0, 4, 0});   // its Or Zarua, the day onah, is kept on its own
        AppendKeep(keeping, day, {-1, 0, 2, 0});  // another date
        DefinitionsRecord definitions = reckoning_->Definitions;
        definitions.OnaBenonitAllDay = 0;
        const DetailRow interval{KindName(1), "יום", StatusText(StFixed), "31", 1};
        const DetailRow englishInterval{"haflagah", "day", "fixed", "31", 1};
        const struct {
            int32_t orZarua;
            ReasonLanguage language;
            std::vector<DetailRow> rows;
        } cases[] = {
            {1,
             ReasonLanguage::Hebrew,
             {{"אור זרוע מהיום", "לילה",
               "אור זרוע של עונת היום של י כסלו תשפה (מרחק ימים-וסת הפלגה)", "", 0},
              interval}},
            {0, ReasonLanguage::Hebrew, {interval}},
            {1,
             ReasonLanguage::English,
             {{"Or Zarua of the day", "night",
               "Or Zarua of the day onah of 10 Kislev 5785 (haflagah)", "", 0},
              englishInterval}},
            {0, ReasonLanguage::English, {englishInterval}},
        };
        for (const auto& c : cases) {
            definitions.OrZarua = c.orZarua;
            const std::vector<DetailRow> rows =
                DayDetailsRows(keeping, definitions, day, c.language);
            QCOMPARE(rows.size(), c.rows.size());
            for (size_t i = 0; i < rows.size(); ++i) {
                QCOMPARE(QString::fromStdString(rows[i].Kind),
                         QString::fromStdString(c.rows[i].Kind));
                QCOMPARE(QString::fromStdString(rows[i].Status),
                         QString::fromStdString(c.rows[i].Status));
                QVERIFY(rows[i] == c.rows[i]);
            }
        }
        // The whole-day average onah has a row on each onah; the day onah's rows keep the
        // list's order, and the night it keeps outweighs the Or Zarua of the day onah.
        keeping.Clear();
        AppendKeep(keeping, day, {0, 1, 9, StNotFixed});
        AppendKeep(keeping, day, {0, 1, 4, StNotFixed});
        definitions.OrZarua = 1;
        definitions.OnaBenonitAllDay = 1;
        const std::vector<DetailRow> whole =
            DayDetailsRows(keeping, definitions, day, ReasonLanguage::Hebrew);
        const std::string status = StatusText(StNotFixed);
        const std::vector<DetailRow> expected = {{KindName(4), "לילה", status, "31", 0},
                                                 {KindName(9), "יום", status, "31", 1},
                                                 {KindName(4), "יום", status, "31", 1}};
        QVERIFY(whole == expected);
        // An onah that is neither night nor day is shown as its number, as everywhere else.
        keeping.Clear();
        AppendKeep(keeping, day, {0, 7, 1, 0});
        QCOMPARE(DayDetailsRows(keeping, definitions, day, ReasonLanguage::Hebrew).at(0).Ona,
                 std::string("7"));
    }

    // An Or Zarua row says what it belongs to: the kept onah it comes before, that onah's date
    // and the kind of the day to keep that keeps it, in the language asked for. Two vestot that
    // keep one day onah give its night two Or Zarua rows, each naming its own veset; the day
    // onah before a kept night names the night of the date after, across the new year too.
    void anOrZaruaRowNamesTheOnahItComesBefore_data() {
        QTest::addColumn<int>("day");
        QTest::addColumn<QList<int>>("keeps");  // day delta, onah, kind: three a day to keep
        QTest::addColumn<QStringList>("english");
        QTest::addColumn<QStringList>("hebrew");
        QTest::newRow("a day onah kept by two vestot")
            << int(DayNumberOf(5785, 3, 10)) << QList<int>{0, 1, VesetInterval, 0, 1, VesetDate}
            << QStringList{QStringLiteral("Or Zarua of the day onah of 10 Kislev 5785 (haflagah)"),
                           QStringLiteral(
                               "Or Zarua of the day onah of 10 Kislev 5785 (veset hachodesh)")}
            << QStringList{
                   QStringLiteral("אור זרוע של עונת היום של י כסלו תשפה (מרחק ימים-וסת הפלגה)"),
                   QStringLiteral("אור זרוע של עונת היום של י כסלו תשפה (ווסת החודש)")};
        QTest::newRow("the night of the new year")
            << int(DayNumberOf(5785, 13, 29)) << QList<int>{1, 0, VesetWeekly}
            << QStringList{QStringLiteral(
                   "Or Zarua of the night of 1 Tishrei 5786 (veset of weeks)")}
            << QStringList{
                   QStringLiteral("אור זרוע של עונת הלילה של א תשרי תשפו (ווסת קבוע לשבוע)")};
    }
    void anOrZaruaRowNamesTheOnahItComesBefore() {
        QFETCH(int, day);
        QFETCH(QList<int>, keeps);
        QFETCH(QStringList, english);
        QFETCH(QStringList, hebrew);
        ListDays& keeping = reckoning_->KeepingDaysList;
        for (qsizetype i = 0; i + 2 < keeps.size(); i += 3) {
            AppendKeep(keeping, day, {keeps[i], keeps[i + 1], keeps[i + 2], StNotFixed});
        }
        DefinitionsRecord definitions = reckoning_->Definitions;
        definitions.OrZarua = 1;
        for (const auto& [language, expected] : {std::pair{ReasonLanguage::English, english},
                                                 std::pair{ReasonLanguage::Hebrew, hebrew}}) {
            QStringList named;
            for (const DetailRow& row : DayDetailsRows(keeping, definitions, day, language)) {
                if (row.Kind == "אור זרוע מהיום" || row.Kind == "אור זרוע מלילה הבא" ||
                    row.Kind == "Or Zarua of the day" || row.Kind == "Or Zarua of the next night") {
                    QVERIFY(row.Distance.empty());
                    named << QString::fromStdString(row.Status);
                }
            }
            QCOMPARE(named, expected);
        }
    }

    // Days to keep of one onah whose rows would read the same alike share one row, their own
    // rows and their Or Zarua rows; a row that differs in anything stays a row of its own.
    void rowsThatReadTheSameAreOneRow() {
        const int64_t day = DayNumberOf(5785, 3, 10);
        ListDays& keeping = reckoning_->KeepingDaysList;
        AppendKeep(keeping, day, {0, 1, VesetDate, StNotFixed});
        AppendKeep(keeping, day, {0, 1, VesetDate, StNotFixed});  // reads as the first
        AppendKeep(keeping, day, {0, 1, VesetDate, StFixed});     // another status
        AppendKeep(keeping, day, {0, 1, VesetDate, StNotFixed});  // as the first again
        DefinitionsRecord definitions = reckoning_->Definitions;
        definitions.OrZarua = 1;
        const std::vector<DayDetailKeeper> rows = DayDetailKeepers(keeping, definitions, day);
        QCOMPARE(rows.size(), size_t{3});
        const auto entries = [](const DayDetailKeeper& row) {
            QList<int> list;
            for (const OnahKeeper& keeper : row.Keepers) {
                list << keeper.Entry;
            }
            return list;
        };
        // The night's Or Zarua row: every one of the four vestot of the same kind.
        QVERIFY(rows[0].OrZarua());
        QCOMPARE(rows[0].Onah, 0);
        QCOMPARE(entries(rows[0]), (QList<int>{0, 1, 2, 3}));
        QCOMPARE(entries(rows[1]), (QList<int>{0, 1, 3}));
        QCOMPARE(entries(rows[2]), (QList<int>{2}));
        const std::vector<DetailRow> texts =
            DayDetailsRows(keeping, definitions, day, ReasonLanguage::English);
        QCOMPARE(texts.size(), size_t{3});
        QCOMPARE(texts[1].Status, StatusText(StNotFixed, NameLanguage::English));
        QCOMPARE(texts[2].Status, StatusText(StFixed, NameLanguage::English));
    }

    // What a cell shows, read without painting: the header's weekday, each day's Hebrew text
    // and date, the seeing mark of the first seeing of its date, and the halves' marks.
    void cellContentOfMonthsStartingOnSundayAndSaturday_data() {
        QTest::addColumn<int>("weekday");
        QTest::newRow("a month starting on Sunday") << 1;
        QTest::newRow("a month starting on Saturday") << 7;
    }
    void cellContentOfMonthsStartingOnSundayAndSaturday() {
        QFETCH(int, weekday);
        ChooseWeekdayNames();
        const HDate first = FirstMonthStartingOn(weekday);
        const GridCell firstCell = CellOfOffset(0, weekday);
        QCOMPARE(firstCell.Column, 7 - weekday);  // Sunday at the right, Saturday at the left
        auto at = [&first](int64_t offset) { return CellOfOffset(offset, WeekdayOfFirst(first)); };
        const Reckoning& reckoning = *reckoning_;
        auto content = [&first, &reckoning](GridCell cell) {
            return CellContentOf(first, reckoning.SeeingList, reckoning.KeepingDaysList,
                                 reckoning.Definitions, cell.Column, cell.Row);
        };
        auto seeing = [this, &first](int64_t offset, int32_t onah) {
            auto* record = new NetuniDay;
            MakeSeeing(*record, ClampToInt32(first.DayNumber + offset), onah, 5);
            AddSorted(reckoning_->SeeingList, record);
        };
        seeing(3, 1);
        seeing(3, 0);  // a second seeing of the date: only the first is marked
        seeing(4, 7);  // an onah that is neither: no mark
        AppendKeep(reckoning_->KeepingDaysList, first.DayNumber,
                   {10, 1, 1, StFixed});  // a kept day onah on the 11th
        AppendKeep(reckoning_->KeepingDaysList, first.DayNumber,
                   {13, 0, 2, StOtherConcern});  // a kept night on the 14th

        const CellContent header = content({6, 0});
        QVERIFY(header.Header);
        QCOMPARE(header.Weekday, std::string(WeekdayNames[0]));
        QCOMPARE(content({0, 0}).Weekday, std::string(WeekdayNames[6]));

        const CellContent one = content(firstCell);
        QVERIFY(!one.Header);
        QCOMPARE(one.DayNumber, first.DayNumber);
        QCOMPARE(one.HebrewText, GridDayText(first, 0));
        QCOMPARE(one.SeeingMark, -1);
        QCOMPARE(content(at(3)).SeeingMark, 1);
        QCOMPARE(content(at(4)).SeeingMark, -1);

        const CellContent eleventh = content(at(10));
        QCOMPARE(eleventh.Left, KeptMark);
        QCOMPARE(eleventh.Right, OrZaruaMark);  // the night before the kept day onah
        QVERIFY(!eleventh.Concern);
        const CellContent fourteenth = content(at(13));
        QCOMPARE(fourteenth.Right, KeptMark);
        QCOMPARE(fourteenth.Left, NoHalfMark);
        QVERIFY(fourteenth.Concern);
        QCOMPARE(content(at(12)).Left, OrZaruaMark);  // the day before the kept night

        // A kept onah outweighs the Or Zarua of the same half.
        AppendKeep(reckoning_->KeepingDaysList, first.DayNumber, {10, 0, 1, StFixed});
        QCOMPARE(content(at(10)).Right, KeptMark);
        DefinitionsRecord noOrZarua = reckoning.Definitions;
        noOrZarua.OrZarua = 0;
        QCOMPARE(CellContentOf(first, reckoning.SeeingList, reckoning.KeepingDaysList, noOrZarua,
                               at(12).Column, at(12).Row)
                     .Left,
                 NoHalfMark);

        // The last cell, and the 30th of a month starting on Saturday, which its grid does not
        // hold: the grid of the month after shows it before its 1st.
        const CellContent last = content({0, 5});
        QCOMPARE(last.DayNumber, first.DayNumber + 35 - weekday);
        if (weekday == 7) {
            HDate full = first;
            for (int i = 0;
                 i < 200 && !(Weekday(full.DayNumber) == 7 && full.MonthLength(full.Month) == 30);
                 ++i) {
                full.AddMonths(1, ClampDay);
            }
            QCOMPARE(Weekday(full.DayNumber), 7);
            QCOMPARE(full.MonthLength(full.Month), 30);
            QCOMPARE(CellContentOf(full, reckoning.SeeingList, reckoning.KeepingDaysList,
                                   reckoning.Definitions, 0, 5)
                         .DayNumber,
                     full.DayNumber + 28);
            HDate next = full;
            next.AddMonths(1, ClampDay);
            const GridCell before = CellOfOffset(-1, WeekdayOfFirst(next));
            const CellContent thirtieth =
                CellContentOf(next, reckoning.SeeingList, reckoning.KeepingDaysList,
                              reckoning.Definitions, before.Column, before.Row);
            QCOMPARE(thirtieth.DayNumber, full.DayNumber + 29);
            QCOMPARE(thirtieth.HebrewText, GridDayText(full, 29));
        }
    }

    void hostileDatesNeitherOverflowNorCrash() {
        auto* top = new NetuniDay;
        MakeSeeing(*top, INT32_MAX, 0, 5);
        reckoning_->KeepingDaysList.Append(top);
        auto* bottom = new NetuniDay;
        MakeSeeing(*bottom, INT32_MIN, 1, 5);
        bottom->VesetKind = 1;
        reckoning_->KeepingDaysList.Append(bottom);
        // The day before the last day number gets the Or Zarua of its kept night.
        QVERIFY(GatherCellMarks(reckoning_->KeepingDaysList, reckoning_->Definitions,
                                int64_t{INT32_MAX} - 1)
                    .DayBeforeNight);
        QVERIFY(GatherCellMarks(reckoning_->KeepingDaysList, reckoning_->Definitions, INT32_MIN)
                    .DayKept);
        QCOMPARE(DayDetailsRows(reckoning_->KeepingDaysList, reckoning_->Definitions,
                                int64_t{INT32_MIN} - 1, ReasonLanguage::English)
                     .size(),
                 size_t{0});
        for (int64_t day : {int64_t{INT32_MAX}, int64_t{INT32_MIN}, int64_t{0}}) {
            HDate shown;
            int64_t e = 0;
            MonthOfDay(day, shown, e);
            QVERIFY(e >= -1 && e <= 28);
            const GridCell cell = CellOfOffset(e, WeekdayOfFirst(shown));
            QCOMPARE(CellDayNumber(shown, cell.Column, cell.Row), day);
        }
    }
};

QTEST_MAIN(MonthGridTest)
#include "tst_month_grid.moc"
