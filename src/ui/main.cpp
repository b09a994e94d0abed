#include "ui/main.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QScrollBar>
#include <QStatusBar>
#include <QTableWidget>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <algorithm>
#include <exception>
#include <memory>
#include <vector>

#include "calendar/date_text.h"
#include "calendar/message_table.h"
#include "definitions/definitions.h"
#include "engine/reasons.h"
#include "engine/recompute.h"
#include "storage/data_file.h"
#include "storage/definitions_file.h"
#include "storage/export.h"
#include "storage/program_folder.h"
#include "storage/save_copies.h"
#include "ui/DefinitionnOc.h"
#include "ui/DialogDate.h"
#include "ui/NamePass.h"
#include "ui/calendar_export_dialog.h"
#include "ui/day_reasons.h"
#include "ui/dialog_font.h"
#include "ui/draw_grid.h"
#include "ui/file_commands.h"
#include "ui/icons.h"
#include "ui/language.h"
#include "ui/list_view.h"
#include "ui/message_box.h"
#include "ui/month_paint.h"
#include "ui/onah_times_view.h"
#include "ui/place_dialog.h"
#include "ui/print_month_dialog.h"
#include "ui/seeings_files.h"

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
// The column of the day details with the onah's start and end at the user's place.
constexpr int kDetailsTimesColumn = 4;
constexpr int kDetailsReasonColumn = 5;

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

// Columns keep a least width when the user drags them narrower.
void KeepLeastWidths(QTableWidget* table, std::vector<int> least) {
    QHeaderView* header = table->horizontalHeader();
    QObject::connect(header, &QHeaderView::sectionResized, table,
                     [header, least](int index, int, int width) {
                         if (index >= 0 && static_cast<size_t>(index) < least.size() &&
                             width < least[static_cast<size_t>(index)]) {
                             header->resizeSection(index, least[static_cast<size_t>(index)]);
                         }
                     });
}

QTableWidget* MakeReportList(QWidget* parent, const char* name, const QStringList& columns) {
    auto* table = new QTableWidget(0, static_cast<int>(columns.size()), parent);
    table->setObjectName(QString::fromLatin1(name));
    table->setHorizontalHeaderLabels(columns);
    table->verticalHeader()->setVisible(false);
    table->verticalHeader()->setDefaultSectionSize(18);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setShowGrid(true);
    table->setWordWrap(false);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setMinimumSectionSize(20);
    return table;
}

QTableWidgetItem* Cell(const QString& text, bool hebrew) {
    auto* item = new QTableWidgetItem(text);
    if (hebrew) {
        // Hebrew texts read from the right in either language set.
        item->setTextAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);
    }
    return item;
}

QString GradientSheet(const char* selector) {
    // From the light three-dimensional grey to cream.
    return QStringLiteral(
               "%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
               "stop:0 #e3e3e3, stop:1 #fffbf0); border: 0px; }")
        .arg(QLatin1String(selector));
}

std::string LocalPath(const QString& path) {
    return QFile::encodeName(path).toStdString();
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

    ListSee = MakeReportList(
        Panel1, "ListSee",
        {tr("Date"), tr("Hebrew date"), tr("day"), tr("Ona"), tr("Distance"), tr("Kind")});
    ListSee->setGeometry(0, kTitleBandHeight, kPanelWidth, kMiddleHeight - kTitleBandHeight);
    for (int column : {ColOna, ColDistance, ColKind}) {
        ListSee->setColumnWidth(column, 40);
    }
    KeepLeastWidths(ListSee, {75, 120, 50, 0, 0, 0});
    ListSee->viewport()->installEventFilter(this);

    ListNetuniDay = MakeReportList(
        central, "ListNetuniDay",
        {tr("Kind "), tr("Ona"), tr("Status"), tr("Distance"), tr("Times"), tr("Reason")});
    ListNetuniDay->setGeometry(0, kMiddleHeight, kClientWidth, kDetailsHeight);
    // The reason takes the rest of the width, beside the vertical scroll bar, and wraps; each
    // row grows to its reason (SizeReasonColumn).
    const int widths[] = {130, 40, 120, 50, 230};
    for (int column = 0; column <= kDetailsTimesColumn; ++column) {
        ListNetuniDay->setColumnWidth(column, widths[column]);
    }
    ListNetuniDay->setWordWrap(true);
    ListNetuniDay->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    SizeReasonColumn();
    KeepLeastWidths(ListNetuniDay, {100, 35, 100, 45, 200, 200});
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
    Reckoning.ClearLists();
    // A missing data file leaves the list empty; its path is kept for the first save.
    const std::string dataPath = ProgramFile(kDataFileName);
    if (!PrepareStartDataFile(nullptr, dataPath)) {
        terminated_ = true;
        return;
    }
    LoadDataFile(Reckoning.SeeingList, dataPath, CurrentLayout);

    std::vector<std::string> texts;
    texts.reserve(static_cast<size_t>(RCCombo->count()));
    for (int i = 0; i < RCCombo->count(); ++i) {
        texts.push_back(RCCombo->itemText(i).toStdString());
    }
    FillMessageTable(texts);

    SetDefaultDefinitions(Reckoning.Definitions);
    if (LoadDefinitions(Reckoning.Definitions) == 0) {
        {
            TDefDialog dialog(Reckoning.Definitions, nullptr);  // its OK saves "def.net"
            dialog.exec();
        }
        if (LoadDefinitions(Reckoning.Definitions) == 0) {
            ShowTableMessage(nullptr, 10);
            terminated_ = true;
        }
    }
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
    ListNetuniDay->setRowCount(0);
    const int64_t day = CellDayNumber(ShownMonth, column, row);
    const std::vector<DetailRow> rows = DayDetailsRows(Reckoning.KeepingDaysList, day);
    // The times column shows only for a place; every row names an onah of the selected day.
    const std::optional<place::Place> at = place::StoredPlace();
    ShowNextSunset();
    ListNetuniDay->setColumnHidden(kDetailsTimesColumn, !at);
    ListNetuniDay->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const DetailRow& detail = rows[static_cast<size_t>(i)];
        ListNetuniDay->setItem(i, 0, Cell(Q(detail.Kind), true));
        ListNetuniDay->setItem(i, 1, Cell(Q(detail.Ona), true));
        ListNetuniDay->setItem(i, 2, Cell(Q(detail.Status), true));
        ListNetuniDay->setItem(i, 3, Cell(Q(detail.Distance), false));
        const int32_t onah = detail.Ona == OnahName(1) ? 1 : 0;
        ListNetuniDay->setItem(i, kDetailsTimesColumn, Cell(OnahTimesText(day, onah, at), false));
    }
    SizeReasonColumn();
    ShowDayReasons(day);
}

