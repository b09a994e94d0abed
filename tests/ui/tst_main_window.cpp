// The main window: its start, its layout and commands, the grid's navigation and painting,
// the list views, the stored language choice and the error display.
#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFileInfo>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QTranslator>
#include <algorithm>
#include <map>
#include <stdexcept>

#include "calendar/date_text.h"
#include "calendar/message_table.h"
#include "engine/netuni_day.h"
#include "paint/icons.h"
#include "paint/language.h"
#include "place/day_date.h"
#include "ui/dialogs/DefinitionnOc.h"
#include "ui/dialogs/DialogDate.h"
#include "ui/dialogs/NamePass.h"
#include "ui/window/draw_grid.h"
#include "ui/window/grid_accessible.h"
#include "ui/window/list_view.h"
#include "views/month_grid.h"
#include "window_fixture.h"

using namespace zirvan;
using namespace zirvan::test;
using namespace zirvan::ui;

namespace {

int64_t Today() {
    return DayNumberOfDate(QDate::currentDate());
}

QString Message(int index) {
    return QString::fromStdString(MessageText(index));
}

void KeepOnah(ListDays& kept, int64_t day, int32_t onah, int32_t vesetKind) {
    auto* record = new NetuniDay;
    MakeSeeing(*record, static_cast<int32_t>(day), onah, 5);
    record->VesetKind = vesetKind;
    record->Status = StFixed;
    AddSorted(kept, record);
}

// Counts the pixels of rectangle area in image close to color.
int PixelsNear(const QImage& image, const QRect& area, const QColor& color) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - color.red()) < 30 &&
                std::abs(pixel.green() - color.green()) < 30 &&
                std::abs(pixel.blue() - color.blue()) < 30) {
                ++count;
            }
        }
    }
    return count;
}

// A translation of some texts of the message table, in the context the table is translated in,
// as a language set would carry it. The table's own texts are Hebrew and the Hebrew set leaves
// them as they are: only a set that changes some of them tells where the table's texts come from.
class MessageTranslation : public QTranslator {
  public:
    explicit MessageTranslation(std::map<std::string, QString> texts) : texts_(std::move(texts)) {}
    QString translate(const char* context, const char* source, const char* /*disambiguation*/,
                      int /*n*/) const override {
        const auto found = texts_.find(source);
        return qstrcmp(context, "RCCombo") == 0 && found != texts_.end() ? found->second
                                                                         : QString();
    }
    bool isEmpty() const override { return false; }

  private:
    std::map<std::string, QString> texts_;
};

