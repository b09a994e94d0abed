// Before OK, what a seeing would change; after it, the notice of a veset fixed or uprooted; and
// the onah of a seeing from the time it was seen.
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTableWidget>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>
#include <memory>

#include "calendar/hdate.h"
#include "engine/netuni_day.h"
#include "engine/recompute.h"
#include "place/onah_clock.h"
#include "ui/dialogs/DialogDate.h"
#include "ui/window/draw_grid.h"
#include "window_fixture.h"

using namespace zirvan;
using namespace zirvan::test;
using namespace zirvan::ui;

namespace {

int32_t Heb(int year, int month, int day) {
    return static_cast<int32_t>(HDate(year, month, day).DayNumber);
}

// 10 Tamuz, 10 Av and 10 Elul 5786, in the day: the third fixes veset hachodesh on the 10th.
const int32_t kTamuz10 = Heb(5786, 11, 10);
const int32_t kAv10 = Heb(5786, 12, 10);
const int32_t kElul10 = Heb(5786, 13, 10);

QDate CivilDate(int64_t dayNumber) {
    return QDate(1899, 12, 30).addDays(dayNumber);
}

void AddSeeing(ListDays& seeings, int64_t dayNumber, int32_t onah) {
    auto* seeing = new NetuniDay;
    MakeSeeing(*seeing, static_cast<int32_t>(dayNumber), onah, 5);
    AddSorted(seeings, seeing);
}

QString Panel(QWidget* dialog) {
    return Child<QPlainTextEdit>(dialog, "ChangePanel")->toPlainText();
}

// Adds a seeing through the window's entry dialog, as she does.
void AddThroughTheWindow(TForm1* window, int64_t dayNumber, int onah) {
    WhenModalOpens([dayNumber, onah](QWidget* dialog) {
        Child<QDateEdit>(dialog, "DateTimePicker1")->setDate(CivilDate(dayNumber));
        Child<QComboBox>(dialog, "NightDay")->setCurrentIndex(onah);
        if (onah == 0) {
            Child<QComboBox>(dialog, "NightOf")->setCurrentIndex(1);  // before dawn on the date
        }
        Child<QPushButton>(dialog, "OKBtn")->click();
    });
    window->BitBtn1Click();
}

}  // namespace

class ChangeAccountTest : public QObject, public SignedInWindowTest {
    Q_OBJECT

  private slots:
    void initTestCase() { KeepUserSettingsAside(); }
    void cleanup() { CloseWindow(); }

    // The panel follows the fields: the third seeing on the 10th fixes the veset; on the 11th it
    // does not; without an onah it asks for one; on a date and onah already recorded it says
    // so. The reckoning shown is only read.
    void thePanelFollowsTheFields() {
        Reckoning reckoning;
        AddSeeing(reckoning.SeeingList, kTamuz10, 1);
        AddSeeing(reckoning.SeeingList, kAv10, 1);
        Recompute(reckoning);
        const int kept = reckoning.KeepingDaysList.Count();
        TInsertNet dialog(kElul10, 1, 5);
        dialog.ShowChangeAgainst(&reckoning, -1);
        QVERIFY(Panel(&dialog).contains(QStringLiteral("A veset would become fixed:")));
        QVERIFY(Panel(&dialog).contains(QStringLiteral("veset hachodesh")));
        QVERIFY(Panel(&dialog).contains(QStringLiteral("Onot to keep it would add:")));
        QCOMPARE(dialog.ChangeAccount(), Panel(&dialog));
        auto* day = Child<QComboBox>(&dialog, "DayC");
        day->setCurrentIndex(10);  // the 11th
        QVERIFY(!Panel(&dialog).contains(QStringLiteral("become fixed")));
        Child<QComboBox>(&dialog, "NightDay")->setCurrentIndex(-1);
        QVERIFY(Panel(&dialog).startsWith(QStringLiteral("Choose the date and the onah")));
        Child<QDateEdit>(&dialog, "DateTimePicker1")->setDate(CivilDate(kAv10));
        Child<QComboBox>(&dialog, "NightDay")->setCurrentIndex(1);
        QCOMPARE(Panel(&dialog),
                 QStringLiteral("A seeing of this date and onah is recorded already."));
        QCOMPARE(reckoning.SeeingList.Count(), 2);
        QCOMPARE(reckoning.KeepingDaysList.Count(), kept);
    }

    // Editing shows the change from the old seeing to the new: unchanged, nothing; a day later,
    // the veset is uprooted.
    void editingShowsTheChangeFromTheOldSeeing() {
        Reckoning reckoning;
        AddSeeing(reckoning.SeeingList, kTamuz10, 1);
        AddSeeing(reckoning.SeeingList, kAv10, 1);
        AddSeeing(reckoning.SeeingList, kElul10, 1);
        Recompute(reckoning);
        TInsertNet dialog(kElul10, 1, 5);
        dialog.ShowChangeAgainst(&reckoning, 2);
        QCOMPARE(Panel(&dialog), QStringLiteral("No onah to keep and no veset would change."));
        Child<QDateEdit>(&dialog, "DateTimePicker1")->setDate(CivilDate(kElul10 + 1));
        QVERIFY(Panel(&dialog).contains(QStringLiteral("A veset would be uprooted:")));
    }

