// The sealed record in the window: the first start that seals, the sign-in by passphrase, the
// offer made once to a plain record, the idle lock and the warning of what writes in the clear.
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <memory>
#include <tuple>

#include "calendar/message_table.h"
#include "storage/data_file.h"
#include "storage/export.h"
#include "storage/sealed_record.h"
#include "storage/storage_files.h"
#include "ui/commands/seal_commands.h"
#include "window_fixture.h"

using namespace zirvan;
using namespace zirvan::test;

namespace {

constexpr char kPassphrase[] = "her own few words";

std::string Read(const std::string& path) {
    return Bytes(path).toStdString();
}

// A plain Net.ndd of user "a", the empty password, and three seeings; its backup too.
void WritePlainRecord(const std::string& dataFile) {
    WriteUser("a");
    QFile file(QString::fromStdString(dataFile));
    QVERIFY(file.open(QIODevice::Append));
    const std::string records =
        RecordBytes(45568, 0, 5, 0) + RecordBytes(45597, 1, 5, 0) + RecordBytes(45626, 0, 5, 0);
    file.write(records.data(), static_cast<qint64>(records.size()));
    file.close();
    QVERIFY(
        QFile::copy(QString::fromStdString(dataFile), QString::fromStdString(dataFile + ".BAK")));
}

// The same record sealed by kPassphrase at the lightest limits (a test's derivations cost
// nothing then; the window opens any limits a file names).
// Answers its recovery code.
std::string WriteSealedRecord(const std::string& dataFile) {
    WritePlainRecord(dataFile);
    RecordSeal seal;
    std::string code;
    QTEST_ASSERT(seal.Create(kPassphrase, LightestLimits(), code));
    HoldSeal(std::move(seal), HeaderForSignIn());
    QTEST_ASSERT(ResealProgramFiles(dataFile).Ok());
    ForgetSeal();
    return code;
}

// Answers the next message box with button and records its text; then next on what follows.
void Answer(QStringList& shown, QMessageBox::StandardButton button,
            std::function<void(QWidget*)> next = {}) {
    WhenModalOpens([&shown, button, next](QWidget* modal) {
        auto* box = qobject_cast<QMessageBox*>(modal);
        QTEST_ASSERT(box != nullptr && box->button(button) != nullptr);
        shown << box->text();
        if (next) {
            WhenModalOpens(next, modal);
        }
        box->button(button)->click();
    });
}

// Types the passphrase twice into FSealPass and presses OK; then next on what follows.
void TypeNewPassphrase(QWidget* dialog, const QString& passphrase,
                       std::function<void(QWidget*)> next) {
    QTEST_ASSERT(dialog->objectName() == QStringLiteral("FSealPass"));
    if (next) {
        WhenModalOpens(next, dialog);
    }
    Child<QLineEdit>(dialog, "NewPassphrase")->setText(passphrase);
    Child<QLineEdit>(dialog, "ConfirmPassphrase")->setText(passphrase);
    Child<QDialogButtonBox>(dialog, "Buttons")->button(QDialogButtonBox::Ok)->click();
}

// Reads the code shown in FRecoveryCode and closes it.
std::function<void(QWidget*)> TakeCode(QString& code) {
    return [&code](QWidget* dialog) {
        QTEST_ASSERT(dialog->objectName() == QStringLiteral("FRecoveryCode"));
        code = Child<QLabel>(dialog, "CodeText")->text();
        static_cast<QDialog*>(dialog)->accept();
    };
}

std::unique_ptr<TForm1> StartSealedSignedIn(const char* passphrase) {
    WriteDefinitionsFile();
    WhenModalOpens([passphrase](QWidget* dialog) {
        TypeSignIn(dialog, QStringLiteral("a"), QString::fromUtf8(passphrase));
    });
    return ui::StartMainWindow();
}

}  // namespace

class TestSealedRecord : public QObject {
    Q_OBJECT

    QTemporaryDir settings_;
    std::unique_ptr<ProgramFolderForTest> folder_;

    std::string DataFile() const { return folder_->File("Net.ndd"); }

