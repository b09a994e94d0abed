#include "ui/dialogs/NamePass.h"

#include <QByteArray>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <cstring>

#include "storage/password.h"
#include "storage/sealed_file.h"
#include "ui/common/dialog_font.h"
#include "ui/common/message_box.h"
#include "ui/dialogs/dialog_controls.h"

namespace {

using zirvan::ui::MakeLabel;

constexpr int kMessageWrongNameOrPassword = 12;
constexpr int kMessageNameRequired = 13;
constexpr int kMessageConfirmDiffers = 14;

QLineEdit* MakeEdit(QWidget* parent, const char* name, const QRect& place, bool secret) {
    auto* edit = new QLineEdit(parent);
    edit->setObjectName(QString::fromLatin1(name));
    edit->setMaxLength(static_cast<int>(zirvan::kMaxNameUnits));
    edit->setGeometry(place);
    if (secret) {
        edit->setEchoMode(QLineEdit::Password);
        // Each typed character shows as "*" (42), whatever mask the style would choose.
        edit->setStyleSheet(QStringLiteral("QLineEdit { lineedit-password-character: 42; }"));
    }
    return edit;
}

// The text of a secret field as UTF-8, in memory that is wiped when it goes.
zirvan::SecretBytes Typed(const QLineEdit* field) {
    QByteArray utf8 = field->text().toUtf8();
    zirvan::SecretBytes secret(static_cast<std::size_t>(utf8.size()));
    if (secret.Size() == static_cast<std::size_t>(utf8.size()) && !utf8.isEmpty()) {
        std::memcpy(secret.Data(), utf8.constData(), secret.Size());
    }
    zirvan::WipeMemory(utf8.data(), static_cast<std::size_t>(utf8.size()));
    return secret;
}

}  // namespace

TFNamePas::TFNamePas(zirvan::ui::SignInSteps& steps, bool changeMode, QWidget* parent)
    : QDialog(parent), steps_(steps) {
    setObjectName(QStringLiteral("FNamePas"));
    setWindowTitle(tr("Password"));
    setFont(zirvan::ui::DialogFontPixels(11));
    setFixedSize(308, 290);
    sealedRecord_ = steps_.Sealed();

    // Rows top to bottom: name, password, then the confirmation sharing its place with the
    // change button, then OK and Cancel side by side.
    Label1 = MakeLabel(this, "Label1", tr("Name"), QRect(32, 36, 80, 21));
    Name = MakeEdit(this, "Name", QRect(120, 36, 150, 21), false);
    Label2 = MakeLabel(this, "Label2", tr("Password"), QRect(32, 76, 80, 21));
    Pass = MakeEdit(this, "Pass", QRect(120, 76, 150, 21), true);
    LabelConfirm = MakeLabel(this, "LabelConfirm", tr("Confirm"), QRect(32, 116, 80, 21));
    EditConfirm = MakeEdit(this, "EditConfirm", QRect(120, 116, 150, 21), true);
    // A screen reader names each field by its label.
    Label1->setBuddy(Name);
    Label2->setBuddy(Pass);
    LabelConfirm->setBuddy(EditConfirm);
    ChangeNamePas = new QPushButton(tr("Change name or Password"), this);
    ChangeNamePas->setObjectName(QStringLiteral("ChangeNamePas"));
    ChangeNamePas->setGeometry(32, 114, 238, 25);
    ChangeNamePas->setAutoDefault(false);
    PassLength = MakeLabel(this, "PassLength", QString(), QRect(120, 98, 180, 16));
    SealRecord = new QCheckBox(tr("Seal my record with this passphrase"), this);
    SealRecord->setObjectName(QStringLiteral("SealRecord"));
    SealRecord->setGeometry(32, 146, 260, 21);
    SealRecord->setChecked(true);
    SealNote = MakeLabel(this, "SealNote",
                         tr("Without the passphrase or the recovery code shown next, nobody can "
                            "open a sealed record, this program included."),
                         QRect(32, 168, 260, 66));
    SealNote->setAlignment(Qt::AlignTop | Qt::AlignLeading);
    SignInNote = MakeLabel(this, "SignInNote", QString(), QRect(12, 2, 284, 32));
    SignInNote->setWordWrap(true);
    SignInNote->hide();
    SealNote->setWordWrap(true);
    RecoveryCode = new QPushButton(tr("Recovery code…"), this);
    RecoveryCode->setObjectName(QStringLiteral("RecoveryCode"));
    RecoveryCode->setGeometry(32, 146, 238, 25);
    RecoveryCode->setAutoDefault(false);
    OkButton = new QPushButton(tr("OK"), this);
    OkButton->setObjectName(QStringLiteral("OkButton"));
    OkButton->setGeometry(66, 238, 80, 25);
    OkButton->setDefault(true);
    Button2 = new QPushButton(tr("Cancel"), this);
    Button2->setObjectName(QStringLiteral("Button2"));
    Button2->setGeometry(162, 238, 80, 25);
    Button2->setAutoDefault(false);

    zirvan::ui::MirrorPlacesRightToLeft(this);

    connect(ChangeNamePas, &QPushButton::clicked, this, &TFNamePas::ChangeNamePasClick);
    connect(OkButton, &QPushButton::clicked, this, &TFNamePas::OkButtonClick);
    connect(Button2, &QPushButton::clicked, this, &QDialog::reject);
    connect(SealRecord, &QCheckBox::toggled, this, [this] { ShowPassLength(); });
    connect(RecoveryCode, &QPushButton::clicked, this, [this] {
        if (steps_.Recover(this)) {
            QDialog::done(QDialog::Accepted);
        }
    });

    const std::string storedName = steps_.StoredName();
    firstSetUp_ = !sealedRecord_ && storedName.empty();
    SealRecord->setVisible(firstSetUp_);
    SealNote->setVisible(firstSetUp_);
    RecoveryCode->setVisible(sealedRecord_ && !changeMode);
    askCurrentFirst_ = changeMode && !firstSetUp_;
    if (firstSetUp_) {
        EnterChangeMode(false);
        Name->setText(zirvan::ui::Q(storedName));
    } else {
        if (askCurrentFirst_) {
            // The change is made only by who can sign in: the current name and password (or
            // passphrase, or the recovery code) first.
            SignInNote->setText(sealedRecord_
                                    ? tr("Type your name and current passphrase first (or use "
                                         "the recovery code).")
                                    : tr("Type your name and current password first."));
            SignInNote->show();
            ChangeNamePas->hide();
            Name->setText(zirvan::ui::Q(storedName));
            RecoveryCode->setVisible(sealedRecord_);
        }
        LabelConfirm->hide();
        EditConfirm->hide();
    }
    ShowPassLength();
    Name->setFocus();
}

