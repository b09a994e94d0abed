// The two dialogs of a sealed record: a new passphrase asked twice (FSealPass), and the recovery
// code shown once (FRecoveryCode). They ask and show; sealing is done by their callers
// (ui/commands/seal_commands.h).
#pragma once

#include <QString>
#include <functional>

class QPrinter;
class QWidget;

namespace zirvan::ui {

// Asks for a new passphrase, twice, under text (dialog FSealPass: fields NewPassphrase and
// ConfirmPassphrase of up to 64 characters, the length said beside them). An empty passphrase
// or two that differ are said, and the dialog stays. Empty when cancelled; both fields are
// cleared before it returns.
QString AskNewPassphrase(QWidget* parent, const QString& title, const QString& text);

// Shows the recovery code this once (dialog FRecoveryCode: the code in CodeText, a Print
// button PrintCode). Print opens the print dialog (PrintCodeDialog) and, once a printer is
// chosen, hands it to print with the dialog to show a failure over. The code's label is
// cleared when the dialog closes.
void ShowRecoveryCodeDialog(QWidget* parent, const QString& code,
                            const std::function<void(QWidget* over, QPrinter& printer)>& print);

}  // namespace zirvan::ui
