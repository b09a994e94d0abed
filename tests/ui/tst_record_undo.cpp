// Undo and redo of every command that changes her seeings (add, edit, delete, import), through
// the window: the Edit menu names the command, and after each undo and redo the data file holds
// exactly the bytes it held before or after the command.
#include <QComboBox>
#include <QDateEdit>
#include <QMenu>
#include <QMenuBar>
#include <QTableWidget>
#include <QTest>
#include <QUndoStack>
#include <functional>
#include <memory>

#include "engine/netuni_day.h"
#include "window_fixture.h"

using namespace zirvan;
using namespace zirvan::test;

namespace {

constexpr int64_t kHeshvan1 = 45597;  // 1 November 2024

QDate CivilDate(int64_t dayNumber) {
    return QDate(1899, 12, 30).addDays(dayNumber);
}

// Answers the entry dialog with the date and onah.
void AnswerEntry(int64_t dayNumber, int onah) {
    WhenModalOpens([dayNumber, onah](QWidget* dialog) {
        Child<QDateEdit>(dialog, "DateTimePicker1")->setDate(CivilDate(dayNumber));
        Child<QComboBox>(dialog, "NightDay")->setCurrentIndex(onah);
        if (onah == 0) {
            // Before dawn: the night that belongs to the Hebrew day of that civil date.
            Child<QComboBox>(dialog, "NightOf")->setCurrentIndex(1);
        }
        Child<QPushButton>(dialog, "OKBtn")->click();
    });
}

}  // namespace

class RecordUndoTest : public QObject, public SignedInWindowTest {
    Q_OBJECT

    QAction* Undo() { return Child<QAction>(window_.get(), "Edit_undo"); }
    QAction* Redo() { return Child<QAction>(window_.get(), "Edit_redo"); }
    void SelectSeeing(int row) {
        window_->ReplaceView();
        auto* list = Child<QTableWidget>(window_.get(), "ListSee");
        list->setCurrentCell(row, 0);
        list->selectRow(row);
    }

  private slots:
    void initTestCase() { KeepUserSettingsAside(); }
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    // Each command, then undo, redo and undo again: the file's bytes go back and forth, the
    // seeings with them, and the menu names the command.
    void everyChangeUndoesAndRedoesTheDataFile_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("seeingsBefore");
        QTest::addColumn<int>("seeingsAfter");
        QTest::newRow("add") << "add"
                             << "Add seeing" << 1 << 2;
        QTest::newRow("edit") << "edit"
                              << "Edit seeing" << 1 << 1;
        QTest::newRow("delete") << "delete"
                                << "Delete seeing" << 1 << 0;
        QTest::newRow("import") << "import"
                                << "Import seeings" << 1 << 3;
        QTest::newRow("a double click on a day") << "grid"
                                                 << "Add seeing" << 1 << 2;
    }
    void everyChangeUndoesAndRedoesTheDataFile() {
        QFETCH(QString, command);
        QFETCH(QString, name);
        QFETCH(int, seeingsBefore);
        QFETCH(int, seeingsAfter);
        AnswerEntry(kHeshvan1, 0);
        window_->BitBtn1Click();
        window_->UndoStack()->clear();  // the command under test is the first to undo
        QCOMPARE(Seeings().Count(), 1);
        QVERIFY(!Undo()->isEnabled());
        const QByteArray before = Bytes(DataFile());

        if (command == QLatin1String("add")) {
            AnswerEntry(kHeshvan1 + 30, 1);
            window_->BitBtn1Click();
        } else if (command == QLatin1String("edit")) {
            SelectSeeing(0);
            AnswerEntry(kHeshvan1 + 2, 1);
            window_->EditNetClick();
        } else if (command == QLatin1String("delete")) {
            SelectSeeing(0);
            WhenModalOpens([](QWidget* box) {
                qobject_cast<QMessageBox*>(box)->button(QMessageBox::Ok)->click();
            });
            window_->DelCurent();
        } else if (command == QLatin1String("import")) {
            const QString table = QString::fromStdString(folder_->File("in.csv"));
            QFile file(table);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(
                "civil date,Hebrew date,day number,onah,length,kind\r\n"
                "2024-12-01,x,45627,day,6,regular\r\n"
                "2024-12-30,x,45656,night,5,regular\r\n");
            file.close();
            AnswerFileDialog(
                table, [](QWidget* preview) { Child<QPushButton>(preview, "OkButton")->click(); });
            Trigger("ImportSeeings1");
        } else {
            window_->GoToDay(kHeshvan1 + 30);
            AnswerEntry(kHeshvan1 + 30, 1);
            window_->DrawGrid1DblClick();
        }
        const QByteArray after = Bytes(DataFile());
        QCOMPARE(Seeings().Count(), seeingsAfter);
        QVERIFY(after != before);
        QCOMPARE(Undo()->text(), QStringLiteral("&Undo ") + name);
        QVERIFY(!Redo()->isEnabled());

        Undo()->trigger();
        QCOMPARE(Seeings().Count(), seeingsBefore);
        QCOMPARE(Bytes(DataFile()), before);
        QCOMPARE(Redo()->text(), QStringLiteral("&Redo ") + name);
        QVERIFY(!Undo()->isEnabled());
        // The lists shown are those of the seeings put back.
        QCOMPARE(Child<QTableWidget>(window_.get(), "ListSee")->rowCount(), seeingsBefore);

        Redo()->trigger();
        QCOMPARE(Seeings().Count(), seeingsAfter);
        QCOMPARE(Bytes(DataFile()), after);

        Undo()->trigger();
        QCOMPARE(Bytes(DataFile()), before);
    }

    // A command that changed nothing (a cancelled dialog) is not kept; the keys are those of
    // the Edit menu.
    void aCancelledCommandIsNotKeptAndTheKeysAreTheMenus() {
        WhenModalOpens([](QWidget* dialog) { static_cast<QDialog*>(dialog)->reject(); });
        window_->BitBtn1Click();
        QCOMPARE(window_->UndoStack()->count(), 0);
        QCOMPARE(Undo()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
        QCOMPARE(Redo()->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
        QCOMPARE(Undo()->text(), QStringLiteral("&Undo"));
        QStringList edit;
        for (QAction* action : Child<QMenu>(window_.get(), "Edit1")->actions()) {
            edit << action->objectName();
        }
        QCOMPARE(edit, (QStringList{"Edit_undo", "Edit_redo"}));
    }

    // Two changes undone in turn, newest first, then both redone.
    void changesUndoNewestFirst() {
        const QByteArray empty = Bytes(DataFile());
        AnswerEntry(kHeshvan1, 0);
        window_->BitBtn1Click();
        const QByteArray one = Bytes(DataFile());
        AnswerEntry(kHeshvan1 + 29, 1);
        window_->BitBtn1Click();
        const QByteArray two = Bytes(DataFile());
        Undo()->trigger();
        QCOMPARE(Bytes(DataFile()), one);
        Undo()->trigger();
        QCOMPARE(Seeings().Count(), 0);
        QCOMPARE(Bytes(DataFile()).size(), empty.isEmpty() ? one.size() - 28 : empty.size());
        Redo()->trigger();
        Redo()->trigger();
        QCOMPARE(Bytes(DataFile()), two);
    }
};

QTEST_MAIN(RecordUndoTest)
#include "tst_record_undo.moc"