void TFNamePas::ShowPassLength() {
    const bool passphrase = sealedRecord_ || (firstSetUp_ && SealRecord->isChecked());
    const int most =
        passphrase ? zirvan::kMaxPassphraseChars : static_cast<int>(zirvan::kMaxNameUnits);
    for (QLineEdit* edit : {Pass, EditConfirm}) {
        edit->setMaxLength(most);
    }
    PassLength->setText(passphrase ? tr("A passphrase of up to %1 characters").arg(most)
                                   : tr("A password of up to %1 characters").arg(most));
    // Before OK, what each choice means: sealed, nobody opens it without the secret; unsealed,
    // the record lies in the clear and its password is cut to 8 characters.
    SealNote->setText(SealRecord->isChecked()
                          ? tr("Without the passphrase or the recovery code shown next, nobody "
                               "can open a sealed record, this program included.")
                          : tr("Not sealed, the record lies in the clear on the disk: anyone who "
                               "can read its file can read your dates. Its password is cut to %1 "
                               "characters.")
                                .arg(most));
    SealNote->setVisible(firstSetUp_);
}

void TFNamePas::SayLockedAfter(int minutes) {
    SignInNote->setText(
        tr("The record was locked after %1 minutes without use. Sign in to go on.").arg(minutes));
    SignInNote->show();
}

void TFNamePas::EnterChangeMode(bool clearName) {
    changeMode_ = true;
    SignInNote->hide();
    LabelConfirm->show();
    EditConfirm->show();
    ChangeNamePas->hide();
    ChangeNamePas->setEnabled(false);
    RecoveryCode->hide();
    if (clearName) {
        Name->clear();
        Pass->clear();
    }
}

zirvan::ui::SignInSteps::Answer TFNamePas::SignsIn() {
    // The typed secret goes on in memory that is wiped; the field is cleared by the caller
    // when it was wrong.
    const zirvan::SecretBytes secret = Typed(Pass);
    return steps_.SignIn(this, Name->text().toStdString(), secret.View());
}

