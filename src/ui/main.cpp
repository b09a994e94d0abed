#include "ui/main.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QLabel>
#include <QTableWidget>
#include <QTimer>
#include <QUndoStack>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "calendar/date_text.h"
#include "calendar/message_table.h"
#include "engine/recompute.h"
#include "engine/what_if.h"
#include "paint/language.h"
#include "paint/month_paint.h"
#include "place/day_date.h"
#include "place/place.h"
#include "ui/commands/count_files.h"
#include "ui/commands/print_list.h"
#include "ui/commands/sign_in.h"
#include "ui/commands/startup.h"
#include "ui/common/message_box.h"
#include "ui/dialogs/DefinitionnOc.h"
#include "ui/dialogs/NamePass.h"
#include "ui/dialogs/place_dialog.h"
#include "ui/window/cell_words.h"
#include "ui/window/count_view.h"
#include "ui/window/day_details.h"
#include "ui/window/day_reasons.h"
#include "ui/window/draw_grid.h"
#include "ui/window/help_window.h"
#include "ui/window/list_view.h"
#include "ui/window/notice_bar.h"
#include "ui/window/onah_times_view.h"
#include "ui/window/window_layout.h"

using namespace zirvan;
using namespace zirvan::ui;

TForm1::TForm1(std::string dataPath, QWidget* parent)
    : QMainWindow(parent), HerRecord(std::move(dataPath)), SeeingsFile(HerRecord.Path()) {
    CreateParts();  // ui/window/main_window_parts.cpp

    DrawGrid1->DrawCell = [this](QPainter& painter, int column, int row, const QRect& cell) {
        DrawGrid1DrawCell(painter, column, row, cell);
    };
    DrawGrid1->CellName = [this](int column, int row) { return DrawGrid1CellName(column, row); };
    DrawGrid1->CellTip = [this](int column, int row) { return DrawGrid1CellTip(column, row); };
    connect(DrawGrid1, &TDrawGrid::SelectCell, this, [this](int column, int row) {
        RunCommand([this, column, row] { DrawGrid1SelectCell(column, row); });
    });
    connect(DrawGrid1, &TDrawGrid::DblClick, this,
            [this] { RunCommand([this] { DrawGrid1DblClick(); }); });
    connect(DrawGrid1, &TDrawGrid::MoveDays, this,
            [this](int days) { RunCommand([this, days] { MoveSelectedDay(days); }); });
    connect(DrawGrid1, &TDrawGrid::MoveMonths, this,
            [this](int months) { RunCommand([this, months] { MoveSelectedMonth(months); }); });
    connect(DrawGrid1, &TDrawGrid::GoToToday, this,
            [this] { RunCommand([this] { CurrentBClick(); }); });
    connect(Notices_, &NoticeBar::DayChosen, this, &TForm1::GoToDay);
    List_ = new ListPanel(Reckoning, Panel1, CotertPenR, ListSee);
    connect(List_, &ListPanel::DayChosen, this,
            [this](int64_t day) { RunCommand([this, day] { GoToDay(day); }); });

    const auto run = [this](const std::function<void()>& command) { RunCommand(command); };
    const auto selectedDay = [this] { return SelectedDay(); };
    const auto showSelectedDay = [this] { ShowSelectedDay(); };
    Count_ = new CountKeeper(HerRecord, HerCount, Reckoning, Undo_, *List_,
                             {.Widget = this,
                              .SelectedDay = selectedDay,
                              .Repaint = [this] { DrawGrid1->update(); },
                              .ShowSelectedDay = showSelectedDay,
                              .Run = run});
    Seeings_ = new SeeingCommands(
        Reckoning, HerRecord, SeeingsFile, Undo_, *List_, *Notices_,
        {.Widget = this,
         .Show =
             [this](std::unique_ptr<zirvan::Reckoning> entered, bool chooseSeeingsView) {
                 ShowReckoning(std::move(entered), chooseSeeingsView);
             },
         .SelectedDay = selectedDay,
         .ShowSelectedDay = showSelectedDay,
         .Run = run});
    Files_ = new FileMenu({.Widget = this,
                           .HerRecord = &HerRecord,
                           .Shown = &Reckoning,
                           .SeeingsFile = &SeeingsFile,
                           .HerCount = &HerCount,
                           .ShownMonth = &ShownMonth,
                           .List = ListSee,
                           .Undo = Undo_,
                           .Seeings = Seeings_,
                           .Count = Count_,
                           .Reckon = [this] { ReckonAndShow(); }});

    auto* sunsetClock = new QTimer(this);
    connect(sunsetClock, &QTimer::timeout, this, &TForm1::ShowNextSunset);
    connect(sunsetClock, &QTimer::timeout, Count_, &CountKeeper::ShowStanding);
    sunsetClock->start(60 * 1000);
    ShowNextSunset();

    SealedSession::Window guarded;
    guarded.Widget = this;
    guarded.Forgot = [this] {
        Undo_->clear();  // its copies of the seeings go with them
        HerCount = CountRecord();
    };
    guarded.Opened = [this] { LoadHerCount(this, HerRecord, HerCount); };
    guarded.Reckon = [this] { ReckonAndShow(); };
    guarded.Ended = [this] {
        terminated_ = true;
        close();
        QCoreApplication::exit(0);
    };
    Session_ = new SealedSession(HerRecord, Reckoning.SeeingList, SeeingsFile, std::move(guarded));

    // The shown month, with no date yet; its names follow the language flag, which reads 0
    // until the message table is filled and is applied again by FormCreate.
    ShownMonth = HDate();
    ApplyLanguage(ShownMonth);

    Reckoning.Notices.RecomputeBegins = [this] { RecomputeBegins(); };
    Reckoning.Notices.RecomputeEnded = [this] { RecomputeEnded(); };
    Reckoning.Notices.ShowMessage = [this](const std::string& text) { ShowMessage(this, Q(text)); };

    terminated_ = !zirvan::ui::LoadStartFiles(Reckoning, HerRecord);
}