void TForm1::SizeReasonColumn() {
    int rest = kClientWidth - ListNetuniDay->verticalScrollBar()->sizeHint().width() - 4;
    for (int column = 0; column < kDetailsReasonColumn; ++column) {
        if (!ListNetuniDay->isColumnHidden(column)) {
            rest -= ListNetuniDay->columnWidth(column);
        }
    }
    ListNetuniDay->setColumnWidth(kDetailsReasonColumn, std::max(rest, 200));
}

void TForm1::ShowDayReasons(int64_t day) {
    const std::vector<DayReasonRow> reasons = DayReasonRows(
        Reckoning, day, HebrewInForce() ? ReasonLanguage::Hebrew : ReasonLanguage::English);
    for (int i = 0; i < ListNetuniDay->rowCount() && i < static_cast<int>(reasons.size()); ++i) {
        const QString text = Q(reasons[static_cast<size_t>(i)].Text);
        QTableWidgetItem* item = Cell(text, HebrewInForce());
        item->setToolTip(text);
        ListNetuniDay->setItem(i, kDetailsReasonColumn, item);
    }
    ListNetuniDay->resizeRowsToContents();
    ListNetuniDay->scrollToTop();
    restingSeeings_ = SeeingsOfRows(reasons);
    if (ShownList == &Reckoning.SeeingList) {
        MarkSeeingRows(ListSee, restingSeeings_);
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
    const std::vector<ListRow> rows = ListRows(*ShownList, ShownList == &Reckoning.SeeingList);
    ListSee->setRowCount(0);
    ListSee->setRowCount(static_cast<int>(rows.size()));
    for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
        const ListRow& row = rows[static_cast<size_t>(i)];
        // The civil date reads left to right in the Hebrew set too (an embedding of its own).
        auto* date = Cell(QChar(0x202A) + row.Date + QChar(0x202C), false);
        date->setData(Qt::UserRole, QVariant::fromValue<qlonglong>(row.DayNumber));
        ListSee->setItem(i, ColDate, date);
        ListSee->setItem(i, ColHebrewDate, Cell(row.HebrewDate, true));
        ListSee->setItem(i, ColDay, Cell(row.Day, true));
        ListSee->setItem(i, ColOna, Cell(row.Ona, true));
        ListSee->setItem(i, ColDistance, Cell(row.Distance, false));
        ListSee->setItem(i, ColKind, Cell(row.Kind, true));
    }
    MarkSeeingRows(ListSee,
                   ShownList == &Reckoning.SeeingList ? restingSeeings_ : std::vector<int>{});
    // "Date" fits its content within 75..105, "Hebrew date" and "day" fit with a least width.
    ListSee->resizeColumnToContents(ColDate);
    ListSee->setColumnWidth(ColDate, std::clamp(ListSee->columnWidth(ColDate), 75, 105));
    ListSee->resizeColumnToContents(ColHebrewDate);
    ListSee->setColumnWidth(ColHebrewDate, std::max(ListSee->columnWidth(ColHebrewDate), 120));
    ListSee->resizeColumnToContents(ColDay);
    ListSee->setColumnWidth(ColDay, std::max(ListSee->columnWidth(ColDay), 50));
    for (int column : {ColOna, ColDistance, ColKind}) {
        ListSee->setColumnWidth(column, 40);
    }
}

