#include "ui/main.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <exception>
#include <memory>
#include <vector>

#include "calendar/date_text.h"
#include "calendar/message_table.h"
#include "definitions/definitions.h"
#include "engine/reasons.h"
#include "engine/recompute.h"
#include "paint/icons.h"
#include "paint/language.h"
#include "paint/month_paint.h"
#include "storage/data_file.h"
#include "storage/export.h"
#include "ui/commands/file_commands.h"
#include "ui/commands/message_box.h"
#include "ui/commands/print_list.h"
#include "ui/commands/seeings_files.h"
#include "ui/commands/startup.h"
#include "ui/dialogs/DefinitionnOc.h"
#include "ui/dialogs/DialogDate.h"
#include "ui/dialogs/NamePass.h"
#include "ui/dialogs/calendar_export_dialog.h"
#include "ui/dialogs/dialog_font.h"
#include "ui/dialogs/place_dialog.h"
#include "ui/dialogs/print_month_dialog.h"
#include "ui/window/day_details.h"
#include "ui/window/day_reasons.h"
#include "ui/window/draw_grid.h"
#include "ui/window/list_view.h"
#include "ui/window/onah_times_view.h"
#include "ui/window/report_table.h"

using namespace zirvan;
using namespace zirvan::ui;

TForm1* Form1 = nullptr;

namespace {

// Sizes of the window's parts, in pixels.
constexpr int kClientWidth = 945;
constexpr int kClientHeight = 613;
constexpr int kToolBarHeight = 57;
constexpr int kStatusBarHeight = 19;
constexpr int kMiddleHeight = 438;
constexpr int kGridWidth = 577;
constexpr int kPanelWidth = 365;
constexpr int kTitleBandHeight = 74;
constexpr int kDetailsHeight = 99;
// A hint of a short and a long part joined by a bar: the short part is the tool tip, the long
// part goes to the status bar. A hint without a bar serves as both.
void SetHint(QAction* action, const QString& hint) {
    if (hint.isEmpty()) {
        return;
    }
    const qsizetype bar = hint.indexOf(QLatin1Char('|'));
    action->setToolTip(bar < 0 ? hint : hint.left(bar));
    action->setStatusTip(bar < 0 ? hint : hint.mid(bar + 1));
}

QString GradientSheet(const char* selector) {
    // From the light three-dimensional grey to cream.
    return QStringLiteral(
               "%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
               "stop:0 #e3e3e3, stop:1 #fffbf0); border: 0px; }")
        .arg(QLatin1String(selector));
}

}  // namespace

TForm1::TForm1(QWidget* parent) : QMainWindow(parent) {
    // The window and its controls.
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Form1"));
    setFont(DialogFontPoints(8));
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint);
    setContextMenuPolicy(Qt::NoContextMenu);
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateCentralArea();
    CreateMessageHolder();
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFixedHeight(kStatusBarHeight);
    NextSunset = new QLabel(this);
    NextSunset->setObjectName(QStringLiteral("NextSunset"));
    statusBar()->addPermanentWidget(NextSunset);
    auto* sunsetClock = new QTimer(this);
    connect(sunsetClock, &QTimer::timeout, this, &TForm1::ShowNextSunset);
    sunsetClock->start(60 * 1000);
    ShowNextSunset();
    setFixedSize(kClientWidth, menuBar()->sizeHint().height() + kClientHeight);

    // The shown month, with no date yet; its names follow the language flag, which reads 0
    // until the message table is filled and is applied again by FormCreate.
    ShownMonth = HDate();
    ApplyLanguage(ShownMonth);
    Form1 = this;

    Reckoning.Notices.RecomputeBegins = [this] { RecomputeBegins(); };
    Reckoning.Notices.RecomputeEnded = [this] { RecomputeEnded(); };
    Reckoning.Notices.ShowMessage = [this](const std::string& text) { ShowMessage(this, Q(text)); };

    LoadStartFiles();
}

