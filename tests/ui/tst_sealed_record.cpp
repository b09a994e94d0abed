// The sealed record in the window: the first start that seals, the sign-in by passphrase, a
// damaged record and its backup, the offer made once to a plain record, the idle lock, the
// recovery code's Print and the warning of what writes in the clear.
#include <sys/stat.h>

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QUndoStack>
#include <QtTest>
#include <functional>
#include <memory>
#include <tuple>

#include "calendar/message_table.h"
#include "her_record.h"
#include "paint/language.h"
#include "place/place.h"
#include "storage/count_file.h"
#include "storage/data_file.h"
#include "storage/export.h"
#include "storage/record/record.h"
#include "storage/safe_file.h"
#include "storage/storage_files.h"
#include "ui/commands/seal_commands.h"
#include "ui/commands/sign_in.h"
#include "ui/dialogs/NamePass.h"
#include "ui/window/window_layout.h"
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
    Record record(dataFile);
    record.Hold(std::move(seal), record.HeaderNow());
    QTEST_ASSERT(record.Reseal().Ok());
    return code;
}

// The record of WriteSealedRecord with a fourth seeing in the data file, so that the data file
// and its backup (three seeings) tell apart.
void WriteSealedRecordAndOlderBackup(const std::string& dataFile) {
    WritePlainRecord(dataFile);
    QFile file(QString::fromStdString(dataFile));
    QVERIFY(file.open(QIODevice::Append));
    const std::string record = RecordBytes(45655, 1, 5, 0);
    file.write(record.data(), static_cast<qint64>(record.size()));
    file.close();
    RecordSeal seal;
    std::string code;
    QTEST_ASSERT(seal.Create(kPassphrase, LightestLimits(), code));
    Record sealing(dataFile);
    sealing.Hold(std::move(seal), sealing.HeaderNow());
    QTEST_ASSERT(sealing.Reseal().Ok());
}

// One byte of the file at path changed.
void ChangeByte(const std::string& path, std::size_t at) {
    QFile file(QString::fromStdString(path));
    QVERIFY(file.open(QIODevice::ReadWrite));
    QByteArray bytes = file.readAll();
    QVERIFY(static_cast<std::size_t>(bytes.size()) > at);
    bytes[static_cast<qsizetype>(at)] = static_cast<char>(bytes[static_cast<qsizetype>(at)] ^ 1);
    QVERIFY(file.seek(0));
    QCOMPARE(file.write(bytes), bytes.size());
}

QString ArtifactFolder() {
    const QString folder = QStringLiteral(QT_TESTCASE_BUILDDIR "/artifacts");
    QDir().mkpath(folder);
    return folder;
}

