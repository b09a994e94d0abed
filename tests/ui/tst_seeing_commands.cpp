// The window's commands end to end, through the window and its dialogs, in a temporary program
// folder: add, edit, delete and the double click on the grid; open, save and print.
#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QPrinter>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>

#include "calendar/date_text.h"
#include "calendar/message_table.h"
#include "engine/netuni_day.h"
#include "engine/recompute.h"
#include "her_record.h"
#include "paint/language.h"
#include "storage/export.h"
#include "storage/record/record.h"
#include "ui/window/draw_grid.h"
#include "ui/window/list_view.h"
#include "views/month_grid.h"
#include "window_fixture.h"

using namespace zirvan;
using namespace zirvan::test;
using namespace zirvan::ui;

namespace {

QString Message(int index) {
    return QString::fromStdString(MessageText(index));
}

bool Exists(const std::string& path) {
    return QFileInfo::exists(QString::fromStdString(path));
}

QDate CivilDate(int64_t dayNumber) {
    return QDate(1899, 12, 30).addDays(dayNumber);
}

// Sets the entry dialog's date through its civil date picker, chooses the onah (a night as the
// one before dawn on that date, the night of its Hebrew day) and presses OK.
void EnterSeeing(QWidget* dialog, int64_t dayNumber, int onah) {
    Child<QDateEdit>(dialog, "DateTimePicker1")->setDate(CivilDate(dayNumber));
    Child<QComboBox>(dialog, "NightDay")->setCurrentIndex(onah);
    if (onah == 0) {
        Child<QComboBox>(dialog, "NightOf")->setCurrentIndex(1);
    }
    Child<QPushButton>(dialog, "OKBtn")->click();
}

void Press(QWidget* dialog, const char* button) {
    Child<QPushButton>(dialog, button)->click();
}

// The OK button of a question box.
void PressOk(QWidget* modal) {
    auto* box = qobject_cast<QMessageBox*>(modal);
    QTEST_ASSERT(box != nullptr && box->button(QMessageBox::Ok) != nullptr);
    box->button(QMessageBox::Ok)->click();
}

void AddSeeing(ListDays& seeings, int64_t dayNumber, int32_t onah) {
    auto* seeing = new NetuniDay;
    MakeSeeing(*seeing, static_cast<int32_t>(dayNumber), onah, 5);
    AddSorted(seeings, seeing);
}

// A stray result entry: gone after any recomputation.
void MarkResultLists(ListDays& kept) {
    auto* stray = new NetuniDay;
    MakeSeeing(*stray, 10, 0, 5);
    stray->VesetKind = 1;
    kept.Append(stray);
}

bool Recomputed(const ListDays& kept) {
    for (int i = 0; i < kept.Count(); ++i) {
        if (kept[i].DayNumber == 10) {
            return false;
        }
    }
    return true;
}

void SelectRow(QTableWidget* table, int row) {
    table->clearSelection();
    if (row >= 0) {
        table->selectRow(row);
    }
}

// Writes a file of the given kind holding one seeing on day, and returns its path.
enum class SeeingsFile { DataFile, Export, DataFileWithoutSeeings };
QString WriteSeeingsFile(const ProgramFolderForTest& folder, SeeingsFile kind, int64_t day) {
    ListDays seeings(1);
    if (kind != SeeingsFile::DataFileWithoutSeeings) {
        AddSeeing(seeings, day, 0);
    }
    if (kind == SeeingsFile::Export) {
        const std::string path = folder.File("seeings.csv");
        QFile file(QString::fromStdString(path));
        QTEST_ASSERT(file.open(QIODevice::WriteOnly));
        file.write(QByteArray::fromStdString(ExportText(seeings)));
        return QString::fromStdString(path);
    }
    const std::string path = folder.File("other.ndd");
    QTEST_ASSERT(test::SaveSeeings(seeings, path));
    return QString::fromStdString(path);
}

const int64_t kTishri1 = DayNumberOf(5785, 1, 1);
const int64_t kTishri10 = DayNumberOf(5785, 1, 10);
const int64_t kTishri20 = DayNumberOf(5785, 1, 20);

}  // namespace