TForm1::~TForm1() {
    if (Form1 == this) {
        Form1 = nullptr;
    }
}

void TForm1::CreateActions() {
    struct Command {
        QAction** action;
        const char* name;
        QString caption;
        QString hint;
        QKeySequence shortcut;
        CommandIcon icon;
        void (TForm1::*handler)();
    };
    const Command commands[] = {
        {&Days_FileNew1, "Days_FileNew1", tr("&Add"), tr("New|Create a new file"),
         QKeySequence(Qt::Key_Insert), CommandIcon::Add, &TForm1::BitBtn1Click},
        {&day_editDay, "day_editDay", tr("&Edit"), tr("Edit|Edit selected day"),
         QKeySequence(Qt::CTRL | Qt::Key_E), CommandIcon::Edit, &TForm1::EditNetClick},
        {&days_EditDelete, "days_EditDelete", tr("&Delete"), tr("Delete|Delete selected day"),
         QKeySequence(Qt::Key_Delete), CommandIcon::Delete, &TForm1::DelCurent},
        {&DaysMonthNext, "DaysMonthNext", tr("&Next month"), tr("Next| Next month"),
         QKeySequence(Qt::CTRL | Qt::Key_N), CommandIcon::NextMonth, &TForm1::NextClick},
        {&DaysMonthBef, "DaysMonthBef", tr("&Month before"), tr("Back | Month before"),
         QKeySequence(Qt::CTRL | Qt::Key_B), CommandIcon::MonthBefore, &TForm1::BefClick},
        {&DaysCurrent, "DaysCurrent", tr("&Current"), tr("Current|Current month"),
         QKeySequence(Qt::CTRL | Qt::Key_C), CommandIcon::Current, &TForm1::CurrentBClick},
        {&OptionReplaceMain, "OptionReplaceMain", tr("ReplaceView"), tr("Days'see | Day of see"),
         QKeySequence(), CommandIcon::ReplaceView, &TForm1::ReplaceView},
        {&OptionActionShowfixed, "OptionActionShowfixed", tr("Showfixed"), QString(),
         QKeySequence(), CommandIcon::ShowFixed, &TForm1::ShowFixed},
        {&OptionShowNotFixed, "OptionShowNotFixed", tr("ShowNotFixed"), QString(), QKeySequence(),
         CommandIcon::ShowNotFixed, &TForm1::ShowNoFixedHflaga1Click},
        {&OptionSavDays, "OptionSavDays", tr("Saved  Dayes"), tr("Saving days  "), QKeySequence(),
         CommandIcon::SavedDays, &TForm1::ShowNeedSaveNest1Click},
        {&Option_print, "Option_print", tr("&Print"), QString(), QKeySequence(), CommandIcon::Print,
         &TForm1::Option_printExecute},
        {&FileSave1, "FileSave1", tr("&Save"), tr("Save|Save current file"),
         QKeySequence(Qt::CTRL | Qt::Key_S), CommandIcon::Save, &TForm1::FileSave1Execute},
        {&FileExit1, "FileExit1", tr("E&xit"), tr("Exit|Exit application"), QKeySequence(),
         CommandIcon::Exit, &TForm1::FileExit1Execute},
        {&Tool_definition, "Tool_definition", tr("&Definition"),
         tr("Configuration|Define the system configration"), QKeySequence(),
         CommandIcon::Definition, &TForm1::DefinitonClick},
        {&tool_NamePass, "tool_NamePass", tr("Name Password"),
         tr("Name Password dialog|Set name and password"), QKeySequence(),
         CommandIcon::NamePassword, &TForm1::tool_NamePassExecute},
        // Plain menu entries with handlers of their own.
        {&Save1, "Save1", tr("Save"), QString(), QKeySequence(), CommandIcon::SaveAs,
         &TForm1::SaveNetFile},
        {&Open1, "Open1", tr("&Open"), QString(), QKeySequence(), CommandIcon::Open,
         &TForm1::Open1Click},
        {&OpenOld1, "OpenOld1", tr("OpenOld"), QString(), QKeySequence(), CommandIcon::OpenOld,
         &TForm1::OpenOld1Click},
        {&Hebrew1, "Hebrew1", tr("Hebrew"), QString(), QKeySequence(), CommandIcon::Hebrew,
         &TForm1::Hebrew1Click},
        {&English1, "English1", tr("English"), QString(), QKeySequence(), CommandIcon::English,
         &TForm1::English1Click},
        {&PrintMonth1, "PrintMonth1", tr("Print &month…"),
         tr("Print month|Print Hebrew months, one page each, with the days to keep"),
         QKeySequence(Qt::CTRL | Qt::Key_P), CommandIcon::PrintMonth, &TForm1::PrintMonthExecute},
        {&ExportSeeings1, "ExportSeeings1", tr("&Export seeings…"),
         tr("Export seeings|Write the seeings as a table for spreadsheets (CSV)"), QKeySequence(),
         CommandIcon::ExportTable, &TForm1::ExportSeeingsExecute},
        {&ImportSeeings1, "ImportSeeings1", tr("&Import seeings…"),
         tr("Import seeings|Add seeings from a table (CSV) or from the program's own export"),
         QKeySequence(), CommandIcon::ImportTable, &TForm1::ImportSeeingsExecute},
    };
    for (const Command& command : commands) {
        auto* action = new QAction(CommandIconOf(command.icon), command.caption, this);
        action->setObjectName(QString::fromLatin1(command.name));
        SetHint(action, command.hint);
        if (!command.shortcut.isEmpty()) {
            action->setShortcut(command.shortcut);
            action->setShortcutContext(Qt::WindowShortcut);
        }
        auto handler = command.handler;
        connect(action, &QAction::triggered, this,
                [this, handler] { RunCommand([this, handler] { (this->*handler)(); }); });
        addAction(action);  // the shortcuts work wherever the action is placed
        *command.action = action;
    }

    // The place and the calendar export: menu entries without a picture.
    const struct {
        QAction** action;
        const char* name;
        QString caption;
        QString hint;
        void (TForm1::*handler)();
    } plainCommands[] = {
        {&Tool_place, "Tool_place", tr("Place…"),
         tr("Place|The place whose sunrise and sunset time the onot"), &TForm1::PlaceClick},
        {&File_exportCalendar, "File_exportCalendar", tr("Export to calendar…"),
         tr("Export to calendar|Write the onot to keep to a file for your calendar"),
         &TForm1::ExportCalendarClick},
    };
    for (const auto& command : plainCommands) {
        auto* action = new QAction(command.caption, this);
        action->setObjectName(QString::fromLatin1(command.name));
        SetHint(action, command.hint);
        auto handler = command.handler;
        connect(action, &QAction::triggered, this,
                [this, handler] { RunCommand([this, handler] { (this->*handler)(); }); });
        *command.action = action;
    }

    // The language entries: the one in force is checked and disabled.
    Hebrew1->setCheckable(true);
    English1->setCheckable(true);
    const bool hebrew = HebrewInForce();
    English1->setChecked(!hebrew);
    English1->setEnabled(hebrew);
}