  private slots:
    void initTestCase() { IsolateUserSettings(settings_); }
    void init() {
        folder_ = std::make_unique<ProgramFolderForTest>();
        QSettings(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ZirvanDate"),
                  QStringLiteral("Seal"))
            .clear();
        ui::ResetInTheClearWarning();
    }
    void cleanup() {
        ForgetSeal();
        folder_.reset();
    }

    // The first start sets up a name and a passphrase of up to 64 characters, sealing ticked;
    // the record is sealed on the disk, its recovery code shown once, and both open it.
    void firstStartSealsTheRecordByItsPassphrase() {
        WriteDefinitionsFile();
        const QString longPassphrase = QString(70, QLatin1Char('w'));
        QString lengthSaid, code;
        bool ticked = false;
        WhenModalOpens([&](QWidget* signIn) {
            ticked = Child<QCheckBox>(signIn, "SealRecord")->isChecked();
            lengthSaid = Child<QLabel>(signIn, "PassLength")->text();
            QTEST_ASSERT(Child<QLabel>(signIn, "SealNote")
                             ->text()
                             .contains(QStringLiteral("nobody can open")));
            Child<QLineEdit>(signIn, "Name")->setText(QStringLiteral("leah"));
            auto* pass = Child<QLineEdit>(signIn, "Pass");
            QTest::keyClicks(pass, longPassphrase);
            Child<QLineEdit>(signIn, "EditConfirm")->setText(pass->text());
            WhenModalOpens(TakeCode(code), signIn, 30000);
            Child<QPushButton>(signIn, "OkButton")->click();
        });
        std::unique_ptr<TForm1> window = ui::StartMainWindow();
        QVERIFY(window != nullptr);
        QVERIFY(ticked);
        QVERIFY(lengthSaid.contains(QStringLiteral("64")));
        QVERIFY(SealHeld());
        const std::string sealed = Read(DataFile());
        QVERIFY(LooksSealed(sealed));
        QCOMPARE(code.size(), 39);

        ForgetSeal();
        for (const auto& [kind, secret] : std::vector<std::pair<SealKey, std::string>>{
                 {SealKey::Passphrase, std::string(64, 'w')},
                 {SealKey::RecoveryCode, code.toStdString()}}) {
            QCOMPARE(OpenSealedRecord(DataFile(), kind, secret), SealFault::None);
            QCOMPARE(StoredUserName(HeldHeader()), std::string("leah"));
            ForgetSeal();
        }
    }

    // A sealed record: a wrong passphrase is a failed sign-in, the right one opens the window on
    // its seeings; its saves stay sealed and its Save copies are sealed, without the table.
    void aSealedRecordSignsInByItsPassphraseAndSavesSealed() {
        WriteSealedRecord(DataFile());
        QStringList shown;
        WriteDefinitionsFile();
        WhenModalOpens([&shown](QWidget* dialog) {
            QTEST_ASSERT(Child<QPushButton>(dialog, "RecoveryCode")->isVisible());
            QTEST_ASSERT(Child<QLineEdit>(dialog, "Pass")->maxLength() == 64);
            WhenModalOpens([&shown](QWidget* box) { shown << AcceptMessageBox(box); }, dialog);
            TypeSignIn(dialog, QStringLiteral("a"), QStringLiteral("wrong words"));
            QTimer::singleShot(300, dialog, [dialog] {
                TypeSignIn(dialog, QStringLiteral("a"), QString::fromUtf8(kPassphrase));
            });
        });
        std::unique_ptr<TForm1> window = ui::StartMainWindow();
        QVERIFY(window != nullptr);
        QCOMPARE(shown, QStringList{QString::fromStdString(MessageText(12))});
        QCOMPARE(window->Reckoning.SeeingList.Count(), 3);

        window->Reckoning.SeeingList.Delete(0);
        QVERIFY(SaveDataFile(window->Reckoning.SeeingList, "").Ok());
        for (const std::string& file : {DataFile(), DataFile() + ".BAK"}) {
            QVERIFY(LooksSealed(Read(file)));
        }
        const QString copy = folder_->Path() + QStringLiteral("/copy/saved.ndd");
        QDir().mkpath(folder_->Path() + QStringLiteral("/copy"));
        QStringList asked;
        AnswerFileDialog(copy, [&asked](QWidget* box) {
            auto* question = qobject_cast<QMessageBox*>(box);
            QTEST_ASSERT(question != nullptr);
            asked << question->text();
            QTEST_ASSERT(!Child<QCheckBox>(box, "WriteTable")->isChecked());
            question->button(QMessageBox::Ok)->click();
        });
        Child<QAction>(window.get(), "FileSave1")->trigger();
        QCOMPARE(asked.size(), 1);
        SecretBytes image;
        QCOMPARE(OpenWithHeldSeal(copy.toStdString(), image), SealFault::None);
        QVERIFY(!QFileInfo::exists(copy + QStringLiteral(".csv")));
    }

