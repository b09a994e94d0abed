// The window's layout on a screen of 1280 x 1024 pixels, at the scale factor the run is given
// (QT_SCALE_FACTOR: the test runs at 1, 1.5 and 2), in both sets and at three sizes (as it first
// opens, the whole screen, the least it allows): every part within the window and the window
// within the screen, the grid's cells never below 80 x 70 pixels of the screen, the columns of
// the lists within their tables (every title and Hebrew date whole as it first opens at scale
// 1), the day details six rows high at least. Then the size, place, splitters and view kept
// from one start to the next, and a stored size too big for the screen brought within it.
#include <QHeaderView>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <memory>

#include "calendar/hdate.h"
#include "engine/netuni_day.h"
#include "engine/recompute.h"
#include "paint/language.h"
#include "ui/commands/remembered_folders.h"
#include "ui/window/day_details.h"
#include "ui/window/draw_grid.h"
#include "ui/window/list_view.h"
#include "ui/window/report_table.h"
#include "ui/window/window_layout.h"
#include "views/month_grid.h"
#include "window_fixture.h"

using namespace zirvan;
using namespace zirvan::test;
using namespace zirvan::ui;

namespace {

void AddSeeing(ListDays& seeings, int64_t day, int32_t onah, int32_t kind) {
    auto* seeing = new NetuniDay;
    MakeSeeing(*seeing, static_cast<int32_t>(day), onah, 5);
    seeing->SeeingKind = kind;
    AddSorted(seeings, seeing);
}

// A part's rectangle in the window's coordinates.
QRect InWindow(const QWidget* part) {
    return QRect(part->mapTo(part->window(), QPoint(0, 0)), part->size());
}

int ColumnsWidth(const QTableWidget* table) {
    int width = 0;
    for (int column = 0; column < table->columnCount(); ++column) {
        if (!table->isColumnHidden(column)) {
            width += table->columnWidth(column);
        }
    }
    return width;
}

}  // namespace

class WindowLayoutTest : public QObject {
    Q_OBJECT

    QTemporaryDir settings_;

