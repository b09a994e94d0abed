// The name and password dialog: the sign-in at start, the first set-up when no name is stored
// yet, and the change of name or password. The name and the password's check value live in the
// header of her record's data file. This dialog only asks: it hands what was typed (the
// password or passphrase in memory that is wiped) to the steps its caller gives it
// (SignInSteps; ui/commands/sign_in.h signs in through her Record), and never keeps, logs or
// shows a password.
//
// A sealed record is signed in to by its passphrase of up to 64 characters, which opens the
// seal (or by its recovery code, button RecoveryCode), and the name is compared with the one
// inside. A sealed data file that is damaged is said to be, not taken for a wrong passphrase,
// and its backup is offered when the passphrase opens it. The first set-up offers to seal the
// record (SealRecord, ticked): the password field then takes a passphrase of up to 64 characters;
// unticked, the 8-character password a plain record's header can check. PassLength says which,
// and SealNote says, before OK, that an unsealed record lies in the clear with its password cut
// to 8 characters.
//
// The change of name or password from the Tool menu asks for the current name and password (a
// sealed record's passphrase, or its recovery code) first, and says when the change is stored.
// A wrong password or passphrase is cleared from its field.
#pragma once

#include <QDialog>

#include <string>
#include <string_view>

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace zirvan::ui {

// What the dialog asks of her record. Each step says over parent what only it can tell (a
// damaged sealed file, a sealing that failed); the dialog says the rest.
class SignInSteps {
  public:
    virtual ~SignInSteps() = default;

    // Whether the record is sealed (its data file, or the keys held), and the name stored in
    // it (empty before the first set-up).
    virtual bool Sealed() const = 0;
    virtual std::string StoredName() const = 0;

    // A sign-in with the name and secret (UTF-8: a plain record's password, a sealed one's
    // passphrase) typed: In; Refused when they do not match (a failed sign-in); Said when what
    // is wrong with a damaged sealed record was said instead (its backup offered).
    enum class Answer { In, Refused, Said };
    virtual Answer SignIn(QWidget* parent, const std::string& name, std::string_view secret) = 0;
    // The recovery code's way in to a sealed record (asked, and a new passphrase set): true
    // when the record is open.
    virtual bool Recover(QWidget* parent) = 0;

    // What change mode's OK stores: the name, and the secret when one is typed (empty keeps
    // the stored one); the first set-up, and whether it seals the record by the secret.
    struct Change {
        std::string Name;
        std::string_view Secret;
        bool FirstSetUp = false;
        bool Seal = false;
    };
    enum class Stored {
        Yes,
        NeedsPassphrase,          // a record to be sealed, and no passphrase typed
        NameAndPasswordNotSaved,  // a plain record's header could not be written
        NameNotSaved,             // a sealed record's header could not be written
        Said,                     // not stored, and why was said (or she chose not to go on)
    };
    virtual Stored Store(QWidget* parent, const Change& change) = 0;
};

}  // namespace zirvan::ui

class TFNamePas : public QDialog {
    Q_OBJECT
  public:
    // The result of exec() after the fourth failed sign-in.
    static constexpr int AbortResult = 3;
    // Sign-ins allowed to fail with a message; the next failure closes with AbortResult.
    static constexpr int kMessagedFailures = 3;

    // Signs in and stores through steps, which outlive the dialog. With no name stored yet the
    // dialog starts in change mode (first set-up). Otherwise it starts in sign-in mode with empty
    // fields; with changeMode set (the Tool menu's command) its OK signs in with the current name
    // and password and then opens change mode, the stored name filled in.
    TFNamePas(zirvan::ui::SignInSteps& steps, bool changeMode, QWidget* parent = nullptr);

    // The sign-in of the idle lock: says above the fields that the record was locked after
    // minutes without use.
    void SayLockedAfter(int minutes);

    bool ChangeMode() const { return changeMode_; }
    // Whether the record signed in to is sealed.
    bool SealedRecord() const { return sealedRecord_; }
    int FailedAttempts() const { return failedAttempts_; }

  public slots:
    // Sign-in mode: the typed name and password must sign in; then change mode opens with
    // empty fields. A wrong pair counts as a failed sign-in.
    void ChangeNamePasClick();
    // Closes through OK, subject to the checks of done().
    void OkButtonClick();

    // Closing with OK runs the checks: in change mode a name is required and the confirmation
    // must equal the password, then the new name (and a non-empty password) is stored; in
    // sign-in mode the name and password must match. Any other result closes at once.
    void done(int result) override;

  private:
    enum class Outcome { Stay, Close, Abort };

    Outcome CheckOk();
    // A failed sign-in: message 12 while fewer than kMessagedFailures have failed, else Abort.
    Outcome Failure();
    zirvan::ui::SignInSteps::Answer SignsIn();
    void EnterChangeMode(bool clearName);
    // The length the password field takes, and the text that says it.
    void ShowPassLength();

    zirvan::ui::SignInSteps& steps_;
    bool changeMode_ = false;
    bool sealedRecord_ = false;  // Net.ndd is sealed, or a seal is held
    bool firstSetUp_ = false;
    bool askCurrentFirst_ = false;  // the Tool menu's change: signed in first
    int failedAttempts_ = 0;

    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* LabelConfirm = nullptr;
    QLineEdit* Name = nullptr;
    QLineEdit* Pass = nullptr;
    QLineEdit* EditConfirm = nullptr;
    QPushButton* ChangeNamePas = nullptr;
    QPushButton* OkButton = nullptr;
    QPushButton* Button2 = nullptr;
    QCheckBox* SealRecord = nullptr;
    QLabel* PassLength = nullptr;
    QLabel* SealNote = nullptr;
    QPushButton* RecoveryCode = nullptr;
    QLabel* SignInNote = nullptr;
};
