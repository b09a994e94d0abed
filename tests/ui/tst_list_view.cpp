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

    // Each set names the seeings in its own language: the Hebrew date, the weekday, the onah and
    // the kind.
    void seeingsViewShowsEverySeeingOfADate_data() {
        QTest::addColumn<bool>("hebrew");
        QTest::addColumn<QStringList>("first");  // Hebrew date, weekday, onah, kind
        QTest::addColumn<QStringList>("kinds");  // of the birth and the seeing not for calculation
        QTest::newRow("the Hebrew set")
            << true
            << QStringList{QStringLiteral("תשפה תשרי א"), QStringLiteral("יום ה"),
                           QStringLiteral("לילה"), QStringLiteral("רגיל")}
            << QStringList{QStringLiteral("תאריך לידה"), QStringLiteral("ראיה לא לחישוב")};
        QTest::newRow("the English set")
            << false
            << QStringList{QStringLiteral("1 Tishrei 5785"), QStringLiteral("Thursday"),
                           QStringLiteral("night"), QStringLiteral("regular")}
            << QStringList{QStringLiteral("birth"), QStringLiteral("not for calculation")};
    }
    void seeingsViewShowsEverySeeingOfADate() {
        QFETCH(bool, hebrew);
        QFETCH(QStringList, first);
        QFETCH(QStringList, kinds);
        ListDays seeings(4);
        const int64_t day = DayNumberOf(5785, 1, 1);  // Thursday 3 October 2024
        AddSorted(seeings, Record(day, 0));
        AddSorted(seeings, Record(day, 2, 0, KindBirth));
        AddSorted(seeings, Record(day + 30, 1, 0, KindNotForCalculation));
        seeings[1].Interval = 7;
        const std::vector<ListRow> rows =
            ListRows(seeings, true, hebrew ? NameLanguage::Hebrew : NameLanguage::English);
        QCOMPARE(rows.size(), size_t{3});
        QCOMPARE(rows[0].DayNumber, day);
        QCOMPARE(rows[0].Date, CivilDateText(day));
        QCOMPARE((QStringList{rows[0].HebrewDate, rows[0].Day, rows[0].Ona, rows[0].Kind}), first);
        QCOMPARE(rows[1].Ona, QStringLiteral("2"));  // neither night nor day: its number
        QCOMPARE(rows[1].Distance, QStringLiteral("7"));
        QCOMPARE((QStringList{rows[1].Kind, rows[2].Kind}), kinds);
        // The night's tip names the evening it began on, the civil date before its daylight;
        // the day onah and an onah that is neither have none.
        const QString evening = hebrew ? QStringLiteral("יום רביעי 2 באוקטובר 2024")
                                       : QStringLiteral("Wednesday 2 October 2024");
        QVERIFY2(rows[0].Records.contains(evening) && rows[0].Records.contains(first[0]),
                 qPrintable(rows[0].Records));
        QVERIFY(rows[1].Records.isEmpty());
        QVERIFY(rows[2].Records.isEmpty());
    }

    void resultViewsShowTheFirstRecordOfEachDate() {
        ListDays results(4);
        const int64_t day = DayNumberOf(5785, 2, 10);
        AddSorted(results, Record(day, 1, 2));
        AddSorted(results, Record(day, 0, 1));  // lower kind: sorted first on its date
        AddSorted(results, Record(day + 1, 1, 4));
        AddSorted(results, Record(day + 1, 0, 4));  // same kind: keeps the order of adding
        results[0].Status = StFixed;
        const std::vector<ListRow> rows = ListRows(results, false, NameLanguage::Hebrew);
        QCOMPARE(rows.size(), size_t{2});
        QCOMPARE(rows[0].DayNumber, day);
        QCOMPARE(rows[0].Kind,
                 QString::fromStdString(std::string(KindName(1)) + " " + StatusText(StFixed)));
        QCOMPARE(rows[1].DayNumber, day + 1);
        QCOMPARE(rows[1].Ona, QStringLiteral("יום"));
        const std::vector<ListRow> english = ListRows(results, false, NameLanguage::English);
        QCOMPARE(english[0].Kind, QStringLiteral("haflagah, fixed"));
        QCOMPARE(english[1].Ona, QStringLiteral("day"));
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
        for (const NameLanguage language : {NameLanguage::Hebrew, NameLanguage::English}) {
            const QString name = language == NameLanguage::Hebrew ? hebrew : english;
            QCOMPARE(ListRows(seeings, true, language).at(0).Ona, name);
            QCOMPARE(ListRows(keeping, false, language).at(0).Ona, name);
            QCOMPARE(DaysToKeepRows(keeping, definitions, language).at(0).Ona, name);
        }

        const std::vector<DetailRow> details =
            DayDetailsRows(keeping, definitions, day, ReasonLanguage::Hebrew);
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
        for (int row = 1; row < GridRowsOf(month) && !found; ++row) {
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
        // The onah the tip names for each record, in the order of the list.
        QTest::addColumn<QStringList>("recordOnot");
        QTest::newRow("a night") << QList<int>{0} << QList<int>{VesetDate} << false << 0
                                 << QStringLiteral("night") << QStringLiteral("לילה")
                                 << QStringList{QStringLiteral("night")};
        QTest::newRow("a day onah and a night")
            << QList<int>{1, 0} << QList<int>{VesetInterval, VesetDate} << false << 0
            << QStringLiteral("night & day") << QStringLiteral("לילה ויום")
            << QStringList{QStringLiteral("day"), QStringLiteral("night")};
        QTest::newRow("the whole-day average onah")
            << QList<int>{1} << QList<int>{VesetAverage30} << false << 1
            << QStringLiteral("night & day") << QStringLiteral("לילה ויום")
            << QStringList{QStringLiteral("night & day")};
        QTest::newRow("the average onah of its onah alone")
            << QList<int>{1} << QList<int>{VesetAverage30} << false << 0 << QStringLiteral("day")
            << QStringLiteral("יום") << QStringList{QStringLiteral("day")};
        QTest::newRow("a silent first record")
            << QList<int>{0, 1} << QList<int>{VesetInterval, VesetDate} << true << 0
            << QStringLiteral("day") << QStringLiteral("יום")
            << QStringList{QStringLiteral("night"), QStringLiteral("day")};
    }
    void daysToKeepViewNamesTheOnotOfEachDate() {
        QFETCH(QList<int>, onot);
        QFETCH(QList<int>, kinds);
        QFETCH(bool, silentFirst);
        QFETCH(int, allDay);
        QFETCH(QString, shown);
        QFETCH(QString, shownInHebrew);
        QFETCH(QStringList, recordOnot);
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
        const std::vector<ListRow> before = ListRows(keeping, false, NameLanguage::English);
        const std::vector<ListRow> rows =
            DaysToKeepRows(keeping, definitions, NameLanguage::English);
        QCOMPARE(rows.size(), size_t{2});
        QCOMPARE(rows[0].Ona, shown);
        QCOMPARE(rows[0].Kind, before[0].Kind);  // the first record's, as in the other views
        QCOMPARE(rows[1].Ona, QStringLiteral("night"));
        // The row shows one record; its tip names every record of the date, the silent one
        // too, each with its onah, its kind and its status, in the order of the list.
        const QStringList lines = rows[0].Records.split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), recordOnot.size() + 1);
        QCOMPARE(lines[0], QStringLiteral("Every record of this date:"));
        for (qsizetype i = 0; i < recordOnot.size(); ++i) {
            const NetuniDay& k = keeping[static_cast<int>(i)];
            const QString& line = lines[i + 1];
            QVERIFY2(line.startsWith(recordOnot[i] + QStringLiteral(" – ")), qPrintable(line));
            QVERIFY2(line.contains(QString::fromUtf8(KindName(k.VesetKind, NameLanguage::English))),
                     qPrintable(line));
            QVERIFY2(
                line.endsWith(QString::fromStdString(StatusText(k.Status, NameLanguage::English))),
                qPrintable(line));
        }
        QCOMPARE(rows[1].Records.split(QLatin1Char('\n')).size(), 2);
        QVERIFY(rows[1].Records.contains(
            QString::fromUtf8(KindName(VesetWeekly, NameLanguage::English))));
        // The other views have no such tip.
        QVERIFY(ListRows(keeping, false, NameLanguage::English).at(0).Records.isEmpty());

        QVERIFY(InstallLanguage(QLatin1String(kHebrewValue)));
        const ListRow hebrew = DaysToKeepRows(keeping, definitions, NameLanguage::Hebrew).at(0);
        RemoveLanguage();
        QCOMPARE(hebrew.Ona, shownInHebrew);
        QVERIFY(hebrew.Records.startsWith(QStringLiteral("כל הרשומות של תאריך זה:\n")));
        QCOMPARE(hebrew.Records.contains(QStringLiteral("night & day")), false);
        QVERIFY(hebrew.Records.contains(QString::fromUtf8(KindName(kinds.front()))));
    }

    // In the table a row of the days-to-keep view carries its records as the tool tip of every
    // cell, under the cell's whole text where that text is cut; the seeings view's cells tip
    // only what is cut.
    void theRecordsOfADateAreTheTipOfItsRow() {
        const int64_t day = DayNumberOf(5785, 2, 10);
        ListDays keeping(4);
        AddSorted(keeping, Record(day, 1, VesetInterval));
        AddSorted(keeping, Record(day, 0, VesetDate));
        keeping[0].Status = StFixed;
        keeping[1].Status = StNotFixed;
        DefinitionsRecord definitions{};
        SetDefaultDefinitions(definitions);
        const std::vector<ListRow> rows =
            DaysToKeepRows(keeping, definitions, NameLanguage::Hebrew);
        QCOMPARE(rows.size(), size_t{1});
        QCOMPARE(rows[0].Ona, QStringLiteral("night & day"));

        std::unique_ptr<QTableWidget> table(MakeListView(nullptr));
        table->resize(365, 300);
        FillListView(table.get(), rows, {}, false);
        const QString day1 = QStringLiteral("יום – ") + QString::fromUtf8(KindName(VesetInterval));
        const QString night2 = QStringLiteral("לילה – ") + QString::fromUtf8(KindName(VesetDate));
        for (int column = 0; column < ColCount; ++column) {
            const QString tip = table->item(0, column)->toolTip();
            QVERIFY2(tip.contains(day1) && tip.contains(night2), qPrintable(tip));
        }
        // Made too narrow for the kind, the kind's cell tips its whole text first.
        table->setColumnWidth(ColKind, 30);
        const QString kindTip = table->item(0, ColKind)->toolTip();
        QVERIFY2(kindTip.startsWith(table->item(0, ColKind)->text() + QStringLiteral("\n\n")),
                 qPrintable(kindTip));
        QVERIFY(kindTip.contains(night2));

        FillListView(table.get(), ListRows(keeping, true, NameLanguage::Hebrew), {}, true);
        for (int column = 0; column < ColCount; ++column) {
            QVERIFY(!table->item(0, column)->toolTip().contains(night2));
        }
    }

    void damagedRecordsStillGiveRows() {
        ListDays list(2);
        AddSorted(list, Record(INT32_MAX, 9, 0, 77));
        list[0].DayOfWeek = 0;
        const std::vector<ListRow> rows = ListRows(list, true, NameLanguage::English);
        QCOMPARE(rows.size(), size_t{1});
        QCOMPARE(rows[0].Day, QString());
        QCOMPARE(rows[0].Kind, QStringLiteral("77"));
        QVERIFY(!rows[0].Date.isEmpty());
    }

    // Each of the four views shows a list of its own and is known again by it (the view stored
    // for the next start), its rows those of its list; a list of none is the seeings view.
    void eachViewShowsItsOwnList() {
        Reckoning reckoning;
        const ListViewKind views[] = {ListViewKind::Seeings, ListViewKind::FixedVestot,
                                      ListViewKind::UnfixedVestot, ListViewKind::DaysToKeep};
        for (const ListViewKind view : views) {
            AddSorted(ListOfView(reckoning, view), Record(45000 + static_cast<int>(view), 1));
        }
        for (const ListViewKind view : views) {
            QCOMPARE(ViewOfList(reckoning, &ListOfView(reckoning, view)), view);
            const std::vector<ListRow> rows = ViewRows(reckoning, view, NameLanguage::English);
            QCOMPARE(rows.size(), size_t{1});
            QCOMPARE(rows[0].DayNumber, int64_t{45000 + static_cast<int>(view)});
            // Only the days to keep name every record of the date in the row's tip.
            QCOMPARE(!rows[0].Records.isEmpty(), view == ListViewKind::DaysToKeep);
        }
        QCOMPARE(ViewOfList(reckoning, nullptr), ListViewKind::Seeings);
    }
};

QTEST_MAIN(ListViewTest)
#include "tst_list_view.moc"