void TForm1::CreateMenus() {
    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    Optiion = menuBar()->addMenu(tr("&Optiion"));
    Optiion->setObjectName(QStringLiteral("Optiion"));
    for (QAction* action : {OptionReplaceMain, OptionActionShowfixed, OptionShowNotFixed, Save1,
                            Open1, OptionSavDays, OpenOld1, Option_print}) {
        Optiion->addAction(action);
    }
    Optiion->menuAction()->setVisible(false);

    QMenu* file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("File1"));
    file->addAction(FileSave1);
    file->addSeparator();
    file->addAction(PrintMonth1);
    file->addAction(ExportSeeings1);
    file->addAction(ImportSeeings1);
    file->addAction(File_exportCalendar);
    file->addSeparator();
    file->addAction(FileExit1);

    QMenu* days = menuBar()->addMenu(tr("Days See"));
    days->setObjectName(QStringLiteral("DaysSee1"));
    days->addAction(Days_FileNew1);
    days->addAction(day_editDay);
    days->addAction(days_EditDelete);

    QMenu* tool = menuBar()->addMenu(tr("Tool"));
    tool->setObjectName(QStringLiteral("Tool1"));
    tool->addAction(Tool_definition);
    tool->addAction(tool_NamePass);
    tool->addAction(Tool_place);
    tool->addSeparator();
    tool->addAction(Hebrew1);
    tool->addAction(English1);
}

