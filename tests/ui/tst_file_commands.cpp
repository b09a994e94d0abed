// The window and its files when something is wrong with them: a data file lost beside a good
// backup, a file of more seeings than a lifetime, a file that is not a data file (opened, or
// in the place of Net.ndd), leftovers of a save cut short, and the Save command's copies that
// cannot be made. Each answer of each question, offscreen.
#include <sys/stat.h>
#include <unistd.h>

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <filesystem>
#include <map>

#include "engine/netuni_day.h"
#include "engine/recompute.h"
#include "her_record.h"
#include "paint/language.h"
#include "small_filesystem.h"
#include "storage/calendar_export.h"
#include "storage/data_file.h"
#include "storage/export.h"
#include "storage/icalendar.h"
#include "storage/record/record.h"
#include "storage/seeings_table.h"
#include "ui/commands/file_commands.h"
#include "window_fixture.h"

using namespace zirvan;
using namespace zirvan::test;

namespace {

bool Exists(const std::string& path) {
    struct stat info {};
    return lstat(path.c_str(), &info) == 0;
}

void Put(const std::string& path, const QByteArray& bytes) {
    QFile file(QString::fromStdString(path));
    QTEST_ASSERT(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    QTEST_ASSERT(file.write(bytes) == bytes.size());
}

// The names in a folder, sorted.
QStringList Names(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::NoDotAndDotDot | QDir::System | QDir::Hidden, QDir::Name);
}

QByteArray Record(int32_t dayNumber, int32_t onah) {
    const auto bytes = EncodeRecord(RecordOf([&] {
        NetuniDay day;
        MakeSeeing(day, dayNumber, onah, 5);
        return day;
    }()));
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

// A data file of user "a" with the empty password and the given records.
QByteArray DataFileOf(const QByteArray& records) {
    DataHeader header = FreshHeader();
    QTEST_ASSERT(SetUserName(header, "a"));
    const auto bytes = EncodeHeader(header);
    return QByteArray(reinterpret_cast<const char*>(bytes.data()), bytes.size()) + records;
}

QByteArray SeeingsApart(int count) {
    QByteArray records;
    for (int i = 0; i < count; ++i) {
        records += Record(45568 + 30 * i, i % 2);
    }
    return records;
}

// 100,000 records, far more than a lifetime holds, all but one of a single date, so that they
// load as two seeings and their reckoning stays quick.
QByteArray TooManyRecords() {
    const QByteArray same = Record(45568, 0);
    QByteArray records;
    records.reserve(same.size() * 100000);
    for (int i = 0; i < 99999; ++i) {
        records += same;
    }
    return records + Record(45600, 1);
}

// Every file below folder, by path, with its bytes.
std::map<QString, QByteArray> FilesBelow(const QString& folder) {
    std::map<QString, QByteArray> files;
    for (const QString& name : Names(folder)) {
        files[name] = Bytes((folder + '/' + name).toStdString());
    }
    return files;
}

// The texts of every cell of a table, row by row.
QStringList CellTexts(const QTableWidget* table) {
    QStringList texts;
    for (int row = 0; row < table->rowCount(); ++row) {
        for (int column = 0; column < table->columnCount(); ++column) {
            const QTableWidgetItem* item = table->item(row, column);
            texts << (item != nullptr ? item->text() : QString());
        }
    }
    return texts;
}

// The files that are no data files, of the kinds a user may choose by mistake: what the
// program writes for other uses (from the seeings of reckoning) and plain text; and the data
// files of each layout, which the command of the other layout refuses.
QByteArray FileOfKind(const QString& kind, const Reckoning& reckoning) {
    const auto bytes = [](const std::string& s) { return QByteArray::fromStdString(s); };
    if (kind == QLatin1String("table")) {
        return bytes(SeeingsTableText(reckoning.SeeingList, TableLanguage::English));
    }
    if (kind == QLatin1String("export")) {
        return bytes(ExportText(reckoning.SeeingList));
    }
    if (kind == QLatin1String("calendar")) {
        CalendarExportOptions options;
        options.FromDay = 45568;
        options.ToDay = 45568 + 365;
        return bytes(CalendarText(CalendarEvents(reckoning, nullptr, options), 1727740800));
    }
    if (kind == QLatin1String("old")) {
        return SeeingsApart(6);
    }
    if (kind == QLatin1String("current")) {
        return DataFileOf(SeeingsApart(2));
    }
    return QByteArray(
        "Seeings of 5785, as she noted them:\n1 Tishri, at night, 5 days.\n30 Tishri, by "
        "day, 6 days.\n29 Heshvan, at night, 4 days; not for the reckoning.\n"
        "27 Kislev, by day, 5 days.\n");
}

// Answers the next question box with button and keeps its text; then does next (if any) on
// the dialog that opens after it.
void AnswerQuestion(QString& shown, QMessageBox::StandardButton button,
                    std::function<void(QWidget*)> next = {}) {
    WhenModalOpens([&shown, button, next](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QTEST_ASSERT(box != nullptr && box->button(button) != nullptr);
        shown = box->text();
        if (next) {
            WhenModalOpens(next, modal);
        }
        box->button(button)->click();
    });
}

void SignInAsA(QWidget* dialog) {
    TypeSignIn(dialog, QStringLiteral("a"), QString());
}

// Answers the next file dialog with path, then keeps the text of the message box that follows
// (none: shown stays empty).
void ChooseFileAndReadMessage(const QString& path, QString& shown) {
    WhenModalOpens([path, &shown](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QTEST_ASSERT(dialog != nullptr);
        dialog->selectFile(path);
        Child<QLineEdit>(dialog, "fileNameEdit")->setText(QFileInfo(path).fileName());
        dialog->setDirectory(QFileInfo(path).absolutePath());
        WhenModalOpens([&shown](QWidget* box) { shown = AcceptMessageBox(box); }, modal, 2000);
        static_cast<QDialog*>(dialog)->accept();
    });
}

}  // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir settings_;
    std::unique_ptr<ProgramFolderForTest> folder_;

