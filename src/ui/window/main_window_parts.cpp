// The parts of the main window and how they look: its commands (caption, hint, key, picture and
// handler of each), the menus, the tool bar, the grid and the right panel, the day details and
// the status bar. How the parts work together is in ui/main.cpp.
#include <QAction>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QStyle>
#include <QTableWidget>
#include <QToolBar>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "paint/icons.h"
#include "paint/language.h"
#include "ui/commands/record_undo.h"
#include "ui/common/dialog_font.h"
#include "ui/main.h"
#include "ui/window/day_details.h"
#include "ui/window/draw_grid.h"
#include "ui/window/list_view.h"
#include "ui/window/notice_bar.h"
#include "ui/window/window_layout.h"

using namespace zirvan::ui;

namespace {

// Sizes of the window's parts, in pixels: the tool bar, and the title band over the list.
constexpr int kToolBarHeight = 57;
constexpr int kTitleBandHeight = 74;
// The width the list view opens at beside the grid, when the screen has room: every column's
// title and a Hebrew date with its year whole in either set, in the days to keep too.
constexpr int kPanelWidth = 640;
// The day details show at least this many rows of text.
constexpr int kLeastDetailRows = 6;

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

// The key of a command after its hint, in the tool tip and the status bar, e.g. "Next (Ctrl+N)":
// the hint's own words stay as they are.
void ShowShortcutInHint(QAction* action) {
    const QString keys =
        QStringLiteral(" (%1)").arg(action->shortcut().toString(QKeySequence::NativeText));
    if (!action->toolTip().isEmpty()) {
        action->setToolTip(action->toolTip() + keys);
    }
    if (!action->statusTip().isEmpty()) {
        action->setStatusTip(action->statusTip() + keys);
    }
}

QString GradientSheet(const char* selector) {
    // From the light three-dimensional grey to cream.
    return QStringLiteral(
               "%1 { background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
               "stop:0 #e3e3e3, stop:1 #fffbf0); border: 0px; }")
        .arg(QLatin1String(selector));
}

}  // namespace

void TForm1::CreateParts() {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(tr("Form1"));
    setFont(DialogFontPoints(8));
    setContextMenuPolicy(Qt::NoContextMenu);
    Undo_ = new QUndoStack(this);
    Undo_->setObjectName(QStringLiteral("UndoStack"));
    CreateActions();
    CreateMenus();
    CreateToolBar();
    CreateCentralArea();
    CreateStatusBar();
    // The window opens at its size of old, with the list wide enough for its columns, within
    // the screen; the size and place stored at the last close come back in ShowStoredView's
    // caller (RestoreWindowState, FormCreate).
    const int bars =
        menuBar()->sizeHint().height() + kToolBarHeight + statusBar()->sizeHint().height();
    const int details =
        ListNetuniDay->minimumHeight() + 2 * ListNetuniDay->verticalHeader()->defaultSectionSize();
    const QSize preferred(DrawGrid1->sizeHint().width() + Middle_->handleWidth() + kPanelWidth,
                          bars + DrawGrid1->sizeHint().height() + Split_->handleWidth() + details);
    resize(FittedWindowSize(*this, preferred));
    // The list first gets its width, as far as the grid's least width leaves it; the day
    // details their rows; the grid the rest.
    const int panel = std::max(Panel1->minimumWidth(),
                               std::min(kPanelWidth, width() - Middle_->handleWidth() -
                                                         DrawGrid1->minimumSizeHint().width()));
    QList<int> across(2);
    across[Middle_->indexOf(Panel1)] = panel;
    across[Middle_->indexOf(DrawGrid1)] = width() - Middle_->handleWidth() - panel;
    Middle_->setSizes(across);
    // The band of the grid as high as the grid at that width needs, no more: what is left goes
    // to the day details.
    const int room = height() - bars - Split_->handleWidth();
    const QSize grid = DrawGrid1->sizeHint();
    const int needed =
        (across[Middle_->indexOf(DrawGrid1)] * grid.height() + grid.width() - 1) / grid.width();
    const int middle = std::clamp(needed, DrawGrid1->minimumSizeHint().height(),
                                  std::max(DrawGrid1->minimumSizeHint().height(), room - details));
    Split_->setSizes({middle, std::max(details, room - middle)});
}