void TForm1::CreateToolBar() {
    ToolBar1 = new QToolBar(this);
    ToolBar1->setObjectName(QStringLiteral("ToolBar1"));
    ToolBar1->setMovable(false);
    ToolBar1->setFloatable(false);
    ToolBar1->toggleViewAction()->setEnabled(false);
    ToolBar1->setIconSize(QSize(16, 16));
    ToolBar1->setToolButtonStyle(Qt::ToolButtonIconOnly);
    ToolBar1->setFixedHeight(kToolBarHeight);
    ToolBar1->setStyleSheet(GradientSheet("QToolBar#ToolBar1") +
                            QStringLiteral(" QToolBar#ToolBar1 { spacing: 0px; padding: 0px; }"));
    addToolBar(Qt::TopToolBarArea, ToolBar1);

    auto addButton = [this](QAction* action) {
        ToolBar1->addAction(action);
        if (QWidget* button = ToolBar1->widgetForAction(action)) {
            button->setFixedSize(50, 54);
            button->setObjectName(action->objectName() + QStringLiteral("Button"));
        }
    };
    addButton(Days_FileNew1);
    addButton(day_editDay);
    addButton(days_EditDelete);
    ToolBar1->addSeparator();
    addButton(DaysMonthNext);
    addButton(DaysMonthBef);
    ToolBar1->addSeparator();

    HebDate_ = new QLabel(ToolBar1);
    HebDate_->setObjectName(QStringLiteral("HebDate_"));
    HebDate_->setFixedSize(117, 54);
    HebDate_->setAlignment(Qt::AlignCenter);
    HebDate_->setLayoutDirection(Qt::RightToLeft);
    HebDate_->setStyleSheet(QStringLiteral("QLabel#HebDate_ { background: white; }"));
    QFont titleFont = HebDate_->font();
    titleFont.setPointSize(11);
    titleFont.setBold(true);
    HebDate_->setFont(titleFont);
    HebDate_->setToolTip(tr("Current month"));
    HebDate_->setStatusTip(tr("Current month"));
    ToolBar1->addWidget(HebDate_);

    addButton(DaysCurrent);
    ToolBar1->addSeparator();
    addButton(OptionReplaceMain);
    addButton(OptionSavDays);
    addButton(Tool_definition);
}