    // Through the window: OK saves exactly the seeing the dialog showed, and the status bar then
    // says once that a veset became fixed, with a button to its day and a line in the history;
    // Cancel writes nothing and says nothing.
    void okSavesTheSeeingShownAndTheFixingIsAnnounced() {
        OpenWindow();
        AddThroughTheWindow(window_.get(), kTamuz10, 1);
        AddThroughTheWindow(window_.get(), kAv10, 1);
        QVERIFY(Child<QToolButton>(window_.get(), "NoticeHistory")->isHidden());
        const QByteArray saved = Bytes(DataFile());

        WhenModalOpens([](QWidget* dialog) { Child<QPushButton>(dialog, "CancelBtn")->click(); });
        window_->BitBtn1Click();
        QCOMPARE(Bytes(DataFile()), saved);
        QVERIFY(Child<QToolButton>(window_.get(), "NoticeHistory")->isHidden());

        QString shown;
        WhenModalOpens([&shown](QWidget* dialog) {
            Child<QDateEdit>(dialog, "DateTimePicker1")->setDate(CivilDate(kElul10));
            Child<QComboBox>(dialog, "NightDay")->setCurrentIndex(1);
            shown = Panel(dialog);
            Child<QPushButton>(dialog, "OKBtn")->click();
        });
        window_->BitBtn1Click();
        QVERIFY(shown.contains(QStringLiteral("A veset would become fixed:")));
        QCOMPARE(Seeings().Count(), 3);
        QCOMPARE(Seeings()[2].DayNumber, kElul10);
        QCOMPARE(Seeings()[2].Onah, 1);
        QCOMPARE(Bytes(DataFile()).size(), 144 + 3 * 28);

        auto* line = Child<QLabel>(window_.get(), "VesetNotice");
        QVERIFY(line->text().startsWith(QStringLiteral("A veset became fixed: ")));
        QVERIFY(line->text().contains(QStringLiteral("veset hachodesh")));
        auto* history = Child<QToolButton>(window_.get(), "NoticeHistory");
        QCOMPARE(history->menu()->actions().size(), 1);
        QCOMPARE(history->text(), QStringLiteral("Notices (1)"));
        auto* go = Child<QToolButton>(window_.get(), "GoToNoticeDay");
        QVERIFY(!go->isHidden());
        go->click();
        // The grid shows the month of the veset's next day, 10 Tishrei 5787.
        const GridCell cell = Child<TDrawGrid>(window_.get(), "DrawGrid1")->Selection();
        const int64_t selected = CellDayNumber(window_->ShownMonth, cell.Column, cell.Row);
        QCOMPARE(selected, int64_t{Heb(5787, 1, 10)});
    }

    // The deletion's confirmation keeps its question and names the seeing and what its removal
    // would change below it.
    void deletionNamesTheSeeingAndWhatItsRemovalChanges() {
        OpenWindow();
        for (const int32_t day : {kTamuz10, kAv10, kElul10}) {
            AddThroughTheWindow(window_.get(), day, 1);
        }
        window_->ReplaceView();
        auto* list = Child<QTableWidget>(window_.get(), "ListSee");
        list->setCurrentCell(2, 0);
        list->selectRow(2);
        QString question, details;
        WhenModalOpens([&](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QTEST_ASSERT(box != nullptr);
            question = box->text();
            details = box->informativeText();
            box->button(QMessageBox::Cancel)->click();
        });
        window_->DelCurent();
        QCOMPARE(question, QStringLiteral("You are Sure"));
        QVERIFY(details.startsWith(QStringLiteral("The seeing of 10 Elul 5786, day.")));
        QVERIFY(details.contains(QStringLiteral("A veset would be uprooted:")));
        QCOMPARE(Seeings().Count(), 3);
    }

    // With a place, the time of the seeing proposes the onah: after sunset the night of the next
    // date, within the margin of sunset no onah at all.
    void theTimeOfTheSeeingProposesItsOnah() {
        const place::Place jerusalem{"", 31.7767, 35.2345, "Asia/Jerusalem"};
        const int64_t dec16 = QDate(1899, 12, 30).daysTo(QDate(2026, 12, 16));
        TInsertNet dialog(static_cast<int32_t>(dec16), -1, 5);
        dialog.OfferTimeOfSeeing(jerusalem, 15);
        auto* time = Child<QTimeEdit>(&dialog, "TimeSeen");
        QVERIFY(!time->isEnabled());
        Child<QCheckBox>(&dialog, "TimeSeenC")->setChecked(true);
        auto* onah = Child<QComboBox>(&dialog, "NightDay");
        auto* said = Child<QLabel>(&dialog, "OnahFromTime");
        time->setTime(QTime(12, 0));
        QCOMPARE(onah->currentIndex(), 1);
        std::unique_ptr<NetuniDay> seeing(dialog.SeeingFromDialog());
        QCOMPARE(int64_t{seeing->DayNumber}, dec16);
        time->setTime(QTime(21, 0));
        QCOMPARE(onah->currentIndex(), 0);
        seeing.reset(dialog.SeeingFromDialog());
        QCOMPARE(int64_t{seeing->DayNumber}, dec16 + 1);  // the night of the next Hebrew day
        QVERIFY(said->text().startsWith(QStringLiteral("After sunset (16:37)")));
        time->setTime(QTime(16, 30));
        QCOMPARE(onah->currentIndex(), -1);
        QCOMPARE(said->text(),
                 QStringLiteral("close to sunset (16:37): ask your rabbi which onah"));
    }
};

QTEST_MAIN(ChangeAccountTest)
#include "tst_change_account.moc"