    std::string File(const char* name) const { return folder_->File(name); }

  private slots:
    void initTestCase() { IsolateUserSettings(settings_); }
    void init() { folder_ = std::make_unique<ProgramFolderForTest>(); }
    void cleanup() { folder_.reset(); }

    void aLostDataFileBesideABackupIsOfferedBackBeforeAnythingIsWritten_data() {
        QTest::addColumn<bool>("missing");
        QTest::addColumn<bool>("restore");
        QTest::addColumn<QByteArray>("inPlace");  // what stands in the data file's place
        QTest::newRow("an empty data file, put back") << false << true << QByteArray();
        QTest::newRow("a missing data file, put back") << true << true << QByteArray();
        QTest::newRow("an empty data file, kept as it is") << false << false << QByteArray();
        QTest::newRow("a missing data file, kept as it is") << true << false << QByteArray();
        QTest::newRow("a table in its place, put back and kept beside")
            << false << true << QByteArray("civil date,Hebrew date\r\n");
    }
    void aLostDataFileBesideABackupIsOfferedBackBeforeAnythingIsWritten() {
        QFETCH(bool, missing);
        QFETCH(bool, restore);
        QFETCH(QByteArray, inPlace);
        WriteDefinitionsFile();
        const QByteArray backup = DataFileOf(SeeingsApart(50));
        Put(File("Net.ndd.BAK"), backup);
        if (!missing) {
            Put(File("Net.ndd"), inPlace);
        }
        const QStringList before = Names(folder_->Path());

        QString question;
        QStringList atSignIn;
        AnswerQuestion(question, restore ? QMessageBox::Yes : QMessageBox::No,
                       [&](QWidget* signIn) {
                           atSignIn = Names(folder_->Path());
                           if (restore) {
                               SignInAsA(signIn);
                           } else {
                               static_cast<QDialog*>(signIn)->reject();
                           }
                       });
        std::unique_ptr<TForm1> window = ui::StartMainWindow();

        QVERIFY2(question.contains(QStringLiteral("50 seeings")), qPrintable(question));
        QVERIFY(question.contains(QString::fromStdString(File("Net.ndd.BAK"))));
        QCOMPARE(Bytes(File("Net.ndd.BAK")), backup);
        QCOMPARE(question.contains(QStringLiteral("kept beside it")), !inPlace.isEmpty());
        if (restore) {
            QVERIFY(window != nullptr);
            QCOMPARE(Bytes(File("Net.ndd")), backup);
            QCOMPARE(window->Reckoning.SeeingList.Count(), 50);
            // Nothing that stood in its place is lost.
            QCOMPARE(QFileInfo::exists(QString::fromStdString(File("Net.ndd.damaged"))),
                     !inPlace.isEmpty());
            if (!inPlace.isEmpty()) {
                QCOMPARE(Bytes(File("Net.ndd.damaged")), inPlace);
            }
        } else {
            // Nothing written: the start goes on to the sign-in with the files as they were,
            // and a cancelled sign-in leaves them so.
            QCOMPARE(atSignIn, before);
            QVERIFY(window == nullptr);
            QCOMPARE(Names(folder_->Path()), before);
            QCOMPARE(Exists(File("Net.ndd")), !missing);
            QCOMPARE(Bytes(File("Net.ndd")), QByteArray());
        }
    }