void TForm1::CreateActions() {
    struct Command {
        QAction** action;
        const char* name;
        QString caption;
        QString hint;
        QKeySequence shortcut;
        std::optional<CommandIcon> icon;  // none: a menu entry without a picture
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
        {&FileExit1, "FileExit1", tr("E&xit"), tr("Exit|Exit application"),
         QKeySequence(Qt::CTRL | Qt::Key_Q), CommandIcon::Exit, &TForm1::FileExit1Execute},
        {&Tool_definition, "Tool_definition", tr("&Definition"),
         tr("Configuration|Define the system configration"), QKeySequence(),
         CommandIcon::Definition, &TForm1::DefinitonClick},
        {&tool_NamePass, "tool_NamePass", tr("Name Password"),
         tr("Name Password dialog|Set name and password"), QKeySequence(),
         CommandIcon::NamePassword, &TForm1::tool_NamePassExecute},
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
         tr("Print month|Print Hebrew months, each from a new page, with the days to keep"),
         QKeySequence(Qt::CTRL | Qt::Key_P), CommandIcon::PrintMonth, &TForm1::PrintMonthExecute},
        {&ExportSeeings1, "ExportSeeings1", tr("&Export seeings…"),
         tr("Export seeings|Write the seeings as a table for spreadsheets (CSV)"), QKeySequence(),
         CommandIcon::ExportTable, &TForm1::ExportSeeingsExecute},
        {&ImportSeeings1, "ImportSeeings1", tr("&Import seeings…"),
         tr("Import seeings|Add seeings from a table (CSV) or from the program's own export"),
         QKeySequence(), CommandIcon::ImportTable, &TForm1::ImportSeeingsExecute},
        {&Tool_place, "Tool_place", tr("Place…"),
         tr("Place|The place whose sunrise and sunset time the onot"), QKeySequence(), std::nullopt,
         &TForm1::PlaceClick},
        {&File_exportCalendar, "File_exportCalendar", tr("Export to calendar…"),
         tr("Export to calendar|Write the onot to keep to a file for your calendar"),
         QKeySequence(), std::nullopt, &TForm1::ExportCalendarClick},
        {&Tool_seal, "Tool_seal", tr("Seal the record…"),
         tr("Seal the record|Encrypt the record with a passphrase of your own"), QKeySequence(),
         std::nullopt, &TForm1::SealRecordClick},
        {&Tool_passphrase, "Tool_passphrase", tr("Change passphrase…"),
         tr("Change passphrase|A new passphrase for the sealed record"), QKeySequence(),
         std::nullopt, &TForm1::ChangePassphraseClick},
        {&Tool_lock, "Tool_lock", tr("Lock when left…"),
         tr("Lock when left|The minutes without use after which a sealed record locks"),
         QKeySequence(), std::nullopt, &TForm1::LockAfterClick},
        {&Help_guide, "Help_guide", tr("&Guide"), tr("Guide|A short guide to the program"),
         QKeySequence(Qt::Key_F1), std::nullopt, &TForm1::HelpGuideClick},
        {&Help_about, "Help_about", tr("&About"),
         tr("About|The version, the licence and the folder of the record"), QKeySequence(),
         std::nullopt, &TForm1::HelpAboutClick},
    };
    for (const Command& command : commands) {
        auto* action = new QAction(command.icon ? CommandIconOf(*command.icon) : QIcon(),
                                   command.caption, this);
        action->setObjectName(QString::fromLatin1(command.name));
        SetHint(action, command.hint);
        if (!command.shortcut.isEmpty()) {
            action->setShortcut(command.shortcut);
            action->setShortcutContext(Qt::WindowShortcut);
            ShowShortcutInHint(action);
        }
        auto handler = command.handler;
        connect(action, &QAction::triggered, this,
                [this, handler] { RunCommand([this, handler] { (this->*handler)(); }); });
        addAction(action);  // the shortcuts work wherever the action is placed
        *command.action = action;
    }

    // Undo and redo of the commands that changed the seeings, named after the command.
    Edit_undo = MakeUndoAction(Undo_, this);
    Edit_redo = MakeRedoAction(Undo_, this);
    for (QAction* action : {Edit_undo, Edit_redo}) {
        action->setShortcutContext(Qt::WindowShortcut);
        addAction(action);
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
    // The hidden menu holds commands the tool bar and the keys reach; it stands in no menu bar,
    // so that a screen reader does not find a menu nobody can open.
    Optiion = new QMenu(tr("&Optiion"), this);
    Optiion->setObjectName(QStringLiteral("Optiion"));
    for (QAction* action : {OptionReplaceMain, OptionActionShowfixed, OptionShowNotFixed, Save1,
                            Open1, OptionSavDays, OpenOld1, Option_print}) {
        Optiion->addAction(action);
    }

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

    QMenu* edit = menuBar()->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("Edit1"));
    edit->addAction(Edit_undo);
    edit->addAction(Edit_redo);

    QMenu* days = menuBar()->addMenu(tr("&Days See"));
    days->setObjectName(QStringLiteral("DaysSee1"));
    days->addAction(Days_FileNew1);
    days->addAction(day_editDay);
    days->addAction(days_EditDelete);

    QMenu* tool = menuBar()->addMenu(tr("&Tool"));
    tool->setObjectName(QStringLiteral("Tool1"));
    tool->addAction(Tool_definition);
    tool->addAction(tool_NamePass);
    tool->addAction(Tool_place);
    tool->addSeparator();
    tool->addAction(Tool_seal);
    tool->addAction(Tool_passphrase);
    tool->addAction(Tool_lock);
    // A record is sealed once: sealing is offered while it is plain, a new passphrase once it
    // is sealed.
    connect(tool, &QMenu::aboutToShow, this, [this] {
        Tool_seal->setEnabled(!HerRecord.Sealed());
        Tool_passphrase->setEnabled(HerRecord.Sealed());
    });
    tool->addSeparator();
    tool->addAction(Hebrew1);
    tool->addAction(English1);

    QMenu* help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("Help1"));
    help->addAction(Help_guide);
    help->addSeparator();
    help->addAction(Help_about);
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

    // Each button is named for a screen reader in the set's words: the caption without its
    // mnemonic, or a name of its own where the caption is the command's inner name.
    auto addButton = [this](QAction* action, const QString& name = QString()) {
        ToolBar1->addAction(action);
        if (QWidget* button = ToolBar1->widgetForAction(action)) {
            button->setFixedSize(50, 54);
            button->setObjectName(action->objectName() + QStringLiteral("Button"));
            QString named = name.isEmpty() ? action->text() : name;
            named.remove(QLatin1Char('&'));
            named.remove(QChar(0x2026));  // the ellipsis of a command that asks first
            button->setAccessibleName(named.trimmed());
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
    addButton(OptionReplaceMain, tr("Seeings"));
    addButton(OptionSavDays, tr("Days to keep"));
    addButton(Tool_definition);
    // Every button stays in sight: the window is never narrower than its tool bar.
    ToolBar1->setMinimumWidth(ToolBar1->sizeHint().width());
}

void TForm1::CreateCentralArea() {
    // The grid beside the list (Middle_), over the day details (Split_): the three share the
    // window through the splitters, the grid growing first.
    Split_ = new QSplitter(Qt::Vertical, this);
    Split_->setObjectName(QStringLiteral("ClientArea"));
    setCentralWidget(Split_);
    Middle_ = new QSplitter(Qt::Horizontal, Split_);
    Middle_->setObjectName(QStringLiteral("MiddleSplitter"));

    DrawGrid1 = new TDrawGrid(Middle_);
    DrawGrid1->setAccessibleName(tr("Month grid"));
    DrawGrid1->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);

    Panel1 = new QWidget(Middle_);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* panel = new QVBoxLayout(Panel1);
    panel->setContentsMargins(0, 0, 0, 0);
    panel->setSpacing(0);

    ToolBar2 = new QWidget(Panel1);
    ToolBar2->setObjectName(QStringLiteral("ToolBar2"));
    ToolBar2->setAttribute(Qt::WA_StyledBackground, true);
    ToolBar2->setStyleSheet(GradientSheet("QWidget#ToolBar2"));
    auto* band = new QVBoxLayout(ToolBar2);
    band->setContentsMargins(0, 0, 0, 0);
    CotertPenR = new QLabel(ToolBar2);
    CotertPenR->setObjectName(QStringLiteral("CotertPenR"));
    CotertPenR->setAlignment(Qt::AlignCenter);
    CotertPenR->setLayoutDirection(Qt::RightToLeft);
    CotertPenR->setWordWrap(true);
    QFont bold = CotertPenR->font();
    bold.setPixelSize(18);
    bold.setBold(true);
    CotertPenR->setFont(bold);
    band->addWidget(CotertPenR);
    // The title band keeps its height of old while the window has room for it.
    ToolBar2->setMinimumHeight(QFontMetrics(bold).height() * 2);
    ToolBar2->setMaximumHeight(kTitleBandHeight);
    ToolBar2->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    panel->addWidget(ToolBar2, 1);

    ListSee = MakeListView(Panel1);
    // Named by the view's title once a view is shown (RefreshList); until then, by what it is.
    ListSee->setAccessibleName(tr("List of days"));
    panel->addWidget(ListSee, 6);
    // At its narrowest the list still shows a few letters of every column (FitColumns' least
    // width) beside its scroll bar.
    Panel1->setMinimumWidth(
        ListSee->columnCount() *
            (ListSee->fontMetrics().horizontalAdvance(QStringLiteral("www")) + 8) +
        ListSee->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, ListSee) +
        2 * ListSee->frameWidth());

    // Sunday stands at the right of the grid, and the grid at the left of the list, in either
    // set: the splitter lays its panes out from the left, the list reads in the set's direction.
    Middle_->setLayoutDirection(Qt::LeftToRight);
    Panel1->setLayoutDirection(QGuiApplication::layoutDirection());
    Middle_->setStretchFactor(Middle_->indexOf(DrawGrid1), 3);
    Middle_->setStretchFactor(Middle_->indexOf(Panel1), 2);
    KeepPanesShown(*Middle_);

    ListNetuniDay = MakeDayDetails(Split_, DrawGrid1->sizeHint().width() + kPanelWidth);
    ListNetuniDay->setAccessibleName(tr("Day details"));
    // Six rows of text under the titles, whatever the scale.
    ListNetuniDay->setMinimumHeight(ListNetuniDay->horizontalHeader()->sizeHint().height() +
                                    kLeastDetailRows *
                                        ListNetuniDay->verticalHeader()->defaultSectionSize() +
                                    2 * ListNetuniDay->frameWidth());
    Split_->setStretchFactor(0, 3);
    Split_->setStretchFactor(1, 1);
    KeepPanesShown(*Split_);
}

