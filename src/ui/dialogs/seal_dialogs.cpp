/*
 * Builds and runs the two modal dialogs of a sealed record. Both live on the stack of their
 * function, so the handlers may capture locals by reference while exec() runs, and the secret text
 * is cleared from the widgets after exec() returns, however the dialog was closed. What is typed
 * goes back as the return value, and printing goes through the caller's function.
 */
#include "ui/dialogs/seal_dialogs.h"

#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QVBoxLayout>

#include "storage/sealed_file.h"
#include "ui/common/message_box.h"

namespace zirvan::ui {

namespace {

// The texts of the sealing commands, these dialogs' among them.
class SealMessages {
    // The macro gives a plain class a static tr(). Translations are looked up under the class
    // name, so renaming it would lose them.
    Q_DECLARE_TR_FUNCTIONS(SealMessages)
};

}  // namespace

QString AskNewPassphrase(QWidget* parent, const QString& title, const QString& text) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("FSealPass"));
    dialog.setWindowTitle(title);
    auto* layout = new QVBoxLayout(&dialog);
    auto* warning = new QLabel(text, &dialog);
    warning->setObjectName(QStringLiteral("SealWarning"));
    warning->setWordWrap(true);
    layout->addWidget(warning);
    // The three arrays share one order, the passphrase at 0 and its confirmation at 1, and the
    // check on OK relies on it.
    QLineEdit* fields[2] = {};
    const char* names[2] = {"NewPassphrase", "ConfirmPassphrase"};
    const QString captions[2] = {SealMessages::tr("Passphrase"), SealMessages::tr("Confirm")};
    for (int i = 0; i < 2; ++i) {
        layout->addWidget(new QLabel(captions[i], &dialog));
        fields[i] = new QLineEdit(&dialog);
        fields[i]->setObjectName(QString::fromLatin1(names[i]));
        fields[i]->setEchoMode(QLineEdit::Password);
        // QLineEdit cuts a longer text without a message, which is why the limit is told in the
        // label below.
        fields[i]->setMaxLength(kMaxPassphraseChars);
        layout->addWidget(fields[i]);
    }
    auto* length =
        new QLabel(SealMessages::tr("Up to %1 characters; a few words are easier to keep than one "
                                    "short word.")
                       .arg(kMaxPassphraseChars),
                   &dialog);
    length->setObjectName(QStringLiteral("PassphraseLength"));
    layout->addWidget(length);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->setObjectName(QStringLiteral("Buttons"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    // OK leads to this check and not straight to accept(), so an accepted dialog holds two equal,
    // non-empty texts, and an empty result can only mean cancelled. The comparison is exact: "abc"
    // and "Abc" differ.
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        if (fields[0]->text().isEmpty()) {
            ShowMessage(&dialog, SealMessages::tr("Type a passphrase."));
        } else if (fields[0]->text() != fields[1]->text()) {
            ShowTableMessage(&dialog, 14);
        } else {
            dialog.accept();
        }
    });
    QString passphrase;
    // The text must be taken before the fields are cleared below; the copy in passphrase is not
    // touched by that.
    if (dialog.exec() == QDialog::Accepted) {
        passphrase = fields[0]->text();
    }
    for (QLineEdit* field : fields) {
        field->clear();
    }
    return passphrase;
}

// The print function is handed no code, so the caller's function must itself hold what it draws.
void ShowRecoveryCodeDialog(QWidget* parent, const QString& code,
                            const std::function<void(QWidget* over, QPrinter& printer)>& print) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("FRecoveryCode"));
    dialog.setWindowTitle(SealMessages::tr("Recovery code"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* text = new QLabel(
        SealMessages::tr("Your record is sealed. This is its recovery code; it is shown this "
                         "once. Write it down or print it now, and keep it apart from the "
                         "passphrase: with it you can open the record and set a new passphrase "
                         "if the passphrase is forgotten."),
        &dialog);
    text->setWordWrap(true);
    layout->addWidget(text);
    auto* codeText = new QLabel(code, &dialog);
    codeText->setObjectName(QStringLiteral("CodeText"));
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(14);
    codeText->setFont(mono);
    codeText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A widget otherwise takes its direction from its parent, which in a Hebrew window may be
    // right to left; the code keeps its written order.
    codeText->setLayoutDirection(Qt::LeftToRight);
    layout->addWidget(codeText);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &dialog);
    // A button of ActionRole neither accepts nor rejects, so the dialog stays open after printing
    // and the code can be printed again.
    QPushButton* printButton =
        buttons->addButton(SealMessages::tr("Print…"), QDialogButtonBox::ActionRole);
    printButton->setObjectName(QStringLiteral("PrintCode"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(printButton, &QPushButton::clicked, &dialog, [&] {
        // No document name: a printer's queue, and the file name the dialog offers, do not
        // say what the page is.
        QPrinter printer(QPrinter::HighResolution);
        QPrintDialog choose(&printer, &dialog);
        choose.setObjectName(QStringLiteral("PrintCodeDialog"));
        if (choose.exec() == QDialog::Accepted) {
            print(&dialog, printer);
        }
    });
    dialog.exec();
    codeText->clear();
}

}  // namespace zirvan::ui
