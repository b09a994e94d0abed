// The window and its files when something is wrong with them: a data file lost beside a good
// backup, a file of more seeings than a lifetime, leftovers of a save cut short, and the Save
// command's copies that cannot be made. Each answer of each question, offscreen.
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
#include <QTest>
#include <filesystem>
#include <map>

#include "engine/netuni_day.h"
#include "engine/recompute.h"
#include "paint/language.h"
#include "small_filesystem.h"
#include "storage/data_file.h"
#include "storage/export.h"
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
        QTest::newRow("an empty data file, put back") << false << true;
        QTest::newRow("a missing data file, put back") << true << true;
        QTest::newRow("an empty data file, kept as it is") << false << false;
        QTest::newRow("a missing data file, kept as it is") << true << false;
    }
    void aLostDataFileBesideABackupIsOfferedBackBeforeAnythingIsWritten() {
        QFETCH(bool, missing);
        QFETCH(bool, restore);
        WriteDefinitionsFile();
        const QByteArray backup = DataFileOf(SeeingsApart(50));
        Put(File("Net.ndd.BAK"), backup);
        if (!missing) {
            Put(File("Net.ndd"), QByteArray());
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
        if (restore) {
            QVERIFY(window != nullptr);
            QCOMPARE(Bytes(File("Net.ndd")), backup);
            QCOMPARE(window->Reckoning.SeeingList.Count(), 50);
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
        QCOMPARE(window->Reckoning.SeeingList.FileName, open ? huge : File("Net.ndd"));
    }

    void theStartRemovesWhatASaveCutShortLeftAndNothingElse() {
        Put(File("Net.ndd.a1B2c3"), DataFileOf(SeeingsApart(3)));
        QFile::setPermissions(QString::fromStdString(File("Net.ndd.a1B2c3")),
                              QFile::ReadOwner | QFile::WriteOwner);
        Put(File("Net.ndd.backup"), DataFileOf(SeeingsApart(3)));  // the user's own copy
        std::unique_ptr<TForm1> window = StartSignedIn();
        QVERIFY(window != nullptr);
        QVERIFY(!Exists(File("Net.ndd.a1B2c3")));
        QVERIFY(Exists(File("Net.ndd.backup")));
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
        QVERIFY(SaveDataFile(window->Reckoning.SeeingList, std::string()));
        QVERIFY(SaveDataFile(window->Reckoning.SeeingList, std::string()));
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
        QCOMPARE(window->Reckoning.SeeingList.FileName, dataFile);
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