int TForm1::SelectedListRow() const {
    const QModelIndexList selected = ListSee->selectionModel()->selectedRows();
    int first = -1;
    for (const QModelIndex& index : selected) {
        if (first < 0 || index.row() < first) {
            first = index.row();
        }
    }
    return first;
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
    const int row = SelectedListRow();
    if (row < 0) {
        return;
    }
    if (ShownList == nullptr) {
        ShownList = &Reckoning.SeeingList;
    }
    const QTableWidgetItem* date = ListSee->item(row, ColDate);
    if (date == nullptr) {
        return;
    }
    // The row's own date, kept with its text: a short date with a two-digit year read back
    // would land in the wrong century.
    GoToDay(date->data(Qt::UserRole).toLongLong());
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
    if (const FileResult saved = SaveDataFile(Reckoning.SeeingList, std::string()); !saved) {
        ShowSeeingsSaveFailure(this, Reckoning.SeeingList.FileName, saved, true);
    }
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

void TForm1::BitBtn1Click() {
    {
        TInsertNet dialog(0, -1, -1, this);
        if (dialog.exec() == QDialog::Accepted) {
            PutSeeing(dialog.SeeingFromDialog(), -1);
        }
    }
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
    const int row = SelectedListRow();
    if (row < 0) {
        ShowTableMessage(this, 8);
        return;
    }
    if (row >= Reckoning.SeeingList.Count()) {
        return;  // the table always mirrors the list; nothing to edit otherwise
    }
    const NetuniDay& seeing = Reckoning.SeeingList[row];
    TInsertNet dialog(seeing.DayNumber, seeing.Onah, seeing.SeeingLength, this);
    dialog.SetKind(seeing.SeeingKind);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    PutSeeing(dialog.SeeingFromDialog(), row);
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
    const int row = SelectedListRow();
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
    int found = -1;
    for (int i = 0; i < Reckoning.SeeingList.Count(); ++i) {
        if (Reckoning.SeeingList[i].DayNumber == day) {
            found = i;
            break;
        }
    }
    {
        const int32_t dayNumber = ClampToInt32(day);
        if (found < 0) {
            TInsertNet dialog(dayNumber, -1, -1, this);
            if (dialog.exec() == QDialog::Accepted) {
                PutSeeing(dialog.SeeingFromDialog(), -1);
            }
        } else {
            const NetuniDay& seeing = Reckoning.SeeingList[found];
            TInsertNet dialog(dayNumber, seeing.Onah, seeing.SeeingLength, this);
            dialog.SetKind(seeing.SeeingKind);
            if (dialog.exec() == QDialog::Accepted) {
                PutSeeing(dialog.SeeingFromDialog(), found);
            }
        }
    }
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
    QPrinter printer(QPrinter::HighResolution);
    printer.setFromTo(1, 2);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("PrintDialog1"));
    // A page range and a selection; printing to a file stays offered, as a desktop without a
    // printer has no other way to print.
    dialog.setOptions(QAbstractPrintDialog::PrintPageRange | QAbstractPrintDialog::PrintSelection |
                      QAbstractPrintDialog::PrintToFile);
    dialog.setMinMax(1, 2);
    if (dialog.exec() != QDialog::Accepted) {
        return;
    }
    PrintListSee(printer);
}

void TForm1::PrintListSee(QPrinter& printer) {
    // Whatever range or selection was chosen, one page with the table as it looks on screen.
    printer.setFullPage(true);
    const QPixmap picture = ListSee->grab();
    QPainter painter;
    if (!painter.begin(&printer)) {
        return;
    }
    painter.drawPixmap(QPoint(10, 10), picture);
    painter.end();
}

void TForm1::FileExit1Execute() {
    QCoreApplication::exit(0);
}

QString TForm1::ChooseFile(bool forSaving) {
    QFileDialog dialog(this);
    dialog.setObjectName(forSaving ? QStringLiteral("SaveDialog1") : QStringLiteral("OpenDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (forSaving) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().constFirst();
}

void TForm1::FileSave1Execute() {
    SaveSeeings();
    const QString chosen = ChooseFile(true);
    if (chosen.isEmpty()) {
        return;
    }
    SaveCopiesTo(this, Reckoning.SeeingList, chosen);
}

void TForm1::SaveNetFile() {
    const QString chosen = ChooseFile(true);
    if (chosen.isEmpty()) {
        return;
    }
    FileResult saved = RefuseOwnFileButData(Reckoning.SeeingList, LocalPath(chosen));
    if (saved) {
        saved = SaveDataFile(Reckoning.SeeingList, LocalPath(chosen));
    }
    if (!saved) {
        ShowSeeingsSaveFailure(this, LocalPath(chosen), saved, false);
    }
}

void TForm1::OpenDataFile(int layout) {
    const QString chosen = ChooseFile(false);
    if (chosen.isEmpty() || !AcceptSeeingCount(this, LocalPath(chosen), layout, false)) {
        return;
    }
    Reckoning.SeeingList.Clear();
    LoadDataFile(Reckoning.SeeingList, LocalPath(chosen), layout);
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
