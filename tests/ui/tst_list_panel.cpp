// The right panel on its own: the view it shows and stores for the next start, the clicks that
// go to a day, and the seeings a selected day rests on, marked only in the seeings view. Two
// panels are made side by side on one reckoning, as the window and the next start would.
#include <QLabel>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <climits>
#include <memory>

#include "calendar/hdate.h"
#include "calendar/message_table.h"
#include "definitions/definitions.h"
#include "engine/recompute.h"
#include "ui/window/day_reasons.h"
#include "ui/window/list_panel.h"
#include "ui/window/list_view.h"

using namespace zirvan;
using namespace zirvan::ui;

namespace {

// The panel's widget with its title over its list, as the window lays them out.
struct PanelParts {
    std::unique_ptr<QWidget> Widget = std::make_unique<QWidget>();
    QLabel* Title = nullptr;
    QTableWidget* List = nullptr;
    ListPanel* Panel = nullptr;

    explicit PanelParts(Reckoning& reckoning) {
        auto* layout = new QVBoxLayout(Widget.get());
        Title = new QLabel(Widget.get());
        layout->addWidget(Title);
        List = MakeListView(Widget.get());
        layout->addWidget(List, 6);
        Panel = new ListPanel(reckoning, Widget.get(), Title, List);
        Widget->resize(700, 500);
        Widget->show();
    }
};

bool Marked(const QTableWidget* view, int row) {
    const QTableWidgetItem* item = view->item(row, 0);
    return item != nullptr && item->background().color() == QColor::fromRgb(kMarkedSeeingRgb) &&
           item->font().bold();
}

QPoint CenterOfRow(const QTableWidget* list, int row) {
    return list->visualItemRect(list->item(row, 0)).center();
}

}  // namespace

class ListPanelTest : public QObject {
    Q_OBJECT

  private slots:
    void init() {
        FillMessageTable(BuiltInMessages());
        ChooseWeekdayNames();
        reckoning_ = std::make_unique<Reckoning>();
        SetDefaultDefinitions(reckoning_->Definitions);
        // Three regular seeings 28 days apart: a fixed veset, and days to keep after the last.
        const int64_t first = HDate(5785, 8, 1).DayNumber;
        for (int k = 0; k < 3; ++k) {
            auto* seeing = new NetuniDay;
            MakeSeeing(*seeing, static_cast<int32_t>(first + 28 * k), 0, 5);
            AddSorted(reckoning_->SeeingList, seeing);
        }
        Recompute(*reckoning_);
        QVERIFY(reckoning_->KeepingDaysList.Count() > 0);
    }

    // The number stored at the close brings back the view she left, or the counts (which the
    // window shows with their counts); the seeings view is left to the start, which shows it
    // when she has seeings.
    void theViewStoredIsShownAgain_data() {
        QTest::addColumn<int>("shown");      // a ListViewKind, or -1 for the counts
        QTest::addColumn<int>("listAgain");  // the ListViewKind shown again, or -1 for none
        QTest::addColumn<bool>("countsAgain");
        QTest::newRow("the seeings") << 0 << -1 << false;
        QTest::newRow("the fixed vestot") << 1 << 1 << false;
        QTest::newRow("the non-fixed vestot") << 2 << 2 << false;
        QTest::newRow("the days to keep") << 3 << 3 << false;
        QTest::newRow("the counts") << -1 << -1 << true;
    }
    void theViewStoredIsShownAgain() {
        QFETCH(int, shown);
        QFETCH(int, listAgain);
        QFETCH(bool, countsAgain);
        PanelParts closed(*reckoning_);
        if (shown < 0) {
            closed.Panel->ShowView(ListViewKind::FixedVestot);
            closed.Panel->ShowCounts(true);
        } else {
            closed.Panel->ShowView(static_cast<ListViewKind>(shown));
        }
        PanelParts next(*reckoning_);
        QCOMPARE(next.Panel->ShowStoredView(closed.Panel->StoredViewNumber()), countsAgain);
        QCOMPARE(next.Panel->ShownList(),
                 listAgain < 0 ? nullptr
                               : &ListOfView(*reckoning_, static_cast<ListViewKind>(listAgain)));
        QVERIFY(!next.Panel->CountsShown());  // the window shows them, with their counts
    }

    // A number no view has (a damaged or foreign settings file) shows nothing.
    void aStoredNumberOfNoViewShowsNothing() {
        PanelParts parts(*reckoning_);
        for (const int number : {-1, 5, 99, INT_MIN, INT_MAX}) {
            QVERIFY(!parts.Panel->ShowStoredView(number));
            QCOMPARE(parts.Panel->ShownList(), nullptr);
            QVERIFY(!parts.Panel->CountsShown());
        }
    }

    // A click on a row of a result view goes to its day; in the seeings view a click only
    // selects the seeing (to edit or delete it), and a double click goes to its day.
    void aClickGoesToTheDayOfAResultRowOnly() {
        PanelParts parts(*reckoning_);
        QSignalSpy chosen(parts.Panel, &ListPanel::DayChosen);
        parts.Panel->ShowView(ListViewKind::Seeings);
        QTest::mouseClick(parts.List->viewport(), Qt::LeftButton, {}, CenterOfRow(parts.List, 1));
        QCOMPARE(chosen.count(), 0);
        QTest::mouseDClick(parts.List->viewport(), Qt::LeftButton, {}, CenterOfRow(parts.List, 1));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.takeFirst().at(0).toLongLong(),
                 int64_t{reckoning_->SeeingList[1].DayNumber});

        parts.Panel->ShowView(ListViewKind::DaysToKeep);
        QTest::mouseClick(parts.List->viewport(), Qt::LeftButton, {}, CenterOfRow(parts.List, 0));
        QCOMPARE(chosen.count(), 1);
        QCOMPARE(chosen.takeFirst().at(0).toLongLong(),
                 int64_t{reckoning_->KeepingDaysList[0].DayNumber});
    }

    // The seeings the selected day rests on are kept while another view is shown, and marked
    // when the seeings view comes back; no row of a result view is marked, when it is filled
    // or when it is resized.
    void theRestingSeeingsAreMarkedInTheSeeingsViewOnly() {
        PanelParts parts(*reckoning_);
        parts.Panel->ShowView(ListViewKind::Seeings);
        parts.Panel->MarkResting({1, 2});
        QVERIFY(!Marked(parts.List, 0));
        QVERIFY(Marked(parts.List, 1));
        QVERIFY(Marked(parts.List, 2));
        parts.Panel->ShowView(ListViewKind::DaysToKeep);
        QVERIFY(parts.List->rowCount() > 2);
        parts.Widget->resize(parts.Widget->width() + 40, parts.Widget->height());
        QCoreApplication::processEvents();
        for (int row = 0; row < parts.List->rowCount(); ++row) {
            QVERIFY2(!Marked(parts.List, row), qPrintable(QString::number(row)));
        }
        parts.Panel->MarkResting({0});
        parts.Panel->ShowView(ListViewKind::Seeings);
        QVERIFY(Marked(parts.List, 0));
        QVERIFY(!Marked(parts.List, 1));
    }

  private:
    std::unique_ptr<Reckoning> reckoning_;
};

QTEST_MAIN(ListPanelTest)
#include "tst_list_panel.moc"
