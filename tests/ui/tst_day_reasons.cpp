// The reasons in the window: the reason column of the day details, the seeings a selected day
// rests on marked in the seeings view, and the captions the reasons share with the definitions
// dialog.
#include <QCheckBox>
#include <QColor>
#include <QLabel>
#include <QScrollBar>
#include <QTableWidget>
#include <QTest>
#include <cstdint>
#include <memory>

#include "calendar/hdate.h"
#include "definitions/definitions.h"
#include "engine/recompute.h"
#include "paint/language.h"
#include "ui/dialogs/DefinitionnOc.h"
#include "ui/window/day_details.h"
#include "ui/window/day_reasons.h"
#include "ui/window/draw_grid.h"
#include "window_fixture.h"

using namespace zirvan;
using namespace zirvan::test;
using namespace zirvan::ui;

namespace {

int32_t DayOf(int32_t year, int32_t month, int32_t day) {
    return static_cast<int32_t>(HDate(year, month, day).DayNumber);
}

void AddSeeing(ListDays& seeings, int32_t day, int32_t kind) {
    auto* seeing = new NetuniDay;
    MakeSeeing(*seeing, day, 0, 5);
    seeing->SeeingKind = kind;
    AddSorted(seeings, seeing);
}

bool Marked(const QTableWidget* view, int row) {
    const QTableWidgetItem* item = view->item(row, 0);
    return item != nullptr && item->background().color() == QColor::fromRgb(kMarkedSeeingRgb) &&
           item->font().bold();
}

}  // namespace

class DayReasonsTest : public QObject {
    Q_OBJECT
  private slots:
    // Four seeings 29 days apart fix a haflagah of 29 days; a fifth, not for calculation, comes
    // between the fourth and the kept day. The kept day's rows each show a reason, the fixed
    // veset's names the seeings that fixed it, and the seeings view marks exactly those four.
    void theDayDetailsShowTheReasonOfEveryRowAndMarkItsSeeings() {
        ProgramFolderForTest folder;
        std::unique_ptr<TForm1> window = StartSignedIn();
        window->show();  // the panes laid out
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const int32_t first = DayOf(5785, 8, 1);
        ListDays& seeings = window->Reckoning.SeeingList;
        for (int k = 0; k < 4; ++k) {
            AddSeeing(seeings, first + 28 * k, KindRegular);
        }
        AddSeeing(seeings, first + 28 * 3 + 10, KindNotForCalculation);
        Recompute(window->Reckoning);
        window->ReplaceView();

        const int32_t kept = first + 28 * 4;  // the fixed haflagah's day
        window->GoToDay(kept);
        auto* details = window->findChild<QTableWidget*>(QStringLiteral("ListNetuniDay"));
        QVERIFY(details != nullptr);
        QCOMPARE(details->columnCount(), 6);
        QVERIFY(details->rowCount() >= 2);  // the Or Zarua row and the fixed veset's
        bool fixedRow = false;
        for (int row = 0; row < details->rowCount(); ++row) {
            const QTableWidgetItem* reason = details->item(row, 5);
            QVERIFY2(reason != nullptr && !reason->text().isEmpty(),
                     qPrintable(QString::number(row)));
            fixedRow = fixedRow || reason->text().startsWith(QStringLiteral(
                                       "fixed veset of 29 days, fixed by the seeings of 1 Nisan "
                                       "5785, night, 29 Nisan 5785, night"));
        }
        QVERIFY(fixedRow);
        // A reason of two lines or more is shown whole: its row grows to it.
        QVERIFY(details->rowHeight(details->rowCount() - 1) > 18);

        // Rows below the pane are counted over its bottom edge, and only then.
        auto* more = Child<QLabel>(details, "MoreRows");
        QCOMPARE(more->isVisible(), RowsBelowView(details) > 0);

        auto* list = window->findChild<QTableWidget*>(QStringLiteral("ListSee"));
        QCOMPARE(list->rowCount(), 5);
        for (int row = 0; row < 4; ++row) {
            QVERIFY2(Marked(list, row), qPrintable(QString::number(row)));
        }
        QVERIFY(!Marked(list, 4));  // not for calculation: never a source

        if (qEnvironmentVariableIsSet("ZIRVAN_SCREENSHOTS")) {
            window->grab().save(qEnvironmentVariable("ZIRVAN_SCREENSHOTS") +
                                QStringLiteral("/day-reasons.png"));
        }

        // The reasons follow the language set in force.
        QVERIFY(InstallLanguage(QStringLiteral("HEB")));
        window->GoToDay(kept);
        bool hebrew = false;
        for (int row = 0; row < details->rowCount(); ++row) {
            hebrew = hebrew || details->item(row, 5)->text().startsWith(
                                   QStringLiteral("וסת קבוע של 29 ימים, נקבע בראיות של א ניסן"));
        }
        RemoveLanguage();
        QVERIFY(hebrew);

        // A day that rests on nothing clears the marks; they stay cleared when the view is
        // rebuilt.
        window->GoToDay(first - 40);
        QCOMPARE(details->rowCount(), 0);
        QVERIFY(!more->isVisible());
        window->RefreshList();
        for (int row = 0; row < list->rowCount(); ++row) {
            QVERIFY(!Marked(list, row));
        }
    }

