// The window's commands that print months and take the seeings to a spreadsheet and back, end
// to end in a temporary program folder: the dialogs driven offscreen, the data file watched
// byte for byte, and pictures of the dialogs kept in the build folder (tests/ui/artifacts).
#include <sys/stat.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QRegularExpression>
#include <QSpinBox>
#include <QStatusBar>
#include <QTableWidget>
#include <QTest>

#include "calendar/civil_date.h"
#include "calendar/message_table.h"
#include "engine/netuni_day.h"
#include "engine/reckoning.h"
#include "engine/recompute.h"
#include "her_record.h"
#include "paint/language.h"
#include "place/place.h"
#include "storage/export.h"
#include "storage/record/record.h"
#include "storage/seeings_table.h"
#include "ui/commands/seeings_files.h"
#include "ui/dialogs/DialogDate.h"
#include "ui/dialogs/import_preview.h"
#include "ui/dialogs/print_month_dialog.h"
#include "window_fixture.h"

using namespace zirvan;
using namespace zirvan::test;
using namespace zirvan::ui;

namespace {

const char kHeader[] = "civil date,Hebrew date,day number,onah,length,kind\r\n";

QString ArtifactFolder() {
    const QString folder = QStringLiteral(QT_TESTCASE_BUILDDIR "/artifacts");
    QDir().mkpath(folder);
    return folder;
}

void Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QCOMPARE(file.write(bytes), bytes.size());
}

void AddSeeing(ListDays& seeings, int64_t day, int32_t onah, int32_t length = 5,
               int32_t kind = KindRegular) {
    auto* seeing = new NetuniDay;
    MakeSeeing(*seeing, ClampToInt32(day), onah, length);
    seeing->SeeingKind = kind;
    AddSorted(seeings, seeing);
}

// Whether the preview offers to add seeings.
bool OkOffered(QWidget* preview) {
    auto* ok = preview->findChild<QPushButton*>(QStringLiteral("OkButton"));
    return ok != nullptr && ok->isVisibleTo(preview) && ok->isEnabled();
}

QString SummaryOf(QWidget* preview) {
    return Child<QLabel>(preview, "Summary")->text();
}

const int64_t kTishri1 = DayNumberOf(5785, 1, 1);
const int64_t kTishri30 = DayNumberOf(5785, 1, 30);
const int64_t kCheshvan29 = DayNumberOf(5785, 2, 29);

}  // namespace

class SeeingsFilesTest : public QObject, public SignedInWindowTest {
    Q_OBJECT

    QString InFolder(const char* name) const { return QString::fromStdString(folder_->File(name)); }
    // Seeings added to the list and written to the data file, as a command would leave them.
    void AddSeeing(int64_t day, int32_t onah, int32_t length = 5, int32_t kind = KindRegular) {
        ::AddSeeing(Seeings(), day, onah, length, kind);
    }
    void SaveList() { QVERIFY(test::SaveSeeings(Seeings(), "")); }

    // Imports path, doing inside on the preview dialog.
    void Import(const QString& path, const std::function<void(QWidget*)>& inside) {
        bool seen = false;
        AnswerFileDialog(path, [&seen, inside](QWidget* preview) {
            seen = true;
            QCOMPARE(preview->objectName(), QStringLiteral("ImportPreview"));
            inside(preview);
        });
        Trigger("ImportSeeings1");
        QVERIFY2(seen, "the preview opened");
    }

  private slots:
    void initTestCase() { KeepUserSettingsAside(); }
    void init() { OpenWindow(); }
    void cleanup() {
        CloseWindow();
        RemoveLanguage();
        QVERIFY(place::StorePlace(std::nullopt));
    }

    void theFileMenuHoldsTheNewCommands() {
        QStringList names;
        for (QAction* action : Child<QMenu>(window_.get(), "File1")->actions()) {
            names << (action->isSeparator() ? QStringLiteral("|") : action->objectName());
        }
        QCOMPARE(names, (QStringList{"FileSave1", "|", "PrintMonth1", "ExportSeeings1",
                                     "ImportSeeings1", "File_exportCalendar", "|", "FileExit1"}));
    }

    // ---- Export ----