void TForm1::FormCreate() {
    if (terminated_) {
        return;
    }
    ApplyLanguage(ShownMonth);
    {
        RecordSignIn steps(HerRecord);
        TFNamePas signIn(steps, false, nullptr);
        if (signIn.exec() != QDialog::Accepted) {
            terminated_ = true;
            return;
        }
    }
    if (HerRecord.Sealed()) {
        Session_->LoadSealedRecord();  // her count with it
    } else {
        LoadHerCount(this, HerRecord, HerCount);
    }
    // The weekday names of the set in force, whatever the message table's language flag reads.
    ChooseWeekdayNames(InterfaceLanguage());
    CurrentBClick();
    ReckonAndShow();
    DrawGrid1->setFocus(Qt::OtherFocusReason);  // the keyboard starts on today
    if (English1->isEnabled()) {
        Hebrew1->setEnabled(false);
        Hebrew1->setChecked(true);
    }
    RestoreWindowState(*this, *Middle_, *Split_, StoredWindowState());
    ShowStoredView();
}

void TForm1::closeEvent(QCloseEvent* event) {
    StoreWindowState();
    Reckoning.ClearLists();  // nothing of the record is written
    event->accept();
}

void TForm1::RunCommand(const std::function<void()>& command) {
    try {
        command();
    } catch (const std::exception& error) {
        ShowMessage(this, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowMessage(this, QString());
    }
}

// ---- The grid ----

CellContent TForm1::CellAt(int column, int row) const {
    CellContent content = CellContentOf(ShownMonth, Reckoning.SeeingList, Reckoning.KeepingDaysList,
                                        Reckoning.Definitions, column, row);
    if (!content.Header) {
        content.CountMark = Count_->Marks().MarkOf(content.DayNumber);
    }
    return content;
}

void TForm1::DrawGrid1DrawCell(QPainter& painter, int column, int row, const QRect& cell) {
    PaintCell(painter, cell, CellAt(column, row), PaintTarget::Screen);
}

QString TForm1::DrawGrid1CellName(int column, int row) const {
    const CellContent content = CellAt(column, row);
    return CellName(content, Reckoning.KeepingDaysList, Reckoning.Definitions, InterfaceLanguage(),
                    CountWordsOf(content));
}

QString TForm1::DrawGrid1CellTip(int column, int row) const {
    if (row < 1) {
        return QString();
    }
    const CellContent content = CellAt(column, row);
    return CellTip(content, Reckoning.KeepingDaysList, Reckoning.Definitions, InterfaceLanguage(),
                   CountWordsOf(content));
}

QStringList TForm1::CountWordsOf(const CellContent& content) const {
    return content.Header ? QStringList()
                          : CountCellParts(Count_->Marks(), HerCount.Events, content.DayNumber);
}

void TForm1::DrawGrid1SelectCell(int column, int row) {
    const int64_t day = CellDayNumber(ShownMonth, column, row);
    ShowNextSunset();
    FillDayDetails(
        ListNetuniDay,
        DayDetailsRows(Reckoning.KeepingDaysList, Reckoning.Definitions, day, InterfaceLanguage()),
        day, place::StoredPlace());
    ShowDayReasons(day);
    AddCountDetails(ListNetuniDay,
                    CountDetailRows(Count_->Marks(), HerCount.Events, day,
                                    HebrewDayAt(Count_->Now(), place::StoredPlace()).Day,
                                    place::StoredPlace()));
}

void TForm1::ShowDayReasons(int64_t day) {
    const std::vector<DayReasonRow> reasons = DayReasonRows(Reckoning, day, InterfaceLanguage());
    ShowReasons(ListNetuniDay, reasons, HebrewInForce());
    List_->MarkResting(SeeingsOfRows(reasons));
}

void TForm1::NextClick() {
    ShownMonth.AddMonths(1, ClampDay);
    ShowMonthTitle();
    RepaintMonth();
}

void TForm1::BefClick() {
    ShownMonth.AddMonths(-1, ClampDay);
    ShowMonthTitle();
    RepaintMonth();
}

void TForm1::CurrentBClick() {
    GoToDay(DayNumberOfDate(QDate::currentDate()));
}

void TForm1::MoveSelectedDay(int days) {
    const GridCell cell = DrawGrid1->Selection();
    GoToDay(CellDayNumber(ShownMonth, cell.Column, cell.Row) + days);
}

void TForm1::MoveSelectedMonth(int months) {
    const GridCell cell = DrawGrid1->Selection();
    HDate day;
    day.SetFromDayNumber(CellDayNumber(ShownMonth, cell.Column, cell.Row));
    // AddMonths moves back one month for any count below 1.
    day.AddMonths(months, ClampDay);
    GoToDay(day.DayNumber);
}

void TForm1::GoToDay(int64_t dayNumber) {
    int64_t offset = 0;
    MonthShowingDay(dayNumber, ShownMonth, offset);
    ShowMonthTitle();
    RepaintMonth();
    const GridCell cell = CellOfOffset(offset, WeekdayOfFirst(ShownMonth));
    DrawGrid1->SetSelection(cell);
    DrawGrid1SelectCell(cell.Column, cell.Row);
}

void TForm1::ShowMonthTitle() {
    HebDate_->setText(Q(MonthYearText(ShownMonth)));
}

void TForm1::RepaintMonth() {
    HebDate_->update();
    DrawGrid1->SetRowCount(GridRowsOf(ShownMonth));
    MakeRoomForTheGrid();
    DrawGrid1->update();
}

// ---- The list views and the recomputation ----

void TForm1::ReplaceView() {
    List_->ShowView(ListViewKind::Seeings);
}

void TForm1::ShowFixed() {
    List_->ShowView(ListViewKind::FixedVestot);
}

void TForm1::ShowNoFixedHflaga1Click() {
    List_->ShowView(ListViewKind::UnfixedVestot);
}

void TForm1::ShowNeedSaveNest1Click() {
    List_->ShowView(ListViewKind::DaysToKeep);
}

void TForm1::RecomputeBegins() {
    Count_->Forget();  // the counts go with the lists they were reckoned from
    List_->RecomputeBegins();
    // The result lists were just emptied; a recomputation without seeings ends here, and the
    // grid must not go on showing the marks of the lists that are gone.
    DrawGrid1->update();
}

void TForm1::RecomputeEnded() {
    List_->Refresh();  // the seeings view, when none was chosen
    Count_->Reckon();
    RepaintMonth();
}

void TForm1::ReckonAndShow(bool chooseSeeingsView) {
    // A recomputation without seeings sends no RecomputeEnded: the list shown is refilled here.
    if (Recompute(Reckoning) == 0 && (List_->ShownList() != nullptr || chooseSeeingsView)) {
        List_->Refresh();
    }
}

void TForm1::ShowReckoning(std::unique_ptr<zirvan::Reckoning> entered, bool chooseSeeingsView) {
    if (!entered || !TakeReckoned(Reckoning, *entered)) {
        ReckonAndShow(chooseSeeingsView);
        return;
    }
    // As a recomputation shows its end (RecomputeBegins, RecomputeEnded), or, without seeings,
    // as ReckonAndShow does.
    RecomputeBegins();
    if (Reckoning.SeeingList.Count() != 0) {
        RecomputeEnded();
    } else if (List_->ShownList() != nullptr || chooseSeeingsView) {
        List_->Refresh();
    }
}

// ---- Language, printing, definitions, name and password ----

void TForm1::Hebrew1Click() {
    if (StoreLanguage(QString::fromLatin1(kHebrewValue))) {
        ShowTableMessage(this, 11);
    }
}

void TForm1::English1Click() {
    if (StoreLanguage(QString::fromLatin1(kEnglishValue))) {
        ShowTableMessage(this, 11);
    }
}

void TForm1::PrintListSee(QPrinter& printer) {
    PrintOnPage(printer, ListSee);
}

void TForm1::FileExit1Execute() {
    StoreWindowState();
    QCoreApplication::exit(0);
}

void TForm1::DefinitonClick() {
    {
        TDefDialog dialog(Reckoning.Definitions, this);
        dialog.exec();
    }
    ReckonAndShow(/*chooseSeeingsView=*/true);
}

void TForm1::tool_NamePassExecute() {
    RecordSignIn steps(HerRecord);
    TFNamePas dialog(steps, true, this);
    dialog.exec();
    Session_->RestartIdleLock();
}

// ---- The place and the calendar ----

void TForm1::PlaceClick() {
    {
        TPlaceDialog dialog(this);
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
    }
    ShowNextSunset();
    const GridCell cell = DrawGrid1->Selection();
    DrawGrid1SelectCell(cell.Column, cell.Row);
}

void TForm1::ShowNextSunset() {
    NextSunset->setText(NextSunsetText(QDateTime::currentSecsSinceEpoch(), place::StoredPlace()));
}

// ---- Help, undo and the window's place ----

void TForm1::HelpGuideClick() {
    ShowGuide(this);
}

void TForm1::HelpAboutClick() {
    ShowAbout(this);
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The frame is known once the window is shown, and again once the window system has
    // framed it.
    KeepOnScreen(*this);
    QTimer::singleShot(0, this, [this] { KeepOnScreen(*this); });
}

void TForm1::StoreWindowState() {
    zirvan::ui::StoreWindowState(
        WindowStateOf(*this, *Middle_, *Split_, List_->StoredViewNumber()));
}

void TForm1::ShowStoredView() {
    if (List_->ShowStoredView(StoredWindowState().View)) {
        Count_->ShowCounts();
    }
}

// ---- The count and the selected day ----

const CountMarks& TForm1::Counts() const {
    return Count_->Marks();
}

void TForm1::SetClock(std::function<int64_t()> now) {
    Count_->SetClock(std::move(now));
}

int64_t TForm1::SelectedDay() const {
    const GridCell cell = DrawGrid1->Selection();
    return CellDayNumber(ShownMonth, cell.Column, cell.Row);
}

void TForm1::ShowSelectedDay() {
    const GridCell cell = DrawGrid1->Selection();
    if (cell.Row >= 1) {
        DrawGrid1SelectCell(cell.Column, cell.Row);
    }
}