    // The pane under the grid is low: while rows lie below its bottom edge, a line over that
    // edge, seen without scrolling, says how many, in the language set in force; scrolled to
    // its end, or with rows that fit, it says nothing.
    void theRowsBelowThePaneAreCounted_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("moreText");
        QTest::newRow("the English set") << QStringLiteral("ENG") << QStringLiteral("%1 more");
        QTest::newRow("the Hebrew set") << QStringLiteral("HEB") << QStringLiteral("עוד %1");
    }
    void theRowsBelowThePaneAreCounted() {
        QFETCH(QString, language);
        QFETCH(QString, moreText);
        ProgramFolderForTest folder;
        InstallLanguage(language);
        std::unique_ptr<TForm1> window = StartSignedIn();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* details = Child<QTableWidget>(window.get(), "ListNetuniDay");
        auto* more = Child<QLabel>(details, "MoreRows");
        const int64_t day = DayOf(5785, 3, 10);
        const auto show = [&](int count) {
            std::vector<DetailRow> rows;
            std::vector<DayReasonRow> reasons;
            for (int i = 0; i < count; ++i) {
                rows.push_back({KindName(VesetDate), OnahName(i % 2), StatusText(StNotFixed),
                                std::to_string(30 + i)});
                reasons.push_back(
                    {"the reason of row " + std::to_string(i) + ",\nwhich takes a second line",
                     {}});
            }
            FillDayDetails(details, rows, day, std::nullopt);
            ShowReasons(details, reasons, false);
            QCoreApplication::processEvents();  // the view lays its rows out, as after a click
        };
        // More rows than the pane holds at its least height of six, whatever it is laid out at.
        constexpr int kShown = 20;
        show(kShown);
        const QRect view = details->viewport()->geometry();
        int fitting = 0;  // the rows the pane shows whole, from the top
        while (fitting < kShown &&
               details->rowViewportPosition(fitting) + details->rowHeight(fitting) <=
                   view.height()) {
            ++fitting;
        }
        QVERIFY2(fitting >= 1 && fitting < kShown, qPrintable(QString::number(fitting)));
        QCOMPARE(RowsBelowView(details), kShown - fitting);
        QVERIFY(more->isVisible());
        QCOMPARE(more->text(), moreText.arg(kShown - fitting));
        QVERIFY(view.contains(more->geometry()));
        if (qEnvironmentVariableIsSet("ZIRVAN_SCREENSHOTS")) {
            window->grab().save(qEnvironmentVariable("ZIRVAN_SCREENSHOTS") +
                                QStringLiteral("/more-rows-%1.png").arg(language));
        }

        details->verticalScrollBar()->setValue(details->verticalScrollBar()->maximum());
        QCOMPARE(RowsBelowView(details), 0);
        QVERIFY(!more->isVisible());
        details->verticalScrollBar()->setValue(0);
        QVERIFY(more->isVisible());

        show(fitting);
        QCOMPARE(RowsBelowView(details), 0);
        QVERIFY(!more->isVisible());
        RemoveLanguage();
    }

    // After a change, ten days selected one after another, their tool tips read, explain the
    // reasons of the reckoning once; the next change explains them once more, when a day is
    // next selected.
    void selectingTenDaysAfterAChangeExplainsTheReasonsOnce() {
        ProgramFolderForTest folder;
        std::unique_ptr<TForm1> window = StartSignedIn();
        int explained = 0;
        window->Reckoning.Notices.ReasonsBegin = [&explained] { ++explained; };
        const int32_t first = DayOf(5785, 8, 1);
        ListDays& seeings = window->Reckoning.SeeingList;
        for (int k = 0; k < 4; ++k) {
            AddSeeing(seeings, first + 28 * k, KindRegular);
        }
        const auto selectTenDays = [&window] {
            const ListDays& keeping = window->Reckoning.KeepingDaysList;
            QVERIFY(keeping.Count() > 0);
            for (int k = 0; k < 10; ++k) {
                window->GoToDay(keeping[k % keeping.Count()].DayNumber);
                const GridCell cell = window->findChild<TDrawGrid*>()->Selection();
                QVERIFY(!window->DrawGrid1CellTip(cell.Column, cell.Row).isEmpty());
            }
        };
        Recompute(window->Reckoning);
        window->ReplaceView();
        QCOMPARE(explained, 0);
        selectTenDays();
        QCOMPARE(explained, 1);

        AddSeeing(seeings, first + 28 * 4, KindRegular);
        Recompute(window->Reckoning);
        QCOMPARE(explained, 1);
        selectTenDays();
        QCOMPARE(explained, 2);
    }

    // Days to keep whose rows would read the same share one row, whose reason gives the reason
    // of each (an Or Zarua row first says what it is) and whose seeings are those of them all;
    // the reason's tool tip holds it whole.
    void aSharedRowGivesTheReasonOfEachOfItsDaysToKeep() {
        Reckoning reckoning;
        SetDefaultDefinitions(reckoning.Definitions);
        reckoning.Definitions.OrZarua = 1;
        const int32_t day = DayOf(5785, 3, 10);
        AddSeeing(reckoning.SeeingList, day - 60, KindRegular);
        AddSeeing(reckoning.SeeingList, day - 30, KindRegular);
        for (int k = 0; k < 2; ++k) {
            auto* keep = new NetuniDay;
            MakeSeeing(*keep, day, 1, 5);
            keep->VesetKind = VesetDate;
            keep->Status = StNotFixed;
            keep->Interval = 30;
            reckoning.KeepingDaysList.Append(keep);
        }
        ReckoningReasons reasons;
        reasons.KeepingDays.resize(2);
        reasons.KeepingDays[0].Text = "veset hachodesh from the first seeing.";
        reasons.KeepingDays[0].Seeings = {1};
        reasons.KeepingDays[1].Text = "veset hachodesh from the second seeing.";
        reasons.KeepingDays[1].Seeings = {0};
        const std::vector<DayReasonRow> rows =
            DayReasonRows(reckoning, day, reasons, ReasonLanguage::English);
        QCOMPARE(rows.size(), size_t{2});  // the night's Or Zarua and the day onah, once each
        const std::string both = reasons.KeepingDays[0].Text + "\n" + reasons.KeepingDays[1].Text;
        QCOMPARE(
            rows[0].Text,
            OrZaruaReason(reckoning.KeepingDaysList[0], ReasonLanguage::English) + ".\n" + both);
        QCOMPARE(rows[1].Text, both);
        for (const DayReasonRow& row : rows) {
            QCOMPARE(row.Seeings, (std::vector<int>{0, 1}));
        }

        std::unique_ptr<QTableWidget> details(MakeDayDetails(nullptr, 945));
        FillDayDetails(details.get(),
                       DayDetailsRows(reckoning.KeepingDaysList, reckoning.Definitions, day,
                                      ReasonLanguage::English),
                       day, std::nullopt);
        ShowReasons(details.get(), rows, false);
        QCOMPARE(details->rowCount(), 2);
        const QString tip = details->item(1, DetailsReason)->toolTip();
        QVERIFY2(tip.contains(QStringLiteral("from the first seeing")) &&
                     tip.contains(QStringLiteral("from the second seeing")),
                 qPrintable(tip));
    }

    // The reasons name the options by the captions of the definitions dialog: each caption of
    // the table is the text of its control.
    void theOptionCaptionsAreThoseOfTheDefinitionsDialog() {
        ProgramFolderForTest folder;
        DefinitionsRecord definitions{};
        SetDefaultDefinitions(definitions);
        TDefDialog dialog(definitions);
        int checked = 0;
        for (const OptionCaption& caption : kOptionCaptions) {
            const QString name = caption.option == DefinitionOption::V_DistanceOff
                                     ? QStringLiteral("V_Distance")
                                     : QString::fromLatin1(caption.field);
            if (caption.option == DefinitionOption::HaflaghCombo) {
                auto* label = dialog.findChild<QLabel*>(QStringLiteral("Label1"));
                QVERIFY(label != nullptr);
                QCOMPARE(label->text(), QString::fromUtf8(caption.hebrew));
                ++checked;
            } else if (auto* box = dialog.findChild<QCheckBox*>(name)) {
                QCOMPARE(box->text(), QString::fromUtf8(caption.hebrew));
                ++checked;
            }
        }
        // Every option but MonthInsideSeeing, which has no control.
        QCOMPARE(checked, kDefinitionOptionCount - 1);
    }
};

QTEST_MAIN(DayReasonsTest)
#include "tst_day_reasons.moc"