    static void ClearStoredWindow() {
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ZirvanDate"),
                  QStringLiteral("Window"))
            .clear();
    }

  private slots:
    void initTestCase() {
        IsolateUserSettings(settings_);
        QVERIFY(QGuiApplication::primaryScreen() != nullptr);
        qInfo("screen %dx%d at a scale of %.2f",
              QGuiApplication::primaryScreen()->geometry().width(),
              QGuiApplication::primaryScreen()->geometry().height(),
              QGuiApplication::primaryScreen()->devicePixelRatio());
    }
    void init() { ClearStoredWindow(); }
    void cleanup() { RemoveLanguage(); }

    void nothingIsCutAndNothingLiesOutsideTheScreen_data() {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("size");
        for (const char* language : {kEnglishValue, kHebrewValue}) {
            for (const char* size : {"first", "screen", "least"}) {
                QTest::addRow("%s, %s", language, size)
                    << QString::fromLatin1(language) << QString::fromLatin1(size);
            }
        }
    }
    void nothingIsCutAndNothingLiesOutsideTheScreen() {
        QFETCH(QString, language);
        QFETCH(QString, size);
        ProgramFolderForTest folder;
        InstallLanguage(language);
        std::unique_ptr<TForm1> window = StartSignedIn();
        QVERIFY(window != nullptr);
        // Four seeings 28 days apart fix a veset; a birth and a seeing not for the reckoning.
        HDate heshvan(5786, 8, 1);
        const auto first = static_cast<int32_t>(heshvan.DayNumber);
        ListDays& seeings = window->Reckoning.SeeingList;
        for (int k = 0; k < 4; ++k) {
            AddSeeing(seeings, first + 28 * k, 0, KindRegular);
        }
        AddSeeing(seeings, first + 94, 1, KindNotForCalculation);
        AddSeeing(seeings, first - 120, 0, KindBirth);
        AddSeeing(seeings, first - 61, 1, KindRegular);
        Recompute(window->Reckoning);
        window->ReplaceView();
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        const QRect screen = window->screen()->availableGeometry();
        if (size == QLatin1String("screen")) {
            window->resize(screen.size() - (window->frameGeometry().size() - window->size()));
            window->move(screen.topLeft());
        } else if (size == QLatin1String("least")) {
            window->resize(1, 1);
        }
        QTest::qWait(20);
        window->GoToDay(first + 28 * 4);
        const qreal ratio = window->devicePixelRatioF();

        // The window, and its least size, within the screen.
        QVERIFY2(screen.contains(window->frameGeometry()),
                 qPrintable(QStringLiteral("%1,%2 %3x%4")
                                .arg(window->frameGeometry().x())
                                .arg(window->frameGeometry().y())
                                .arg(window->frameGeometry().width())
                                .arg(window->frameGeometry().height())));
        QVERIFY(window->minimumSizeHint().width() <= screen.width());
        QVERIFY(window->minimumSizeHint().height() <= screen.height());

        // Every part within the window.
        const QRect inside = window->rect();
        for (const char* name : {"DrawGrid1", "Panel1", "ListSee", "ListNetuniDay", "StatusBar1",
                                 "ToolBar1", "CotertPenR", "NextSunset"}) {
            auto* part = Child<QWidget>(window.get(), name);
            QVERIFY2(part->isVisible() && inside.contains(InWindow(part)),
                     qPrintable(QStringLiteral("%1 at %2,%3 %4x%5 in %6x%7")
                                    .arg(QLatin1String(name))
                                    .arg(InWindow(part).x())
                                    .arg(InWindow(part).y())
                                    .arg(part->width())
                                    .arg(part->height())
                                    .arg(inside.width())
                                    .arg(inside.height())));
        }
        // The tool bar's buttons all shown, none folded into its extension.
        auto* toolbar = Child<QToolBar>(window.get(), "ToolBar1");
        for (QAction* action : toolbar->actions()) {
            if (QWidget* button = toolbar->widgetForAction(action);
                button && !action->isSeparator()) {
                QVERIFY2(button->isVisible() && toolbar->rect().contains(button->geometry()),
                         qPrintable(action->objectName()));
            }
        }
        auto* sunset = Child<QLabel>(window.get(), "NextSunset");
        QVERIFY(sunset->width() >= sunset->sizeHint().width());

        // The grid: cells of 80 x 70 pixels of the screen at least, all of them inside it.
        auto* grid = Child<TDrawGrid>(window.get(), "DrawGrid1");
        QVERIFY2(grid->Scale() * ratio >= 0.999, qPrintable(QString::number(grid->Scale())));
        for (int row = 0; row < grid->RowCount(); ++row) {
            for (int column = 0; column < kGridColumns; ++column) {
                QVERIFY(grid->rect().contains(grid->CellRect(column, row)));
                QVERIFY(grid->CellRect(column, row).width() * ratio >= kCellWidth - 1);
                QVERIFY(grid->CellRect(column, row).height() * ratio >= kCellHeight - 1);
            }
        }
        // Clicked where it is painted, a cell is the one selected.
        QTest::mouseClick(grid, Qt::LeftButton, {}, grid->CellRect(2, 3).center());
        QCOMPARE(grid->Selection().Column, 2);
        QCOMPARE(grid->Selection().Row, 3);
        window->GoToDay(first + 28 * 4);

        // The day details: six rows at least, and their columns within the table.
        auto* details = Child<QTableWidget>(window.get(), "ListNetuniDay");
        QVERIFY(details->viewport()->height() >=
                6 * details->verticalHeader()->defaultSectionSize());
        QVERIFY(details->rowCount() >= 2);
        QVERIFY(ColumnsWidth(details) <= details->viewport()->width());
        if (size == QLatin1String("first") && ratio < 1.01) {
            for (int column = 0; column < DetailsColumnCount; ++column) {
                if (!details->isColumnHidden(column)) {
                    QVERIFY2(details->horizontalHeader()->sectionSizeHint(column) <=
                                 details->columnWidth(column),
                             qPrintable(details->horizontalHeaderItem(column)->text()));
                }
            }
        }

        // The lists: their columns within the table; as the window first opens at scale 1,
        // every title and every Hebrew date whole, in both views.
        auto* list = Child<QTableWidget>(window.get(), "ListSee");
        for (const bool daysToKeep : {false, true}) {
            if (daysToKeep) {
                window->ShowNeedSaveNest1Click();
            }
            QVERIFY(list->rowCount() > 0);
            QVERIFY(ColumnsWidth(list) <= list->viewport()->width());
            qInfo("%s: list %d wide, columns %d, grid %.2f, details %d high", qPrintable(size),
                  list->width(), ColumnsWidth(list), grid->Scale(), details->height());
            if (size == QLatin1String("first") && ratio < 1.01) {
                for (int column = 0; column < ColCount; ++column) {
                    QVERIFY2(list->horizontalHeader()->sectionSizeHint(column) <=
                                 list->columnWidth(column),
                             qPrintable(list->horizontalHeaderItem(column)->text()));
                }
                QVERIFY(NaturalColumnWidth(list, ColHebrewDate) <=
                        list->columnWidth(ColHebrewDate));
                QVERIFY(NaturalColumnWidth(list, ColDate) <= list->columnWidth(ColDate));
            }
        }
        if (qEnvironmentVariableIsSet("ZIRVAN_SCREENSHOTS")) {
            window->grab().save(
                qEnvironmentVariable("ZIRVAN_SCREENSHOTS") +
                QStringLiteral("/layout-%1-%2-%3.png").arg(language, size, QString::number(ratio)));
        }
    }

    // A notice of two vestot in the status bar wraps rather than being cut, and the history of
    // the notices wraps its entries within the screen.
    void theNoticesWrapWithinTheWindowAndTheScreen() {
        ProgramFolderForTest folder;
        std::unique_ptr<TForm1> window = StartSignedIn();
        QVERIFY(window != nullptr);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        auto* line = Child<QLabel>(window.get(), "VesetNotice");
        const QString sentence = QStringLiteral(
            "A veset became fixed: veset hachodesh on the 10th of the month, fixed by the "
            "seeings of 10 Tamuz 5786, 10 Av 5786 and 10 Elul 5786; its next day is 10 Tishrei "
            "5787, day.");
        line->setText(sentence + QLatin1Char(' ') + sentence);
        line->show();
        QTest::qWait(50);
        QVERIFY(line->wordWrap());
        QVERIFY2(line->height() >= line->heightForWidth(line->width()),
                 qPrintable(QStringLiteral("%1 high, %2 needed at %3")
                                .arg(line->height())
                                .arg(line->heightForWidth(line->width()))
                                .arg(line->width())));
        QVERIFY(window->rect().contains(InWindow(line)));

        auto* history = Child<QToolButton>(window.get(), "NoticeHistory");
        QAction* entry = AddWrappedEntry(history->menu(), sentence + QLatin1Char(' ') + sentence);
        bool triggered = false;
        connect(entry, &QAction::triggered, this, [&triggered] { triggered = true; });
        history->menu()->popup(window->geometry().center());
        QTest::qWait(50);
        const QRect screen = window->screen()->availableGeometry();
        QVERIFY(screen.contains(history->menu()->frameGeometry()));
        auto* label = history->menu()->findChild<QLabel*>(QStringLiteral("NoticeEntry"));
        QVERIFY(label != nullptr && label->wordWrap());
        QTest::mouseClick(label, Qt::LeftButton);
        QVERIFY(triggered);
    }

    // A file dialog opens in the folder last chosen in it, one folder for each kind of file.
    void theFileDialogsKeepTheirFolders() {
        QTemporaryDir first;
        QTemporaryDir second;
        const QString chosen = first.filePath(QStringLiteral("copy.ndd"));
        {
            QFileDialog dialog;
            dialog.setOption(QFileDialog::DontUseNativeDialog, true);
            dialog.setAcceptMode(QFileDialog::AcceptSave);
            dialog.setDirectory(second.path());
            AnswerFileDialog(chosen);
            QCOMPARE(ExecInRememberedFolder(dialog, "Record"), int(QDialog::Accepted));
        }
        QString opensIn;
        QString otherOpensIn;
        for (const char* kind : {"Record", "Tables"}) {
            QFileDialog dialog;
            dialog.setOption(QFileDialog::DontUseNativeDialog, true);
            dialog.setDirectory(second.path());
            QString& in = QByteArray(kind) == "Record" ? opensIn : otherOpensIn;
            WhenModalOpens([&in](QWidget* modal) {
                in = qobject_cast<QFileDialog*>(modal)->directory().absolutePath();
                static_cast<QDialog*>(modal)->reject();
            });
            ExecInRememberedFolder(dialog, kind);
        }
        QCOMPARE(opensIn, QDir(first.path()).absolutePath());
        QCOMPARE(otherOpensIn, QDir(second.path()).absolutePath());
    }

    // Closed, the window keeps its size, place, splitters and view for the next start.
    void theSizePlaceSplittersAndViewAreKept() {
        ProgramFolderForTest folder;
        QSize size;
        QPoint place;
        QList<int> middle;
        QList<int> split;
        {
            std::unique_ptr<TForm1> window = StartSignedIn();
            QVERIFY(window != nullptr);
            window->show();
            QVERIFY(QTest::qWaitForWindowExposed(window.get()));
            const QRect screen = window->screen()->availableGeometry();
            window->setGeometry(screen.left() + 30, screen.top() + 20, screen.width() - 60,
                                screen.height() - 40);
            QTest::qWait(20);
            auto* splitter = Child<QSplitter>(window.get(), "MiddleSplitter");
            const QList<int> sizes = splitter->sizes();
            splitter->setSizes({sizes[0] + 40, sizes[1] - 40});
            window->ShowNeedSaveNest1Click();
            QTest::qWait(20);
            size = window->size();
            place = window->pos();
            middle = splitter->sizes();
            split = Child<QSplitter>(window.get(), "ClientArea")->sizes();
            window->close();
        }
        std::unique_ptr<TForm1> window = StartSignedIn();
        QVERIFY(window != nullptr);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QTest::qWait(20);
        QCOMPARE(window->size(), size);
        QCOMPARE(window->pos(), place);
        QCOMPARE(Child<QSplitter>(window.get(), "MiddleSplitter")->sizes(), middle);
        QCOMPARE(Child<QSplitter>(window.get(), "ClientArea")->sizes(), split);
        QVERIFY(window->ShownList() == &window->Reckoning.KeepingDaysList);
    }

    // A stored size and place that no longer fit the screen (another screen, another scale) are
    // brought within it.
    void aStoredPlaceOffTheScreenIsBroughtBack() {
        ProgramFolderForTest folder;
        {
            std::unique_ptr<TForm1> window = StartSignedIn();
            QVERIFY(window != nullptr);
            window->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
            window->setGeometry(3000, 2500, 4000, 3000);
            ui::WindowState state = StoredWindowState();
            state.Geometry = window->saveGeometry();
            QVERIFY(StoreWindowState(state));
        }
        std::unique_ptr<TForm1> window = StartSignedIn();
        QVERIFY(window != nullptr);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        QVERIFY(window->screen()->availableGeometry().contains(window->frameGeometry()));
    }
};

QTEST_MAIN(WindowLayoutTest)
#include "tst_window_layout.moc"
