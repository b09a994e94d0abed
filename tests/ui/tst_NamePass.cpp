// The name and password dialog: first set-up, sign-in with its four tries, the change of name
// or password, and what reaches the header of Net.ndd.
#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/message_table.h"
#include "her_record.h"
#include "modal.h"
#include "storage/data_file.h"
#include "storage/password.h"
#include "storage/program_folder.h"
#include "storage/record/record.h"
#include "ui/commands/sign_in.h"
#include "ui/dialogs/NamePass.h"

using zirvan::test::AcceptMessageBox;
using zirvan::test::Child;
using zirvan::test::WhenModalOpens;

namespace {

void Type(QWidget& dialog, const char* field, const QString& text) {
    auto* edit = Child<QLineEdit>(dialog, field);
    edit->clear();
    // Key by key, with the character as the key's text, so that Hebrew types as well.
    for (const QChar ch : text) {
        QTest::sendKeyEvent(QTest::Press, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        QTest::sendKeyEvent(QTest::Release, edit, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Presses a button of the dialog; the texts of the message boxes it opens are appended to
// shown, each answered with OK. The answer holds only while the press runs.
void Press(QWidget& dialog, const char* button, QStringList* shown) {
    auto pressing = std::make_shared<bool>(true);
    WhenModalOpens(
        [pressing, shown](QWidget* modal) {
            if (*pressing) {
                shown->append(AcceptMessageBox(modal));
            }
        },
        &dialog, 2000);
    QTest::mouseClick(Child<QPushButton>(dialog, button), Qt::LeftButton);
    *pressing = false;
}

// The first set-up seals the record unless its tick is taken away: these cases set up a plain
// record with the password its header checks (the sealed first start: tst_sealed_record).
void KeepPlain(QWidget& dialog) {
    Child<QCheckBox>(dialog, "SealRecord")->setChecked(false);
}

QString Message(int index) {
    return QString::fromStdString(zirvan::MessageText(index));
}

// Net.ndd with a user set up, a seeing record after the header, and the password kept as its
// check value or, as older files hold it, as text.
void WriteDataFile(const std::string& name, const std::string& password, bool asText) {
    zirvan::DataHeader header = zirvan::FreshHeader();
    QVERIFY(zirvan::SetUserName(header, name));
    if (asText) {
        const std::u16string units = QString::fromStdString(password).toStdU16String();
        header.PasswordArea.fill(0);
        for (std::size_t i = 0; i < units.size(); ++i) {
            header.PasswordArea[2 * i] = static_cast<unsigned char>(units[i] & 0xFF);
            header.PasswordArea[2 * i + 1] = static_cast<unsigned char>(units[i] >> 8);
        }
    } else if (!password.empty()) {
        QVERIFY(zirvan::MakeCheckValue(password, header.PasswordArea));
    }
    QVERIFY(zirvan::test::StoreHeader(header));
    QFile file(QString::fromStdString(zirvan::ProgramFile("Net.ndd")));
    QVERIFY(file.open(QIODevice::Append));
    QByteArray record(28, '\0');
    record[0] = 28;
    record[4] = 0x40;  // a day number
    file.write(record);
}

zirvan::DataHeader StoredHeader() {
    zirvan::Record record(zirvan::ProgramFile(zirvan::kDataFileName));
    if (!record.ReadHeader()) {
        qWarning("Net.ndd has no header");
    }
    return record.Header();
}

// Steps that sign nothing in: they keep what the dialog handed them and answer as told.
class HeardSteps : public zirvan::ui::SignInSteps {
  public:
    std::vector<Answer> answers;  // one per sign-in, in order
    std::vector<std::pair<std::string, std::string>> heard;

    bool Sealed() const override { return true; }
    std::string StoredName() const override { return "dan"; }
    Answer SignIn(QWidget*, const std::string& name, std::string_view secret) override {
        heard.emplace_back(name, std::string(secret));
        return answers.at(heard.size() - 1);
    }
    bool Recover(QWidget*) override { return false; }
    Stored Store(QWidget*, const Change&) override { return Stored::Said; }
};

}  // namespace

class TestNamePass : public QObject {
    Q_OBJECT
  private slots:
    void init();
    void firstStartSetsUpNameAndPassword();
    void emptyPasswordIsAcceptedAndSignsIn();
    void rightNameAndPasswordSignIn_data();
    void rightNameAndPasswordSignIn();
    void fourthFailureClosesWithAbort_data();
    void fourthFailureClosesWithAbort();
    void changeButtonNeedsTheRightPairFirst();
    void changeCommandKeepsTheNameAndAnEmptyPasswordChangesOnlyTheName();
    void fieldsTakeEightCharactersAndHideThePassword();
    void aNameThatCannotBeStoredKeepsTheDialogOpen();
    void theDialogHandsWhatWasTypedToItsStepsAndCountsOnlyRefusals();

  private:
    std::unique_ptr<QTemporaryDir> folder_;
    // Her record of the folder, as the window hands it to the dialog.
    zirvan::Record record_{std::string()};
};

void TestNamePass::init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(folder_->isValid());
    zirvan::SetProgramFolder(folder_->path().toStdString());
    record_ = zirvan::Record(zirvan::ProgramFile(zirvan::kDataFileName));
    zirvan::FillMessageTable(zirvan::BuiltInMessages());
}

void TestNamePass::firstStartSetsUpNameAndPassword() {
    zirvan::ui::RecordSignIn dialogSteps(record_);
    TFNamePas dialog(dialogSteps, false);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(dialog.ChangeMode());
    QVERIFY(Child<QLabel>(dialog, "LabelConfirm")->isVisible());
    QVERIFY(Child<QLineEdit>(dialog, "EditConfirm")->isVisible());
    QVERIFY(!Child<QPushButton>(dialog, "ChangeNamePas")->isVisible());
    QVERIFY(!Child<QPushButton>(dialog, "ChangeNamePas")->isEnabled());
    QVERIFY(Child<QLineEdit>(dialog, "Name")->text().isEmpty());
    QVERIFY(Child<QCheckBox>(dialog, "SealRecord")->isChecked());
    KeepPlain(dialog);

    QStringList shown;
    Press(dialog, "OkButton", &shown);
    QCOMPARE(shown, QStringList{Message(13)});
    QVERIFY(dialog.isVisible());

    Type(dialog, "Name", QStringLiteral("שרה"));
    Type(dialog, "Pass", QStringLiteral("p4ss"));
    Type(dialog, "EditConfirm", QStringLiteral("p4sS"));
    shown.clear();
    Press(dialog, "OkButton", &shown);
    QCOMPARE(shown, QStringList{Message(14)});
    QVERIFY(dialog.isVisible());
    QVERIFY(!QFile::exists(folder_->filePath(QStringLiteral("Net.ndd"))));

    Type(dialog, "EditConfirm", QStringLiteral("p4ss"));
    shown.clear();
    Press(dialog, "OkButton", &shown);
    QVERIFY(shown.isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    // Net.ndd now holds the header alone, with the name and a check value, not the password.
    QFile file(folder_->filePath(QStringLiteral("Net.ndd")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    QCOMPARE(bytes.size(), 144);
    const zirvan::DataHeader header = StoredHeader();
    QCOMPARE(QString::fromStdString(zirvan::StoredUserName(header)), QStringLiteral("שרה"));
    QCOMPARE(zirvan::FormOf(header.PasswordArea), zirvan::PasswordForm::CheckValue);
    QVERIFY(zirvan::PasswordMatches(header.PasswordArea, "p4ss"));
    QVERIFY(!zirvan::PasswordMatches(header.PasswordArea, "p4sS"));
    QVERIFY(!bytes.contains(QByteArray("p\0004\000s\000s", 7)));
}

void TestNamePass::emptyPasswordIsAcceptedAndSignsIn() {
    {
        zirvan::ui::RecordSignIn setUpSteps(record_);
        TFNamePas setUp(setUpSteps, false);
        setUp.show();
        KeepPlain(setUp);
        Type(setUp, "Name", QStringLiteral("dan"));
        QStringList shown;
        Press(setUp, "OkButton", &shown);
        QVERIFY(shown.isEmpty());
        QCOMPARE(setUp.result(), int(QDialog::Accepted));
    }
    zirvan::ui::RecordSignIn signInSteps(record_);
    TFNamePas signIn(signInSteps, false);
    signIn.show();
    QVERIFY(!signIn.ChangeMode());
    QVERIFY(!Child<QLineEdit>(signIn, "EditConfirm")->isVisible());
    Type(signIn, "Name", QStringLiteral("dan"));
    QStringList shown;
    Press(signIn, "OkButton", &shown);
    QVERIFY(shown.isEmpty());
    QCOMPARE(signIn.result(), int(QDialog::Accepted));
}

void TestNamePass::rightNameAndPasswordSignIn_data() {
    QTest::addColumn<bool>("asText");
    QTest::newRow("password kept as a check value") << false;
    QTest::newRow("password kept as text by an older file") << true;
}

void TestNamePass::rightNameAndPasswordSignIn() {
    QFETCH(bool, asText);
    WriteDataFile("dan", "s3cret", asText);
    zirvan::ui::RecordSignIn dialogSteps(record_);
    TFNamePas dialog(dialogSteps, false);
    dialog.show();
    QVERIFY(!dialog.ChangeMode());
    QVERIFY(Child<QLineEdit>(dialog, "Name")->text().isEmpty());
    Type(dialog, "Name", QStringLiteral("dan"));
    Type(dialog, "Pass", QStringLiteral("s3cret"));
    QStringList shown;
    Press(dialog, "OkButton", &shown);
    QVERIFY(shown.isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    // The stored pair still signs in; a password kept as text is no longer kept so.
    const zirvan::DataHeader header = StoredHeader();
    QVERIFY(zirvan::SignInMatches(header, "dan", "s3cret"));
    QCOMPARE(zirvan::FormOf(header.PasswordArea), zirvan::PasswordForm::CheckValue);
}

void TestNamePass::fourthFailureClosesWithAbort_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("password");
    QTest::addColumn<QByteArray>("button");
    QTest::newRow("wrong password with OK") << "dan"
                                            << "s3cres" << QByteArray("OkButton");
    QTest::newRow("name in another case with OK") << "Dan"
                                                  << "s3cret" << QByteArray("OkButton");
    QTest::newRow("empty fields with the change button") << ""
                                                         << "" << QByteArray("ChangeNamePas");
}

void TestNamePass::fourthFailureClosesWithAbort() {
    QFETCH(QString, name);
    QFETCH(QString, password);
    QFETCH(QByteArray, button);
    WriteDataFile("dan", "s3cret", false);
    const QByteArray before = [] {
        QFile file(QString::fromStdString(zirvan::ProgramFile("Net.ndd")));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();

    zirvan::ui::RecordSignIn dialogSteps(record_);
    TFNamePas dialog(dialogSteps, false);
    QStringList shown;
    bool stillOpenAfterThree = false;
    WhenModalOpens([&](QWidget*) {
        Type(dialog, "Name", name);
        Type(dialog, "Pass", password);
        for (int attempt = 1; attempt <= 3; ++attempt) {
            Press(dialog, button.constData(), &shown);
        }
        stillOpenAfterThree = dialog.isVisible() && !dialog.ChangeMode();
        Press(dialog, button.constData(), &shown);
    });
    const int result = dialog.exec();

    QVERIFY(stillOpenAfterThree);
    QCOMPARE(shown, QStringList(3, Message(12)));
    QCOMPARE(result, TFNamePas::AbortResult);
    QFile file(QString::fromStdString(zirvan::ProgramFile("Net.ndd")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), before);
}

void TestNamePass::changeButtonNeedsTheRightPairFirst() {
    WriteDataFile("dan", "s3cret", false);
    zirvan::ui::RecordSignIn dialogSteps(record_);
    TFNamePas dialog(dialogSteps, false);
    dialog.show();
    Type(dialog, "Name", QStringLiteral("dan"));
    Type(dialog, "Pass", QStringLiteral("wrong"));
    QStringList shown;
    Press(dialog, "ChangeNamePas", &shown);
    QCOMPARE(shown, QStringList{Message(12)});
    QCOMPARE(dialog.FailedAttempts(), 1);
    QVERIFY(!dialog.ChangeMode());

    Type(dialog, "Pass", QStringLiteral("s3cret"));
    shown.clear();
    Press(dialog, "ChangeNamePas", &shown);
    QVERIFY(shown.isEmpty());
    QVERIFY(dialog.ChangeMode());
    QVERIFY(Child<QLineEdit>(dialog, "EditConfirm")->isVisible());
    QVERIFY(!Child<QPushButton>(dialog, "ChangeNamePas")->isVisible());
    QVERIFY(Child<QLineEdit>(dialog, "Name")->text().isEmpty());
    QVERIFY(Child<QLineEdit>(dialog, "Pass")->text().isEmpty());

    Type(dialog, "Name", QStringLiteral("rut"));
    Type(dialog, "Pass", QStringLiteral("n3w"));
    Type(dialog, "EditConfirm", QStringLiteral("n3w"));
    Press(dialog, "OkButton", &shown);
    QVERIFY(shown.isEmpty());
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    const zirvan::DataHeader header = StoredHeader();
    QVERIFY(zirvan::SignInMatches(header, "rut", "n3w"));
    QVERIFY(!zirvan::SignInMatches(header, "dan", "s3cret"));
}

void TestNamePass::changeCommandKeepsTheNameAndAnEmptyPasswordChangesOnlyTheName() {
    WriteDataFile("dan", "s3cret", false);
    QFile file(QString::fromStdString(zirvan::ProgramFile("Net.ndd")));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray records = file.readAll().mid(144);
    file.close();

    // The command asks for the current password first: a wrong one is refused, cleared from
    // its field, and changes nothing.
    zirvan::ui::RecordSignIn dialogSteps(record_);
    TFNamePas dialog(dialogSteps, true);
    dialog.show();
    QVERIFY(!dialog.ChangeMode());
    QVERIFY(!Child<QLabel>(dialog, "SignInNote")->isHidden());
    QCOMPARE(Child<QLineEdit>(dialog, "Name")->text(), QStringLiteral("dan"));
    Type(dialog, "Pass", QStringLiteral("wrong"));
    QStringList shown;
    Press(dialog, "OkButton", &shown);
    QCOMPARE(shown, QStringList{Message(12)});
    QVERIFY(!dialog.ChangeMode());
    QVERIFY(dialog.isVisible());
    QVERIFY(Child<QLineEdit>(dialog, "Pass")->text().isEmpty());
    QVERIFY(zirvan::SignInMatches(StoredHeader(), "dan", "s3cret"));

    // The right one opens the change, the stored name filled in.
    Type(dialog, "Pass", QStringLiteral("s3cret"));
    shown.clear();
    Press(dialog, "OkButton", &shown);
    QVERIFY(shown.isEmpty());
    QVERIFY(dialog.ChangeMode());
    QCOMPARE(Child<QLineEdit>(dialog, "Name")->text(), QStringLiteral("dan"));
    QVERIFY(Child<QLineEdit>(dialog, "Pass")->text().isEmpty());
    Type(dialog, "Name", QStringLiteral("dina"));
    Press(dialog, "OkButton", &shown);
    // It says when the change is stored.
    QCOMPARE(shown, QStringList{QStringLiteral("The name and the password are saved.")});
    QCOMPARE(dialog.result(), int(QDialog::Accepted));

    QVERIFY(zirvan::SignInMatches(StoredHeader(), "dina", "s3cret"));
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll().mid(144), records);
}

void TestNamePass::fieldsTakeEightCharactersAndHideThePassword() {
    zirvan::ui::RecordSignIn dialogSteps(record_);
    TFNamePas dialog(dialogSteps, true);
    dialog.show();
    // Sealing ticked, the password is a passphrase of up to 64 characters, and the field says so.
    QCOMPARE(Child<QLineEdit>(dialog, "Pass")->maxLength(), 64);
    QVERIFY(Child<QLabel>(dialog, "PassLength")->text().contains(QStringLiteral("64")));
    Type(dialog, "Pass", QStringLiteral("eleven char"));
    KeepPlain(dialog);
    QVERIFY(Child<QLabel>(dialog, "PassLength")->text().contains(QStringLiteral("8")));
    // Unticked, before OK, it says the record lies in the clear and the password is cut.
    auto* note = Child<QLabel>(dialog, "SealNote");
    QVERIFY(note->isVisible());
    QVERIFY(note->text().contains(QStringLiteral("in the clear")));
    QVERIFY(note->text().contains(QStringLiteral("cut to 8 characters")));
    QCOMPARE(Child<QLineEdit>(dialog, "Pass")->text(), QStringLiteral("eleven c"));
    for (const char* field : {"Name", "Pass", "EditConfirm"}) {
        Type(dialog, field, QStringLiteral("abcdefghij"));
        QCOMPARE(Child<QLineEdit>(dialog, field)->text(), QStringLiteral("abcdefgh"));
    }
    QCOMPARE(Child<QLineEdit>(dialog, "Pass")->displayText(), QString(8, QLatin1Char('*')));
    QCOMPARE(Child<QLineEdit>(dialog, "EditConfirm")->displayText(), QString(8, QLatin1Char('*')));
    QCOMPARE(Child<QLineEdit>(dialog, "Name")->displayText(), QStringLiteral("abcdefgh"));
}

// A header that cannot be written is never taken for a stored name and password.
void TestNamePass::aNameThatCannotBeStoredKeepsTheDialogOpen() {
    zirvan::SetProgramFolder(folder_->filePath(QStringLiteral("missing")).toStdString());
    record_ = zirvan::Record(zirvan::ProgramFile(zirvan::kDataFileName));
    zirvan::ui::RecordSignIn dialogSteps(record_);
    TFNamePas dialog(dialogSteps, false);
    dialog.show();
    QVERIFY(dialog.ChangeMode());
    KeepPlain(dialog);
    Type(dialog, "Name", QStringLiteral("dan"));
    Type(dialog, "Pass", QStringLiteral("s3cret"));
    Type(dialog, "EditConfirm", QStringLiteral("s3cret"));
    QStringList shown;
    Press(dialog, "OkButton", &shown);
    QCOMPARE(shown.size(), 1);
    QVERIFY(shown.front().contains(QStringLiteral("could not be saved")));
    QVERIFY(dialog.isVisible());
    QVERIFY(zirvan::StoredUserName(zirvan::test::StoredHeader()).empty());
}

// The dialog asks and counts: what was typed reaches the steps as it was typed (a Hebrew
// passphrase as its UTF-8), a refusal is a failed sign-in said by message 12, and an answer the
// steps said themselves (a damaged record) is no failure: the fourth refusal, not the fourth
// try, closes the dialog.
void TestNamePass::theDialogHandsWhatWasTypedToItsStepsAndCountsOnlyRefusals() {
    using Answer = zirvan::ui::SignInSteps::Answer;
    HeardSteps steps;
    steps.answers = {Answer::Refused, Answer::Said, Answer::Refused, Answer::Refused,
                     Answer::Refused};
    TFNamePas dialog(steps, false);
    QVERIFY(dialog.SealedRecord());
    QCOMPARE(Child<QLineEdit>(dialog, "Pass")->maxLength(), 64);
    const QString passphrase = QStringLiteral("מילים שלה");
    QStringList shown;
    WhenModalOpens([&](QWidget*) {
        for (int attempt = 1; attempt <= 5; ++attempt) {
            Type(dialog, "Name", QStringLiteral("dan"));
            Type(dialog, "Pass", passphrase);
            Press(dialog, "OkButton", &shown);
        }
    });
    QCOMPARE(dialog.exec(), TFNamePas::AbortResult);
    QCOMPARE(steps.heard.size(), std::size_t{5});
    for (const auto& [name, secret] : steps.heard) {
        QCOMPARE(name, std::string("dan"));
        QCOMPARE(QByteArray::fromStdString(secret), passphrase.toUtf8());
    }
    QCOMPARE(shown, QStringList(3, Message(12)));
    QCOMPARE(dialog.FailedAttempts(), 3);
    QVERIFY(Child<QLineEdit>(dialog, "Pass")->text().isEmpty());
}

QTEST_MAIN(TestNamePass)
#include "tst_NamePass.moc"