class SeeingCommandsTest : public QObject, public SignedInWindowTest {
    Q_OBJECT

    QTableWidget* ListSee() const { return Child<QTableWidget>(window_.get(), "ListSee"); }
    // The days to keep of the window's reckoning.
    ListDays& KeptDays() const { return window_->Reckoning.KeepingDaysList; }

  private slots:
    void initTestCase() { KeepUserSettingsAside(); }
    void init() { OpenWindow(); }
    void cleanup() { CloseWindow(); }

    void addSavesAtOnceWithABackupAndShowsTheSeeing() {
        const QByteArray before = Bytes(DataFile());
        QCOMPARE(before.size(), 144);
        WhenModalOpens([](QWidget* dialog) { EnterSeeing(dialog, kTishri1, 1); });
        Trigger("Days_FileNew1");
        QCOMPARE(Seeings().Count(), 1);
        QCOMPARE(Bytes(DataFile()).size(), 144 + 28);
        QCOMPARE(Bytes(DataFile() + ".BAK"), before);
        QCOMPARE(ListSee()->rowCount(), 1);
        QCOMPARE(ListSee()->item(0, ColHebrewDate)->text(), QStringLiteral("1 Tishrei 5785"));
        QCOMPARE(ListSee()->item(0, ColOna)->text(), QStringLiteral("day"));
        // The grid marks the seeing and the onot the recomputation found to keep.
        QCOMPARE(FirstSeeingOf(Seeings(), kTishri1), 0);
        QVERIFY(KeptDays().Count() > 0);
        const CellMarks marks =
            GatherCellMarks(KeptDays(), window_->Reckoning.Definitions, KeptDays()[0].DayNumber);
        QVERIFY(marks.NightKept || marks.DayKept);
    }

    // Four seeings on the 1st of four months, then a fifth through the dialog: the reckoning
    // of the change made for the notices is the one the window shows, not reckoned again, and
    // it is what a recomputation of the seeings gives.
    void addShowsTheReckoningOfTheChangeWithoutReckoningAgain() {
        for (int k = 0; k < 4; ++k) {
            AddSeeing(Seeings(), DayNumberOf(5785, 1 + k, 1), 1);
        }
        Recompute(window_->Reckoning);
        window_->ReplaceView();
        int recomputed = 0;
        const std::function<void()> begins = window_->Reckoning.Notices.RecomputeBegins;
        window_->Reckoning.Notices.RecomputeBegins = [&recomputed, begins] {
            ++recomputed;
            begins();
        };
        const int64_t fifth = DayNumberOf(5785, 5, 1);
        WhenModalOpens([fifth](QWidget* dialog) { EnterSeeing(dialog, fifth, 1); });
        window_->BitBtn1Click();
        QCOMPARE(recomputed, 0);
        // Nor reckoned at OK: the notices read the reckoning the dialog's panel made.
        QCOMPARE(window_->ChangesReckonedAtOk(), 0);
        QCOMPARE(Seeings().Count(), 5);
        QCOMPARE(ListSee()->rowCount(), 5);

        Reckoning fresh;
        fresh.Definitions = window_->Reckoning.Definitions;
        for (int i = 0; i < Seeings().Count(); ++i) {
            AddSeeing(fresh.SeeingList, Seeings()[i].DayNumber, Seeings()[i].Onah);
        }
        Recompute(fresh);
        const auto same = [](const ListDays& a, const ListDays& b) {
            if (a.Count() != b.Count()) {
                return false;
            }
            for (int i = 0; i < a.Count(); ++i) {
                if (a[i].DayNumber != b[i].DayNumber || a[i].Onah != b[i].Onah ||
                    a[i].VesetKind != b[i].VesetKind || a[i].Status != b[i].Status ||
                    a[i].SourceIndex != b[i].SourceIndex) {
                    return false;
                }
            }
            return true;
        };
        QVERIFY(KeptDays().Count() > 0);
        QVERIFY(same(KeptDays(), fresh.KeepingDaysList));
        QVERIFY(same(window_->Reckoning.FixedVestotList, fresh.FixedVestotList));
        QVERIFY(same(window_->Reckoning.UnfixedVestotList, fresh.UnfixedVestotList));
    }