    void aDataFileWithItsSeeingsIsNotQuestioned() {
        WriteDefinitionsFile();
        Put(File("Net.ndd"), DataFileOf(SeeingsApart(2)));
        Put(File("Net.ndd.BAK"), DataFileOf(SeeingsApart(50)));
        WhenModalOpens([](QWidget* dialog) {
            QVERIFY(qobject_cast<QMessageBox*>(dialog) == nullptr);  // the sign-in comes first
            SignInAsA(dialog);
        });
        std::unique_ptr<TForm1> window = ui::StartMainWindow();
        QVERIFY(window != nullptr);
        QCOMPARE(window->Reckoning.SeeingList.Count(), 2);
    }

    void aStartFileOfMoreSeeingsThanALifetimeIsQuestionedBeforeTheReckoning_data() {
        QTest::addColumn<bool>("open");
        QTest::newRow("opened anyway") << true;
        QTest::newRow("not opened: the program ends") << false;
    }
    void aStartFileOfMoreSeeingsThanALifetimeIsQuestionedBeforeTheReckoning() {
        QFETCH(bool, open);
        const QByteArray data = DataFileOf(TooManyRecords());
        Put(File("Net.ndd"), data);
        if (open) {
            WriteDefinitionsFile();
        }  // else def.net is missing: the start that ends must not ask for it, nor write it
        const QStringList before = Names(folder_->Path());
        QString question;
        if (open) {
            AnswerQuestion(question, QMessageBox::Yes, SignInAsA);
        } else {
            AnswerQuestion(question, QMessageBox::No);  // and nothing opens after it
        }
        std::unique_ptr<TForm1> window = ui::StartMainWindow();
        QVERIFY2(question.contains(QStringLiteral("100000 seeings")), qPrintable(question));
        QVERIFY(question.contains(QString::fromStdString(File("Net.ndd"))));
        QCOMPARE(window != nullptr, open);
        if (open) {
            QCOMPARE(window->Reckoning.SeeingList.Count(), 2);
        }
        QCOMPARE(Bytes(File("Net.ndd")), data);
        QCOMPARE(Names(folder_->Path()), before);
    }

    void openingAFileOfMoreSeeingsThanALifetimeIsQuestioned_data() {
        QTest::addColumn<bool>("open");
        QTest::newRow("opened anyway") << true;
        QTest::newRow("not opened: the open record stays") << false;
    }
    void openingAFileOfMoreSeeingsThanALifetimeIsQuestioned() {
        QFETCH(bool, open);
        std::unique_ptr<TForm1> window = StartSignedIn();
        QVERIFY(window != nullptr);
        auto* seeing = new NetuniDay;
        MakeSeeing(*seeing, 45568, 0, 5);
        AddSorted(window->Reckoning.SeeingList, seeing);
        const std::string huge = File("huge.ndd");
        Put(huge, DataFileOf(TooManyRecords()));

        QString question;
        WhenModalOpens([&](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QTEST_ASSERT(dialog != nullptr);
            dialog->selectFile(QString::fromStdString(huge));
            Child<QLineEdit>(dialog, "fileNameEdit")->setText(QStringLiteral("huge.ndd"));
            AnswerQuestion(question, open ? QMessageBox::Yes : QMessageBox::No);
            static_cast<QDialog*>(dialog)->accept();
        });
        window->Open1Click();
        QVERIFY2(question.contains(QStringLiteral("100000 seeings")), qPrintable(question));
        QCOMPARE(window->Reckoning.SeeingList.Count(), open ? 2 : 1);
        QCOMPARE(window->SeeingsFile, open ? huge : File("Net.ndd"));
    }

