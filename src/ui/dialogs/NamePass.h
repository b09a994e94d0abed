// The name and password dialog: the sign-in at start, the first set-up when no name is stored
// yet, and the change of name or password. The name and the password's check value live in the
// header of Net.ndd in the program's folder; this dialog only passes the typed texts to the
// storage operations and never keeps, logs or shows a password.
//
// A sealed record (storage/record/record.h) is signed in to by its passphrase of up to 64
// characters, which opens the seal (or by its recovery code, button RecoveryCode), and the
// name is compared with the one inside. A sealed data file that is damaged is said to be, not
// taken for a wrong passphrase, and its backup is offered when the passphrase opens it
// (ui/commands/seal_commands.h, OfferSealedBackup). The first set-up offers to seal the record
// (SealRecord, ticked): the password field then takes a passphrase of up to 64 characters;
// unticked, the 8-character password a plain record's header can check. PassLength says which,
// and SealNote says, before OK, that an unsealed record lies in the clear with its password cut
// to 8 characters.
//
// The change of name or password from the Tool menu asks for the current name and password (a
// sealed record's passphrase, or its recovery code) first, and says when the change is stored.
// A wrong password or passphrase is cleared from its field.
#pragma once

#include <QDialog>

#include "storage/data_file.h"
#include "storage/record/record.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

class TFNamePas : public QDialog {
    Q_OBJECT
  public:
    // The result of exec() after the fourth failed sign-in.
    static constexpr int AbortResult = 3;
    // Sign-ins allowed to fail with a message; the next failure closes with AbortResult.
    static constexpr int kMessagedFailures = 3;

    // Signs in to record (her record of the program's folder), whose keys it holds once a
    // sealed record opened, and reads its header. With no name stored yet the dialog starts in
    // change mode (first set-up). Otherwise it starts in sign-in mode with empty fields; with
    // changeMode set (the Tool menu's command) its OK signs in with the current name and password
    // and then opens change mode, the stored name filled in.
    TFNamePas(zirvan::Record& record, bool changeMode, QWidget* parent = nullptr);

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
    // A sign-in signed in, refused (the name and password do not match: a failed sign-in), or
    // answered with what is wrong with a damaged sealed record, and its backup offered.
    enum class SignInAnswer { In, Refused, Said };

    Outcome CheckOk();
    // A failed sign-in: message 12 while fewer than kMessagedFailures have failed, else Abort.
    Outcome Failure();
    SignInAnswer SignsIn();
    void EnterChangeMode(bool clearName);
    // The length the password field takes, and the text that says it.
    void ShowPassLength();
    // The checks and storing of change mode for a sealed record, or one sealed now.
    Outcome StoreSealed();

    zirvan::Record& record_;
    zirvan::DataHeader header_;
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
