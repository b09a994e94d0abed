// The name and password dialog: the sign-in at start, the first set-up when no name is stored
// yet, and the change of name or password. The name and the password's check value live in the
// header of Net.ndd in the program's folder; this dialog only passes the typed texts to the
// storage operations and never keeps, logs or shows a password.
//
// A sealed record (storage/sealed_record.h) is signed in to by its passphrase of up to 64
// characters, which opens the seal (or by its recovery code, button RecoveryCode), and the
// name is compared with the one inside. A sealed data file that is damaged is said to be, not
// taken for a wrong passphrase, and its backup is offered when the passphrase opens it
// (ui/commands/seal_commands.h, OfferSealedBackup). The first set-up offers to seal the record
// (SealRecord, ticked): the password field then takes a passphrase of up to 64 characters;
// unticked, the 8-character password a plain record's header can check. PassLength says which.
#pragma once

#include <QDialog>

#include "storage/data_file.h"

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

    // Reads the header of Net.ndd. The dialog starts in change mode when changeMode is set or
    // when no name is stored yet (first set-up), with the stored name filled in; otherwise in
    // sign-in mode with empty fields.
    explicit TFNamePas(bool changeMode, QWidget* parent = nullptr);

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

    zirvan::DataHeader header_;
    bool changeMode_ = false;
    bool sealedRecord_ = false;  // Net.ndd is sealed, or a seal is held
    bool firstSetUp_ = false;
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
};