void TForm1::CreateCentralArea() {
    auto* central = new QWidget(this);
    central->setObjectName(QStringLiteral("ClientArea"));
    central->setFixedSize(kClientWidth, kMiddleHeight + kDetailsHeight);
    setCentralWidget(central);

    DrawGrid1 = new TDrawGrid(central);
    DrawGrid1->setGeometry(0, 0, kGridWidth, kMiddleHeight);
    DrawGrid1->DrawCell = [this](QPainter& painter, int column, int row, const QRect& cell) {
        DrawGrid1DrawCell(painter, column, row, cell);
    };
    connect(DrawGrid1, &TDrawGrid::SelectCell, this, [this](int column, int row) {
        RunCommand([this, column, row] { DrawGrid1SelectCell(column, row); });
    });
    connect(DrawGrid1, &TDrawGrid::DblClick, this,
            [this] { RunCommand([this] { DrawGrid1DblClick(); }); });

    Panel1 = new QWidget(central);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(kClientWidth - kPanelWidth, 0, kPanelWidth, kMiddleHeight);

    ToolBar2 = new QWidget(Panel1);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setAttribute(Qt::WA_StyledBackground, true);
    ToolBar2->setStyleSheet(GradientSheet("QWidget#ToolBar2"));
    ToolBar2->setGeometry(0, 0, kPanelWidth, kTitleBandHeight);
    CotertPenR = new QLabel(ToolBar2);
    CotertPenR->setObjectName(QStringLiteral("CotertPenR"));
    CotertPenR->setGeometry(0, 0, kPanelWidth, kTitleBandHeight);
    CotertPenR->setAlignment(Qt::AlignCenter);
    CotertPenR->setLayoutDirection(Qt::RightToLeft);
    QFont bold = CotertPenR->font();
    bold.setPixelSize(18);
    bold.setBold(true);
    CotertPenR->setFont(bold);

    ListSee = MakeListView(Panel1);
    ListSee->setGeometry(0, kTitleBandHeight, kPanelWidth, kMiddleHeight - kTitleBandHeight);
    ListSee->viewport()->installEventFilter(this);

    ListNetuniDay = MakeDayDetails(central, kClientWidth);
    ListNetuniDay->setGeometry(0, kMiddleHeight, kClientWidth, kDetailsHeight);
}

void TForm1::CreateMessageHolder() {
    // The message table of the language set in force: the built-in texts, or their
    // translations in the Hebrew set (the same 18 entries in the same order).
    RCCombo = new QComboBox(centralWidget());
    RCCombo->setObjectName(QStringLiteral("RCCombo"));
    for (const std::string& text : BuiltInMessages()) {
        RCCombo->addItem(QCoreApplication::translate("RCCombo", text.c_str()));
    }
    RCCombo->setVisible(false);
    RCCombo->setEnabled(false);
}

void TForm1::LoadStartFiles() {
    std::vector<std::string> messages;
    messages.reserve(static_cast<size_t>(RCCombo->count()));
    for (int i = 0; i < RCCombo->count(); ++i) {
        messages.push_back(RCCombo->itemText(i).toStdString());
    }
    terminated_ = !zirvan::ui::LoadStartFiles(Reckoning, messages);
}

void TForm1::FormCreate() {
    if (terminated_) {
        return;
    }
    ApplyLanguage(ShownMonth);
    {
        TFNamePas signIn(false, nullptr);
        if (signIn.exec() != QDialog::Accepted) {
            terminated_ = true;
            return;
        }
    }
    ChooseWeekdayNames();
    CurrentBClick();
    Recompute(Reckoning);
    if (English1->isEnabled()) {
        Hebrew1->setEnabled(false);
        Hebrew1->setChecked(true);
    }
}

void TForm1::FormClose() {
    Reckoning.ClearLists();
}