    // The passphrase forgotten: the recovery code of the sign-in opens the record and a new
    // passphrase is set, which alone opens it from then on (with the code).
    void theRecoveryCodeOpensTheRecordAndSetsANewPassphrase() {
        const std::string code = WriteSealedRecord(DataFile());
        WriteDefinitionsFile();
        WhenModalOpens([&code](QWidget* signIn) {
            WhenModalOpens(
                [&code](QWidget* ask) {
                    auto* input = qobject_cast<QInputDialog*>(ask);
                    QTEST_ASSERT(input != nullptr);
                    WhenModalOpens(
                        [](QWidget* dialog) {
                            TypeNewPassphrase(dialog, QStringLiteral("a new passphrase"), {});
                        },
                        ask, 30000);
                    input->setTextValue(QString::fromStdString(code).toLower());
                    input->accept();
                },
                signIn);
            Child<QPushButton>(signIn, "RecoveryCode")->click();
        });
        std::unique_ptr<TForm1> window = ui::StartMainWindow();
        QVERIFY(window != nullptr);
        QCOMPARE(window->Reckoning.SeeingList.Count(), 3);
        ForgetSeal();
        for (const auto& [kind, secret, fault] :
             std::vector<std::tuple<SealKey, std::string, SealFault>>{
                 {SealKey::Passphrase, kPassphrase, SealFault::WrongKey},
                 {SealKey::Passphrase, "a new passphrase", SealFault::None},
                 {SealKey::RecoveryCode, code, SealFault::None}}) {
            for (const std::string& file : {DataFile(), DataFile() + ".BAK"}) {
                QCOMPARE(OpenSealedRecord(file, kind, secret), fault);
                ForgetSeal();
            }
        }
    }

