// The report tables' sharing of a fixed width among their columns, and the tool tips of the
// texts that still do not fit.
#include <QFontMetrics>
#include <QHeaderView>
#include <QTableWidget>
#include <QTest>
#include <memory>

#include "ui/window/report_table.h"

using namespace zirvan::ui;

namespace {

// A table of three columns, "Kind", "Date" and "Distance", with one row of the given texts.
std::unique_ptr<QTableWidget> Table(const QString& kind, const QString& date,
                                    const QString& distance) {
    std::unique_ptr<QTableWidget> table(MakeReportList(
        nullptr, "Table",
        {QStringLiteral("Kind"), QStringLiteral("Date"), QStringLiteral("Distance")}));
    table->setRowCount(1);
    table->setItem(0, 0, ReportCell(kind, true));
    table->setItem(0, 1, ReportCell(date, false));
    table->setItem(0, 2, ReportCell(distance, false));
    return table;
}

int Sum(const QTableWidget& table) {
    int sum = 0;
    for (int column = 0; column < table.columnCount(); ++column) {
        sum += table.columnWidth(column);
    }
    return sum;
}

}  // namespace

class ReportTableTest : public QObject {
    Q_OBJECT
  private slots:
    // Room for every text: each column gets its natural width and the rest is handed back.
    void columnsWithRoomTakeTheirNaturalWidths() {
        const auto table =
            Table(QStringLiteral("regular"), QStringLiteral("6 Dec 2026"), QStringLiteral("29"));
        const int natural = NaturalColumnWidth(table.get(), 0) +
                            NaturalColumnWidth(table.get(), 1) + NaturalColumnWidth(table.get(), 2);
        const int left = FitColumns(table.get(), {0, 1, 2}, natural + 50);
        QCOMPARE(left, 50);
        for (int column = 0; column < 3; ++column) {
            QCOMPARE(table->columnWidth(column), NaturalColumnWidth(table.get(), column));
        }
        TipCutTexts(table.get(), 3);
        QVERIFY(table->item(0, 0)->toolTip().isEmpty());
        QVERIFY(table->horizontalHeaderItem(2)->toolTip().isEmpty());
    }

    // Too little room: the first column of the priority is whole, the last gives way and its
    // cut title and text carry their whole texts; the widths never pass the room.
    void theFirstColumnIsWholeAndTheLastGivesWay() {
        const QString kind = QStringLiteral("fixed veset of the month, fixed for every custom");
        const auto table = Table(kind, QStringLiteral("28 Sep 2026"), QStringLiteral("29"));
        const int room = NaturalColumnWidth(table.get(), 0) + NaturalColumnWidth(table.get(), 1) +
                         NaturalColumnWidth(table.get(), 2) - 10;
        QCOMPARE(FitColumns(table.get(), {0, 1, 2}, room), 0);
        QCOMPARE(table->columnWidth(0), NaturalColumnWidth(table.get(), 0));
        QCOMPARE(table->columnWidth(1), NaturalColumnWidth(table.get(), 1));
        QVERIFY(table->columnWidth(2) < NaturalColumnWidth(table.get(), 2));
        QVERIFY(Sum(*table) <= room);
        TipCutTexts(table.get(), 3);
        QCOMPARE(table->horizontalHeaderItem(2)->toolTip(), QStringLiteral("Distance"));
        QVERIFY(table->item(0, 0)->toolTip().isEmpty());
        QVERIFY(table->horizontalHeaderItem(0)->toolTip().isEmpty());
    }

    // A column dragged narrower by the user tips its cut text, and drops the tip when it is
    // widened again.
    void aResizedColumnTipsItsCutTextsAgain() {
        const QString kind = QStringLiteral("not for the reckoning");
        const auto table = Table(kind, QStringLiteral("6 Dec 2026"), QStringLiteral("29"));
        KeepCutTextsTipped(table.get(), 3);
        FitColumns(table.get(), {0, 1, 2}, 1000);
        TipCutTexts(table.get(), 3);
        QVERIFY(table->item(0, 0)->toolTip().isEmpty());
        table->horizontalHeader()->resizeSection(0, 30);
        QCOMPARE(table->item(0, 0)->toolTip(), kind);
        table->horizontalHeader()->resizeSection(0, NaturalColumnWidth(table.get(), 0));
        QVERIFY(table->item(0, 0)->toolTip().isEmpty());
    }
};

QTEST_MAIN(ReportTableTest)
#include "tst_report_table.moc"