void TForm1::closeEvent(QCloseEvent* event) {
    FormClose();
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

void TForm1::DrawGrid1DrawCell(QPainter& painter, int column, int row, const QRect& cell) {
    PaintCell(painter, cell,
              CellContentOf(ShownMonth, Reckoning.SeeingList, Reckoning.KeepingDaysList,
                            Reckoning.Definitions, column, row),
              PaintTarget::Screen);
}

void TForm1::DrawGrid1SelectCell(int column, int row) {
    const int64_t day = CellDayNumber(ShownMonth, column, row);
    ShowNextSunset();
    FillDayDetails(ListNetuniDay,
                   DayDetailsRows(Reckoning.KeepingDaysList, Reckoning.Definitions, day), day,
                   place::StoredPlace());
    ShowDayReasons(day);
}

void TForm1::ShowDayReasons(int64_t day) {
    const std::vector<DayReasonRow> reasons = DayReasonRows(
        Reckoning, day, HebrewInForce() ? ReasonLanguage::Hebrew : ReasonLanguage::English);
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

void TForm1::GoToDay(int64_t dayNumber) {
    int64_t offset = 0;
    MonthOfDay(dayNumber, ShownMonth, offset);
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
    DrawGrid1->update();
}

// ---- The list views ----

void TForm1::ShowView(ListDays* list, const QString& title) {
    ShownList = list;
    CotertPenR->setText(title);
    RefreshList();
}

void TForm1::ReplaceView() {
    ShowView(&Reckoning.SeeingList, Q(MessageText(5)));
}

void TForm1::ShowFixed() {
    ShowView(&Reckoning.FixedVestotList, tr("תאריך שמירה ווסת קבוע"));
}

void TForm1::ShowNoFixedHflaga1Click() {
    ShowView(&Reckoning.UnfixedVestotList, tr("תאריך שמירה ווסת לא קבוע"));
}

void TForm1::ShowNeedSaveNest1Click() {
    ShowView(&Reckoning.KeepingDaysList, Q(MessageText(6)));
}

void TForm1::RefreshList() {
    if (ShownList == nullptr || ShownList == &Reckoning.SeeingList) {
        CotertPenR->setText(Q(MessageText(5)));
        ShownList = &Reckoning.SeeingList;
    }
    const bool seeingsView = ShownList == &Reckoning.SeeingList;
    FillListView(ListSee,
                 ShownList == &Reckoning.KeepingDaysList
                     ? DaysToKeepRows(Reckoning.KeepingDaysList, Reckoning.Definitions)
                     : ListRows(*ShownList, seeingsView),
                 seeingsView ? restingSeeings_ : std::vector<int>{});
}

void TForm1::ListSeeClick() {
    if (ShownList == nullptr) {
        ShownList = &Reckoning.SeeingList;
    }
    if (ShownList != &Reckoning.SeeingList) {
        ListSeeDblClick();
    }
}

void TForm1::ListSeeDblClick() {
    const std::optional<int64_t> day = DayOfListRow(ListSee, SelectedRow(ListSee));
    if (!day) {
        return;
    }
    if (ShownList == nullptr) {
        ShownList = &Reckoning.SeeingList;
    }
    GoToDay(*day);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ListSee->viewport()) {
        if (event->type() == QEvent::MouseButtonDblClick) {
            skipNextRelease_ = true;
            RunCommand([this] { ListSeeDblClick(); });
        } else if (event->type() == QEvent::MouseButtonRelease) {
            if (skipNextRelease_) {
                skipNextRelease_ = false;
            } else if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
                RunCommand([this] { ListSeeClick(); });
            }
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::RecomputeBegins() {
    if (ShownList == nullptr) {
        CotertPenR->setText(Q(MessageText(5)));
    }
    // The result lists were just emptied; a recomputation without seeings ends here, and the
    // grid must not go on showing the marks of the lists that are gone.
    DrawGrid1->update();
}

void TForm1::RecomputeEnded() {
    if (ShownList == nullptr) {
        ReplaceView();
    } else {
        RefreshList();
    }
    RepaintMonth();
}

// ---- The seeing commands ----

void TForm1::SaveSeeings() {
    SaveSeeingsShowingFailure(this, Reckoning.SeeingList);
}

void TForm1::PutSeeing(NetuniDay* seeing, int replaceIndex) {
    std::unique_ptr<NetuniDay> owned(seeing);
    if (!owned) {
        return;
    }
    if (replaceIndex >= 0 && replaceIndex < Reckoning.SeeingList.Count()) {
        Reckoning.SeeingList.Delete(replaceIndex);
    }
    AddSorted(Reckoning.SeeingList, owned.release());
    SaveSeeings();
}

void TForm1::EnterSeeing(int32_t dayNumber, int index) {
    const bool known = index >= 0 && index < Reckoning.SeeingList.Count();
    const NetuniDay* seeing = known ? &Reckoning.SeeingList[index] : nullptr;
    TInsertNet dialog(dayNumber, seeing != nullptr ? seeing->Onah : -1,
                      seeing != nullptr ? seeing->SeeingLength : -1, this);
    if (seeing != nullptr) {
        dialog.SetKind(seeing->SeeingKind);
    }
    if (dialog.exec() == QDialog::Accepted) {
        PutSeeing(dialog.SeeingFromDialog(), known ? index : -1);
    }
}

void TForm1::BitBtn1Click() {
    EnterSeeing(0, -1);
    Recompute(Reckoning);
    if (ShownList != nullptr) {
        RefreshList();
    }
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
    EnterSeeing(Reckoning.SeeingList[row].DayNumber, row);
    Recompute(Reckoning);
    RefreshList();
}

void TForm1::DelCurent() {
    if (ShownList != &Reckoning.SeeingList) {
        ShowTableMessage(this, 9);
        return;
    }
    QMessageBox question(QMessageBox::Warning, ApplicationTitle(), tr("You are Sure"),
                         QMessageBox::Ok | QMessageBox::Cancel, this);
    question.setObjectName(QStringLiteral("MessageBox"));
    if (question.exec() != QMessageBox::Ok) {
        return;
    }
    const int row = SelectedRow(ListSee);
    if (row >= 0 && row < Reckoning.SeeingList.Count()) {
        Reckoning.SeeingList.Delete(row);
    }
    SaveSeeings();
    Recompute(Reckoning);
    RefreshList();
}

void TForm1::DrawGrid1DblClick() {
    const GridCell cell = DrawGrid1->Selection();
    const int64_t day = CellDayNumber(ShownMonth, cell.Column, cell.Row);
    EnterSeeing(ClampToInt32(day), FirstSeeingOf(Reckoning.SeeingList, day));
    Recompute(Reckoning);
    RefreshList();
    ShowExportFailure(this, ExportSeeings(Reckoning.SeeingList, std::string()));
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
    PrintListView(this, ListSee);
}

void TForm1::PrintListSee(QPrinter& printer) {
    PrintOnPage(printer, ListSee);
}

void TForm1::FileExit1Execute() {
    QCoreApplication::exit(0);
}

void TForm1::FileSave1Execute() {
    SaveSeeings();
    const QString chosen = ChooseFile(this, true);
    if (chosen.isEmpty()) {
        return;
    }
    SaveCopiesTo(this, Reckoning.SeeingList, chosen);
}

void TForm1::SaveNetFile() {
    const QString chosen = ChooseFile(this, true);
    if (chosen.isEmpty()) {
        return;
    }
    SaveSeeingsAs(this, Reckoning.SeeingList, chosen);
}

void TForm1::OpenDataFile(int layout) {
    const QString chosen = ChooseFile(this, false);
    if (chosen.isEmpty() ||
        !AcceptSeeingCount(this, QFile::encodeName(chosen).toStdString(), layout, false)) {
        return;
    }
    Reckoning.SeeingList.Clear();
    LoadDataFile(Reckoning.SeeingList, QFile::encodeName(chosen).toStdString(), layout);
    Recompute(Reckoning);
    if (ShownList != nullptr) {
        RefreshList();
    }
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
    Recompute(Reckoning);
    RefreshList();
}

void TForm1::PrintMonthExecute() {
    PrintMonths(this, ShownMonth, Reckoning);
}

void TForm1::ExportSeeingsExecute() {
    ExportSeeingsTable(this, Reckoning.SeeingList);
}

void TForm1::ImportSeeingsExecute() {
    const std::vector<TableSeeing> added = ChooseSeeingsToImport(this, Reckoning.SeeingList);
    if (added.empty()) {
        return;
    }
    AddSeeings(Reckoning.SeeingList, added);
    SaveSeeings();
    Recompute(Reckoning);
    RefreshList();
}

void TForm1::tool_NamePassExecute() {
    TFNamePas dialog(true, this);
    dialog.exec();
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
    ExportCalendar(this, Reckoning, QDateTime::currentSecsSinceEpoch());
}

void TForm1::ShowNextSunset() {
    NextSunset->setText(NextSunsetText(QDateTime::currentSecsSinceEpoch(), place::StoredPlace()));
}