void TForm1::MakeRoomForTheGrid() {
    const int need = DrawGrid1->minimumSizeHint().height() - DrawGrid1->height();
    if (need <= 0 || Split_->count() < 2) {
        return;
    }
    QList<int> sizes = Split_->sizes();
    const int spare = std::max(0, sizes[1] - Split_->widget(1)->minimumSizeHint().height());
    const int taken = std::min(spare, need);
    sizes[0] += taken;
    sizes[1] -= taken;
    Split_->setSizes(sizes);
    if (taken < need && !isMaximized() && !isFullScreen()) {
        const QScreen* shown = screen();
        const int room = shown != nullptr ? shown->availableGeometry().height() -
                                                (frameGeometry().height() - height())
                                          : height() + need - taken;
        resize(width(), std::min(height() + need - taken, std::max(room, height())));
    }
}

void TForm1::CreateStatusBar() {
    statusBar()->setObjectName(QStringLiteral("StatusBar1"));
    statusBar()->setSizeGripEnabled(true);
    NextSunset = new QLabel(this);
    NextSunset->setObjectName(QStringLiteral("NextSunset"));
    statusBar()->addPermanentWidget(NextSunset);
    // The notices: their line at the left, their history after the sunset's time.
    Notices_ = new NoticeBar(statusBar());
}