    // A file chosen by mistake is refused by name: the seeings that are open stay, nothing is
    // written, and the next save goes to the data file, not to the file chosen.
    void openingAFileThatIsNotADataFileIsRefusedAndWritesNothing_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("old");  // the OpenOld command, else Open
        QTest::addColumn<QString>("reason");
        const QString beyond = QStringLiteral("would begin at byte ");
        QTest::newRow("the table of seeings") << "table" << false << beyond;
        QTest::newRow("the export beside the data file") << "export" << false << beyond;
        QTest::newRow("an iCalendar file") << "calendar" << false << beyond;
        QTest::newRow("plain text") << "text" << false << beyond;
        QTest::newRow("the table of seeings, with OpenOld")
            << "table" << true << "is not a data file of the old layout: ";
        QTest::newRow("a data file of the old layout, with Open")
            << "old" << false << "open it with the OpenOld command";
        QTest::newRow("a data file of the current layout, with OpenOld")
            << "current" << true << "open it with the Open command";
    }
    void openingAFileThatIsNotADataFileIsRefusedAndWritesNothing() {
        QFETCH(QString, kind);
        QFETCH(bool, old);
        QFETCH(QString, reason);
        Put(File("Net.ndd"), DataFileOf(SeeingsApart(3)));
        std::unique_ptr<TForm1> window = StartSignedIn();
        QVERIFY(window != nullptr);
        ListDays& seeings = window->Reckoning.SeeingList;
        QCOMPARE(seeings.Count(), 3);
        QVERIFY(test::SaveSeeings(seeings));  // a backup beside it
        const std::string chosen = File("chosen");
        Put(chosen, FileOfKind(kind, window->Reckoning));
        const std::map<QString, QByteArray> before = FilesBelow(folder_->Path());
        const auto* listSee = Child<QTableWidget>(window.get(), "ListSee");
        const QStringList shownBefore = CellTexts(listSee);
        QVERIFY(listSee->rowCount() >= 3);

        QString shown;
        ChooseFileAndReadMessage(QString::fromStdString(chosen), shown);
        Child<QAction>(window.get(), old ? "OpenOld1" : "Open1")->trigger();

        QVERIFY2(
            shown.contains(QString::fromStdString(chosen) + QStringLiteral("\nis not a data file")),
            qPrintable(shown));
        QVERIFY2(shown.contains(reason), qPrintable(shown));
        QVERIFY2(shown.contains(QStringLiteral("the seeings that are open now are kept")),
                 qPrintable(shown));
        QCOMPARE(seeings.Count(), 3);
        QCOMPARE(window->SeeingsFile, File("Net.ndd"));
        QCOMPARE(CellTexts(listSee), shownBefore);
        QVERIFY(FilesBelow(folder_->Path()) == before);

        QVERIFY(window->HerRecord.SaveTo(window->SeeingsFile, seeings));
        QCOMPARE(Bytes(chosen), before.at(QStringLiteral("chosen")));
    }

    // Net.ndd that is no data file is never written over: the start names it and why, and ends
    // without writing anything, unless its backup holds seeings and is put back in its place.
    void aStartFileThatIsNotADataFileIsNeverWrittenOver_data() {
        QTest::addColumn<bool>("backup");
        QTest::addColumn<int>("answer");  // to the question of the backup
        QTest::addColumn<bool>("hebrew");
        QTest::newRow("no backup: told, the start ends") << false << 0 << false;
        QTest::newRow("no backup, in the Hebrew set") << false << 0 << true;
        QTest::newRow("a backup not put back: the start ends")
            << true << int(QMessageBox::No) << false;
        QTest::newRow("a backup put back") << true << int(QMessageBox::Yes) << false;
    }
    void aStartFileThatIsNotADataFileIsNeverWrittenOver() {
        QFETCH(bool, backup);
        QFETCH(int, answer);
        QFETCH(bool, hebrew);
        Reckoning elsewhere;  // the seeings of the table put in the place of Net.ndd
        for (int i = 0; i < 3; ++i) {
            auto* seeing = new NetuniDay;
            MakeSeeing(*seeing, 45568 + 30 * i, 0, 5);
            AddSorted(elsewhere.SeeingList, seeing);
        }
        Put(File("Net.ndd"), FileOfKind(QStringLiteral("table"), elsewhere));
        const QByteArray saved = DataFileOf(SeeingsApart(50));
        if (backup) {
            Put(File("Net.ndd.BAK"), saved);
        }
        const bool putBack = answer == QMessageBox::Yes;
        if (putBack) {
            WriteDefinitionsFile();
        }  // else def.net is missing: the start that ends must not ask for it, nor write it
        const std::map<QString, QByteArray> before = FilesBelow(folder_->Path());
        if (hebrew) {
            QVERIFY(ui::InstallLanguage(QString::fromLatin1(ui::kHebrewValue)));
        }

        QString shown;
        if (backup) {
            AnswerQuestion(shown, QMessageBox::StandardButton(answer),
                           putBack ? std::function<void(QWidget*)>(SignInAsA) : nullptr);
        } else {
            WhenModalOpens([&shown](QWidget* box) { shown = AcceptMessageBox(box); });
        }
        std::unique_ptr<TForm1> window = ui::StartMainWindow();
        if (hebrew) {
            ui::RemoveLanguage();
        }

        QVERIFY2(shown.contains(QString::fromStdString(File("Net.ndd")) + '\n'), qPrintable(shown));
        QVERIFY2(shown.contains(hebrew ? QStringLiteral("אינו קובץ נתונים של תוכנה זו")
                                       : QStringLiteral("is not a data file of this program")),
                 qPrintable(shown));
        if (backup) {
            QVERIFY2(shown.contains(QString::fromStdString(File("Net.ndd.BAK"))),
                     qPrintable(shown));
            QVERIFY2(shown.contains(QStringLiteral("50 seeings")), qPrintable(shown));
        }
        QCOMPARE(window != nullptr, putBack);
        if (putBack) {
            QCOMPARE(window->Reckoning.SeeingList.Count(), 50);
            QCOMPARE(Bytes(File("Net.ndd")), saved);
            QCOMPARE(Bytes(File("Net.ndd.BAK")), saved);
        } else {
            QVERIFY(FilesBelow(folder_->Path()) == before);
        }
    }

    void theStartRemovesWhatASaveCutShortLeftAndNothingElse() {
        Put(File("Net.ndd.a1B2c3"), DataFileOf(SeeingsApart(3)));
        QFile::setPermissions(QString::fromStdString(File("Net.ndd.a1B2c3")),
                              QFile::ReadOwner | QFile::WriteOwner);
        Put(File("Net.ndd.backup"), DataFileOf(SeeingsApart(3)));  // the user's own copy
        // A save of her count cut short, beside the count file and its backup.
        for (const char* left : {"Net.ndd.count.x9Y8z7", "Net.ndd.count.BAK.k4L5m6"}) {
            Put(File(left), QByteArray("a count cut short"));
            QFile::setPermissions(QString::fromStdString(File(left)),
                                  QFile::ReadOwner | QFile::WriteOwner);
        }
        std::unique_ptr<TForm1> window = StartSignedIn();
        QVERIFY(window != nullptr);
        QVERIFY(!Exists(File("Net.ndd.a1B2c3")));
        QVERIFY(!Exists(File("Net.ndd.count.x9Y8z7")));
        QVERIFY(!Exists(File("Net.ndd.count.BAK.k4L5m6")));
        QVERIFY(Exists(File("Net.ndd.backup")));
    }

    // A Net.ndd changed on the disk behind the window's back is never made the backup at the
    // next save: the window says once that it was kept aside, the good backup stays.
    void aDataFileDamagedOnTheDiskIsKeptAsideAndTheBackupStays() {
        std::unique_ptr<TForm1> window = StartSignedIn();
        QVERIFY(window != nullptr);
        const auto addSeeing = [&window](const QDate& date, QString* shown) {
            WhenModalOpens([date, shown](QWidget* dialog) {
                if (shown != nullptr) {
                    WhenModalOpens([shown](QWidget* box) { *shown = AcceptMessageBox(box); },
                                   dialog);
                }
                Child<QDateEdit>(dialog, "DateTimePicker1")->setDate(date);
                Child<QComboBox>(dialog, "NightDay")->setCurrentIndex(0);
                Child<QComboBox>(dialog, "NightOf")->setCurrentIndex(0);  // its evening
                Child<QPushButton>(dialog, "OKBtn")->click();
            });
            window->BitBtn1Click();
        };
        addSeeing(QDate(2024, 10, 3), nullptr);
        addSeeing(QDate(2024, 11, 2), nullptr);
        const QByteArray goodBackup = Bytes(File("Net.ndd.BAK"));
        QVERIFY(!goodBackup.isEmpty());
        Put(File("Net.ndd"), QByteArray("not a data file any more\n"));
        QString shown;
        addSeeing(QDate(2024, 12, 1), &shown);
        QVERIFY2(shown.contains(QStringLiteral("was not made the backup")), qPrintable(shown));
        QVERIFY2(shown.contains(QString::fromStdString(File("Net.ndd.damaged"))),
                 qPrintable(shown));
        QCOMPARE(Bytes(File("Net.ndd.BAK")), goodBackup);
        QCOMPARE(Bytes(File("Net.ndd.damaged")), QByteArray("not a data file any more\n"));
        QCOMPARE(window->Reckoning.SeeingList.Count(), 3);
    }

    void aDataFileThatMayNotBeWrittenIsLeftAndTheWindowSaysWhy() {
        std::unique_ptr<TForm1> window = StartSignedIn();
        QVERIFY(window != nullptr);
        const QByteArray before = Bytes(File("Net.ndd"));
        QVERIFY(chmod(File("Net.ndd").c_str(), 0444) == 0);
        QString shown;
        WhenModalOpens([&shown](QWidget* dialog) {
            WhenModalOpens([&shown](QWidget* box) { shown = AcceptMessageBox(box); }, dialog);
            Child<QDateEdit>(dialog, "DateTimePicker1")->setDate(QDate(2024, 10, 3));
            Child<QComboBox>(dialog, "NightDay")->setCurrentIndex(0);
            Child<QComboBox>(dialog, "NightOf")->setCurrentIndex(1);  // before dawn on the date
            Child<QPushButton>(dialog, "OKBtn")->click();
        });
        window->BitBtn1Click();
        QVERIFY2(shown.contains(QStringLiteral("could not be saved")), qPrintable(shown));
        QVERIFY2(shown.contains(QString::fromStdString(File("Net.ndd")) +
                                QStringLiteral(": the file is read-only")),
                 qPrintable(shown));
        QCOMPARE(window->Reckoning.SeeingList.Count(), 1);  // kept in the program
        QCOMPARE(Bytes(File("Net.ndd")), before);
        QVERIFY(!Exists(File("Net.ndd.BAK")));
        struct stat info {};
        QVERIFY(stat(File("Net.ndd").c_str(), &info) == 0);
        QCOMPARE(info.st_mode & 07777, 0444u);
    }

    void theSaveCommandShowsEveryCopyItCouldNotMakeAndLeavesTheFiles_data() {
        QTest::addColumn<QString>("place");
        QTest::addColumn<QString>("expected");
        QTest::newRow("a folder that cannot be written") << "locked/copy.ndd"
                                                         << "copy.ndd: ";
        QTest::newRow("a full small disk") << "small/copy.ndd"
                                           << "copy.ndd: ";
        QTest::newRow("a read-only file") << "readonly/copy.ndd"
                                          << "read-only";
        QTest::newRow("the program's own def.net") << "def.net"
                                                   << "program's own files";
        QTest::newRow("the backup, by a path through ..") << "readonly/../Net.ndd.BAK"
                                                          << "program's own files";
        QTest::newRow("the data file, through a link") << "link.ndd"
                                                       << "program's own files";
        QTest::newRow("a destination named def.net") << "readonly/def.net"
                                                     << "this one file";
    }
    void theSaveCommandShowsEveryCopyItCouldNotMakeAndLeavesTheFiles() {
        QFETCH(QString, place);
        QFETCH(QString, expected);
        std::unique_ptr<TForm1> window = StartSignedIn();
        QVERIFY(window != nullptr);
        // Enough seeings that their copy and export cannot fit on the small disk.
        for (int i = 0; i < 700; ++i) {
            auto* seeing = new NetuniDay;
            MakeSeeing(*seeing, 45568 + 30 * i, i % 2, 5);
            AddSorted(window->Reckoning.SeeingList, seeing);
        }
        const QString root = folder_->Path();
        QDir(root).mkpath(QStringLiteral("locked"));
        QDir(root).mkpath(QStringLiteral("small"));
        QDir(root).mkpath(QStringLiteral("readonly"));
        Put(File("readonly/copy.ndd"), "an earlier copy");
        QVERIFY(chmod(File("readonly/copy.ndd").c_str(), 0444) == 0);
        QVERIFY(symlink("Net.ndd", File("link.ndd").c_str()) == 0);
        SmallFilesystem locked(File("locked"), "size=64k", true);
        if (!locked.Mounted()) {
            if (geteuid() == 0) {
                QSKIP("no way to make a folder the superuser cannot write");
            }
            QVERIFY(chmod(File("locked").c_str(), 0500) == 0);
        }
        SmallFilesystem small(File("small"), "size=16k");
        if (place.startsWith(QStringLiteral("small")) && !small.Mounted()) {
            QSKIP("a small disk needs the right to mount");
        }
        Put(File("small/copy.ndd"), "an earlier copy");

        // Every file as it stands before the command: saved twice, the data file and its
        // backup are as the command's own first save leaves them.
        const std::string dataFile = File("Net.ndd");
        QVERIFY(test::SaveSeeings(window->Reckoning.SeeingList));
        QVERIFY(test::SaveSeeings(window->Reckoning.SeeingList));
        std::map<QString, QByteArray> before;
        for (const QString& folder :
             {root, root + "/locked", root + "/small", root + "/readonly"}) {
            for (const QString& name : Names(folder)) {
                before[folder + '/' + name] = Bytes((folder + '/' + name).toStdString());
            }
        }

        QString shown;
        ChooseFileAndReadMessage(root + '/' + place, shown);
        Child<QAction>(window.get(), "FileSave1")->trigger();

        QVERIFY2(shown.contains(expected), qPrintable(shown));
        if (place.startsWith(QStringLiteral("locked"))) {
            // Nothing can be written there: each of the three copies is named, the export too.
            for (const char* name : {"copy.ndd", "def.net", "copy.ndd.csv"}) {
                QVERIFY2(shown.contains(root + "/locked/" + QLatin1String(name) + ": "),
                         qPrintable(shown));
            }
        }
        if (place.startsWith(QStringLiteral("small"))) {
            // The copy and the export do not fit; def.net does, and is the one thing made.
            QVERIFY2(shown.contains(root + "/small/copy.ndd.csv: "), qPrintable(shown));
            QVERIFY(!shown.contains(QStringLiteral("def.net")));
            QCOMPARE(Names(root + "/small"), QStringList({"copy.ndd", "def.net"}));
            before[root + "/small/def.net"] = Bytes(File("def.net"));
        }
        for (const auto& [path, bytes] : before) {
            QVERIFY2(Bytes(path.toStdString()) == bytes, qPrintable(path));
        }
        if (place == QStringLiteral("readonly/copy.ndd")) {
            // The other two copies are made beside the file that may not be replaced.
            QCOMPARE(Names(root + "/readonly"),
                     QStringList({"copy.ndd", "copy.ndd.csv", "def.net"}));
            QCOMPARE(Bytes(File("readonly/def.net")), Bytes(File("def.net")));
        } else {
            for (const QString& folder : {root + "/locked", root + "/readonly"}) {
                QStringList expectedNames;
                for (const auto& [path, bytes] : before) {
                    if (QFileInfo(path).absolutePath() == folder) {
                        expectedNames << QFileInfo(path).fileName();
                    }
                }
                QCOMPARE(Names(folder), expectedNames);
            }
        }
        QCOMPARE(window->SeeingsFile, dataFile);
    }

    // In the Hebrew set every part of a failure reads in Hebrew but the file's own name; the
    // question is grabbed into the build folder for a look.
    void failuresAndQuestionsReadInTheHebrewSet() {
        QVERIFY(ui::InstallLanguage(QString::fromLatin1(ui::kHebrewValue)));
        const QString full = ui::FailureText(FileResult::SystemFailure("/data/Net.ndd", ENOSPC));
        const QString own = ui::FailureText(FileResult::Failure(FileProblem::OwnFile, "def.net"));
        WriteDefinitionsFile();
        Put(File("Net.ndd"), DataFileOf(TooManyRecords()));
        QString question;
        WhenModalOpens([&question](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QTEST_ASSERT(box != nullptr);
            question = box->text();
            box->grab().save(QStringLiteral("hebrew-question.png"));
            box->button(QMessageBox::No)->click();
        });
        std::unique_ptr<TForm1> window = ui::StartMainWindow();
        ui::RemoveLanguage();
        QCOMPARE(full, QStringLiteral("/data/Net.ndd: הדיסק מלא"));
        QVERIFY2(own.startsWith(QStringLiteral("def.net: זהו אחד מקובצי התוכנה")), qPrintable(own));
        QVERIFY2(question.contains(QStringLiteral("מכיל 100000 ימי ראיה")), qPrintable(question));
        QVERIFY(window == nullptr);
    }
};

QTEST_MAIN(FileCommandsTest)
#include "tst_file_commands.moc"