    // A plain record is offered sealing once after its sign-in: No leaves its files as they
    // were and is not asked again; Yes seals the data file and its backup, removes the export
    // in the clear, and shows the recovery code.
    void aPlainRecordIsOfferedSealingOnce_data() {
        QTest::addColumn<bool>("yes");
        QTest::newRow("declined") << false;
        QTest::newRow("accepted") << true;
    }
    void aPlainRecordIsOfferedSealingOnce() {
        QFETCH(bool, yes);
        WritePlainRecord(DataFile());
        std::unique_ptr<TForm1> window = StartSignedIn();
        QVERIFY(window != nullptr);
        QVERIFY(ExportSeeings(window->Reckoning.SeeingList, std::string()).Ok());
        const std::string plain = Read(DataFile());
        QStringList shown;
        QString code;
        std::function<void(QWidget*)> sealing;
        if (yes) {
            sealing = [&code](QWidget* ask) {
                TypeNewPassphrase(ask, QString::fromUtf8(kPassphrase), TakeCode(code));
            };
        }
        Answer(shown, yes ? QMessageBox::Yes : QMessageBox::No, sealing);
        window->AfterSignIn();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.front().contains(QStringLiteral("cannot be opened by anyone")));
        QVERIFY(shown.front().contains(QStringLiteral("Copies made earlier are not touched")));
        QCOMPARE(SealHeld(), yes);
        // The Tool menu offers what can be done with the record as it now is.
        auto* tool = window->findChild<QMenu*>(QStringLiteral("Tool1"));
        QVERIFY(tool != nullptr);
        emit tool->aboutToShow();
        QCOMPARE(window->findChild<QAction*>(QStringLiteral("Tool_seal"))->isEnabled(), !yes);
        QCOMPARE(window->findChild<QAction*>(QStringLiteral("Tool_passphrase"))->isEnabled(), yes);
        if (!yes) {
            QCOMPARE(Read(DataFile()), plain);
            QVERIFY(QFileInfo::exists(QString::fromStdString(DataFile() + kExportSuffix)));
        } else {
            QCOMPARE(code.size(), 39);
            for (const std::string& file : {DataFile(), DataFile() + ".BAK"}) {
                QVERIFY(LooksSealed(Read(file)));
            }
            QVERIFY(!PlainCopyLeft(DataFile()));
            QVERIFY(!QFileInfo::exists(QString::fromStdString(DataFile() + kExportSuffix)));
            QCOMPARE(window->Reckoning.SeeingList.Count(), 3);
        }
        // Not offered again: no question comes.
        shown.clear();
        WhenModalOpens([&shown](QWidget* box) { shown << AcceptMessageBox(box); }, nullptr, 500);
        window->AfterSignIn();
        QTest::qWait(600);
        QVERIFY(shown.isEmpty());
    }

    // Left alone for the idle time, a sealed record hides, forgets its keys and seeings, and
    // asks for the passphrase again; it shows again once it opens.
    void aSealedRecordLocksWhenLeft() {
        WriteSealedRecord(DataFile());
        std::unique_ptr<TForm1> window = StartSealedSignedIn(kPassphrase);
        QVERIFY(window != nullptr);
        window->show();
        QCOMPARE(window->Reckoning.SeeingList.Count(), 3);
        bool hiddenAndForgotten = false;
        WhenModalOpens([&](QWidget* signIn) {
            hiddenAndForgotten = !window->isVisible() && !SealHeld() &&
                                 window->Reckoning.SeeingList.Count() == 0 &&
                                 !Child<QLineEdit>(signIn, "EditConfirm")->isVisible();
            TypeSignIn(signIn, QStringLiteral("a"), QString::fromUtf8(kPassphrase));
        });
        window->SetIdleLockMilliseconds(200);
        QTRY_VERIFY_WITH_TIMEOUT(hiddenAndForgotten, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 5000);
        QVERIFY(SealHeld());
        QCOMPARE(window->Reckoning.SeeingList.Count(), 3);
        window->SetIdleLockMilliseconds(0);
    }

    // An export of a sealed record warns once per session that it writes her dates in the
    // clear; declined, nothing is written and it is asked again.
    void anExportOfASealedRecordWarnsOnce() {
        WriteSealedRecord(DataFile());
        std::unique_ptr<TForm1> window = StartSealedSignedIn(kPassphrase);
        QVERIFY(window != nullptr);
        QStringList shown;
        Answer(shown, QMessageBox::No);
        Child<QAction>(window.get(), "ExportSeeings1")->trigger();
        QCOMPARE(shown.size(), 1);
        QVERIFY(shown.front().contains(QStringLiteral("in the clear")));

        const QString table = folder_->Path() + QStringLiteral("/seeings.csv");
        Answer(shown, QMessageBox::Yes, [table](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QTEST_ASSERT(dialog != nullptr);
            dialog->selectFile(table);
            Child<QLineEdit>(dialog, "fileNameEdit")->setText(QFileInfo(table).fileName());
            static_cast<QDialog*>(dialog)->accept();
        });
        Child<QAction>(window.get(), "ExportSeeings1")->trigger();
        QCOMPARE(shown.size(), 2);
        QTRY_VERIFY(QFileInfo::exists(table));

        // Asked once: the calendar export goes on without the question.
        QString seen;
        WhenModalOpens([&seen](QWidget* modal) {
            seen = QString::fromLatin1(modal->metaObject()->className());
            static_cast<QDialog*>(modal)->reject();
        });
        Child<QAction>(window.get(), "File_exportCalendar")->trigger();
        QCOMPARE(seen, QStringLiteral("TCalendarExportDialog"));
    }
};

QTEST_MAIN(TestSealedRecord)
#include "tst_sealed_record.moc"