// The names of the files of a folder, with their contents.
QMap<QString, QByteArray> FolderContent(const QString& folder) {
    QMap<QString, QByteArray> files;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::Files | QDir::Hidden)) {
        QFile file(entry.filePath());
        files[entry.fileName()] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    return files;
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
    }
    void cleanup() {
        SetSaveStepHook({});
        ui::RemoveLanguage();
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
        QVERIFY(window->HerRecord.Sealed());
        const std::string sealed = Read(DataFile());
        QVERIFY(LooksSealed(sealed));
        QCOMPARE(code.size(), 39);

        for (const auto& [kind, secret] : std::vector<std::pair<SealKey, std::string>>{
                 {SealKey::Passphrase, std::string(64, 'w')},
                 {SealKey::RecoveryCode, code.toStdString()}}) {
            Record opened(DataFile());
            QCOMPARE(opened.Open(kind, secret), SealFault::None);
            QCOMPARE(StoredUserName(opened.Header()), std::string("leah"));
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
        QVERIFY(window->HerRecord.Save(window->Reckoning.SeeingList).Ok());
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
        QCOMPARE(window->HerRecord.Seal().OpenWithDataKey(Read(copy.toStdString()), image),
                 SealFault::None);
        QVERIFY(!QFileInfo::exists(copy + QStringLiteral(".csv")));
    }

    // The passphrase forgotten: the recovery code of the sign-in opens the record and a new
    // passphrase is set under a new key, with a new recovery code shown once: from then on the
    // new passphrase and the new code open the record and its backup, the old ones neither.
    void theRecoveryCodeOpensTheRecordAndSetsANewPassphrase() {
        const std::string code = WriteSealedRecord(DataFile());
        WriteDefinitionsFile();
        QString newCode;
        WhenModalOpens([&code, &newCode](QWidget* signIn) {
            WhenModalOpens(
                [&code, &newCode](QWidget* ask) {
                    auto* input = qobject_cast<QInputDialog*>(ask);
                    QTEST_ASSERT(input != nullptr);
                    WhenModalOpens(
                        [&newCode](QWidget* dialog) {
                            // The new code shown once, then the word that it is changed.
                            TypeNewPassphrase(dialog, QStringLiteral("a new passphrase"),
                                              [&newCode](QWidget* shown) {
                                                  WhenModalOpens(
                                                      [](QWidget* done) { AcceptMessageBox(done); },
                                                      shown, 30000);
                                                  TakeCode(newCode)(shown);
                                              });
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
        QVERIFY(!newCode.isEmpty());
        QVERIFY(newCode.toStdString() != code);
        for (const auto& [kind, secret, fault] :
             std::vector<std::tuple<SealKey, std::string, SealFault>>{
                 {SealKey::Passphrase, kPassphrase, SealFault::WrongKey},
                 {SealKey::RecoveryCode, code, SealFault::WrongKey},
                 {SealKey::Passphrase, "a new passphrase", SealFault::None},
                 {SealKey::RecoveryCode, newCode.toStdString(), SealFault::None}}) {
            for (const std::string& file : {DataFile(), DataFile() + ".BAK"}) {
                QCOMPARE(Record(file).Open(kind, secret), fault);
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
        QVERIFY(ExportSeeings(window->HerRecord, window->Reckoning.SeeingList, window->SeeingsFile)
                    .Ok());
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
        QCOMPARE(window->HerRecord.Sealed(), yes);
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
            QVERIFY(!window->HerRecord.PlainCopyLeft());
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

    // What she records of the count in a sealed record is sealed under its key, beside the data
    // file: nothing opens it without the passphrase. A lock drops the count from the window with
    // the seeings, and the sign-in brings both back.
    void aSealedRecordKeepsItsCountSealedAndALockDropsIt() {
        WriteSealedRecord(DataFile());
        std::unique_ptr<TForm1> window = StartSealedSignedIn(kPassphrase);
        QVERIFY(window != nullptr);
        window->show();
        const int64_t day = window->Reckoning.SeeingList[0].DayNumber + 5;
        window->GoToDay(day);
        Child<QAction>(window.get(), "Count_hefsek")->trigger();
        const std::vector<CountEvent> hefsek{{static_cast<int32_t>(day), CountEventKind::Hefsek}};
        QCOMPARE(window->HerCount.Events, hefsek);

        CountRecord stored;
        QCOMPARE(LoadCount(Record(DataFile()), stored), CountFileFault::Locked);
        QVERIFY(LooksSealed(Read(DataFile() + ".count")));
        Record opened(DataFile());
        QCOMPARE(opened.Open(SealKey::Passphrase, kPassphrase), SealFault::None);
        QCOMPARE(LoadCount(opened, stored), CountFileFault::None);
        QCOMPARE(stored.Events, hefsek);

        bool dropped = false;
        WhenModalOpens([&](QWidget* signIn) {
            dropped = !window->isVisible() && window->HerCount.Events.empty();
            TypeSignIn(signIn, QStringLiteral("a"), QString::fromUtf8(kPassphrase));
        });
        window->SetIdleLockMilliseconds(200);
        QTRY_VERIFY_WITH_TIMEOUT(dropped, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 5000);
        window->SetIdleLockMilliseconds(0);
        QCOMPARE(window->HerCount.Events, hefsek);
    }

    // Left alone for the idle time, a sealed record hides, forgets its keys and seeings, and
    // asks for the passphrase again; it shows again once it opens.
    void aSealedRecordLocksWhenLeft() {
        WriteSealedRecord(DataFile());
        std::unique_ptr<TForm1> window = StartSealedSignedIn(kPassphrase);
        QVERIFY(window != nullptr);
        window->show();
        QCOMPARE(window->Reckoning.SeeingList.Count(), 3);
        // A change kept for undo: the lock drops its copies of the seeings too.
        window->UndoStack()->push(new QUndoCommand(QStringLiteral("a change")));
        bool hiddenAndForgotten = false;
        QString why;
        WhenModalOpens([&](QWidget* signIn) {
            hiddenAndForgotten = !window->isVisible() && !window->HerRecord.Sealed() &&
                                 window->Reckoning.SeeingList.Count() == 0 &&
                                 !Child<QLineEdit>(signIn, "EditConfirm")->isVisible();
            why = Child<QLabel>(signIn, "SignInNote")->isVisible()
                      ? Child<QLabel>(signIn, "SignInNote")->text()
                      : QString();
            TypeSignIn(signIn, QStringLiteral("a"), QString::fromUtf8(kPassphrase));
        });
        window->SetIdleLockMilliseconds(200);
        QTRY_VERIFY_WITH_TIMEOUT(hiddenAndForgotten, 5000);
        QTRY_VERIFY_WITH_TIMEOUT(window->isVisible(), 5000);
        QVERIFY(window->HerRecord.Sealed());
        QCOMPARE(window->Reckoning.SeeingList.Count(), 3);
        QCOMPARE(window->UndoStack()->count(), 0);
        window->SetIdleLockMilliseconds(0);
        // The sign-in said why it came: the minutes without use (under one counts as one).
        QCOMPARE(why, QStringLiteral("The record was locked after 1 minutes without use. Sign "
                                     "in to go on."));
    }

    // Tool, Change passphrase asks for the current passphrase, or the recovery code, first: a
    // wrong one is said, cleared from its field and changes no file; the right one leads to the
    // new passphrase, and the change is said once done.
    void theChangeOfPassphraseAsksForTheCurrentOneFirst_data() {
        QTest::addColumn<bool>("byCode");
        QTest::newRow("by the current passphrase") << false;
        QTest::newRow("by the recovery code") << true;
    }
    void theChangeOfPassphraseAsksForTheCurrentOneFirst() {
        QFETCH(bool, byCode);
        const std::string code = WriteSealedRecord(DataFile());
        std::unique_ptr<TForm1> window = StartSealedSignedIn(kPassphrase);
        QVERIFY(window != nullptr);
        const std::string before = Read(DataFile());
        QString wrongSaid, doneSaid, newCode, fieldAfterWrong = QStringLiteral("not read");
        std::string afterWrong;
        WhenModalOpens([&](QWidget* ask) {
            QTEST_ASSERT(ask->objectName() == QStringLiteral("FCurrentPassphrase"));
            Child<QCheckBox>(ask, "ByRecoveryCode")->setChecked(byCode);
            auto* field = Child<QLineEdit>(ask, "CurrentPassphrase");
            QPushButton* ok = Child<QDialogButtonBox>(ask, "Buttons")->button(QDialogButtonBox::Ok);
            field->setText(byCode ? QStringLiteral("AAAA-BBBB-CCCC") : QStringLiteral("not hers"));
            WhenModalOpens([&](QWidget* box) { wrongSaid = AcceptMessageBox(box); }, ask);
            ok->click();
            fieldAfterWrong = field->text();
            afterWrong = Read(DataFile());
            field->setText(byCode ? QString::fromStdString(code) : QString::fromUtf8(kPassphrase));
            WhenModalOpens(
                [&](QWidget* dialog) {
                    // The new recovery code shown once, then the word that it is done.
                    TypeNewPassphrase(
                        dialog, QStringLiteral("a new passphrase"), [&](QWidget* shown) {
                            WhenModalOpens([&](QWidget* box) { doneSaid = AcceptMessageBox(box); },
                                           shown, 30000);
                            TakeCode(newCode)(shown);
                        });
                },
                ask);
            ok->click();
        });
        window->ChangePassphraseClick();
        QCOMPARE(wrongSaid, byCode ? QStringLiteral("The recovery code does not open the record.")
                                   : QStringLiteral("This is not the current passphrase of the "
                                                    "record."));
        QVERIFY(fieldAfterWrong.isEmpty());
        QVERIFY(afterWrong == before);
        QVERIFY(doneSaid.startsWith(QStringLiteral("The passphrase is changed")));
        QCOMPARE(Record(DataFile()).Open(SealKey::Passphrase, kPassphrase), SealFault::WrongKey);
        QCOMPARE(Record(DataFile()).Open(SealKey::Passphrase, "a new passphrase"), SealFault::None);
        QVERIFY(!newCode.isEmpty() && newCode.toStdString() != code);
        QCOMPARE(Record(DataFile()).Open(SealKey::RecoveryCode, code), SealFault::WrongKey);
        QCOMPARE(Record(DataFile()).Open(SealKey::RecoveryCode, newCode.toStdString()),
                 SealFault::None);
    }

    // Cancelling the question for the current passphrase changes nothing.
    void aCancelledQuestionForTheCurrentPassphraseChangesNothing() {
        WriteSealedRecord(DataFile());
        std::unique_ptr<TForm1> window = StartSealedSignedIn(kPassphrase);
        QVERIFY(window != nullptr);
        const std::string before = Read(DataFile());
        bool asked = false;
        WhenModalOpens([&](QWidget* ask) {
            asked = ask->objectName() == QStringLiteral("FCurrentPassphrase");
            static_cast<QDialog*>(ask)->reject();
        });
        window->ChangePassphraseClick();
        QVERIFY(asked);
        QVERIFY(Read(DataFile()) == before);
        QVERIFY(window->HerRecord.Sealed());  // her keys stay held
        QCOMPARE(Record(DataFile()).Open(SealKey::Passphrase, kPassphrase), SealFault::None);
    }

    // Tool, Name Password on a sealed record: the current passphrase first; a wrong one is
    // refused and cleared, and the change does not open.
    void theNameAndPasswordCommandAsksForTheCurrentPassphraseFirst() {
        WriteSealedRecord(DataFile());
        std::unique_ptr<TForm1> window = StartSealedSignedIn(kPassphrase);
        QVERIFY(window != nullptr);
        ui::RecordSignIn steps(window->HerRecord);
        TFNamePas dialog(steps, true, window.get());
        dialog.show();
        QVERIFY(!dialog.ChangeMode());
        QVERIFY(Child<QPushButton>(dialog, "RecoveryCode")->isVisibleTo(&dialog));
        Child<QLineEdit>(dialog, "Pass")->setText(QStringLiteral("not hers"));
        QString said;
        WhenModalOpens([&said](QWidget* box) { said = AcceptMessageBox(box); }, &dialog);
        Child<QPushButton>(dialog, "OkButton")->click();
        QCOMPARE(said, QString::fromStdString(MessageText(12)));
        QVERIFY(!dialog.ChangeMode());
        QVERIFY(Child<QLineEdit>(dialog, "Pass")->text().isEmpty());
        Child<QLineEdit>(dialog, "Pass")->setText(QString::fromUtf8(kPassphrase));
        Child<QPushButton>(dialog, "OkButton")->click();
        QVERIFY(dialog.ChangeMode());
        QCOMPARE(Child<QLineEdit>(dialog, "Name")->text(), QStringLiteral("a"));
    }

    // The settings folder and every settings file are hers alone, those there before and those
    // written later.
    void theSettingsAreHersAlone() {
        ui::StoreSealingOffered();
        const QString seal = QSettings(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("ZirvanDate"), QStringLiteral("Seal"))
                                 .fileName();
        const QString folder = QFileInfo(seal).absolutePath();
        QVERIFY(QFile::setPermissions(seal, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                QFileDevice::ReadGroup | QFileDevice::ReadOther));
        QVERIFY(QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                  QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                                  QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                                  QFileDevice::ExeOther));
        QCOMPARE(QString::fromStdString(ui::KeepSettingsPrivate()), folder);
        const auto mode = [](const QString& path) {
            struct stat info {};
            QTEST_ASSERT(stat(QFile::encodeName(path).constData(), &info) == 0);
            return info.st_mode & 0777;
        };
        QCOMPARE(mode(folder), 0700u);
        QCOMPARE(mode(seal), 0600u);
        // Files the program makes from now on.
        QVERIFY(ui::StoreWindowState(ui::WindowState{}));
        QVERIFY(place::StorePlace(place::PlaceOfCity(*place::FindCity(QStringLiteral("Haifa")))));
        for (const char* name : {"Window.ini", "Place.ini", "Seal.ini"}) {
            const QString file = folder + QLatin1Char('/') + QLatin1String(name);
            QVERIFY2(QFileInfo::exists(file), name);
            QVERIFY2(mode(file) == 0600u, name);
        }
        QVERIFY(place::StorePlace(std::nullopt));
    }

    // A sealed data file that does not open at the sign-in: damaged when the passphrase opens
    // its key but not its content, or opens its backup; then the backup is offered, and put
    // back (the damaged file kept aside) or not. A passphrase that opens neither file is a
    // wrong one, as before. Nothing is written unless she puts the backup back.
    void aDamagedSealedRecordIsSaidAndItsBackupOffered_data() {
        QTest::addColumn<QString>("damage");  // "body", "wrap", "both bodies" or none
        QTest::addColumn<QString>("passphrase");
        QTest::addColumn<bool>("hebrew");
        QTest::addColumn<bool>("yes");
        QTest::addColumn<QStringList>("said");  // what the message holds; none: message 12
        QTest::addColumn<bool>("offered");
        const QString right = QString::fromUtf8(kPassphrase);
        const QString body = QStringLiteral("body");
        QTest::newRow("a body byte changed, the backup put back")
            << body << right << false << true
            << QStringList{QStringLiteral("is damaged: your passphrase opens its key"),
                           QStringLiteral("holds 3 seeings"), QStringLiteral("Net.ndd.damaged")}
            << true;
        QTest::newRow("a body byte changed, the backup not put back")
            << body << right << false << false << QStringList{QStringLiteral("is damaged")} << true;
        QTest::newRow("a body byte changed, in the Hebrew set")
            << body << right << true << true
            << QStringList{QStringLiteral("פגום: משפט הסיסמה שלך פותח את המפתח שלו"),
                           QStringLiteral("להחזיר את הגיבוי")}
            << true;
        QTest::newRow("a byte of the wrapped key changed")
            << QStringLiteral("wrap") << right << false << true
            << QStringList{QStringLiteral("Your passphrase does not open the data file"),
                           QStringLiteral("the data file is damaged")}
            << true;
        QTest::newRow("a wrong passphrase") << QString() << QStringLiteral("wrong words") << false
                                            << false << QStringList{} << false;
        QTest::newRow("both damaged") << QStringLiteral("both bodies") << right << false << false
                                      << QStringList{QStringLiteral("is damaged as well"),
                                                     QStringLiteral("Nothing was written")}
                                      << false;
    }
    void aDamagedSealedRecordIsSaidAndItsBackupOffered() {
        QFETCH(QString, damage);
        QFETCH(QString, passphrase);
        QFETCH(bool, hebrew);
        QFETCH(bool, yes);
        QFETCH(QStringList, said);
        QFETCH(bool, offered);
        WriteSealedRecordAndOlderBackup(DataFile());
        const std::string backupFile = DataFile() + ".BAK";
        if (damage == QStringLiteral("wrap")) {
            ChangeByte(DataFile(), 80);
        } else if (!damage.isEmpty()) {
            ChangeByte(DataFile(), kSealedHeaderSize + 20);
            if (damage == QStringLiteral("both bodies")) {
                ChangeByte(backupFile, kSealedHeaderSize + 20);
            }
        }
        WriteDefinitionsFile();
        const QByteArray damaged = Bytes(DataFile());
        const QByteArray backup = Bytes(backupFile);
        const QMap<QString, QByteArray> before = FolderContent(folder_->Path());
        if (hebrew) {
            QVERIFY(ui::InstallLanguage(QString::fromLatin1(ui::kHebrewValue)));
        }
        // Each message kept for a look, named after its row.
        const QString shot =
            ArtifactFolder() + QStringLiteral("/sealed-damaged-") +
            QString::fromLatin1(QTest::currentDataTag())
                .replace(QRegularExpression(QStringLiteral("[^a-zA-Z]+")), QStringLiteral("-")) +
            QStringLiteral(".png");
        QString text;
        bool asked = false;
        WhenModalOpens([&](QWidget* signIn) {
            WhenModalOpens(
                [&, signIn](QWidget* modal) {
                    auto* box = qobject_cast<QMessageBox*>(modal);
                    QTEST_ASSERT(box != nullptr);
                    text = box->text();
                    asked = box->button(QMessageBox::Yes) != nullptr;
                    box->grab().save(shot);
                    if (!(asked && yes)) {
                        // The sign-in stays open: she leaves it.
                        QTimer::singleShot(0, signIn,
                                           [signIn] { static_cast<QDialog*>(signIn)->reject(); });
                    }
                    (asked ? box->button(yes ? QMessageBox::Yes : QMessageBox::No)
                           : box->buttons().constFirst())
                        ->click();
                },
                signIn);
            TypeSignIn(signIn, QStringLiteral("a"), passphrase);
        });
        std::unique_ptr<TForm1> window = ui::StartMainWindow();
        if (hebrew) {
            ui::RemoveLanguage();
        }
        for (const QString& part : said) {
            QVERIFY2(text.contains(part), qPrintable(text));
        }
        if (said.isEmpty()) {
            QCOMPARE(text, QString::fromStdString(MessageText(12)));
        }
        QCOMPARE(asked, offered);
        if (offered && yes) {
            // The backup's three seeings are open and sealed in place of the damaged file,
            // which is kept beside it as it was.
            QVERIFY(window != nullptr);
            QVERIFY(window->HerRecord.Sealed());
            QCOMPARE(window->Reckoning.SeeingList.Count(), 3);
            QCOMPARE(Bytes(DataFile()), backup);
            QCOMPARE(Bytes(backupFile), backup);
            QCOMPARE(Bytes(DataFile() + ".damaged"), damaged);
            QVERIFY(!window->HerRecord.PlainCopyLeft());
            return;
        }
        QVERIFY(window == nullptr);
        QCOMPARE(FolderContent(folder_->Path()), before);
    }

    // The recovery code's Print into a PDF file: the page holds the title and the code in its
    // groups; the file is written whole by the safe writer and is hers alone. A file that cannot
    // be written is said, and nothing is left.
    void theRecoveryCodePrintsIntoAPdfFile() {
        const QString code = QStringLiteral("ABCD-EFGH-JKMN-PQRS-TVWX-YZ01-2345-6789");
        const QString pdf = folder_->Path() + QStringLiteral("/code.pdf");
        QStringList replaced;
        SetSaveStepHook([&replaced](SaveStep step, const std::string& path) {
            if (step == SaveStep::Rename) {
                replaced << QString::fromStdString(path);
            }
            return 0;
        });
        WhenModalOpens([&pdf](QWidget* shown) {
            QTEST_ASSERT(shown->objectName() == QStringLiteral("FRecoveryCode"));
            WhenModalOpens(
                [&pdf, shown](QWidget* chooser) {
                    auto* dialog = qobject_cast<QPrintDialog*>(chooser);
                    QTEST_ASSERT(dialog != nullptr &&
                                 dialog->objectName() == QStringLiteral("PrintCodeDialog"));
                    dialog->printer()->setOutputFormat(QPrinter::PdfFormat);
                    dialog->printer()->setOutputFileName(pdf);
                    // Taken as chosen: done(), not accept(), which reads the dialog's own
                    // fields back into the printer.
                    dialog->done(QDialog::Accepted);
                    QTimer::singleShot(0, shown,
                                       [shown] { static_cast<QDialog*>(shown)->accept(); });
                },
                shown);
            Child<QPushButton>(shown, "PrintCode")->click();
        });
        ui::ShowRecoveryCode(nullptr, code);
        SetSaveStepHook({});
        QCOMPARE(replaced, QStringList{pdf});
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {pdf, QStringLiteral("-")});
        QVERIFY(pdftotext.waitForFinished(60000));
        QCOMPARE(pdftotext.exitCode(), 0);
        const QString page = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QVERIFY2(page.contains(code), qPrintable(page));
        QVERIFY2(page.contains(QStringLiteral("ZirvanDate: recovery code of the sealed record")),
                 qPrintable(page));
        // The file's information names neither the program nor the page.
        QString information;
        for (const QStringList& arguments :
             {QStringList{pdf}, QStringList{QStringLiteral("-meta"), pdf}}) {
            QProcess pdfinfo;
            pdfinfo.start(QStringLiteral("pdfinfo"), arguments);
            QVERIFY(pdfinfo.waitForFinished(60000));
            QCOMPARE(pdfinfo.exitCode(), 0);
            information += QString::fromUtf8(pdfinfo.readAllStandardOutput());
        }
        QVERIFY2(information.contains(QRegularExpression(QStringLiteral("^Title: *\n"),
                                                         QRegularExpression::MultilineOption)) ||
                     !information.contains(QStringLiteral("Title:")),
                 qPrintable(information));
        QVERIFY2(information.contains(QRegularExpression(QStringLiteral("^Creator: *\n"),
                                                         QRegularExpression::MultilineOption)) ||
                     !information.contains(QStringLiteral("Creator:")),
                 qPrintable(information));
        for (const QString& telling :
             {QStringLiteral("zirvan"), QStringLiteral("recovery"), QStringLiteral("seal")}) {
            QVERIFY2(!information.contains(telling, Qt::CaseInsensitive), qPrintable(information));
        }
        struct stat info {};
        QCOMPARE(stat(QFile::encodeName(pdf).constData(), &info), 0);
        QCOMPARE(info.st_mode & 07777, mode_t{0600});
        QCOMPARE(QDir(folder_->Path()).entryList({QStringLiteral("code.pdf*")}, QDir::Files),
                 QStringList{QStringLiteral("code.pdf")});

        const QString missing = folder_->Path() + QStringLiteral("/no-such-folder/code.pdf");
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(missing);
        QString message;
        WhenModalOpens([&message](QWidget* box) { message = AcceptMessageBox(box); });
        QVERIFY(!ui::PrintRecoveryCodeOn(nullptr, printer, code));
        QVERIFY2(message.startsWith(QStringLiteral("The recovery code could not be written")),
                 qPrintable(message));
        QVERIFY2(message.contains(missing), qPrintable(message));
        QVERIFY(!QFileInfo::exists(missing));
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
