#include "ui/main.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "calendar/date_text.h"
#include "calendar/message_table.h"
#include "engine/recompute.h"
#include "paint/language.h"
#include "paint/month_paint.h"
#include "place/day_date.h"
#include "place/place.h"
#include "storage/data_file.h"
#include "storage/export.h"
#include "ui/commands/count_commands.h"
#include "ui/commands/count_files.h"
#include "ui/commands/file_commands.h"
#include "ui/commands/print_list.h"
#include "ui/commands/record_undo.h"
#include "ui/commands/seal_commands.h"
#include "ui/commands/sealed_session.h"
#include "ui/commands/seeing_entry.h"
#include "ui/commands/seeings_files.h"
#include "ui/commands/sign_in.h"
#include "ui/commands/startup.h"
#include "ui/common/message_box.h"
#include "ui/dialogs/DefinitionnOc.h"
#include "ui/dialogs/NamePass.h"
#include "ui/dialogs/calendar_export_dialog.h"
#include "ui/dialogs/place_dialog.h"
#include "ui/dialogs/print_month_dialog.h"
#include "ui/window/cell_words.h"
#include "ui/window/count_view.h"
#include "ui/window/day_details.h"
#include "ui/window/day_reasons.h"
#include "ui/window/draw_grid.h"
#include "ui/window/help_window.h"
#include "ui/window/list_view.h"
#include "ui/window/notice_bar.h"
#include "ui/window/onah_times_view.h"
#include "ui/window/report_table.h"
#include "ui/window/window_layout.h"

using namespace zirvan;
using namespace zirvan::ui;

namespace {

// The stored view's number of the counts view, after those of the four lists (ListViewKind).
constexpr int kCountsViewNumber = 4;

}  // namespace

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
    // The table tells a click from a double click: a double click's first release is a click,
    // its second none.
    connect(ListSee, &QTableWidget::cellClicked, this,
            [this] { RunCommand([this] { ListSeeClick(); }); });
    connect(ListSee, &QTableWidget::cellDoubleClicked, this,
            [this] { RunCommand([this] { ListSeeDblClick(); }); });
    ListSee->viewport()->installEventFilter(this);  // a click beside the rows: eventFilter
    // The two tables share their width among their columns again whenever they are resized.
    ListSee->installEventFilter(this);
    ListNetuniDay->installEventFilter(this);

    CreateCountParts();

    auto* sunsetClock = new QTimer(this);
    connect(sunsetClock, &QTimer::timeout, this, &TForm1::ShowNextSunset);
    connect(sunsetClock, &QTimer::timeout, this, &TForm1::ShowCountStanding);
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

void TForm1::AfterSignIn() {
    Session_->AfterSignIn();
}

void TForm1::SetIdleLockMilliseconds(int milliseconds) {
    Session_->SetIdleLockMilliseconds(milliseconds);
}

void TForm1::LockRecord() {
    Session_->LockRecord();
}

void TForm1::SealRecordClick() {
    Session_->SealRecordClick();
}

void TForm1::ChangePassphraseClick() {
    Session_->ChangePassphraseClick();
}

void TForm1::LockAfterClick() {
    Session_->LockAfterClick();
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
        content.CountMark = counts_.MarkOf(content.DayNumber);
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
                          : CountCellParts(counts_, HerCount.Events, content.DayNumber);
}

void TForm1::DrawGrid1SelectCell(int column, int row) {
    const int64_t day = CellDayNumber(ShownMonth, column, row);
    ShowNextSunset();
    FillDayDetails(
        ListNetuniDay,
        DayDetailsRows(Reckoning.KeepingDaysList, Reckoning.Definitions, day, InterfaceLanguage()),
        day, place::StoredPlace());
    ShowDayReasons(day);
    AddCountDetails(ListNetuniDay, CountDetailRows(counts_, HerCount.Events, day,
                                                   HebrewDayAt(Now(), place::StoredPlace()).Day,
                                                   place::StoredPlace()));
}

