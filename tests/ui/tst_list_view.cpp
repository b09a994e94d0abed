// The rows of the right-hand list: every seeing in the seeings view, one row per date in the
// result views.
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <climits>
#include <memory>

#include "calendar/date_text.h"
#include "calendar/message_table.h"
#include "definitions/definitions.h"
#include "engine/netuni_day.h"
#include "onah_cases.h"
#include "paint/language.h"
#include "paint/month_page.h"
#include "ui/window/day_details.h"
#include "ui/window/list_view.h"
#include "views/month_grid.h"

using namespace zirvan;
using namespace zirvan::ui;

namespace {

NetuniDay* Record(int64_t day, int32_t onah, int32_t vesetKind = 0, int32_t seeingKind = 0) {
    auto* record = new NetuniDay;
    MakeSeeing(*record, static_cast<int32_t>(day), onah, 5);
    record->VesetKind = vesetKind;
    record->SeeingKind = seeingKind;
    return record;
}

}  // namespace

class ListViewTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        FillMessageTable(BuiltInMessages());
        ChooseWeekdayNames();
    }

    void seeingsViewShowsEverySeeingOfADate() {
        ListDays seeings(4);
        const int64_t day = DayNumberOf(5785, 1, 1);  // Thursday 3 October 2024
        AddSorted(seeings, Record(day, 0));
        AddSorted(seeings, Record(day, 2, 0, KindBirth));
        AddSorted(seeings, Record(day + 30, 1, 0, KindNotForCalculation));
        seeings[1].Interval = 7;
        const std::vector<ListRow> rows = ListRows(seeings, true);
        QCOMPARE(rows.size(), size_t{3});
        QCOMPARE(rows[0].DayNumber, day);
        QCOMPARE(rows[0].Date, CivilDateText(day));
        QCOMPARE(rows[0].HebrewDate, QStringLiteral("תשפה תשרי א"));
        QCOMPARE(rows[0].Day, QStringLiteral("יום ה"));
        QCOMPARE(rows[0].Ona, QStringLiteral("לילה"));
        QCOMPARE(rows[0].Kind, QStringLiteral("רגיל"));
        QCOMPARE(rows[1].Ona, QStringLiteral("2"));  // neither night nor day: its number
        QCOMPARE(rows[1].Distance, QStringLiteral("7"));
        QCOMPARE(rows[1].Kind, QStringLiteral("תאריך לידה"));
        QCOMPARE(rows[2].Kind, QStringLiteral("ראיה לא לחישוב"));
    }

    void resultViewsShowTheFirstRecordOfEachDate() {
        ListDays results(4);
        const int64_t day = DayNumberOf(5785, 2, 10);
        AddSorted(results, Record(day, 1, 2));
        AddSorted(results, Record(day, 0, 1));  // lower kind: sorted first on its date
        AddSorted(results, Record(day + 1, 1, 4));
        AddSorted(results, Record(day + 1, 0, 4));  // same kind: keeps the order of adding
        results[0].Status = StFixed;
        const std::vector<ListRow> rows = ListRows(results, false);
        QCOMPARE(rows.size(), size_t{2});
        QCOMPARE(rows[0].DayNumber, day);
        QCOMPARE(rows[0].Kind,
                 QString::fromStdString(std::string(KindName(1)) + " " + StatusText(StFixed)));
        QCOMPARE(rows[1].DayNumber, day + 1);
        QCOMPARE(rows[1].Ona, QStringLiteral("יום"));
    }

    // Night and day go by their names and any other onah (a damaged record) by its number, in
    // the list, the day details and the printed list; the grid marks no seeing of such an onah.
    void anOnahThatIsNeitherNightNorDayIsShownAsItsNumber_data() {
        QTest::addColumn<int>("onah");
        QTest::addColumn<QString>("hebrew");
        QTest::addColumn<QString>("english");
        for (const test::OnahCase& c : test::kOnahCases) {
            QTest::newRow(QByteArray::number(c.onah).constData())
                << c.onah << QString::fromUtf8(c.hebrew) << QString::fromUtf8(c.english);
        }
    }

    void anOnahThatIsNeitherNightNorDayIsShownAsItsNumber() {
        QFETCH(int, onah);
        QFETCH(QString, hebrew);
        QFETCH(QString, english);
        HDate month;
        month.SetFromDayNumber(DayNumberOf(5785, 2, 1), false);
        const int64_t day = month.DayNumber + 9;
        ListDays seeings(1);
        AddSorted(seeings, Record(day, onah));
        ListDays keeping(1);
        AddSorted(keeping, Record(day, onah, VesetDate));
        keeping[0].Status = StNotFixed;

        DefinitionsRecord definitions{};
        SetDefaultDefinitions(definitions);
        definitions.OrZarua = 0;
        QCOMPARE(ListRows(seeings, true).at(0).Ona, hebrew);
        QCOMPARE(ListRows(keeping, false).at(0).Ona, hebrew);
        QCOMPARE(DaysToKeepRows(keeping, definitions).at(0).Ona, hebrew);

        const std::vector<DetailRow> details = DayDetailsRows(keeping, definitions, day);
        const auto own = std::find_if(details.begin(), details.end(), [](const DetailRow& row) {
            return row.Kind == KindName(VesetDate);
        });
        QVERIFY(own != details.end());
        QCOMPARE(QString::fromStdString(own->Ona), hebrew);
        // At a place, the times of night and day are shown; an onah that is neither has none.
        QTableWidget* table = MakeDayDetails(nullptr, 945);
        std::unique_ptr<QTableWidget> owned(table);
        const place::Place jerusalem{QString(), 31.78, 35.22, QByteArrayLiteral("Asia/Jerusalem")};
        FillDayDetails(table, details, day, jerusalem);
        const int ownRow = static_cast<int>(own - details.begin());
        QCOMPARE(table->item(ownRow, DetailsOna)->text(), hebrew);
        QCOMPARE(table->item(ownRow, DetailsTimes)->text().isEmpty(), onah != 0 && onah != 1);

        const std::vector<KeptDayRow> printed = KeptDaysOfMonth(month, keeping, definitions);
        QCOMPARE(printed.size(), size_t{1});
        QCOMPARE(KeptDayOnahText(printed[0]), english);
        QVERIFY(InstallLanguage(QLatin1String(kHebrewValue)));
        const QString printedInHebrew = KeptDayOnahText(printed[0]);
        RemoveLanguage();
        QCOMPARE(printedInHebrew, hebrew);

        const int expectedMark = onah == 0 || onah == 1 ? onah : -1;
        bool found = false;
        for (int row = 1; row < kGridRows && !found; ++row) {
            for (int column = 0; column < 7 && !found; ++column) {
                const CellContent cell =
                    CellContentOf(month, seeings, keeping, definitions, column, row);
                if (cell.DayNumber == day) {
                    QCOMPARE(cell.SeeingMark, expectedMark);
                    found = true;
                }
            }
        }
        QVERIFY(found);
    }

    // The days-to-keep view keeps one row per date, the first record's, and names in it the
    // onot its days to keep keep: both, with the whole-day average onah or two days to keep;
    // a silent first record gives the onah of the one kept after it; Or Zarua does not count.
    void daysToKeepViewNamesTheOnotOfEachDate_data() {
        QTest::addColumn<QList<int>>("onot");   // the onah of each day to keep
        QTest::addColumn<QList<int>>("kinds");  // its kind
        QTest::addColumn<bool>("silentFirst");
        QTest::addColumn<int>("allDay");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("shownInHebrew");
        QTest::newRow("a night") << QList<int>{0} << QList<int>{VesetDate} << false << 0
                                 << QStringLiteral("לילה") << QStringLiteral("לילה");
        QTest::newRow("a day onah and a night")
            << QList<int>{1, 0} << QList<int>{VesetInterval, VesetDate} << false << 0
            << QStringLiteral("night and day") << QStringLiteral("לילה ויום");
        QTest::newRow("the whole-day average onah")
            << QList<int>{1} << QList<int>{VesetAverage30} << false << 1
            << QStringLiteral("night and day") << QStringLiteral("לילה ויום");
        QTest::newRow("the average onah of its onah alone")
            << QList<int>{1} << QList<int>{VesetAverage30} << false << 0 << QStringLiteral("יום")
            << QStringLiteral("יום");
        QTest::newRow("a silent first record")
            << QList<int>{0, 1} << QList<int>{VesetInterval, VesetDate} << true << 0
            << QStringLiteral("יום") << QStringLiteral("יום");
    }
    void daysToKeepViewNamesTheOnotOfEachDate() {
        QFETCH(QList<int>, onot);
        QFETCH(QList<int>, kinds);
        QFETCH(bool, silentFirst);
        QFETCH(int, allDay);
        QFETCH(QString, shown);
        QFETCH(QString, shownInHebrew);
        const int64_t day = DayNumberOf(5785, 2, 10);
        ListDays keeping(4);
        for (qsizetype i = 0; i < onot.size(); ++i) {
            AddSorted(keeping, Record(day, onot[i], kinds[i]));
            keeping[static_cast<int>(i)].Status =
                i == 0 && silentFirst ? kSilentStatus : StNotFixed;
        }
        AddSorted(keeping, Record(day + 1, 0, VesetWeekly));  // its Or Zarua is on day
        DefinitionsRecord definitions{};
        SetDefaultDefinitions(definitions);
        definitions.OrZarua = 1;
        definitions.OnaBenonitAllDay = allDay;
        const std::vector<ListRow> before = ListRows(keeping, false);
        const std::vector<ListRow> rows = DaysToKeepRows(keeping, definitions);
        QCOMPARE(rows.size(), size_t{2});
        QCOMPARE(rows[0].Ona, shown);
        QCOMPARE(rows[0].Kind, before[0].Kind);  // the first record's, as in the other views
        QCOMPARE(rows[1].Ona, QStringLiteral("לילה"));
        QVERIFY(InstallLanguage(QLatin1String(kHebrewValue)));
        const QString hebrew = DaysToKeepRows(keeping, definitions).at(0).Ona;
        RemoveLanguage();
        QCOMPARE(hebrew, shownInHebrew);
    }

    void damagedRecordsStillGiveRows() {
        ListDays list(2);
        AddSorted(list, Record(INT32_MAX, 9, 0, 77));
        list[0].DayOfWeek = 0;
        const std::vector<ListRow> rows = ListRows(list, true);
        QCOMPARE(rows.size(), size_t{1});
        QCOMPARE(rows[0].Day, QString());
        QCOMPARE(rows[0].Kind, QStringLiteral("77"));
        QVERIFY(!rows[0].Date.isEmpty());
    }
};

QTEST_MAIN(ListViewTest)
#include "tst_list_view.moc"