    void exportWritesTheTableForTheOwnerOnly() {
        AddSeeing(kTishri1, 0, 1, KindBirth);
        AddSeeing(kTishri30, 1, 60, KindNotForCalculation);
        const QString path = InFolder("out.csv");
        AnswerFileDialog(path);
        Trigger("ExportSeeings1");
        const QByteArray written = Bytes(path.toStdString());
        QCOMPARE(written,
                 QByteArray::fromStdString(SeeingsTableText(Seeings(), TableLanguage::English)));
        QVERIFY(written.contains("2024-10-03,תשפה תשרי א,45568,night,1,birth\r\n"));
        struct stat info {};
        QCOMPARE(stat(path.toLocal8Bit().constData(), &info), 0);
        QCOMPARE(info.st_mode & 0777, 0600u);
        QVERIFY(window_->statusBar()->currentMessage().contains(path));
    }

    void aFailedExportIsShownNamingTheFileAndWhy_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("reason");
        QTest::newRow("a folder that is not there") << "missing-folder/seeings.csv"
                                                    << "its folder does not exist";
        QTest::newRow("the data file itself") << "Net.ndd"
                                              << "one of the program's own files";
        QTest::newRow("the data file's backup") << "Net.ndd.BAK"
                                                << "one of the program's own files";
        QTest::newRow("the program's own export") << "Net.ndd.csv"
                                                  << "one of the program's own files";
        QTest::newRow("the definitions") << "def.net"
                                         << "one of the program's own files";
    }
    void aFailedExportIsShownNamingTheFileAndWhy() {
        QFETCH(QString, name);
        QFETCH(QString, reason);
        AddSeeing(kTishri1, 0);
        SaveList();
        const QString path = InFolder(name.toUtf8().constData());
        const QByteArray before = Bytes(path.toStdString());
        QString shown;
        WhenModalOpens([&shown](QWidget* box) { shown = AcceptMessageBox(box); });
        QVERIFY(!WriteSeeingsTable(window_.get(), path, window_->HerRecord, Seeings(),
                                   window_->SeeingsFile));
        QVERIFY2(shown.contains(QStringLiteral("could not be written")), qPrintable(shown));
        QVERIFY2(shown.contains(reason), qPrintable(shown));
        QVERIFY(shown.contains(path));
        QCOMPARE(Bytes(path.toStdString()), before);  // the file, when there is one, untouched
    }

    // ---- Import ----

    void cancelLeavesTheDataFileAsItWas() {
        AddSeeing(kTishri1, 0);
        SaveList();
        const QByteArray before = Bytes(DataFile());
        const QByteArray backup = Bytes(DataFile() + ".BAK");
        const QString path = InFolder("in.csv");
        Write(path, QByteArray(kHeader) + "2024-11-01,x,45597,day,6,regular\r\n");
        Import(path, [](QWidget* preview) {
            QVERIFY(OkOffered(preview));
            Child<QPushButton>(preview, "CancelButton")->click();
        });
        QCOMPARE(Bytes(DataFile()), before);
        QCOMPARE(Bytes(DataFile() + ".BAK"), backup);
        QCOMPARE(Seeings().Count(), 1);
    }

    void okAddsTheNewSeeingsAtOnceWithABackupAndRecomputes() {
        AddSeeing(kTishri1, 0);
        SaveList();
        const QByteArray before = Bytes(DataFile());
        const QString path = InFolder("in.csv");
        Write(path, QByteArray(kHeader) +
                        "2024-10-03,x,45568,night,5,regular\r\n"         // in the list: skipped
                        "2024-11-01,x,45597,day,6,regular\r\n"           // new
                        "2024-11-30,x,,night,1,not for calculation\r\n"  // new, by its date
                        "2024-12-01,x,,evening,5,regular\r\n"            // an onah of no name
                        "1990-01-01,x,,night,5,regular\r\n");            // before the years
        QString summary;
        int newRows = -1;
        int problemRows = -1;
        QString secondProblem;
        Import(path, [&](QWidget* preview) {
            summary = SummaryOf(preview);
            newRows = Child<QTableWidget>(preview, "NewSeeings")->rowCount();
            auto* problems = Child<QTableWidget>(preview, "Problems");
            problemRows = problems->rowCount();
            secondProblem =
                problems->item(1, 0)->text() + QLatin1Char(' ') + problems->item(1, 1)->text();
            preview->grab().save(ArtifactFolder() + QStringLiteral("/import-preview.png"));
            Child<QPushButton>(preview, "OkButton")->click();
        });
        QVERIFY2(summary.contains(QStringLiteral("New seeings, to be added: 2")),
                 qPrintable(summary));
        QVERIFY(summary.contains(
            QStringLiteral("Already in the list (the same day and onah), skipped: 1")));
        QVERIFY(summary.contains(QStringLiteral("Lines that could not be read: 2")));
        QCOMPARE(newRows, 2);
        QCOMPARE(problemRows, 2);
        QVERIFY2(secondProblem.startsWith(QStringLiteral("6 The date 1990-01-01 is outside")),
                 qPrintable(secondProblem));

        QCOMPARE(Seeings().Count(), 3);
        QCOMPARE(Seeings()[1].SeeingLength, 6);
        QCOMPARE(Seeings()[2].SeeingKind, int32_t{KindNotForCalculation});
        QCOMPARE(Bytes(DataFile()).size(), 144 + 3 * 28);
        QCOMPARE(Bytes(DataFile() + ".BAK"), before);
        QVERIFY(window_->Reckoning.KeepingDaysList.Count() > 0);  // recomputed
        QCOMPARE(Child<QTableWidget>(window_.get(), "ListSee")->rowCount(), 3);
    }

    // A seeing of the file dated after today is marked (a sign, a tint and a tip that says so)
    // and comes unticked; OK adds the ticked rows only, and a row ticked by hand comes in.
    void aSeeingAfterTodayIsMarkedAndLeftUnticked_data() {
        QTest::addColumn<bool>("tickIt");
        QTest::newRow("left unticked") << false;
        QTest::newRow("ticked by hand") << true;
    }
    void aSeeingAfterTodayIsMarkedAndLeftUnticked() {
        QFETCH(bool, tickIt);
        const QDate tomorrow = QDate::currentDate().addDays(1);
        const QString path = InFolder("in.csv");
        Write(path, QByteArray(kHeader) + "2024-11-01,x,,day,6,regular\r\n" +
                        tomorrow.toString(Qt::ISODate).toLatin1() + ",x,,night,5,regular\r\n" +
                        QDate::currentDate().toString(Qt::ISODate).toLatin1() +
                        ",x,,day,5,regular\r\n");
        QStringList ticks;  // each row's civil date and whether it is ticked, as the preview opened
        QString note;
        QString tip;
        QString summary;
        QString ok;
        QString okTicked;
        Import(path, [&](QWidget* preview) {
            summary = SummaryOf(preview);
            auto* table = Child<QTableWidget>(preview, "NewSeeings");
            int future = -1;
            for (int row = 0; row < table->rowCount(); ++row) {
                const QTableWidgetItem* line = table->item(row, TImportPreview::LineColumn);
                const QString date = table->item(row, TImportPreview::CivilDateColumn)->text();
                ticks << date + (line->checkState() == Qt::Checked ? QStringLiteral(" ticked")
                                                                   : QStringLiteral(" unticked"));
                if (date == tomorrow.toString(Qt::ISODate)) {
                    future = row;
                } else {
                    QVERIFY(table->item(row, TImportPreview::NoteColumn)->text().isEmpty());
                    QVERIFY(!table->item(row, TImportPreview::CivilDateColumn)
                                 ->toolTip()
                                 .contains(QStringLiteral("after today")));
                }
            }
            QVERIFY(future >= 0);
            const QTableWidgetItem* mark = table->item(future, TImportPreview::NoteColumn);
            note = mark->text();
            QVERIFY(!mark->icon().isNull());
            QVERIFY(mark->background().color() !=
                    table->item(0, TImportPreview::NoteColumn)->background().color());
            tip = table->item(future, TImportPreview::CivilDateColumn)->toolTip();
            ok = Child<QPushButton>(preview, "OkButton")->text();
            preview->grab().save(ArtifactFolder() + QStringLiteral("/import-preview-future.png"));
            if (tickIt) {
                table->item(future, TImportPreview::LineColumn)->setCheckState(Qt::Checked);
                okTicked = Child<QPushButton>(preview, "OkButton")->text();
            }
            Child<QPushButton>(preview, "OkButton")->click();
        });
        QCOMPARE(ticks, (QStringList{QStringLiteral("2024-11-01 ticked"),
                                     tomorrow.toString(Qt::ISODate) + QStringLiteral(" unticked"),
                                     QDate::currentDate().toString(Qt::ISODate) +
                                         QStringLiteral(" ticked")}));
        QCOMPARE(note, QStringLiteral("after today"));
        QVERIFY2(tip.contains(QStringLiteral("after today")) &&
                     tip.contains(tomorrow.toString(Qt::ISODate)),
                 qPrintable(tip));
        QVERIFY2(summary.contains(QStringLiteral("dated after today and so not ticked: 1")),
                 qPrintable(summary));
        QCOMPARE(ok, QStringLiteral("Add 2 seeings"));
        QCOMPARE(okTicked, tickIt ? QStringLiteral("Add 3 seeings") : QString());

        QCOMPARE(Seeings().Count(), tickIt ? 3 : 2);
        const int64_t future = QDate(1899, 12, 30).daysTo(tomorrow);
        bool imported = false;
        for (int i = 0; i < Seeings().Count(); ++i) {
            imported = imported || Seeings()[i].DayNumber == future;
        }
        QCOMPARE(imported, tickIt);
        QCOMPARE(Bytes(DataFile()).size(), 144 + Seeings().Count() * 28);
    }

    // With every row unticked nothing can be added: OK is disabled.
    void okIsDisabledWhileNoRowIsTicked() {
        const QString path = InFolder("in.csv");
        Write(path, QByteArray(kHeader) + "2024-11-01,x,,day,6,regular\r\n");
        const QByteArray before = Bytes(DataFile());
        bool offeredUnticked = true;
        Import(path, [&](QWidget* preview) {
            Child<QTableWidget>(preview, "NewSeeings")
                ->item(0, TImportPreview::LineColumn)
                ->setCheckState(Qt::Unchecked);
            offeredUnticked = OkOffered(preview);
            QCOMPARE(Child<QPushButton>(preview, "OkButton")->text(),
                     QStringLiteral("Add 0 seeings"));
            Child<QPushButton>(preview, "CancelButton")->click();
        });
        QVERIFY(!offeredUnticked);
        QCOMPARE(Seeings().Count(), 0);
        QCOMPARE(Bytes(DataFile()), before);
    }

    void theSameFileTwiceAddsNothingTheSecondTime() {
        const QString path = InFolder("in.csv");
        Write(path, QByteArray(kHeader) +
                        "2024-10-03,x,45568,night,5,regular\r\n"
                        "2024-11-01,x,45597,day,5,birth\r\n");
        Import(path, [](QWidget* preview) { Child<QPushButton>(preview, "OkButton")->click(); });
        QCOMPARE(Seeings().Count(), 2);
        const QByteArray after = Bytes(DataFile());
        QString summary;
        bool okShown = true;
        Import(path, [&](QWidget* preview) {
            summary = SummaryOf(preview);
            okShown = OkOffered(preview);
            Child<QPushButton>(preview, "CancelButton")->click();
        });
        QVERIFY2(summary.contains(QStringLiteral("New seeings, to be added: 0")),
                 qPrintable(summary));
        QVERIFY(summary.contains(QStringLiteral("skipped: 2")));
        QVERIFY(summary.contains(QStringLiteral("nothing will be changed")));
        QVERIFY(!okShown);
        QCOMPARE(Seeings().Count(), 2);
        QCOMPARE(Bytes(DataFile()), after);
    }

    void theProgramsOwnExportComesInAsRegularSeeingsOfFiveDays() {
        ListDays other(4);
        for (const int64_t day : {kTishri1, kCheshvan29}) {
            auto* seeing = new NetuniDay;
            MakeSeeing(*seeing, ClampToInt32(day), day == kTishri1 ? 1 : 0, 9);
            seeing->SeeingKind = KindBirth;  // neither travels in the export
            AddSorted(other, seeing);
        }
        QVERIFY(ExportSeeings(test::HerPlainRecord(), other, folder_->File("other.ndd")));
        QString summary;
        Import(InFolder("other.ndd.csv"), [&summary](QWidget* preview) {
            summary = SummaryOf(preview);
            Child<QPushButton>(preview, "OkButton")->click();
        });
        QVERIFY2(summary.contains(QStringLiteral("program's own export")), qPrintable(summary));
        QVERIFY(summary.contains(QStringLiteral("regular seeing of 5 days")));
        QCOMPARE(Seeings().Count(), 2);
        for (int i = 0; i < 2; ++i) {
            QCOMPARE(Seeings()[i].DayNumber, other[i].DayNumber);
            QCOMPARE(Seeings()[i].Onah, other[i].Onah);
            QCOMPARE(Seeings()[i].SeeingLength, 5);
            QCOMPARE(Seeings()[i].SeeingKind, int32_t{KindRegular});
        }
    }

    void aFileWithNoReadableLineChangesNothingAndSaysSo_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("said");
        QTest::newRow("only bad lines")
            << QByteArray(QByteArray(kHeader) + "2024-10-03,x,,noon,5,regular\r\n")
            << QStringLiteral("No line of the file could be read");
        QTest::newRow("the data file itself")
            << QByteArray("\x90\0\0\0\0\0\0\0", 8) << QStringLiteral("holds NUL bytes");
        QTest::newRow("Latin-1") << QByteArray(QByteArray(kHeader) +
                                               "2024-10-03,\xE9,,night,5,"
                                               "regular\r\n")
                                 << QStringLiteral("No line of the file could be read");
    }
    void aFileWithNoReadableLineChangesNothingAndSaysSo() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, said);
        AddSeeing(kTishri1, 0);
        SaveList();
        const QByteArray before = Bytes(DataFile());
        const QString path = InFolder("bad.csv");
        Write(path, bytes);
        QString summary;
        bool okShown = true;
        Import(path, [&](QWidget* preview) {
            summary = SummaryOf(preview);
            okShown = OkOffered(preview);
            Child<QPushButton>(preview, "CancelButton")->click();
        });
        QVERIFY2(summary.contains(said), qPrintable(summary));
        QVERIFY(summary.contains(QStringLiteral("nothing will be changed"), Qt::CaseInsensitive));
        QVERIFY(!okShown);
        QCOMPARE(Bytes(DataFile()), before);
        QCOMPARE(Seeings().Count(), 1);
    }

    // Each bad line gives its message in the preview.
    void eachBadLineHasItsMessage_data() {
        QTest::addColumn<QByteArray>("line");
        QTest::addColumn<QString>("message");
        QTest::newRow("another encoding")
            << QByteArray("2024-10-03,\xE9t\xE9,,night,5,regular")
            << "The line is not UTF-8 text: the file was saved in another encoding. Save it from "
               "the spreadsheet as CSV in UTF-8.";
        QTest::newRow("too few fields")
            << QByteArray("2024-10-03,x,45568,night")
            << "The line has 4 fields; a seeing needs 6: civil date, Hebrew date, day number, "
               "onah, length and kind.";
        QTest::newRow("a quote not closed")
            << QByteArray("2024-10-03,\"x,,night,5,regular")
            << "A quoted field is not closed before the end of the file.";
        QTest::newRow("text after a quote")
            << QByteArray("2024-10-03,\"x\"y,,night,5,regular")
            << "There is text between a closing quote and the next separator.";
        QTest::newRow("no date") << QByteArray(",x,,night,5,regular")
                                 << "The line has neither a civil date nor a day number.";
        QTest::newRow("a date in another format")
            << QByteArray("3.10.2024,x,,night,5,regular")
            << "\"3.10.2024\" is not a civil date written as YYYY-MM-DD.";
        QTest::newRow("a day number that is no number")
            << QByteArray(",x,day 5,night,5,regular") << "\"day 5\" is not a day number.";
        QTest::newRow("a day number of another date")
            << QByteArray("2024-10-03,x,45570,night,5,regular")
            << "The day number 45570 is not the day number of the civil date of the line.";
        QTest::newRow("before the years the program reckons")
            << QByteArray("2006-09-22,x,,night,5,regular")
            << "The date 2006-09-22 is outside the years the program reckons, from 2006-09-23 "
               "to 2050-09-16.";
        QTest::newRow("after them") << QByteArray(",x,60000,night,5,regular")
                                    << "The date 60000 is outside the years the program reckons, "
                                       "from 2006-09-23 to 2050-09-16.";
        QTest::newRow("an onah of another name")
            << QByteArray("2024-10-03,x,,morning,5,regular")
            << "\"morning\" is not an onah: write night or day (לילה or יום).";
        QTest::newRow("a length of 0") << QByteArray("2024-10-03,x,,night,0,regular")
                                       << "\"0\" is not a length: write a whole number of days "
                                          "from 1 to 60.";
        QTest::newRow("a length of 61") << QByteArray("2024-10-03,x,,night,61,regular")
                                        << "\"61\" is not a length: write a whole number of days "
                                           "from 1 to 60.";
        QTest::newRow("a kind of another name")
            << QByteArray("2024-10-03,x,,night,5,usual")
            << "\"usual\" is not a kind of seeing: write regular, not for calculation or birth "
               "(רגיל, ראיה לא לחישוב or תאריך לידה).";
    }
    void eachBadLineHasItsMessage() {
        QFETCH(QByteArray, line);
        QFETCH(QString, message);
        const DayRange range = SeeingDayRange();
        const SeeingsImport read =
            ReadSeeingsTable((QByteArray(kHeader) + line + "\r\n").toStdString(), range);
        QCOMPARE(read.Problems.size(), size_t{1});
        QCOMPARE(read.Problems[0].Line, 2);
        QCOMPARE(TImportPreview::ProblemText(read.Problems[0], range), message);
    }

    void thePreviewSpeaksHebrewInTheHebrewSet() {
        QVERIFY(InstallLanguage(QString::fromLatin1(kHebrewValue)));
        const DayRange range = SeeingDayRange();
        const SeeingsImport read = ReadSeeingsTable(
            std::string(kHeader) +
                "2024-10-03,x,45568,night,5,regular\r\n2024-11-01,x,45597,day,6,birth\r\n"
                "2024-11-02,x,,day,99,regular\r\n",
            range);
        ListDays empty(2);
        const ImportPlan plan = PlanImport(read, empty);
        TImportPreview preview(QStringLiteral("ראיות.csv"), read, plan, range,
                               TInsertNet::TodayAtHerPlace(), window_.get());
        preview.show();
        QVERIFY(QTest::qWaitForWindowExposed(&preview));
        preview.grab().save(ArtifactFolder() + QStringLiteral("/import-preview-he.png"));
        QVERIFY2(SummaryOf(&preview).contains(QStringLiteral("ראיות חדשות שיתווספו: 2")),
                 qPrintable(SummaryOf(&preview)));
        QCOMPARE(Child<QPushButton>(&preview, "OkButton")->text(), QStringLiteral("הוספת 2 ראיות"));
        QCOMPARE(Child<QTableWidget>(&preview, "Problems")->item(0, 1)->text(),
                 QStringLiteral("\"99\" אינו אורך: יש לכתוב מספר שלם של ימים מ-1 עד 60."));
    }

    // A table made by hand with a column of times, in Jerusalem in December 2024 (sunrise
    // about 06:30, sunset about 16:37, her margin 15 minutes): the clock gives the onah of the
    // rows it can tell, and marks those close to sunset for her. Only a row whose onah she
    // chose comes in, on the day her choice gives; a choice of a seeing in the list already
    // does not.
    void aTableWithTimesTakesTheOnahFromTheClockAndLeavesSunsetToHer_data() {
        QTest::addColumn<int>("choice");  // the item chosen for the row at 16:35
        QTest::addColumn<int>("added");
        QTest::newRow("night chosen: the next day's night") << 1 << 3;
        QTest::newRow("day chosen: in the list already") << 2 << 2;
        QTest::newRow("left to choose") << 0 << 2;
    }
    void aTableWithTimesTakesTheOnahFromTheClockAndLeavesSunsetToHer() {
        QFETCH(int, choice);
        QFETCH(int, added);
        QVERIFY(place::StorePlace(place::Place{"", 31.7767, 35.2345, "Asia/Jerusalem"}));
        const int64_t dec5 = DayNumberFromCivil(2024, 12, 5);
        AddSeeing(dec5, 1);  // 5 December by day
        SaveList();
        const QString path = InFolder("timed.csv");
        Write(path, QByteArray("civil date,Hebrew date,day number,onah,length,kind,time\r\n") +
                        "2024-11-12,x,,,5,regular,12:00\r\n"       // the day
                        "2024-11-20,x,,night,5,regular,21:00\r\n"  // the night of the 21st
                        "2024-12-05,x,,,5,regular,16:35\r\n"       // close to sunset
                        "2024-11-01,x,,,4,regular,25:00\r\n");     // no such time
        QString summary;
        QString clockOfSunset;
        QString okBefore;
        QString okAfter;
        QString note;
        Import(path, [&](QWidget* preview) {
            summary = SummaryOf(preview);
            auto* table = Child<QTableWidget>(preview, "NewSeeings");
            QCOMPARE(table->rowCount(), 3);
            auto* dialog = qobject_cast<TImportPreview*>(preview);
            QVERIFY(dialog != nullptr);
            QVERIFY(dialog->OnahChoice(0) == nullptr);
            QVERIFY(dialog->OnahChoice(1) == nullptr);
            QComboBox* onah = dialog->OnahChoice(2);
            QVERIFY(onah != nullptr);
            clockOfSunset = table->item(2, TImportPreview::ClockColumn)->text();
            QCOMPARE(table->item(2, TImportPreview::LineColumn)->checkState(), Qt::Unchecked);
            // Ticking a row without an onah does not tick it.
            table->item(2, TImportPreview::LineColumn)->setCheckState(Qt::Checked);
            QCOMPARE(table->item(2, TImportPreview::LineColumn)->checkState(), Qt::Unchecked);
            okBefore = Child<QPushButton>(preview, "OkButton")->text();
            onah->setCurrentIndex(choice);
            note = table->item(2, TImportPreview::NoteColumn)->text();
            okAfter = Child<QPushButton>(preview, "OkButton")->text();
            preview->grab().save(ArtifactFolder() + QStringLiteral("/import-preview-times.png"));
            Child<QPushButton>(preview, "OkButton")->click();
        });
        QVERIFY2(summary.contains(QStringLiteral("marked, not ticked until you choose their "
                                                 "onah: 1")),
                 qPrintable(summary));
        QVERIFY2(summary.contains(QStringLiteral("Lines that could not be read: 1")),
                 qPrintable(summary));
        QVERIFY2(clockOfSunset.startsWith(QStringLiteral("16:35: close to sunset (16:3")),
                 qPrintable(clockOfSunset));
        QCOMPARE(okBefore, QStringLiteral("Add 2 seeings"));
        QCOMPARE(okAfter, QStringLiteral("Add %1 seeings").arg(added));
        QCOMPARE(note, choice == 2   ? QStringLiteral("in the list already")
                       : choice == 0 ? QStringLiteral("choose the onah")
                                     : QString());

        QCOMPARE(Seeings().Count(), 1 + added);
        const auto has = [this](int64_t day, int32_t onah) {
            for (int i = 0; i < Seeings().Count(); ++i) {
                if (Seeings()[i].DayNumber == day && Seeings()[i].Onah == onah) {
                    return true;
                }
            }
            return false;
        };
        QVERIFY(has(DayNumberFromCivil(2024, 11, 12), 1));
        QVERIFY(has(DayNumberFromCivil(2024, 11, 21), 0));
        QCOMPARE(has(dec5 + 1, 0), choice == 1);
    }

    void theRowsPastTheLimitAndTheWholeFileProblemsHaveTheirMessages() {
        const ImportProblem tooMany{5002, LineProblem::TooManyRows, "5000"};
        QCOMPARE(TImportPreview::ProblemText(tooMany, SeeingDayRange()),
                 QStringLiteral("Only the first 5000 seeings of a file are read: this line and "
                                "those after it were not."));
        QCOMPARE(TImportPreview::FileProblemText(TableFileProblem::TooLarge),
                 QStringLiteral("The file is larger than 1024 KiB, far more than any record of "
                                "seeings: nothing was read."));
        QCOMPARE(TImportPreview::FileProblemText(TableFileProblem::Utf16NotExport),
                 QStringLiteral("The file is UTF-16 text but not the program's own export: "
                                "save it as CSV in UTF-8."));
        for (const TableFileProblem problem :
             {TableFileProblem::Unreadable, TableFileProblem::Empty, TableFileProblem::NotText}) {
            QVERIFY(!TImportPreview::FileProblemText(problem).isEmpty());
        }
    }

    // ---- Print month ----

    void printMonthOpensThePreviewOfTheChosenMonths() {
        AddSeeing(kTishri1, 0);
        AddSeeing(kTishri30, 1);
        Recompute(window_->Reckoning);
        window_->GoToDay(DayNumberOf(5785, 2, 10));
        const QString pdf = InFolder("printed.pdf");
        int pages = -1;
        bool nameOff = false;
        int shownMonth = -1;
        // The file is the user's alone, whatever the umask lets others read.
        const mode_t umaskBefore = umask(022);
        WhenModalOpens([&](QWidget* dialog) {
            QCOMPARE(dialog->objectName(), QStringLiteral("PrintMonthDialog"));
            nameOff = !Child<QCheckBox>(dialog, "NameInHeader")->isChecked();
            shownMonth = Child<QComboBox>(dialog, "FirstMonth")->currentData().toInt();
            Child<QSpinBox>(dialog, "MonthCount")->setValue(2);
            dialog->grab().save(ArtifactFolder() + QStringLiteral("/print-month-dialog.png"));
            WhenModalOpens(
                [&pages, pdf](QWidget* preview) {
                    QVERIFY(qobject_cast<QPrintPreviewDialog*>(preview) != nullptr);
                    auto* widget = preview->findChild<QPrintPreviewWidget*>();
                    QVERIFY(widget != nullptr);
                    pages = widget->pageCount();
                    preview->resize(900, 700);
                    preview->grab().save(ArtifactFolder() +
                                         QStringLiteral("/print-month-preview.png"));
                    // Without a printer, the print dialog offers to print into a PDF file.
                    PrintPreviewInto(preview, pdf);
                },
                dialog);
            Child<QPushButton>(dialog, "OkButton")->click();
        });
        Trigger("PrintMonth1");
        umask(umaskBefore);
        QVERIFY(nameOff);
        QCOMPARE(shownMonth, 2);  // the month the window shows
        // Cheshvan 5785 begins on Shabbat and has 30 days: under its six weeks its list runs on
        // to a second page, and Kislev begins the third.
        QCOMPARE(pages, 3);
        QFile printed(pdf);
        QVERIFY2(printed.open(QIODevice::ReadOnly), "the pages went into the PDF file");
        const QByteArray bytes = printed.readAll();
        QVERIFY(bytes.startsWith("%PDF"));
        const QRegularExpression page(QStringLiteral("/Type\\s*/Page[^s]"));
        QCOMPARE(QString::fromLatin1(bytes).count(page), 3);
        QCOMPARE(QFile::permissions(pdf),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadUser | QFile::WriteUser);
        struct stat info {};
        QCOMPARE(stat(QFile::encodeName(pdf).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t{0600});
        // Written whole beside and renamed over: nothing else is left in the folder.
        const QStringList left =
            QDir(QFileInfo(pdf).path()).entryList({QStringLiteral("printed.pdf*")}, QDir::Files);
        QCOMPARE(left, QStringList{QStringLiteral("printed.pdf")});
    }

    // Printing into a PDF file that cannot be written says which file and why, and writes
    // nothing; the file that was there stays as it was.
    void aPdfFileThatCannotBeWrittenIsSaid() {
        AddSeeing(kTishri1, 0);
        Recompute(window_->Reckoning);
        MonthPrintRequest request;
        request.FirstMonth = HDate(5785, 2, 1);
        const QString missing = InFolder("no-such-folder/printed.pdf");
        const QString readOnly = InFolder("kept.pdf");
        {
            QFile file(readOnly);
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write("kept");
        }
        QVERIFY(QFile::setPermissions(readOnly, QFile::ReadOwner));
        for (const QString& path : {missing, readOnly}) {
            QPrinter printer(QPrinter::HighResolution);
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(path);
            QVERIFY(PrintsIntoPdfFile(printer));
            QString message;
            WhenModalOpens([&message](QWidget* box) { message = AcceptMessageBox(box); });
            QVERIFY(!PrintMonthsOn(window_.get(), printer, request, window_->Reckoning));
            QVERIFY2(message.startsWith(QStringLiteral("The months could not be written")),
                     qPrintable(message));
            QVERIFY2(message.contains(QFileInfo(path).fileName()), qPrintable(message));
        }
        QVERIFY(!QFile::exists(missing));
        QFile kept(readOnly);
        QVERIFY(kept.open(QIODevice::ReadOnly));
        QCOMPARE(kept.readAll(), QByteArray("kept"));
    }

    void printMonthCancelledOpensNoPreview() {
        bool previewOpened = false;
        WhenModalOpens([&previewOpened](QWidget* dialog) {
            WhenModalOpens([&previewOpened](QWidget*) { previewOpened = true; }, dialog, 500);
            Child<QPushButton>(dialog, "CancelButton")->click();
        });
        Trigger("PrintMonth1");
        QTest::qWait(600);
        QVERIFY(!previewOpened);
    }
};

QTEST_MAIN(SeeingsFilesTest)
#include "tst_seeings_files.moc"