// The names, values and descriptions of an accessible object and of everything below it: what
// a screen reader can read out, shown or hidden.
void CollectAccessibleTexts(QAccessibleInterface* node, QStringList& texts, int depth = 0) {
    if (node == nullptr || depth > 50) {
        return;
    }
    for (const QAccessible::Text kind :
         {QAccessible::Name, QAccessible::Value, QAccessible::Description}) {
        texts << node->text(kind);
    }
    for (int i = 0; i < node->childCount(); ++i) {
        CollectAccessibleTexts(node->child(i), texts, depth + 1);
    }
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

    QTemporaryDir settings_;

  private slots:
    void initTestCase() { IsolateUserSettings(settings_); }
    void cleanup() { RemoveLanguage(); }

    // ---- Start ----

    void missingDefinitionsEndTheStartBeforeTheSignIn() {
        ProgramFolderForTest folder;
        QStringList seen;
        WhenModalOpens([&seen](QWidget* dialog) {
            seen << QString::fromLatin1(dialog->metaObject()->className());
            WhenModalOpens(
                [&seen](QWidget* box) {
                    seen << QString::fromLatin1(box->metaObject()->className());
                    seen << AcceptMessageBox(box);
                },
                dialog);
            Child<QPushButton>(dialog, "Button1")->click();  // Cancel: no "def.net" made
        });
        QVERIFY(StartMainWindow() == nullptr);
        QCOMPARE(seen, (QStringList{QStringLiteral("TDefDialog"), QStringLiteral("QMessageBox"),
                                    Message(10)}));
        QVERIFY(!QFileInfo::exists(QString::fromStdString(folder.File("Net.ndd"))));
    }

    void definitionsChosenAtStartLetTheFirstSetUpFollow() {
        ProgramFolderForTest folder;
        bool confirmShown = false;
        WhenModalOpens([&confirmShown](QWidget* definitions) {
            WhenModalOpens(
                [&confirmShown](QWidget* signIn) {
                    confirmShown = Child<QLineEdit>(signIn, "EditConfirm")->isVisible();
                    Child<QCheckBox>(signIn, "SealRecord")->setChecked(false);  // plain
                    Child<QLineEdit>(signIn, "Name")->setText(QStringLiteral("dina"));
                    Child<QLineEdit>(signIn, "Pass")->setText(QStringLiteral("x"));
                    Child<QLineEdit>(signIn, "EditConfirm")->setText(QStringLiteral("x"));
                    Child<QPushButton>(signIn, "OkButton")->click();
                },
                definitions);
            Child<QPushButton>(definitions, "OKBtn")->click();
        });
        std::unique_ptr<TForm1> window = StartMainWindow();
        QVERIFY(window != nullptr);
        QVERIFY(confirmShown);
        QVERIFY(QFileInfo::exists(QString::fromStdString(folder.File("def.net"))));
        Record record(folder.File("Net.ndd"));
        QVERIFY(record.ReadHeader());
        QCOMPARE(StoredUserName(record.Header()), std::string("dina"));
        QCOMPARE(QFileInfo(QString::fromStdString(folder.File("Net.ndd"))).size(), 144);
    }

    void fourWrongSignInsEndTheStart() {
        ProgramFolderForTest folder;
        WriteDefinitionsFile();
        WriteUser("a");
        QStringList messages;
        WhenModalOpens([&messages](QWidget* dialog) {
            for (int attempt = 0; attempt < 4; ++attempt) {
                if (attempt < 3) {
                    WhenModalOpens([&messages](QWidget* box) { messages << AcceptMessageBox(box); },
                                   dialog);
                }
                TypeSignIn(dialog, QStringLiteral("a"), QStringLiteral("wrong"));
            }
        });
        QVERIFY(StartMainWindow() == nullptr);
        QCOMPARE(messages, QStringList(3, Message(12)));
    }

    void signInCancelledEndsTheStart() {
        ProgramFolderForTest folder;
        WriteDefinitionsFile();
        WriteUser("a");
        WhenModalOpens([](QWidget* dialog) { Child<QPushButton>(dialog, "Button2")->click(); });
        QVERIFY(StartMainWindow() == nullptr);
    }

    void windowAfterTheStartShowsTodaysMonthAndTheEmptySeeingsView() {
        ProgramFolderForTest folder;
        std::unique_ptr<TForm1> window = StartSignedIn();
        QVERIFY(window != nullptr);
        QCOMPARE(window->windowTitle(), QStringLiteral("Form1"));
        QCOMPARE(window->ShownMonth.Day, 1);
        // Today is the selected cell: in its own month, or on the 30th in the cell before the
        // 1st of the next one.
        const int64_t today = Today();
        QVERIFY(window->ShownMonth.DayNumber - 1 <= today &&
                today <= window->ShownMonth.DayNumber + 28);
        const GridCell selected = Child<TDrawGrid>(window.get(), "DrawGrid1")->Selection();
        QCOMPARE(CellDayNumber(window->ShownMonth, selected.Column, selected.Row), today);
        QCOMPARE(Child<QLabel>(window.get(), "HebDate_")->text(),
                 QString::fromStdString(MonthYearText(window->ShownMonth)));
        QCOMPARE(Child<QLabel>(window.get(), "CotertPenR")->text(), QStringLiteral("ימי ראיה"));
        QCOMPARE(Child<QTableWidget>(window.get(), "ListSee")->rowCount(), 0);
        QCOMPARE(Child<QTableWidget>(window.get(), "ListNetuniDay")->rowCount(), 0);
        // The weekday names are those of the set in force, whatever the language flag of the
        // built-in message table reads: English here.
        QCOMPARE(LanguageFlag(), -1);
        QCOMPARE(QString::fromUtf8(WeekdayNames[6]), QStringLiteral("Shabbat"));
        // The built-in set is English: its entry checked and disabled.
        auto* english = Child<QAction>(window.get(), "English1");
        auto* hebrew = Child<QAction>(window.get(), "Hebrew1");
        QVERIFY(english->isChecked() && !english->isEnabled());
        QVERIFY(!hebrew->isChecked() && hebrew->isEnabled());
        // The window can be resized: it lays out rather than keeping a fixed form.
        QVERIFY(window->minimumSize() != window->maximumSize());
    }

    void dataLivesBesideTheProgramUnlessItsFolderCannotBeWritten() {
        QTemporaryDir dir;
        const std::string program = dir.path().toStdString();
        const std::string perUser = dir.filePath(QStringLiteral("user/ZirvanDate")).toStdString();
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("installed")));
        const std::string installed = dir.filePath(QStringLiteral("installed")).toStdString();
        QCOMPARE(ChooseDataFolder(program, perUser, installed), program + "/");
        QVERIFY(!QFileInfo::exists(QString::fromStdString(perUser)));
        // A folder nothing can be created in, even by an administrator: below a plain file.
        QFile plain(dir.filePath(QStringLiteral("plain")));
        QVERIFY(plain.open(QIODevice::WriteOnly));
        plain.close();
        const std::string unwritable = dir.filePath(QStringLiteral("plain/bin")).toStdString();
        QCOMPARE(ChooseDataFolder(unwritable, perUser, installed), perUser + "/");
        QVERIFY(QFileInfo(QString::fromStdString(perUser)).isDir());
        QCOMPARE(QDir(dir.path()).entryList(QDir::Hidden | QDir::Files).size(),
                 1);  // no probe left
    }

    // The folder the programs are installed into (/usr/bin) can be written by an administrator,
    // yet the data of a program started from there goes to the user's data folder, whatever
    // path leads to it (/bin is /usr/bin on a merged system).
    void anInstalledProgramKeepsItsDataInTheUsersDataFolder() {
        QTemporaryDir dir;
        const std::string perUser = dir.filePath(QStringLiteral("user/ZirvanDate")).toStdString();
        QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("usr/bin")));
        const std::string installed = dir.filePath(QStringLiteral("usr/bin")).toStdString();
        QVERIFY(QFile::link(dir.filePath(QStringLiteral("usr/bin")),
                            dir.filePath(QStringLiteral("bin"))));
        const std::string throughLink = dir.filePath(QStringLiteral("bin")).toStdString();
        for (const std::string& started : {installed, installed + "/", throughLink}) {
            QCOMPARE(ChooseDataFolder(started, perUser, installed), perUser + "/");
        }
        QVERIFY(QFileInfo(QString::fromStdString(perUser)).isDir());
        // A build that installs nowhere leaves every writable folder to itself.
        QCOMPARE(ChooseDataFolder(installed, perUser, std::string()), installed + "/");
    }

    // ---- Layout and commands ----

    // The hint's own words stay as they are; a command's key follows them in both tips.
    void commandsCarryTheirCaptionsHintsAndKeys_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<QString>("status");
        QTest::addColumn<QKeySequence>("keys");
        auto row = [](const char* name, const char* caption, const char* tip, const char* status,
                      QKeySequence keys) {
            QTest::newRow(name) << QString::fromLatin1(name) << QString::fromUtf8(caption)
                                << QString::fromUtf8(tip) << QString::fromUtf8(status) << keys;
        };
        row("Days_FileNew1", "&Add", "New (Ins)", "Create a new file (Ins)",
            QKeySequence(Qt::Key_Insert));
        row("day_editDay", "&Edit", "Edit (Ctrl+E)", "Edit selected day (Ctrl+E)",
            QKeySequence(Qt::CTRL | Qt::Key_E));
        row("days_EditDelete", "&Delete", "Delete (Del)", "Delete selected day (Del)",
            QKeySequence(Qt::Key_Delete));
        row("DaysMonthNext", "&Next month", "Next (Ctrl+N)", " Next month (Ctrl+N)",
            QKeySequence(Qt::CTRL | Qt::Key_N));
        row("DaysMonthBef", "&Month before", "Back  (Ctrl+B)", " Month before (Ctrl+B)",
            QKeySequence(Qt::CTRL | Qt::Key_B));
        row("DaysCurrent", "&Current", "Current (Ctrl+C)", "Current month (Ctrl+C)",
            QKeySequence(Qt::CTRL | Qt::Key_C));
        row("OptionReplaceMain", "ReplaceView", "Days'see ", " Day of see", QKeySequence());
        row("OptionSavDays", "Saved  Dayes", "Saving days  ", "Saving days  ", QKeySequence());
        row("FileSave1", "&Save", "Save (Ctrl+S)", "Save current file (Ctrl+S)",
            QKeySequence(Qt::CTRL | Qt::Key_S));
        row("FileExit1", "E&xit", "Exit (Ctrl+Q)", "Exit application (Ctrl+Q)",
            QKeySequence(Qt::CTRL | Qt::Key_Q));
        row("Help_guide", "&Guide", "Guide (F1)", "A short guide to the program (F1)",
            QKeySequence(Qt::Key_F1));
        row("Tool_definition", "&Definition", "Configuration", "Define the system configration",
            QKeySequence());
        row("tool_NamePass", "Name Password", "Name Password dialog", "Set name and password",
            QKeySequence());
        row("Count_hefsek", "Record &hefsek",
            "Record the hefsek taharah on the selected day (Ctrl+H)",
            "Record the hefsek taharah on the selected day (Ctrl+H)",
            QKeySequence(Qt::CTRL | Qt::Key_H));
        row("Count_bedikah", "Record &bedikah…", "Record a bedikah of the selected day (Ctrl+K)",
            "Record a bedikah of the selected day (Ctrl+K)", QKeySequence(Qt::CTRL | Qt::Key_K));
        row("Count_immersion", "Record &immersion",
            "Record the immersion on the night of the selected day (Ctrl+M)",
            "Record the immersion on the night of the selected day (Ctrl+M)",
            QKeySequence(Qt::CTRL | Qt::Key_M));
        row("Count_delete", "&Delete event of the count…",
            "Delete a hefsek, a bedikah or an immersion of the selected day (Ctrl+Del)",
            "Delete a hefsek, a bedikah or an immersion of the selected day (Ctrl+Del)",
            QKeySequence(Qt::CTRL | Qt::Key_Delete));
    }
    void commandsCarryTheirCaptionsHintsAndKeys() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(QString, tip);
        QFETCH(QString, status);
        QFETCH(QKeySequence, keys);
        ProgramFolderForTest folder;
        std::unique_ptr<TForm1> window = StartSignedIn();
        auto* action = Child<QAction>(window.get(), name.toLatin1().constData());
        QCOMPARE(action->text(), caption);
        QCOMPARE(action->toolTip(), tip);
        QCOMPARE(action->statusTip(), status);
        QCOMPARE(action->shortcut(), keys);
    }

    void menusAndToolbarHoldTheCommandsInOrder() {
        ProgramFolderForTest folder;
        std::unique_ptr<TForm1> window = StartSignedIn();
        QStringList menus;
        for (QAction* menu : window->menuBar()->actions()) {
            menus << menu->text() + (menu->isVisible() ? QString() : QStringLiteral(" (hidden)"));
        }
        // Every menu has its mnemonic; the hidden menu stands in no menu bar.
        QCOMPARE(menus, (QStringList{QStringLiteral("&File"), QStringLiteral("&Edit"),
                                     QStringLiteral("&Days See"), QStringLiteral("&Count"),
                                     QStringLiteral("&Tool"), QStringLiteral("&Help")}));
        auto names = [](const QList<QAction*>& actions) {
            QStringList list;
            for (QAction* action : actions) {
                list << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
            }
            return list;
        };
        QCOMPARE(names(Child<QMenu>(window.get(), "Optiion")->actions()),
                 (QStringList{"OptionReplaceMain", "OptionActionShowfixed", "OptionShowNotFixed",
                              "Save1", "Open1", "OptionSavDays", "OpenOld1", "Option_print"}));
        QCOMPARE(names(Child<QMenu>(window.get(), "File1")->actions()),
                 (QStringList{"FileSave1", "|", "PrintMonth1", "ExportSeeings1", "ImportSeeings1",
                              "File_exportCalendar", "|", "FileExit1"}));
        QCOMPARE(names(Child<QMenu>(window.get(), "Edit1")->actions()),
                 (QStringList{"Edit_undo", "Edit_redo"}));
        QCOMPARE(names(Child<QMenu>(window.get(), "Help1")->actions()),
                 (QStringList{"Help_guide", "|", "Help_about"}));
        QCOMPARE(names(Child<QMenu>(window.get(), "Count1")->actions()),
                 (QStringList{"Count_hefsek", "Count_bedikah", "Count_immersion", "Count_delete",
                              "|", "Count_view"}));
        QCOMPARE(
            names(Child<QMenu>(window.get(), "Tool1")->actions()),
            (QStringList{"Tool_definition", "tool_NamePass", "Tool_place", "Tool_minimumDays", "|",
                         "Tool_seal", "Tool_passphrase", "Tool_lock", "|", "Hebrew1", "English1"}));
        auto* toolbar = Child<QToolBar>(window.get(), "ToolBar1");
        QStringList order = names(toolbar->actions());
        auto* title = Child<QLabel>(window.get(), "HebDate_");
        for (qsizetype i = 0; i < order.size(); ++i) {
            if (toolbar->widgetForAction(toolbar->actions()[i]) == title) {
                order[i] = QStringLiteral("HebDate_");
            }
        }
        QCOMPARE(order,
                 (QStringList{"Days_FileNew1", "day_editDay", "days_EditDelete", "|",
                              "DaysMonthNext", "DaysMonthBef", "|", "HebDate_", "DaysCurrent", "|",
                              "OptionReplaceMain", "OptionSavDays", "Tool_definition"}));
        QCOMPARE(toolbar->widgetForAction(toolbar->actions().constFirst())->size(), QSize(50, 54));
    }

    void everyCommandHasItsOwnPicture() {
        const int count = static_cast<int>(CommandIcon::Count);
        for (int i = 0; i < count; ++i) {
            const QImage image = CommandImage(static_cast<CommandIcon>(i));
            QCOMPARE(image.size(), QSize(16, 16));
            QVERIFY2(PixelsNear(image, image.rect(), Qt::transparent) < 256, "an empty picture");
            for (int j = 0; j < i; ++j) {
                QVERIFY2(image != CommandImage(static_cast<CommandIcon>(j)),
                         qPrintable(QStringLiteral("pictures %1 and %2 are alike").arg(j).arg(i)));
            }
        }
    }

    // The application's icon is rendered from its SVG at build time into every size of the icon
    // theme; each size shows the calendar page's red band and the grey and red keeping marks
    // where the drawing puts them (on its 64-unit grid).
    void theApplicationIconShowsThePageAndTheMarksInEverySize() {
        const QIcon icon = ApplicationIcon();
        const QList<int> sizes{16, 22, 24, 32, 48, 64, 128, 256};
        QList<int> available;
        for (const QSize& size : icon.availableSizes()) {
            QCOMPARE(size.width(), size.height());
            available << size.width();
        }
        std::sort(available.begin(), available.end());
        QCOMPARE(available, sizes);
        const QColor red(200, 30, 30), grey(140, 140, 140);
        for (const int size : sizes) {
            const QImage image = icon.pixmap(size).toImage();
            QCOMPARE(image.size(), QSize(size, size));
            const auto at = [&](double x, double y) {
                return QRect(int(x * size / 64), int(y * size / 64), 1, 1);
            };
            const QString where = QStringLiteral("at %1 px").arg(size);
            QVERIFY2(PixelsNear(image, at(32, 17), red) == 1, qPrintable(where));  // the band
            QVERIFY2(PixelsNear(image, at(44, 41), red) == 1, qPrintable(where));
            QVERIFY2(PixelsNear(image, at(20, 41), grey) == 1, qPrintable(where));
            QCOMPARE(image.pixelColor(0, size - 1).alpha(), 0);  // a transparent corner
        }
    }

    void anErrorEscapingACommandIsShownAndTheWindowGoesOn() {
        ProgramFolderForTest folder;
        std::unique_ptr<TForm1> window = StartSignedIn();
        QString shown;
        WhenModalOpens([&shown](QWidget* box) { shown = AcceptMessageBox(box); });
        window->RunCommand([] { throw std::runtime_error("the disk went away"); });
        QCOMPARE(shown, QStringLiteral("the disk went away"));
        window->NextClick();  // still working
    }

    // ---- The grid ----

    void goToTheThirtiethShowsTheNextMonthAndItsDetails() {
        ProgramFolderForTest folder;
        std::unique_ptr<TForm1> window = StartSignedIn();
        const int64_t thirtieth = DayNumberOf(5785, 1, 30);  // 30 Tishri 5785
        KeepOnah(window->Reckoning.KeepingDaysList, thirtieth, 1, 1);
        window->GoToDay(thirtieth);
        QCOMPARE(window->ShownMonth.Month, 2);
        QCOMPARE(window->ShownMonth.Year, 5785);
        auto* grid = Child<TDrawGrid>(window.get(), "DrawGrid1");
        const GridCell cell = grid->Selection();
        QCOMPARE(CellDayNumber(window->ShownMonth, cell.Column, cell.Row), thirtieth);
        auto* details = Child<QTableWidget>(window.get(), "ListNetuniDay");
        QCOMPARE(details->rowCount(), 2);  // the night before as Or Zarua, then the day onah
        QCOMPARE(details->item(0, 0)->text(), QStringLiteral("Or Zarua of the day"));
        QCOMPARE(details->item(1, 1)->text(), QStringLiteral("day"));

        // Moving by months keeps the selected cell and the details.
        window->NextClick();
        QCOMPARE(window->ShownMonth.Month, 3);
        QCOMPARE(grid->Selection().Column, cell.Column);
        QCOMPARE(grid->Selection().Row, cell.Row);
        QCOMPARE(details->rowCount(), 2);
        window->BefClick();
        window->BefClick();
        QCOMPARE(window->ShownMonth.Month, 1);
        QCOMPARE(Child<QLabel>(window.get(), "HebDate_")->text(), QStringLiteral("תשפה תשרי"));

        // A click on a header cell selects nothing.
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(3, 0).center());
        QCOMPARE(grid->Selection().Row, cell.Row);
    }

    // The keys on the grid, from a day selected: the day and the month shown after the key.
    void theKeyboardMovesTheSelectedDayOverMonthEnds_data() {
        QTest::addColumn<QList<int>>("from");  // year, month, day
        QTest::addColumn<int>("key");
        QTest::addColumn<QList<int>>("to");
        QTest::addColumn<QList<int>>("shown");  // year, month of the grid
        auto row = [](const char* name, QList<int> from, Qt::Key key, QList<int> to,
                      QList<int> shown) { QTest::newRow(name) << from << int(key) << to << shown; };
        // Left is the next day in both sets: Sunday is at the right.
        row("left: 29 Tishri to the 30th, in Cheshvan's grid", {5785, 1, 29}, Qt::Key_Left,
            {5785, 1, 30}, {5785, 2});
        row("left: 30 Tishri to 1 Cheshvan", {5785, 1, 30}, Qt::Key_Left, {5785, 2, 1}, {5785, 2});
        row("right: 1 Cheshvan to 30 Tishri", {5785, 2, 1}, Qt::Key_Right, {5785, 1, 30},
            {5785, 2});
        row("right: 30 Tishri to the 29th, in Tishri", {5785, 1, 30}, Qt::Key_Right, {5785, 1, 29},
            {5785, 1});
        row("left: 29 Adar to 1 Nisan", {5785, 7, 29}, Qt::Key_Left, {5785, 8, 1}, {5785, 8});
        row("right: 1 Nisan to 29 Adar", {5785, 8, 1}, Qt::Key_Right, {5785, 7, 29}, {5785, 7});
        row("left: 30 Adar I to 1 Adar II", {5784, 6, 30}, Qt::Key_Left, {5784, 7, 1}, {5784, 7});
        // Adar I 5784 begins on Shabbat and has 30 days: its 30th is in its own sixth week.
        row("right: 1 Adar II to 30 Adar I, in Adar I's sixth week", {5784, 7, 1}, Qt::Key_Right,
            {5784, 6, 30}, {5784, 6});
        // Shevat 5787 too: the sixth week holds 30 Shevat alone, at the right (Sunday).
        row("left: 29 Shevat to the 30th, in Shevat's sixth week", {5787, 5, 29}, Qt::Key_Left,
            {5787, 5, 30}, {5787, 5});
        row("down: 23 Shevat to the 30th, in the sixth week", {5787, 5, 23}, Qt::Key_Down,
            {5787, 5, 30}, {5787, 5});
        row("up: the sixth week to the fifth", {5787, 5, 30}, Qt::Key_Up, {5787, 5, 23}, {5787, 5});
        row("down: from the sixth week into Adar I", {5787, 5, 30}, Qt::Key_Down, {5787, 6, 7},
            {5787, 6});
        row("up: from Adar I to Shevat's sixth week", {5787, 6, 7}, Qt::Key_Up, {5787, 5, 30},
            {5787, 5});
        row("left: from the sixth week to 1 Adar I", {5787, 5, 30}, Qt::Key_Left, {5787, 6, 1},
            {5787, 6});
        row("right: 1 Adar I back to Shevat's sixth week", {5787, 6, 1}, Qt::Key_Right,
            {5787, 5, 30}, {5787, 5});
        row("page up: 30 Adar I 5787 to the sixth week of Shevat", {5787, 6, 30}, Qt::Key_PageUp,
            {5787, 5, 30}, {5787, 5});
        row("down: a week, over the new year", {5784, 13, 25}, Qt::Key_Down, {5785, 1, 3},
            {5785, 1});
        row("up: a week, back over the new year", {5785, 1, 3}, Qt::Key_Up, {5784, 13, 25},
            {5784, 13});
        row("page down: Adar I to Adar II", {5784, 6, 15}, Qt::Key_PageDown, {5784, 7, 15},
            {5784, 7});
        row("page up: Adar II to Adar I", {5784, 7, 15}, Qt::Key_PageUp, {5784, 6, 15}, {5784, 6});
        row("page down: the 30th of Shevat to 29 Adar", {5785, 5, 30}, Qt::Key_PageDown,
            {5785, 7, 29}, {5785, 7});
        row("page up: Nisan to Adar of a common year", {5785, 8, 10}, Qt::Key_PageUp, {5785, 7, 10},
            {5785, 7});
    }
    void theKeyboardMovesTheSelectedDayOverMonthEnds() {
        QFETCH(QList<int>, from);
        QFETCH(int, key);
        QFETCH(QList<int>, to);
        QFETCH(QList<int>, shown);
        ProgramFolderForTest folder;
        std::unique_ptr<TForm1> window = StartSignedIn();
        const int64_t day = DayNumberOf(to[0], to[1], to[2]);
        KeepOnah(window->Reckoning.KeepingDaysList, day, 1, 1);
        window->GoToDay(DayNumberOf(from[0], from[1], from[2]));
        auto* grid = Child<TDrawGrid>(window.get(), "DrawGrid1");
        auto* details = Child<QTableWidget>(window.get(), "ListNetuniDay");
        QCOMPARE(details->rowCount(), 0);
        QTest::keyClick(grid, Qt::Key(key));
        QCOMPARE(window->ShownMonth.Year, shown[0]);
        QCOMPARE(window->ShownMonth.Month, shown[1]);
        const GridCell cell = grid->Selection();
        QVERIFY(cell.Column >= 0 && cell.Column < kGridColumns);
        QVERIFY(cell.Row >= 1 && cell.Row < grid->RowCount());
        QCOMPARE(grid->RowCount(), GridRowsOf(window->ShownMonth));
        QCOMPARE(CellDayNumber(window->ShownMonth, cell.Column, cell.Row), day);
        // The details follow the selection, as a click does: the day's kept onah is there.
        QVERIFY(details->rowCount() > 0);
    }

    void aWalkByTheArrowsVisitsEveryDayOfALeapYearBothWays() {
        ProgramFolderForTest folder;
        std::unique_ptr<TForm1> window = StartSignedIn();
        auto* grid = Child<TDrawGrid>(window.get(), "DrawGrid1");
        const int64_t first = DayNumberOf(5784, 1, 1);
        const int64_t last = DayNumberOf(5785, 1, 1);
        auto selectedDay = [&] {
            const GridCell cell = grid->Selection();
            // The selected cell is always one the grid draws.
            QTEST_ASSERT(cell.Column >= 0 && cell.Column < kGridColumns && cell.Row >= 1 &&
                         cell.Row < grid->RowCount());
            return CellDayNumber(window->ShownMonth, cell.Column, cell.Row);
        };
        window->GoToDay(first);
        for (int64_t day = first + 1; day <= last; ++day) {
            QTest::keyClick(grid, Qt::Key_Left);
            QCOMPARE(selectedDay(), day);
        }
        for (int64_t day = last - 1; day >= first; --day) {
            QTest::keyClick(grid, Qt::Key_Right);
            QCOMPARE(selectedDay(), day);
        }
    }

    void homeGoesToTodayAndEnterEntersTheSelectedDay() {
        ProgramFolderForTest folder;
        std::unique_ptr<TForm1> window = StartSignedIn();
        auto* grid = Child<TDrawGrid>(window.get(), "DrawGrid1");
        const int64_t day = DayNumberOf(5785, 3, 10);
        window->GoToDay(day - 40);
        QTest::keyClick(grid, Qt::Key_Home);
        const GridCell today = grid->Selection();
        QCOMPARE(CellDayNumber(window->ShownMonth, today.Column, today.Row), Today());

        // Enter on a day opens the entry dialog on its date, as the double click does.
        window->GoToDay(day);
        int64_t entered = -1;
        WhenModalOpens([&entered](QWidget* modal) {
            auto* dialog = qobject_cast<TInsertNet*>(modal);
            QTEST_ASSERT(dialog != nullptr);
            const std::unique_ptr<NetuniDay> seeing(dialog->SeeingFromDialog());
            entered = seeing->DayNumber;
            dialog->reject();
        });
        QTest::keyClick(grid, Qt::Key_Return);
        QCOMPARE(entered, day);
        QCOMPARE(window->Reckoning.SeeingList.Count(), 0);
    }

    void tabReachesTheGrid() {
        ProgramFolderForTest folder;
        std::unique_ptr<TForm1> window = StartSignedIn();
        auto* grid = Child<TDrawGrid>(window.get(), "DrawGrid1");
        QVERIFY(grid->focusPolicy() & Qt::TabFocus);
        // From the list view, Tab comes round to the grid.
        window->show();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        Child<QTableWidget>(window.get(), "ListSee")->setFocus();
        for (int i = 0; i < 6 && QApplication::focusWidget() != grid; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(QApplication::focusWidget(), grid);
    }

    // A screen reader reads the grid as a table of named cells, and the tool tip of a marked
    // cell says what its marks mean, in the interface's language.
    void theGridTellsEachCellInWords_data() {
        QTest::addColumn<bool>("hebrew");
        QTest::addColumn<QString>("seen");
        QTest::addColumn<QString>("greyLeft");
        QTest::addColumn<QString>("redRight");
        QTest::newRow("Hebrew") << true << QStringLiteral("ראייה בלילה")
                                << QStringLiteral("נקודה אפורה בחצי השמאלי")
                                << QStringLiteral("נקודה אדומה בחצי הימני");
        QTest::newRow("English") << false << QStringLiteral("seen at night")
                                 << QStringLiteral("Grey dot in the left half")
                                 << QStringLiteral("Red dot in the right half");
    }
    void theGridTellsEachCellInWords() {
        QFETCH(bool, hebrew);
        QFETCH(QString, seen);
        QFETCH(QString, greyLeft);
        QFETCH(QString, redRight);
        InstallLanguage(QString::fromLatin1(hebrew ? kHebrewValue : kEnglishValue));
        ProgramFolderForTest folder;
        std::unique_ptr<TForm1> window = StartSignedIn();
        const int64_t day = DayNumberOf(5785, 3, 10);  // 11 December 2024, a Wednesday
        auto* seeing = new NetuniDay;
        MakeSeeing(*seeing, static_cast<int32_t>(day), 0, 5);  // a night seeing
        AddSorted(window->Reckoning.SeeingList, seeing);
        KeepOnah(window->Reckoning.KeepingDaysList, day, 1, 1);  // its night is the Or Zarua
        window->GoToDay(day);
        auto* grid = Child<TDrawGrid>(window.get(), "DrawGrid1");
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
        QVERIFY(table != nullptr);
        QCOMPARE(table->role(), QAccessible::Table);
        QCOMPARE(table->text(QAccessible::Name),
                 hebrew ? QStringLiteral("לוח החודש") : QStringLiteral("Month grid"));
        QCOMPARE(table->childCount(), kGridColumns * kFiveWeekRows);
        // The weekday names first, from Sunday at the right.
        QCOMPARE(table->child(0)->role(), QAccessible::ColumnHeader);
        QCOMPARE(table->child(0)->text(QAccessible::Name), QString::fromUtf8(WeekdayNames[0]));

        const GridCell cell = grid->Selection();
        QAccessibleInterface* selected = table->child(AccessibleIndexOfCell(cell.Column, cell.Row));
        QCOMPARE(selected->role(), QAccessible::Cell);
        QVERIFY(selected->state().selected);
        QCOMPARE(table->indexOfChild(selected), AccessibleIndexOfCell(cell.Column, cell.Row));
        const QString name = selected->text(QAccessible::Name);
        QVERIFY2(name.startsWith(QString::fromUtf8(WeekdayNames[Weekday(day) - 1])),
                 qPrintable(name));
        QVERIFY2(name.contains(QStringLiteral("2024")), qPrintable(name));  // the civil date
        QVERIFY2(name.contains(seen), qPrintable(name));
        // What the day details show of each row, the cell says too.
        auto* details = Child<QTableWidget>(window.get(), "ListNetuniDay");
        QCOMPARE(details->rowCount(), 2);
        for (int row = 0; row < details->rowCount(); ++row) {
            for (int column = 0; column < 2; ++column) {
                QVERIFY2(name.contains(details->item(row, column)->text().trimmed()),
                         qPrintable(name));
            }
        }

        const QString tip = window->DrawGrid1CellTip(cell.Column, cell.Row);
        QVERIFY2(tip.startsWith(name.section(QStringLiteral("; "), 0, 0)), qPrintable(tip));
        QVERIFY2(tip.contains(greyLeft), qPrintable(tip));
        QVERIFY2(tip.contains(redRight), qPrintable(tip));
        // A day with no marks explains none.
        const GridCell plain = CellOfOffset(day + 5 - window->ShownMonth.DayNumber,
                                            WeekdayOfFirst(window->ShownMonth));
        const QString plainTip = window->DrawGrid1CellTip(plain.Column, plain.Row);
        QVERIFY2(!plainTip.contains(greyLeft.left(8)) && !plainTip.contains(redRight.left(8)),
                 qPrintable(plainTip));
    }

    // Shevat 5787 begins on Shabbat and has 30 days: the grid shows a sixth week, which holds
    // 30 Shevat with its marks, clicks, names and details; the months around it keep five.
    void aMonthOfSixWeeksShowsItsLastDayInItsOwnGrid() {
        ProgramFolderForTest folder;
        std::unique_ptr<TForm1> window = StartSignedIn();
        const int64_t thirtieth = DayNumberOf(5787, 5, 30);
        KeepOnah(window->Reckoning.KeepingDaysList, thirtieth, 1, 1);
        window->GoToDay(DayNumberOf(5787, 4, 10));
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* grid = Child<TDrawGrid>(window.get(), "DrawGrid1");
        QAccessibleInterface* table = QAccessible::queryAccessibleInterface(grid);
        auto* details = Child<QTableWidget>(window.get(), "ListNetuniDay");
        QCOMPARE(grid->RowCount(), kFiveWeekRows);
        // Five weeks look as they always did: their last week inside, cells of 80 x 70 at least.
        const QRect fiveWeeks = grid->CellRect(0, 5);
        QVERIFY(grid->rect().contains(fiveWeeks));
        QVERIFY(fiveWeeks.width() >= kCellWidth - 1 && fiveWeeks.height() >= kCellHeight - 1);

        window->NextClick();  // Tevet to Shevat
        QCOMPARE(window->ShownMonth.Month, 5);
        QCOMPARE(grid->RowCount(), kGridRows);
        QCOMPARE(table->childCount(), kGridColumns * kGridRows);
        // Every row inside the grid, the sixth too, and 30 Shevat at its right (Sunday).
        const QRect last = grid->CellRect(6, 6);
        QVERIFY(grid->rect().contains(last));
        QVERIFY2(last.height() >= kCellHeight - 1,  // the layout makes room for the sixth
                 qPrintable(QStringLiteral("%1 in a grid of %2 x %3, window %4")
                                .arg(last.height())
                                .arg(grid->width())
                                .arg(grid->height())
                                .arg(window->height())));
        QVERIFY(grid->CellRect(6, 5).bottom() < last.top());
        QCOMPARE(CellDayNumber(window->ShownMonth, 6, 6), thirtieth);
        int column = -1;
        int row = -1;
        QVERIFY(grid->CellAt(last.center(), column, row));
        QCOMPARE(column, 6);
        QCOMPARE(row, 6);
        // Its kept day onah is painted there.
        const QImage image = grid->grab().toImage();
        QVERIFY(PixelsNear(image, QRect(last.left() + 2, last.top() + 30, 15, 15),
                           QColor(150, 150, 150)) > 40);
        // A click selects it and shows its details; a screen reader reads it.
        QTest::mouseClick(grid, Qt::LeftButton, {}, last.center());
        QCOMPARE(grid->Selection().Row, 6);
        QCOMPARE(details->rowCount(), 2);
        QAccessibleInterface* cell = table->child(AccessibleIndexOfCell(6, 6));
        QVERIFY(cell != nullptr && cell->isValid());
        QVERIFY(cell->state().selected);
        QCOMPARE(cell->text(QAccessible::Name), window->DrawGrid1CellName(6, 6));
        QCOMPARE(table->childAt(grid->mapToGlobal(last.center()).x(),
                                grid->mapToGlobal(last.center()).y()),
                 cell);
        // GoToDay of the 30th stays in Shevat, in the sixth week.
        window->GoToDay(DayNumberOf(5787, 5, 1));
        window->GoToDay(thirtieth);
        QCOMPARE(window->ShownMonth.Month, 5);
        QCOMPARE(grid->Selection().Row, 6);

        // Both ways out of it, the neighbours have five weeks again, and the cells of the sixth
        // are no longer the screen reader's.
        window->NextClick();
        QCOMPARE(window->ShownMonth.Month, 6);
        QCOMPARE(grid->RowCount(), kFiveWeekRows);
        QCOMPARE(table->childCount(), kGridColumns * kFiveWeekRows);
        QVERIFY(!cell->isValid());
        QCOMPARE(grid->CellRect(0, 5), fiveWeeks);
        window->BefClick();
        QCOMPARE(grid->RowCount(), kGridRows);
        window->BefClick();
        QCOMPARE(window->ShownMonth.Month, 4);
        QCOMPARE(grid->RowCount(), kFiveWeekRows);
    }

    void aCellIsPaintedWithItsSeeingAndKeepingMarks() {
        ProgramFolderForTest folder;
        std::unique_ptr<TForm1> window = StartSignedIn();
        const int64_t day = DayNumberOf(5785, 3, 10);
        auto* seeing = new NetuniDay;
        MakeSeeing(*seeing, static_cast<int32_t>(day), 0, 5);  // a night seeing
        AddSorted(window->Reckoning.SeeingList, seeing);
        KeepOnah(window->Reckoning.KeepingDaysList, day, 1,
                 1);  // the day onah kept: its night before is Or Zarua
        window->GoToDay(day);
        auto* grid = Child<TDrawGrid>(window.get(), "DrawGrid1");
        const QImage image = grid->grab().toImage();
        const QRect cell = grid->CellRect(grid->Selection().Column, grid->Selection().Row);
        const int L = cell.left(), T = cell.top(), R = cell.left() + cell.width();
        const int B = cell.top() + cell.height();
        const QColor grey(150, 150, 150), red(200, 30, 30);
        // Left half, day: the keep image (grey disc); right half, night: the Or Zarua (red disc).
        QVERIFY(PixelsNear(image, QRect(L + 2, T + 30, 15, 15), grey) > 40);
        QVERIFY(PixelsNear(image, QRect(R - 18, T + 30, 15, 15), red) > 40);
        QCOMPARE(PixelsNear(image, QRect(R - 13, T + 35, 5, 5), grey), 0);  // no keep disc there
        // The night seeing's red letters stand in the right half, none in the left.
        const int y = (T + B) / 2 - 10;
        QVERIFY(PixelsNear(image, QRect((L + R) / 2 + (R - L) / 16, y, 25, 20), red) > 5);
        QCOMPARE(PixelsNear(image, QRect(L + (R - L) / 16, y, 25, 20), red), 0);
    }

    // ---- The list views ----

    void viewsCarryTheirTitlesAndOneRowPerDate_data() {
        QTest::addColumn<QString>("action");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("rows");
        QTest::newRow("seeings") << "OptionReplaceMain"
                                 << "ימי ראיה" << 0;
        QTest::newRow("fixed vestot") << "OptionActionShowfixed"
                                      << "תאריך שמירה ווסת קבוע" << 2;
        QTest::newRow("non-fixed vestot") << "OptionShowNotFixed"
                                          << "תאריך שמירה ווסת לא קבוע" << 0;
        QTest::newRow("days to keep") << "OptionSavDays"
                                      << "ימים צפויים ( ווסת)" << 0;
    }
    void viewsCarryTheirTitlesAndOneRowPerDate() {
        QFETCH(QString, action);
        QFETCH(QString, title);
        QFETCH(int, rows);
        ProgramFolderForTest folder;
        std::unique_ptr<TForm1> window = StartSignedIn();
        const int64_t day = DayNumberOf(5785, 3, 10);
        for (int kind : {2, 1}) {
            auto* entry = new NetuniDay;
            MakeSeeing(*entry, static_cast<int32_t>(day), 0, 5);
            entry->VesetKind = kind;
            AddSorted(window->Reckoning.FixedVestotList, entry);
        }
        auto* later = new NetuniDay;
        MakeSeeing(*later, static_cast<int32_t>(day + 3), 1, 5);
        later->VesetKind = 3;
        AddSorted(window->Reckoning.FixedVestotList, later);
        Child<QAction>(window.get(), action.toLatin1().constData())->trigger();
        QCOMPARE(Child<QLabel>(window.get(), "CotertPenR")->text(), title);
        auto* table = Child<QTableWidget>(window.get(), "ListSee");
        QCOMPARE(table->rowCount(), rows);
        if (rows == 2) {
            QCOMPARE(table->item(0, ColKind)
                         ->text()
                         .startsWith(QString::fromUtf8(KindName(1, NameLanguage::English))),
                     true);
        }
    }

    void aClickInAResultViewMovesTheGridButOnlySelectsInTheSeeingsView() {
        ProgramFolderForTest folder;
        std::unique_ptr<TForm1> window = StartSignedIn();
        auto* table = Child<QTableWidget>(window.get(), "ListSee");
        // Before any view is chosen, the first click on the empty table chooses the seeings.
        QVERIFY(window->ShownList() == nullptr);
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, QPoint(20, 20));
        QVERIFY(window->ShownList() == &window->Reckoning.SeeingList);

        const int64_t thirtieth = DayNumberOf(5785, 1, 30);
        KeepOnah(window->Reckoning.KeepingDaysList, thirtieth, 0, 1);
        window->ShowNeedSaveNest1Click();
        QCOMPARE(table->rowCount(), 1);
        const QPoint first = table->visualRect(table->model()->index(0, 0)).center();
        const int64_t shown = window->ShownMonth.DayNumber;
        QTest::mouseClick(table->viewport(), Qt::RightButton, {}, first);
        QCOMPARE(window->ShownMonth.DayNumber, shown);  // only the left button's click moves
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, first);
        QCOMPARE(window->ShownMonth.Month, 2);  // the 30th shows the next month

        auto* seeing = new NetuniDay;
        MakeSeeing(*seeing, static_cast<int32_t>(DayNumberOf(5785, 8, 5)), 0, 5);
        AddSorted(window->Reckoning.SeeingList, seeing);
        window->ReplaceView();
        QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, first);
        QCOMPARE(window->ShownMonth.Month, 2);  // a single click only selects
        QCOMPARE(table->selectionModel()->selectedRows().size(), 1);
        QTest::mouseDClick(table->viewport(), Qt::LeftButton, {}, first);
        QCOMPARE(window->ShownMonth.Month, 8);
    }

    // ---- Language ----

    void theChosenLanguageTakesEffectAtTheNextStart() {
        ProgramFolderForTest folder;
        {
            std::unique_ptr<TForm1> window = StartSignedIn();
            QString shown;
            WhenModalOpens([&shown](QWidget* box) { shown = AcceptMessageBox(box); });
            Child<QAction>(window.get(), "Hebrew1")->trigger();
            QCOMPARE(shown, Message(11));
            // Nothing changes in the running window.
            QCOMPARE(Child<QAction>(window.get(), "Days_FileNew1")->text(), QStringLiteral("&Add"));
        }
        QCOMPARE(StoredLanguage(), QStringLiteral("HEB"));

        QVERIFY(InstallLanguage(StoredLanguage()));
        std::unique_ptr<TForm1> window = StartSignedIn();
        QVERIFY(window != nullptr);
        QCOMPARE(window->layoutDirection(), Qt::RightToLeft);
        QCOMPARE(Child<QAction>(window.get(), "Days_FileNew1")->text(), QStringLiteral("&הוספה"));
        auto* hebrew = Child<QAction>(window.get(), "Hebrew1");
        auto* english = Child<QAction>(window.get(), "English1");
        QVERIFY(hebrew->isChecked() && !hebrew->isEnabled());
        QVERIFY(!english->isChecked() && english->isEnabled());
        // The same message table in the Hebrew set.
        QCOMPARE(Message(15), QStringLiteral("-1"));
        QCOMPARE(Message(5), QStringLiteral("ימי ראיה"));

        WhenModalOpens([](QWidget* box) { AcceptMessageBox(box); });
        english->trigger();
        QCOMPARE(StoredLanguage(), QStringLiteral("ENG"));
        QVERIFY(!InstallLanguage(StoredLanguage()));
    }

    // The message table holds the texts of the language set in force, and no control of the
    // window, shown or hidden, carries it for a screen reader to read out.
    void theMessageTableComesFromTheLanguageSetAndNoControlCarriesIt() {
        ProgramFolderForTest folder;
        QVERIFY(InstallLanguage(QString::fromLatin1(kHebrewValue)));
        const std::vector<std::string>& builtIn = BuiltInMessages();
        const QString seeingDays = QStringLiteral("Seeing days");
        const QString chooseARow = QStringLiteral("Choose a row of the list on the right");
        std::unique_ptr<TForm1> window;
        {
            MessageTranslation translation({{builtIn[5], seeingDays}, {builtIn[8], chooseARow}});
            QCoreApplication::installTranslator(&translation);
            window = StartSignedIn();
        }
        QVERIFY(window != nullptr);
        for (int i = 0; i < static_cast<int>(builtIn.size()); ++i) {
            QCOMPARE(Message(i), i == 5   ? seeingDays
                                 : i == 8 ? chooseARow
                                          : QString::fromStdString(builtIn[i]));
        }
        // The window speaks from the table.
        Child<QAction>(window.get(), "OptionReplaceMain")->trigger();
        QCOMPARE(Child<QLabel>(window.get(), "CotertPenR")->text(), seeingDays);
        QString shown;
        WhenModalOpens([&shown](QWidget* box) { shown = AcceptMessageBox(box); });
        Child<QAction>(window.get(), "day_editDay")->trigger();  // no row selected
        QCOMPARE(shown, chooseARow);

        QVERIFY(window->findChildren<QComboBox*>().isEmpty());
        QStringList readable;
        CollectAccessibleTexts(QAccessible::queryAccessibleInterface(window.get()), readable);
        QVERIFY(readable.contains(seeingDays));  // the view's title is read out
        for (int i = 0; i < static_cast<int>(builtIn.size()); ++i) {
            if (i != 5) {
                QVERIFY2(!readable.contains(Message(i)), qPrintable(Message(i)));
            }
        }
    }
};

QTEST_MAIN(MainWindowTest)
#include "tst_main_window.moc"
