// The window's side of the sealed record (storage/record/record.h): sealing a plain record, a
// new passphrase, the recovery code shown once and opened with, the offer made once after the
// sign-in, the idle lock's minutes and the warning of what writes her dates in the clear.
#pragma once

#include <QString>
#include <string>
#include <string_view>

#include "storage/data_file.h"
#include "storage/record/record.h"

class QPrinter;
class QWidget;

namespace zirvan::ui {

// What the window says before a record is sealed: that nobody can open it without the
// passphrase or the recovery code, and that earlier copies are not touched.
QString SealWarningText();

// Tool, "Seal the record…": the plain record sealed by a new passphrase. Its data file and
// backup are replaced with sealed files, the plain export and leftovers removed, and the
// recovery code shown once. True when the record is sealed (its keys then held by record).
bool SealTheRecord(QWidget* parent, Record& record);
// The same with the passphrase already chosen (and the first start's sign-in), the data file
// written under header.
bool SealWithPassphrase(QWidget* parent, Record& record, std::string_view passphrase,
                        const DataHeader& header);

// Tool, "Change passphrase…": the current passphrase (or the recovery code) asked first
// (AskCurrentSecret), then, after she is told what it does (RenewalWarningText), a new data key
// under a new passphrase and a new recovery code (RenewTheSeal), and she is told it is done.
// True when changed. askCurrent false: the record was just opened with its recovery code.
bool ChangeThePassphrase(QWidget* parent, Record& record, bool askCurrent = true);
// What a new passphrase does, said before she confirms it: a new key and code, and the copies
// made earlier that still open with the old ones.
QString RenewalWarningText();
// A new data key for the record (Record::RenewSeal) under passphrase (UTF-8, wiped by the
// caller) and a new recovery code, the files sealed anew under it and the code shown once.
// True when the new key is held (a file that could not be sealed anew is said).
bool RenewTheSeal(QWidget* parent, Record& record, std::string_view passphrase);

// Asks for the current passphrase of the sealed record, or its recovery code
// (dialog FCurrentPassphrase: field CurrentPassphrase, tick ByRecoveryCode). A secret that does
// not open the data file is said to be wrong and cleared from the field, and asked again. True
// once it opens the record (its keys are then held anew); false when cancelled.
bool AskCurrentSecret(QWidget* parent, Record& record);

// The recovery code, shown this once (ui/dialogs/seal_dialogs.h, FRecoveryCode), its Print
// button printing through PrintRecoveryCodeOn.
void ShowRecoveryCode(QWidget* parent, const QString& code);

// The Print button of FRecoveryCode, once a printer is chosen (dialog PrintCodeDialog): the
// title and the code on a page of printer; into a PDF file through the program's safe writer
// (whole or not at all, the user's alone when new), as the printed months are. False, and
// said, when the printer or the file refused it.
bool PrintRecoveryCodeOn(QWidget* parent, QPrinter& printer, const QString& code);

// At the sign-in of a sealed record: the recovery code asked, the record opened with it and a
// new passphrase set. True when opened (its keys are then held by record).
bool RecoverWithCode(QWidget* parent, Record& record);

// At the sign-in, when the passphrase or recovery code (kind) did not open the sealed data file
// of record and signIn does not say the secret is wrong (SealedSignIn::RecordDamaged, or the
// encryption library failed): says in plain words what is wrong and, when its backup opened
// with the same secret, asks whether to put the backup back in place, the damaged file kept
// aside (Record::RestoreSealedBackup). True when the backup is back and its keys held; false when
// she chose No (nothing written), nothing could be offered, or the backup could not be put back
// (each said).
bool OfferSealedBackup(QWidget* parent, Record& record, SealKey kind, SealedSignIn& signIn);

// After the sign-in to a plain record, once per user: the offer to seal it. True when sealed.
bool OfferSealingOnce(QWidget* parent, Record& record);
// Whether the offer was made; set by OfferSealingOnce and by the first start's set-up.
bool SealingOffered();
void StoreSealingOffered();

// The minutes after which a sealed record locks when left (10 unless chosen; 0: never).
int IdleLockMinutes();
bool StoreIdleLockMinutes(int minutes);
// Tool, "Lock after…": asks the minutes; true when a new number was stored.
bool ChooseIdleLockMinutes(QWidget* parent);

// Before an export or a print of a sealed record, once while the window is open (warned: the
// window's own flag, set once she chose to go on): the warning that it writes her dates in the
// clear; false when she chose not to go on. Always true for a plain record.
bool WarnInTheClearOnce(QWidget* parent, const Record& record, bool& warned);

}  // namespace zirvan::ui