    void addCancelledChangesNothingYetRecomputes() {
        const QByteArray before = Bytes(DataFile());
        MarkResultLists(KeptDays());
        WhenModalOpens([](QWidget* dialog) { Press(dialog, "CancelBtn"); });
        window_->BitBtn1Click();
        QCOMPARE(Seeings().Count(), 0);
        QCOMPARE(Bytes(DataFile()), before);
        QVERIFY(!Exists(DataFile() + ".BAK"));
        QVERIFY(Recomputed(KeptDays()));
    }

    // A seeing dated after today is kept only when she says the date is right: "No" returns to
    // the dialog with her entry as it was, and nothing is saved; "Yes" saves it as OK does.
    void aSeeingAfterTodayIsAskedAboutBeforeItIsSaved() {
        const QByteArray before = Bytes(DataFile());
        const int64_t tomorrow = QDate(1899, 12, 30).daysTo(QDate::currentDate()) + 1;
        for (const auto answer : {QMessageBox::No, QMessageBox::Yes}) {
            QString question;
            bool backInTheDialog = false;
            WhenModalOpens([&, answer](QWidget* dialog) {
                WhenModalOpens(
                    [&, answer, dialog](QWidget* modal) {
                        auto* box = qobject_cast<QMessageBox*>(modal);
                        QTEST_ASSERT(box != nullptr);
                        question = box->objectName();
                        if (answer == QMessageBox::No) {
                            // Back in the dialog, which still holds the date she entered.
                            WhenModalOpens(
                                [&, dialog](QWidget* again) {
                                    backInTheDialog =
                                        again == dialog &&
                                        Child<QDateEdit>(dialog, "DateTimePicker1")->date() ==
                                            QDate(1899, 12, 30).addDays(tomorrow) &&
                                        Child<QComboBox>(dialog, "NightDay")->currentIndex() == 1;
                                    Press(dialog, "CancelBtn");
                                },
                                box);
                        }
                        box->button(answer)->click();
                    },
                    dialog);
                EnterSeeing(dialog, tomorrow, 1);
            });
            Trigger("Days_FileNew1");
            QCOMPARE(question, QStringLiteral("FutureDateQuestion"));
            if (answer == QMessageBox::No) {
                QVERIFY(backInTheDialog);
                QCOMPARE(Seeings().Count(), 0);
                QCOMPARE(Bytes(DataFile()), before);
            } else {
                QCOMPARE(Seeings().Count(), 1);
                QCOMPARE(int64_t{Seeings()[0].DayNumber}, tomorrow);
                QCOMPARE(Bytes(DataFile()).size(), 144 + 28);
            }
        }
    }

    void editMovesASeeingToItsNewPlace() {
        AddSeeing(Seeings(), kTishri1, 0);
        AddSeeing(Seeings(), kTishri10, 1);
        Seeings()[0].SeeingKind = KindBirth;
        window_->ReplaceView();
        SelectRow(ListSee(), 0);
        int shownOnah = -1;
        int shownKind = -1;
        WhenModalOpens([&shownOnah, &shownKind](QWidget* dialog) {
            shownOnah = Child<QComboBox>(dialog, "NightDay")->currentIndex();
            shownKind = Child<QComboBox>(dialog, "KindSee")->currentIndex();
            EnterSeeing(dialog, kTishri20, 0);
        });
        Trigger("day_editDay");
        QCOMPARE(shownOnah, 0);
        QCOMPARE(shownKind, int{KindBirth});
        QCOMPARE(Seeings().Count(), 2);
        QCOMPARE(int64_t{Seeings()[0].DayNumber}, kTishri10);
        QCOMPARE(int64_t{Seeings()[1].DayNumber}, kTishri20);
        QCOMPARE(Seeings()[1].SeeingKind, int32_t{KindBirth});
        QCOMPARE(Bytes(DataFile()).size(), 144 + 2 * 28);
        QCOMPARE(ListSee()->item(1, ColHebrewDate)->text(), QStringLiteral("20 Tishrei 5785"));
    }