TFNamePas::Outcome TFNamePas::Failure() {
    Pass->clear();  // a wrong password or passphrase does not stay in its field
    Pass->setFocus();
    if (failedAttempts_ < kMessagedFailures) {
        zirvan::ui::ShowTableMessage(this, kMessageWrongNameOrPassword);
        ++failedAttempts_;
        return Outcome::Stay;
    }
    return Outcome::Abort;
}

void TFNamePas::ChangeNamePasClick() {
    if (changeMode_) {
        return;
    }
    switch (SignsIn()) {
        case zirvan::ui::SignInSteps::Answer::In:
            EnterChangeMode(true);
            Name->setFocus();
            return;
        case zirvan::ui::SignInSteps::Answer::Refused:
            if (Failure() == Outcome::Abort) {
                QDialog::done(AbortResult);
            }
            return;
        case zirvan::ui::SignInSteps::Answer::Said:
            return;
    }
}

void TFNamePas::OkButtonClick() {
    accept();
}

TFNamePas::Outcome TFNamePas::CheckOk() {
    if (!changeMode_ && askCurrentFirst_) {
        // Signed in with the current secret, the fields are open for the new name and password.
        const QString name = Name->text();
        ChangeNamePasClick();
        if (changeMode_) {
            Name->setText(name);
        }
        return Outcome::Stay;  // a fourth failure has closed the dialog already
    }
    if (!changeMode_) {
        switch (SignsIn()) {
            case zirvan::ui::SignInSteps::Answer::In:
                return Outcome::Close;
            case zirvan::ui::SignInSteps::Answer::Refused:
                return Failure();
            case zirvan::ui::SignInSteps::Answer::Said:
                return Outcome::Stay;
        }
        return Outcome::Stay;
    }
    if (Name->text().isEmpty()) {
        zirvan::ui::ShowTableMessage(this, kMessageNameRequired);
        return Outcome::Stay;
    }
    if (EditConfirm->text() != Pass->text()) {
        zirvan::ui::ShowTableMessage(this, kMessageConfirmDiffers);
        return Outcome::Stay;
    }
    // An empty password leaves the stored one as it was. A name and password that could not
    // be stored are never taken for stored: the user is told and the dialog stays open.
    zirvan::ui::SignInSteps::Change change;
    change.Name = Name->text().toStdString();
    const zirvan::SecretBytes secret = Typed(Pass);
    change.Secret = secret.View();
    change.FirstSetUp = firstSetUp_;
    change.Seal = firstSetUp_ && SealRecord->isChecked();
    switch (steps_.Store(this, change)) {
        case zirvan::ui::SignInSteps::Stored::Yes:
            return Outcome::Close;
        case zirvan::ui::SignInSteps::Stored::NeedsPassphrase:
            zirvan::ui::ShowMessage(this, tr("A sealed record needs a passphrase."));
            return Outcome::Stay;
        case zirvan::ui::SignInSteps::Stored::NameAndPasswordNotSaved:
            zirvan::ui::ShowMessage(
                this, tr("The name and password could not be saved to the data file.\n\n"
                         "Check that the program's folder can be written and has free space, "
                         "then try again."));
            return Outcome::Stay;
        case zirvan::ui::SignInSteps::Stored::NameNotSaved:
            zirvan::ui::ShowMessage(
                this, tr("The name could not be saved to the data file.\n\n"
                         "Check that the program's folder can be written and has free space, "
                         "then try again."));
            return Outcome::Stay;
        case zirvan::ui::SignInSteps::Stored::Said:
            return Outcome::Stay;
    }
    return Outcome::Stay;
}

void TFNamePas::done(int result) {
    if (result != QDialog::Accepted) {
        QDialog::done(result);
        return;
    }
    switch (CheckOk()) {
        case Outcome::Stay:
            return;
        case Outcome::Close:
            if (askCurrentFirst_) {
                zirvan::ui::ShowMessage(this, sealedRecord_
                                                  ? tr("The name and the passphrase are saved.")
                                                  : tr("The name and the password are saved."));
            }
            QDialog::done(QDialog::Accepted);
            return;
        case Outcome::Abort:
            QDialog::done(AbortResult);
            return;
    }
}