void TForm1::ShowDayReasons(int64_t day) {
    const std::vector<DayReasonRow> reasons = DayReasonRows(Reckoning, day, InterfaceLanguage());
    ShowReasons(ListNetuniDay, reasons, HebrewInForce());
    restingSeeings_ = SeeingsOfRows(reasons);
    if (ShownList == &Reckoning.SeeingList) {
        MarkListRows(ListSee, restingSeeings_);
    }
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

// ---- The list views ----

void TForm1::ShowView(ListViewKind view) {
    ShowCountsInPanel(false);
    ShownList = &ListOfView(Reckoning, view);
    CotertPenR->setText(ViewTitle(view));
    RefreshList();
}

void TForm1::ReplaceView() {
    ShowView(ListViewKind::Seeings);
}

void TForm1::ShowFixed() {
    ShowView(ListViewKind::FixedVestot);
}

void TForm1::ShowNoFixedHflaga1Click() {
    ShowView(ListViewKind::UnfixedVestot);
}

void TForm1::ShowNeedSaveNest1Click() {
    ShowView(ListViewKind::DaysToKeep);
}

void TForm1::RefreshList() {
    if (ShownList == nullptr || ShownList == &Reckoning.SeeingList) {
        CotertPenR->setText(ViewTitle(ListViewKind::Seeings));
        ShownList = &Reckoning.SeeingList;
    }
    ListSee->setAccessibleName(CotertPenR->text());  // a screen reader names the list by its title
    const ListViewKind view = ViewOfList(Reckoning, ShownList);
    const bool seeingsView = view == ListViewKind::Seeings;
    FillListView(ListSee, ViewRows(Reckoning, view, InterfaceLanguage()),
                 seeingsView ? restingSeeings_ : std::vector<int>{}, seeingsView);
}

// Rows are there only once a view is shown (RefreshList chooses one): a row's click finds it.
void TForm1::ListSeeClick() {
    if (ShownList != &Reckoning.SeeingList) {
        ListSeeDblClick();
    }
}

void TForm1::ListSeeDblClick() {
    if (const std::optional<int64_t> day = DayOfListRow(ListSee, SelectedRow(ListSee))) {
        GoToDay(*day);
    }
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Resize && watched == ListSee) {
        MarkListRows(ListSee,
                     ShownList == &Reckoning.SeeingList ? restingSeeings_ : std::vector<int>{});
    } else if (event->type() == QEvent::Resize && watched == ListNetuniDay) {
        SizeDetailsColumns(ListNetuniDay);
        ListNetuniDay->resizeRowsToContents();
        ShowMoreRows(ListNetuniDay);
    }
    // Before any view is chosen the table is empty, and the table's own click needs a row: a
    // left click anywhere on it chooses the seeings view.
    if (watched == ListSee->viewport() && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && ShownList == nullptr) {
        ShownList = &Reckoning.SeeingList;
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::RecomputeBegins() {
    counts_ = CountMarks();  // the counts go with the lists they were reckoned from
    ShowTheCounts();
    if (ShownList == nullptr) {
        CotertPenR->setText(ViewTitle(ListViewKind::Seeings));
    }
    // The result lists were just emptied; a recomputation without seeings ends here, and the
    // grid must not go on showing the marks of the lists that are gone.
    DrawGrid1->update();
}

void TForm1::RecomputeEnded() {
    RefreshList();  // the seeings view, when none was chosen
    ReckonTheCounts();
    RepaintMonth();
}

void TForm1::ReckonAndShow(bool chooseSeeingsView) {
    // A recomputation without seeings sends no RecomputeEnded: the list shown is refilled here.
    if (Recompute(Reckoning) == 0 && (ShownList != nullptr || chooseSeeingsView)) {
        RefreshList();
    }
}

void TForm1::ShowEnteredReckoning(bool chooseSeeingsView) {
    const std::unique_ptr<zirvan::Reckoning> entered = std::move(enteredReckoning_);
    if (!entered || !TakeReckoned(Reckoning, *entered)) {
        ReckonAndShow(chooseSeeingsView);
        return;
    }
    // As a recomputation shows its end (RecomputeBegins, RecomputeEnded), or, without seeings,
    // as ReckonAndShow does.
    RecomputeBegins();
    if (Reckoning.SeeingList.Count() != 0) {
        RecomputeEnded();
    } else if (ShownList != nullptr || chooseSeeingsView) {
        RefreshList();
    }
}

// ---- The seeing commands ----

void TForm1::SaveSeeings() {
    SaveSeeingsShowingFailure(this, HerRecord, Reckoning.SeeingList, SeeingsFile);
}

std::vector<VesetNotice> TForm1::EnterSeeing(int32_t dayNumber, int index) {
    std::optional<EnteredSeeing> entered = AskSeeing(this, Reckoning, dayNumber, index);
    if (!entered) {
        return {};
    }
    changesReckonedAtOk_ += entered->ReckonedAtOk ? 1 : 0;
    PutSeeing(Reckoning.SeeingList, std::move(entered->Seeing), index);
    SaveSeeings();
    enteredReckoning_ = std::move(entered->After);
    return std::move(entered->Notices);
}

void TForm1::BitBtn1Click() {
    std::vector<NetuniDay> before = SeeingsOf(Reckoning.SeeingList);
    const std::vector<VesetNotice> notices = EnterSeeing(0, -1);
    KeepChange(tr("Add seeing"), std::move(before));
    ShowEnteredReckoning();
    Notices_->Announce(notices);
}

void TForm1::EditNetClick() {
    if (ShownList != &Reckoning.SeeingList) {
        ShowTableMessage(this, 9);
        return;
    }
    const int row = SelectedRow(ListSee);
    if (row < 0) {
        ShowTableMessage(this, 8);
        return;
    }
    if (row >= Reckoning.SeeingList.Count()) {
        return;  // the table always mirrors the list; nothing to edit otherwise
    }
    std::vector<NetuniDay> before = SeeingsOf(Reckoning.SeeingList);
    const std::vector<VesetNotice> notices = EnterSeeing(Reckoning.SeeingList[row].DayNumber, row);
    KeepChange(tr("Edit seeing"), std::move(before));
    ShowEnteredReckoning();
    Notices_->Announce(notices);
}

void TForm1::DelCurent() {
    if (ShownList != &Reckoning.SeeingList) {
        ShowTableMessage(this, 9);
        return;
    }
    std::optional<std::vector<VesetNotice>> notices =
        ConfirmDeletion(this, Reckoning, SelectedRow(ListSee));
    if (!notices) {
        return;
    }
    const int row = SelectedRow(ListSee);
    std::vector<NetuniDay> before = SeeingsOf(Reckoning.SeeingList);
    if (row >= 0 && row < Reckoning.SeeingList.Count()) {
        Reckoning.SeeingList.Delete(row);
    } else {
        notices->clear();
    }
    SaveSeeings();
    KeepChange(tr("Delete seeing"), std::move(before));
    ReckonAndShow();
    Notices_->Announce(*notices);
}

void TForm1::DrawGrid1DblClick() {
    const GridCell cell = DrawGrid1->Selection();
    const int64_t day = CellDayNumber(ShownMonth, cell.Column, cell.Row);
    const int existing = FirstSeeingOf(Reckoning.SeeingList, day);
    std::vector<NetuniDay> before = SeeingsOf(Reckoning.SeeingList);
    const std::vector<VesetNotice> notices = EnterSeeing(ClampToInt32(day), existing);
    KeepChange(existing >= 0 ? tr("Edit seeing") : tr("Add seeing"), std::move(before));
    ShowEnteredReckoning(/*chooseSeeingsView=*/true);
    if (!HerRecord.Sealed()) {  // a sealed record keeps no table of its dates in the clear
        ShowExportFailure(this, ExportSeeings(HerRecord, Reckoning.SeeingList, SeeingsFile));
    }
    Notices_->Announce(notices);
}

// ---- Language, printing, files ----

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

void TForm1::Option_printExecute() {
    if (!WarnInTheClearOnce(this, HerRecord, warnedInTheClear_)) {
        return;
    }
    PrintListView(this, ListSee);
}

void TForm1::PrintListSee(QPrinter& printer) {
    PrintOnPage(printer, ListSee);
}

void TForm1::FileExit1Execute() {
    StoreWindowState();
    QCoreApplication::exit(0);
}

void TForm1::FileSave1Execute() {
    SaveSeeings();
    const QString chosen = ChooseFile(this, true);
    if (chosen.isEmpty()) {
        return;
    }
    bool withTable = true;
    if (HerRecord.Sealed()) {
        const std::optional<bool> table = AskTableBesideSealedCopy(this);
        if (!table) {
            return;
        }
        withTable = *table;
    }
    SaveCopiesTo(this, HerRecord, Reckoning.SeeingList, SeeingsFile, chosen, withTable);
}

void TForm1::SaveNetFile() {
    const QString chosen = ChooseFile(this, true);
    if (chosen.isEmpty()) {
        return;
    }
    SaveSeeingsAs(this, HerRecord, Reckoning.SeeingList, SeeingsFile, chosen);
}

void TForm1::OpenDataFile(int layout) {
    const QString chosen = ChooseFile(this, false);
    const std::string path = QFile::encodeName(chosen).toStdString();
    if (chosen.isEmpty() || !AcceptSeeingCount(this, HerRecord, path, layout, false)) {
        return;
    }
    Reckoning.SeeingList.Clear();
    int added = 0;
    HerRecord.LoadFrom(path, Reckoning.SeeingList, layout, added);
    SeeingsFile = path;  // later saves go where the seeings came from
    Undo_->clear();      // the changes kept were those of the file before, saved where it lies
    ReckonAndShow();
}

void TForm1::Open1Click() {
    OpenDataFile(CurrentLayout);
}

void TForm1::OpenOld1Click() {
    OpenDataFile(OldLayout);
}

void TForm1::DefinitonClick() {
    {
        TDefDialog dialog(Reckoning.Definitions, this);
        dialog.exec();
    }
    ReckonAndShow(/*chooseSeeingsView=*/true);
}

void TForm1::PrintMonthExecute() {
    if (!WarnInTheClearOnce(this, HerRecord, warnedInTheClear_)) {
        return;
    }
    PrintMonths(this, ShownMonth, Reckoning, HerRecord, counts_.Counts());
}

void TForm1::ExportSeeingsExecute() {
    if (!WarnInTheClearOnce(this, HerRecord, warnedInTheClear_)) {
        return;
    }
    ExportSeeingsTable(this, HerRecord, Reckoning.SeeingList, SeeingsFile, HerCount.Events);
}

void TForm1::ImportSeeingsExecute() {
    const TableImport added =
        ChooseTableToImport(this, Reckoning.SeeingList, RecordedEvents{HerCount.Events});
    if (added.Empty()) {
        return;
    }
    // One step to undo, for the seeings and the events alike.
    Undo_->beginMacro(tr("Import seeings"));
    if (!added.Seeings.empty()) {
        std::vector<NetuniDay> before = SeeingsOf(Reckoning.SeeingList);
        AddSeeings(Reckoning.SeeingList, added.Seeings);
        SaveSeeings();
        KeepChange(tr("Import seeings"), std::move(before));
    }
    if (!added.Events.empty()) {
        ChangeCount(tr("Import seeings"), WithEvents(HerCount, added.Events));
    }
    Undo_->endMacro();
    ReckonAndShow();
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

void TForm1::ExportCalendarClick() {
    if (!WarnInTheClearOnce(this, HerRecord, warnedInTheClear_)) {
        return;
    }
    ExportCalendar(this, Reckoning, HerRecord, Now(), counts_.Counts());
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

void TForm1::KeepChange(const QString& text, std::vector<NetuniDay> before) {
    KeepForUndo(Undo_, text, std::move(before), Reckoning.SeeingList,
                [this](const std::vector<NetuniDay>& seeings) {
                    RunCommand([this, &seeings] { PutBackSeeings(seeings); });
                });
}

void TForm1::PutBackSeeings(const std::vector<NetuniDay>& seeings) {
    PutSeeings(Reckoning.SeeingList, seeings);
    SaveSeeings();
    ReckonAndShow(/*chooseSeeingsView=*/true);
    const GridCell cell = DrawGrid1->Selection();
    if (cell.Row >= 1) {
        DrawGrid1SelectCell(cell.Column, cell.Row);
    }
}

void TForm1::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The frame is known once the window is shown, and again once the window system has
    // framed it.
    KeepOnScreen(*this);
    QTimer::singleShot(0, this, [this] { KeepOnScreen(*this); });
}

void TForm1::StoreWindowState() {
    // The counts view is stored after the four views of the lists.
    const int view = CountsView->isVisibleTo(Panel1)
                         ? kCountsViewNumber
                         : static_cast<int>(ViewOfList(Reckoning, ShownList));
    zirvan::ui::StoreWindowState(WindowStateOf(*this, *Middle_, *Split_, view));
}

void TForm1::ShowStoredView() {
    // Nothing for the seeings view: the start shows it when she has seeings.
    const int view = StoredWindowState().View;
    if (view == kCountsViewNumber) {
        ShowCountsClick();
    } else if (view > 0 && view <= static_cast<int>(ListViewKind::DaysToKeep)) {
        ShowView(static_cast<ListViewKind>(view));
    }
}

// ---- The count ----

void TForm1::CreateCountParts() {
    countActions_ = MakeCountActions(this);
    for (const auto& command : {std::pair{countActions_.Hefsek, &TForm1::RecordHefsekClick},
                                std::pair{countActions_.Bedikah, &TForm1::RecordBedikahClick},
                                std::pair{countActions_.Immersion, &TForm1::RecordImmersionClick},
                                std::pair{countActions_.Delete, &TForm1::DeleteCountEventClick},
                                std::pair{countActions_.View, &TForm1::ShowCountsClick},
                                std::pair{countActions_.Minimum, &TForm1::MinimumDaysClick}}) {
        // A structured binding cannot be captured by every compiler that builds this.
        const auto handler = command.second;
        connect(command.first, &QAction::triggered, this,
                [this, handler] { RunCommand([this, handler] { (this->*handler)(); }); });
    }
    PlaceCountCommands(*this, countActions_);
    CountsView = MakeCountsView(Panel1);
    CountsView->hide();
    static_cast<QVBoxLayout*>(Panel1->layout())->addWidget(CountsView, 6);
    connect(CountsView, &QTableWidget::cellClicked, this, [this](int row) {
        RunCommand([this, row] {
            if (const std::optional<int64_t> day = DayOfCountsRow(CountsView, row)) {
                GoToDay(*day);
            }
        });
    });
    CountStanding = new QLabel(this);
    CountStanding->setObjectName(QStringLiteral("CountStanding"));
    statusBar()->addPermanentWidget(CountStanding);
}

void TForm1::SetClock(std::function<int64_t()> now) {
    clock_ = std::move(now);
    ShowCountStanding();
}

int64_t TForm1::Now() const {
    return clock_ ? clock_() : QDateTime::currentSecsSinceEpoch();
}

int64_t TForm1::SelectedDay() const {
    const GridCell cell = DrawGrid1->Selection();
    return CellDayNumber(ShownMonth, cell.Column, cell.Row);
}

void TForm1::ReckonTheCounts() {
    counts_ =
        CountMarks(ReckonCounts(Reckoning.SeeingList, HerCount.Events, HerCount.Minimum,
                                KeptOnotSource{Reckoning.KeepingDaysList, Reckoning.Definitions}));
    ShowTheCounts();
}

void TForm1::ShowTheCounts() {
    if (CountsView == nullptr) {
        return;  // the window is still being made
    }
    if (CountsView->isVisibleTo(Panel1)) {
        CotertPenR->setText(countActions_.View->text().remove(QLatin1Char('&')));
        const std::optional<place::Place> at = place::StoredPlace();
        FillCountsView(CountsView, counts_, HebrewDayAt(Now(), at).Day, at);
    }
    ShowCountStanding();
    DrawGrid1->update();
}

void TForm1::ShowCountStanding() {
    const QString text =
        CountStandingText(counts_, Now(), place::StoredPlace(), !HerCount.Events.empty());
    CountStanding->setText(text);
    CountStanding->setAccessibleName(text);
    CountStanding->setVisible(!text.isEmpty());
}

void TForm1::SaveTheCount() {
    SaveHerCount(this, HerRecord, HerCount);
}

void TForm1::ChangeCount(const QString& text, std::optional<CountRecord> after) {
    if (!after) {
        return;
    }
    CountRecord before = HerCount;
    HerCount = std::move(*after);
    SaveTheCount();
    KeepCountChange(Undo_, text, std::move(before), HerCount, [this](const CountRecord& count) {
        RunCommand([this, &count] { PutBackCount(count); });
    });
    PutBackCount(HerCount);
}

void TForm1::PutBackCount(const CountRecord& count) {
    if (&count != &HerCount) {
        HerCount = count;
        SaveTheCount();
    }
    ReckonTheCounts();
    const GridCell cell = DrawGrid1->Selection();
    if (cell.Row >= 1) {
        DrawGrid1SelectCell(cell.Column, cell.Row);
    }
}

void TForm1::RecordHefsekClick() {
    CountEvent hefsek;
    hefsek.DayNumber = ClampToInt32(SelectedDay());
    hefsek.Kind = CountEventKind::Hefsek;
    ChangeCount(RecordHefsekText(), WithEvent(HerCount, hefsek));
}

void TForm1::RecordBedikahClick() {
    if (const std::optional<CountEvent> bedikah = AskBedikah(this, SelectedDay())) {
        ChangeCount(RecordBedikahText(), WithEvent(HerCount, *bedikah));
    }
}

void TForm1::RecordImmersionClick() {
    CountEvent immersion;
    immersion.DayNumber = ClampToInt32(SelectedDay());
    immersion.Kind = CountEventKind::Immersion;
    ChangeCount(RecordImmersionText(), WithEvent(HerCount, immersion));
}

void TForm1::DeleteCountEventClick() {
    const int64_t day = SelectedDay();
    if (const std::optional<std::size_t> index = AskEventToDelete(this, HerCount, day)) {
        ChangeCount(DeleteCountEventText(), WithoutEvent(HerCount, day, *index));
    }
}

void TForm1::ShowCountsClick() {
    ShowCountsInPanel(true);
    ReckonTheCounts();
}

void TForm1::ShowCountsInPanel(bool shown) {
    CountsView->setVisible(shown);
    ListSee->setVisible(!shown);
}

void TForm1::MinimumDaysClick() {
    if (const std::optional<MinimumDays> minimum = AskMinimumDays(this, HerCount.Minimum)) {
        CountRecord after = HerCount;
        after.Minimum = *minimum;
        ChangeCount(MinimumDaysText(), after == HerCount ? std::nullopt : std::optional(after));
    }
}