    void editAndDeleteAnswerOnlyInTheSeeingsView_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("seeingsView");
        QTest::addColumn<int>("message");
        QTest::newRow("edit before any view is chosen") << "day_editDay" << false << 9;
        QTest::newRow("edit in the days to keep") << "day_editDay" << true << 9;
        QTest::newRow("edit with no row selected") << "day_editDay" << false << 8;
        QTest::newRow("delete in the days to keep") << "days_EditDelete" << true << 9;
    }
    void editAndDeleteAnswerOnlyInTheSeeingsView() {
        QFETCH(QString, command);
        QFETCH(bool, seeingsView);
        QFETCH(int, message);
        const bool noRow = message == 8;
        if (seeingsView) {
            window_->ShowNeedSaveNest1Click();
        } else if (noRow) {
            window_->ReplaceView();
        }
        AddSeeing(Seeings(), kTishri1, 0);
        const QByteArray before = Bytes(DataFile());
        QString shown;
        WhenModalOpens([&shown](QWidget* box) { shown = AcceptMessageBox(box); });
        Trigger(command.toLatin1().constData());
        QCOMPARE(shown, Message(message));
        QCOMPARE(Seeings().Count(), 1);
        QCOMPARE(Bytes(DataFile()), before);
    }

    void deleteAsksAndRemovesTheSelectedSeeing() {
        AddSeeing(Seeings(), kTishri1, 0);
        AddSeeing(Seeings(), kTishri10, 1);
        window_->ReplaceView();
        SelectRow(ListSee(), 0);
        QString question;
        WhenModalOpens([&question](QWidget* box) {
            question = qobject_cast<QMessageBox*>(box)->text();
            qobject_cast<QMessageBox*>(box)->button(QMessageBox::Cancel)->click();
        });
        Trigger("days_EditDelete");
        QCOMPARE(question, QStringLiteral("You are Sure"));
        QCOMPARE(Seeings().Count(), 2);
        QVERIFY(!Exists(DataFile() + ".BAK"));

        SelectRow(ListSee(), 0);
        WhenModalOpens([](QWidget* box) { PressOk(box); });
        Trigger("days_EditDelete");
        QCOMPARE(Seeings().Count(), 1);
        QCOMPARE(int64_t{Seeings()[0].DayNumber}, kTishri10);
        QCOMPARE(ListSee()->rowCount(), 1);
        QCOMPARE(Bytes(DataFile()).size(), 144 + 28);
    }

    void deleteWithNoRowSelectedStillSavesAndRecomputes() {
        AddSeeing(Seeings(), kTishri1, 0);
        window_->ReplaceView();
        SelectRow(ListSee(), -1);
        MarkResultLists(KeptDays());
        WhenModalOpens([](QWidget* box) { PressOk(box); });
        window_->DelCurent();
        QCOMPARE(Seeings().Count(), 1);
        QVERIFY(Exists(DataFile() + ".BAK"));  // saved
        QCOMPARE(Bytes(DataFile()).size(), 144 + 28);
        QVERIFY(Recomputed(KeptDays()));
    }

    void doubleClickOnADayAddsOrEditsItsSeeingAndWritesTheExport() {
        auto* grid = Child<TDrawGrid>(window_.get(), "DrawGrid1");
        window_->GoToDay(kTishri10);
        // No seeing there: the dialog opens on the day; Cancel still recomputes and exports.
        MarkResultLists(KeptDays());
        int64_t opened = 0;
        WhenModalOpens([&opened](QWidget* dialog) {
            opened =
                QDate(1899, 12, 30).daysTo(Child<QDateEdit>(dialog, "DateTimePicker1")->date());
            Press(dialog, "CancelBtn");
        });
        const QPoint cell =
            grid->CellRect(grid->Selection().Column, grid->Selection().Row).center();
        QTest::mouseDClick(grid, Qt::LeftButton, {}, cell);
        QCOMPARE(opened, kTishri10);
        QCOMPARE(Seeings().Count(), 0);
        QVERIFY(Recomputed(KeptDays()));
        QVERIFY(Exists(DataFile() + ".csv"));

        // OK adds the seeing of that day.
        WhenModalOpens([](QWidget* dialog) {
            Child<QComboBox>(dialog, "NightDay")->setCurrentIndex(0);
            Press(dialog, "OKBtn");
        });
        window_->DrawGrid1DblClick();
        QCOMPARE(Seeings().Count(), 1);
        QCOMPARE(int64_t{Seeings()[0].DayNumber}, kTishri10);

        // On a day with a seeing the dialog shows its onah and OK replaces it.
        // A night shows as the evening before the day, in the words she would enter it by.
        int shownOnah = -1;
        QString shownNight;
        QDate shownCivil;
        WhenModalOpens([&](QWidget* dialog) {
            shownOnah = Child<QComboBox>(dialog, "NightDay")->currentIndex();
            shownNight = Child<QComboBox>(dialog, "NightOf")->currentText();
            shownCivil = Child<QDateEdit>(dialog, "DateTimePicker1")->date();
            Child<QComboBox>(dialog, "NightDay")->setCurrentIndex(1);
            Press(dialog, "OKBtn");
        });
        window_->DrawGrid1DblClick();
        QCOMPARE(shownOnah, 0);
        QCOMPARE(shownCivil, QDate(1899, 12, 30).addDays(kTishri10 - 1));
        QVERIFY2(shownNight.startsWith(QStringLiteral("the evening of")), qPrintable(shownNight));
        QCOMPARE(Seeings().Count(), 1);
        QCOMPARE(Seeings()[0].Onah, 1);
        QCOMPARE(Bytes(DataFile()).size(), 144 + 28);
        const QByteArray exported = Bytes(DataFile() + ".csv");
        QCOMPARE(exported, QByteArray::fromStdString(ExportText(Seeings())));
    }

    // Every command that changes the seeings or the definitions recomputes once and refills
    // the list once, in the view it shows: the recomputation's notice is the one refresh, and
    // only a recomputation without seeings (which sends none) leaves the refill to the command.
    // The entry dialog's OK recomputes nothing: the reckoning of the change is shown, with the
    // same one refresh.
    void aChangeRecomputesOnceAndRefillsTheListOnce_data() {
        QTest::addColumn<QString>("command");
        QTest::addColumn<bool>("daysToKeep");
        for (const char* command : {"add", "edit", "delete", "double click on a day", "definitions",
                                    "open", "import", "open a file without seeings"}) {
            QTest::addRow("%s, seeings view", command) << command << false;
        }
        for (const char* command : {"add", "double click on a day", "definitions", "open", "import",
                                    "open a file without seeings"}) {
            QTest::addRow("%s, days to keep", command) << command << true;
        }
    }
    void aChangeRecomputesOnceAndRefillsTheListOnce() {
        QFETCH(QString, command);
        QFETCH(bool, daysToKeep);
        AddSeeing(Seeings(), kTishri1, 0);
        AddSeeing(Seeings(), kTishri10, 1);
        Recompute(window_->Reckoning);
        if (daysToKeep) {
            window_->ShowNeedSaveNest1Click();
        } else {
            window_->ReplaceView();
        }
        QVERIFY(ListSee()->rowCount() > 0);
        window_->GoToDay(kTishri20);  // the cell of the double click
        SelectRow(ListSee(), 0);      // the seeing to edit or delete

        QObject counting;  // the counters are disconnected with it
        int refills = 0;
        connect(ListSee()->model(), &QAbstractItemModel::rowsInserted, &counting,
                [&refills] { ++refills; });
        auto recomputations = std::make_shared<int>(0);
        EngineNotices& notices = window_->Reckoning.Notices;
        notices.RecomputeEnded = [recomputations, ended = notices.RecomputeEnded] {
            ++*recomputations;
            ended();
        };

        if (command == "add" || command == "edit") {
            WhenModalOpens([](QWidget* dialog) { EnterSeeing(dialog, kTishri20, 0); });
            Trigger(command == "add" ? "Days_FileNew1" : "day_editDay");
        } else if (command == "delete") {
            WhenModalOpens([](QWidget* box) { PressOk(box); });
            Trigger("days_EditDelete");
        } else if (command == "double click on a day") {
            auto* grid = Child<TDrawGrid>(window_.get(), "DrawGrid1");
            WhenModalOpens([](QWidget* dialog) { EnterSeeing(dialog, kTishri20, 0); });
            QTest::mouseDClick(
                grid, Qt::LeftButton, {},
                grid->CellRect(grid->Selection().Column, grid->Selection().Row).center());
        } else if (command == "definitions") {
            WhenModalOpens([](QWidget* dialog) { Press(dialog, "OKBtn"); });
            Trigger("Tool_definition");
        } else if (command == "import") {
            AnswerFileDialog(WriteSeeingsFile(*folder_, SeeingsFile::Export, kTishri20),
                             [](QWidget* preview) { Press(preview, "OkButton"); });
            Trigger("ImportSeeings1");
        } else {
            const SeeingsFile kind =
                command == "open" ? SeeingsFile::DataFile : SeeingsFile::DataFileWithoutSeeings;
            AnswerFileDialog(WriteSeeingsFile(*folder_, kind, kTishri20));
            Trigger("Open1");
        }

        QVERIFY(window_->ShownList() == (daysToKeep ? &KeptDays() : &Seeings()));
        const std::vector<ListRow> rows =
            ListRows(*window_->ShownList(), !daysToKeep, InterfaceLanguage());
        const bool entered =
            command == "add" || command == "edit" || command == "double click on a day";
        QCOMPARE(*recomputations, Seeings().Count() > 0 && !entered ? 1 : 0);
        QCOMPARE(refills, rows.empty() ? 0 : 1);
        QCOMPARE(ListSee()->rowCount(), static_cast<int>(rows.size()));
        for (int row = 0; row < ListSee()->rowCount(); ++row) {
            QCOMPARE(DayOfListRow(ListSee(), row).value_or(-1), rows[row].DayNumber);
        }
    }

    void anExportThatCannotBeWrittenIsShownByName() {
        QFile csv(QString::fromStdString(DataFile() + ".csv"));
        QVERIFY(csv.open(QIODevice::WriteOnly));
        csv.write("kept");
        csv.close();
        QVERIFY(csv.setPermissions(QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
        QString shown;
        WhenModalOpens([&shown](QWidget* dialog) {
            WhenModalOpens([&shown](QWidget* box) { shown = AcceptMessageBox(box); }, dialog);
            Press(dialog, "CancelBtn");
        });
        window_->DrawGrid1DblClick();
        QVERIFY2(shown.contains(QStringLiteral("export")), qPrintable(shown));
        QVERIFY2(shown.contains(QString::fromStdString(DataFile() + ".csv: the file is read-only")),
                 qPrintable(shown));
        QCOMPARE(Bytes(DataFile() + ".csv"), QByteArray("kept"));
    }

    void openAndOpenOldReplaceTheSeeings() {
        AddSeeing(Seeings(), kTishri1, 0);
        window_->ReplaceView();
        // Another data file in the current layout, with two seeings.
        ListDays other(2);
        for (int64_t day : {kTishri10, kTishri20}) {
            auto* seeing = new NetuniDay;
            MakeSeeing(*seeing, static_cast<int32_t>(day), 1, 5);
            AddSorted(other, seeing);
        }
        const std::string current = folder_->File("other.ndd");
        QVERIFY(test::SaveSeeings(other, current));
        // And one in the old layout: records only.
        const std::string old = folder_->File("old.ndd");
        {
            QFile file(QString::fromStdString(old));
            QVERIFY(file.open(QIODevice::WriteOnly));
            const auto record = EncodeRecord(RecordOf(other[0]));
            file.write(reinterpret_cast<const char*>(record.data()), record.size());
        }

        AnswerFileDialog(QString::fromStdString(current));
        window_->Open1Click();
        QCOMPARE(Seeings().Count(), 2);
        QCOMPARE(window_->SeeingsFile, current);
        QCOMPARE(ListSee()->rowCount(), 2);

        AnswerFileDialog(QString::fromStdString(old));
        window_->OpenOld1Click();
        QCOMPARE(Seeings().Count(), 1);
        QCOMPARE(int64_t{Seeings()[0].DayNumber}, kTishri10);
        QCOMPARE(window_->SeeingsFile, old);
        QCOMPARE(ListSee()->rowCount(), 1);
    }

    void saveLeavesTheCopyTheDefinitionsAndTheExportAtTheChosenPlace() {
        AddSeeing(Seeings(), kTishri1, 0);
        QTemporaryDir destination;
        QFile stale(destination.filePath(QStringLiteral("def.net")));
        QVERIFY(stale.open(QIODevice::WriteOnly));
        stale.write("old");
        stale.close();
        const QString copy = destination.filePath(QStringLiteral("copy.ndd"));
        AnswerFileDialog(copy);
        Trigger("FileSave1");
        const QByteArray saved = Bytes(DataFile());
        QCOMPARE(saved.size(), 144 + 28);
        QCOMPARE(Bytes(copy.toStdString()), saved);
        QCOMPARE(Bytes(destination.filePath(QStringLiteral("def.net")).toStdString()),
                 Bytes(folder_->File("def.net")));
        QVERIFY(QFileInfo::exists(copy + QStringLiteral(".csv")));
        QCOMPARE(window_->SeeingsFile, DataFile());  // later saves still go to the data file
    }

    void saveCancelledStillSavesTheSeeings() {
        AddSeeing(Seeings(), kTishri1, 0);
        WhenModalOpens([](QWidget* dialog) { qobject_cast<QFileDialog*>(dialog)->reject(); });
        window_->FileSave1Execute();
        QCOMPARE(Bytes(DataFile()).size(), 144 + 28);
    }

    void aFailedSaveIsShownAndTheSeeingsStay() {
        window_->SeeingsFile = folder_->File("no-such-folder/Net.ndd");
        QString shown;
        WhenModalOpens([&shown](QWidget* dialog) {
            WhenModalOpens([&shown](QWidget* box) { shown = AcceptMessageBox(box); }, dialog);
            EnterSeeing(dialog, kTishri1, 0);
        });
        window_->BitBtn1Click();
        QVERIFY2(shown.contains(QStringLiteral("could not be saved")), qPrintable(shown));
        QVERIFY(shown.contains(QString::fromStdString(window_->SeeingsFile)));
        QCOMPARE(Seeings().Count(), 1);
        QCOMPARE(ListSee()->rowCount(), 1);
        QCOMPARE(Bytes(DataFile()).size(), 144);  // the data file in the folder is untouched
    }

    void printingGivesOnePageWithTheTable() {
        AddSeeing(Seeings(), kTishri1, 0);
        AddSeeing(Seeings(), kTishri10, 1);
        window_->ReplaceView();
        QTemporaryDir out;
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(out.filePath(QStringLiteral("list.pdf")));
        printer.setPrintRange(QPrinter::Selection);  // a selection prints the same page
        window_->PrintListSee(printer);
        const QByteArray pdf = Bytes(out.filePath(QStringLiteral("list.pdf")).toStdString());
        QVERIFY(pdf.startsWith("%PDF"));
        const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
        QCOMPARE(QString::fromLatin1(pdf).count(page), 1);
    }
};

QTEST_MAIN(SeeingCommandsTest)
#include "tst_seeing_commands.moc"
