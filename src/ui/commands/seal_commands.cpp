#include "ui/commands/seal_commands.h"

#include <QBuffer>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFontDatabase>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QPushButton>
#include <QSettings>
#include <QVBoxLayout>
#include <algorithm>
#include <cerrno>
#include <memory>

#include "storage/data_file.h"
#include "storage/password.h"
#include "storage/record/backup.h"
#include "storage/record/record.h"
#include "ui/commands/file_commands.h"
#include "ui/common/message_box.h"
#include "ui/dialogs/print_month_dialog.h"
#include "ui/dialogs/seal_dialogs.h"

namespace zirvan::ui {

namespace {

class SealMessages {
    Q_DECLARE_TR_FUNCTIONS(SealMessages)
};

// What is said of a recovery code's page that could not be printed.
class PrintCodeMessages {
    Q_DECLARE_TR_FUNCTIONS(PrintCodeMessages)
};

// What is said of a sealed data file that does not open at the sign-in.
class DamagedSealMessages {
    Q_DECLARE_TR_FUNCTIONS(DamagedSealMessages)

  public:
    // Why the data file at path did not open.
    static QString RecordText(const SealedSignIn& signIn, SealKey kind, const QString& path) {
        const bool byCode = kind == SealKey::RecoveryCode;
        switch (signIn.Record) {
            case SealFault::Damaged:
                return (byCode ? tr("The data file\n%1\nis damaged: the recovery code opens its "
                                    "key, but its content has been changed since it was sealed, "
                                    "so nothing is read from it.")
                               : tr("The data file\n%1\nis damaged: your passphrase opens its "
                                    "key, but its content has been changed since it was sealed, "
                                    "so nothing is read from it."))
                    .arg(path);
            case SealFault::WrongKey:
                return (byCode ? tr("The recovery code does not open the data file\n%1\nbut it "
                                    "opens the key of its backup: the data file is damaged (its "
                                    "sealed header has been changed).")
                               : tr("Your passphrase does not open the data file\n%1\nbut it "
                                    "opens the key of its backup: the data file is damaged (its "
                                    "sealed header has been changed)."))
                    .arg(path);
            case SealFault::Truncated:
                return tr("The data file\n%1\nis damaged: it is shorter than a sealed data file "
                          "can be.")
                    .arg(path);
            case SealFault::Limits:
                return tr("The data file\n%1\nis damaged: its sealed header has been changed.")
                    .arg(path);
            case SealFault::Version:
                return tr("The data file\n%1\nis sealed in a way this version of the program "
                          "does not know.")
                    .arg(path);
            case SealFault::Library:
                return tr("The data file\n%1\ncould not be opened: the encryption library "
                          "failed (there may not be enough memory).")
                    .arg(path);
            case SealFault::TooLarge:
                return tr("The data file\n%1\nis damaged: it has %2 bytes, more than the %3 of "
                          "the largest sealed record, so it is not read.")
                    .arg(path)
                    .arg(signIn.RecordBytes)
                    .arg(static_cast<qulonglong>(MostSealedRecordSize()));
            case SealFault::None:
            case SealFault::NotSealed:
                break;
        }
        return QString();
    }

    // What became of its backup at path.
    static QString BackupText(const SealedSignIn& signIn, const QString& path) {
        switch (signIn.Backup) {
            case SealFault::None:
                return tr("Its backup\n%1\nopens, and holds %2 seeings.")
                    .arg(path)
                    .arg(signIn.Opened.Seeings);
            case SealFault::NotSealed:
                return tr("It has no sealed backup\n%1\nto put in its place.").arg(path);
            case SealFault::Damaged:
                return tr("Its backup\n%1\nis damaged as well.").arg(path);
            case SealFault::WrongKey:
                return tr("Its backup\n%1\ndoes not open either: it may be sealed under an "
                          "earlier passphrase, or damaged as well.")
                    .arg(path);
            case SealFault::Truncated:
            case SealFault::Version:
            case SealFault::Limits:
            case SealFault::Library:
            case SealFault::TooLarge:
                return tr("Its backup\n%1\ncannot be opened either.").arg(path);
        }
        return QString();
    }
};

QString RecoveryCodeTitle() {
    return SealMessages::tr("ZirvanDate: recovery code of the sealed record");
}

// The recovery code's page: its title, and the code in its groups in a fixed-width font.
bool PaintRecoveryCode(QPagedPaintDevice& device, const QString& code) {
    QPainter painter;
    if (!painter.begin(&device)) {
        return false;
    }
    // The painter starts at the top left of the printable area.
    const QRect page(QPoint(0, 0),
                     device.pageLayout().paintRectPixels(device.logicalDpiX()).size());
    QFont mono = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    mono.setPointSize(14);
    painter.setFont(mono);
    painter.drawText(page, Qt::AlignTop | Qt::AlignLeft | Qt::TextWordWrap,
                     RecoveryCodeTitle() + QStringLiteral("\n\n") + code);
    return painter.end();
}

QString PathText(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

constexpr int kDefaultIdleMinutes = 10;
constexpr int kMostIdleMinutes = 24 * 60;

std::unique_ptr<QSettings> OpenStore() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("ZirvanDate"), QStringLiteral("Seal"));
}

// Wipes the characters of a text that held a secret.
void Wipe(QString& text) {
    WipeMemory(text.data(), static_cast<std::size_t>(text.size()) * sizeof(QChar));
    text.clear();
}

void Wipe(QByteArray& bytes) {
    WipeMemory(bytes.data(), static_cast<std::size_t>(bytes.size()));
    bytes.clear();
}

}  // namespace

QString SealWarningText() {
    return SealMessages::tr(
        "Sealing encrypts the record with your passphrase. Without the passphrase or the "
        "recovery code shown after sealing, the record cannot be opened by anyone, this program "
        "included: nobody can recover it for you.\n\n"
        "Copies made earlier are not touched: exports, the Save command's copies and copies on "
        "other disks stay as they are, in the clear. A disk may also keep old blocks of the "
        "plain file after it is replaced.");
}

bool PrintRecoveryCodeOn(QWidget* parent, QPrinter& printer, const QString& code) {
    const QString failed = PrintCodeMessages::tr(
        "The recovery code could not be printed: the printer or the file refused the page.");
    if (!PrintsIntoPdfFile(printer)) {
        if (PaintRecoveryCode(printer, code)) {
            return true;
        }
        ShowMessage(parent, failed);
        return false;
    }
    // A PDF file is written as the program writes its other files: whole or not at all, and
    // the user's alone when it is new.
    QByteArray pdf;
    {
        QBuffer buffer(&pdf);
        if (!buffer.open(QIODevice::WriteOnly)) {
            ShowMessage(parent, failed);
            return false;
        }
        QPdfWriter writer(&buffer);
        writer.setResolution(printer.resolution());
        writer.setPageLayout(printer.pageLayout());
        // No title and no creator: the file's information says nothing of the page.
        writer.setTitle(QString());
        writer.setCreator(QString());
        if (!PaintRecoveryCode(writer, code)) {
            pdf.fill('\0');
            ShowMessage(parent, failed);
            return false;
        }
    }
    const FileResult written =
        ReplaceFile(QFile::encodeName(printer.outputFileName()).toStdString(),
                    std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
    pdf.fill('\0');
    if (!written) {
        ShowMessage(parent,
                    PrintCodeMessages::tr("The recovery code could not be written to the file:\n%1")
                        .arg(FailureText(written)));
        return false;
    }
    return true;
}

void ShowRecoveryCode(QWidget* parent, const QString& code) {
    ShowRecoveryCodeDialog(parent, code, [&code](QWidget* over, QPrinter& printer) {
        PrintRecoveryCodeOn(over, printer, code);
    });
}

bool SealWithPassphrase(QWidget* parent, Record& record, std::string_view passphrase,
                        const DataHeader& header) {
    RecordSeal seal;
    std::string code;
    if (!seal.Create(passphrase, ShippedLimits(), code)) {
        ShowMessage(parent, SealMessages::tr("The record could not be sealed: the encryption "
                                             "library failed. Nothing was changed."));
        return false;
    }
    record.Hold(std::move(seal), header);
    // The files sealed, then the header she set up (her name) written inside the seal; a
    // missing data file is made holding it alone.
    FileResult sealed = record.Reseal();
    if (sealed && !record.WriteHeader(record.Header())) {
        sealed = FileResult::SystemFailure(record.Path(), errno != 0 ? errno : EIO);
    }
    if (!sealed) {
        if (!FileLooksSealed(record.Path())) {
            // Nothing of the record is sealed on the disk: it stays as it was, in the clear.
            record.Forget();
            ShowMessage(parent, SealMessages::tr("The record could not be sealed:\n%1\n\nIt is "
                                                 "kept as it was.")
                                    .arg(FailureText(sealed)));
            return false;
        }
        ShowMessage(parent,
                    SealMessages::tr("Not every file of the record could be sealed:\n%1\n\nThe "
                                     "record stays sealed in the program; the file is sealed at "
                                     "the next sign-in once the folder can be written.")
                        .arg(FailureText(sealed)));
    }
    StoreSealingOffered();
    QString shown = QString::fromStdString(code);
    WipeText(code);
    ShowRecoveryCode(parent, shown);
    Wipe(shown);
    return true;
}

bool SealTheRecord(QWidget* parent, Record& record) {
    if (record.Sealed()) {
        ShowMessage(parent, SealMessages::tr("The record is sealed already."));
        return false;
    }
    QString passphrase =
        AskNewPassphrase(parent, SealMessages::tr("Seal the record"), SealWarningText());
    if (passphrase.isEmpty()) {
        return false;
    }
    QByteArray utf8 = passphrase.toUtf8();
    Wipe(passphrase);
    const bool sealed = SealWithPassphrase(
        parent, record, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())),
        record.HeaderNow());
    Wipe(utf8);
    return sealed;
}

bool RenewTheSeal(QWidget* parent, Record& record, std::string_view passphrase) {
    std::string code;
    if (!record.RenewSeal(passphrase, ShippedLimits(), code)) {
        ShowMessage(parent, SealMessages::tr("The passphrase could not be changed."));
        return false;
    }
    QString shown = QString::fromStdString(code);
    WipeText(code);
    if (const FileResult resealed = record.Reseal(); !resealed) {
        // The new key is held: what is saved from now on is sealed under it, and only the new
        // code opens that.
        ShowMessage(parent, SealMessages::tr("The new passphrase could not be written:\n%1")
                                .arg(FailureText(resealed)));
    }
    ShowRecoveryCode(parent, shown);
    Wipe(shown);
    return true;
}

QString RenewalWarningText() {
    return SealMessages::tr(
        "The record is sealed anew under a new key, with the new passphrase and a new recovery "
        "code, shown once: the old passphrase and the old code open nothing saved after the "
        "change. Copies made earlier (a Save copy, a backup of the disk) still open with the old "
        "passphrase or code.");
}

bool AskCurrentSecret(QWidget* parent, Record& record) {
    QDialog dialog(parent);
    dialog.setObjectName(QStringLiteral("FCurrentPassphrase"));
    dialog.setWindowTitle(SealMessages::tr("Current passphrase"));
    auto* layout = new QVBoxLayout(&dialog);
    auto* caption =
        new QLabel(SealMessages::tr("Type the current passphrase of the record:"), &dialog);
    caption->setObjectName(QStringLiteral("CurrentCaption"));
    caption->setWordWrap(true);
    layout->addWidget(caption);
    auto* field = new QLineEdit(&dialog);
    field->setObjectName(QStringLiteral("CurrentPassphrase"));
    field->setEchoMode(QLineEdit::Password);
    field->setMaxLength(kMaxPassphraseChars);
    caption->setBuddy(field);
    layout->addWidget(field);
    auto* byCode = new QCheckBox(SealMessages::tr("I have the recovery code instead"), &dialog);
    byCode->setObjectName(QStringLiteral("ByRecoveryCode"));
    layout->addWidget(byCode);
    QObject::connect(byCode, &QCheckBox::toggled, &dialog, [caption, field](bool code) {
        caption->setText(code ? SealMessages::tr("Type the recovery code of the record:")
                              : SealMessages::tr("Type the current passphrase of the record:"));
        field->clear();
        field->setEchoMode(code ? QLineEdit::Normal : QLineEdit::Password);
        field->setMaxLength(code ? 128 : kMaxPassphraseChars);
        field->setFocus();
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    buttons->setObjectName(QStringLiteral("Buttons"));
    layout->addWidget(buttons);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&] {
        const bool code = byCode->isChecked();
        QByteArray typed = code ? field->text().trimmed().toLatin1() : field->text().toUtf8();
        const SealFault opened = record.Open(
            code ? SealKey::RecoveryCode : SealKey::Passphrase,
            std::string_view(typed.constData(), static_cast<std::size_t>(typed.size())));
        Wipe(typed);
        if (opened == SealFault::None) {
            dialog.accept();
            return;
        }
        // A wrong secret does not stay in the field.
        field->clear();
        ShowMessage(&dialog,
                    code ? SealMessages::tr("The recovery code does not open the record.")
                         : SealMessages::tr("This is not the current passphrase of the record."));
        field->setFocus();
    });
    const bool opened = dialog.exec() == QDialog::Accepted;
    field->clear();
    return opened;
}

bool ChangeThePassphrase(QWidget* parent, Record& record, bool askCurrent) {
    if (!record.Sealed()) {
        ShowMessage(parent, SealMessages::tr("The record is not sealed: seal it first (Tool, "
                                             "Seal the record…)."));
        return false;
    }
    if (askCurrent && !AskCurrentSecret(parent, record)) {
        return false;
    }
    QString passphrase =
        AskNewPassphrase(parent, SealMessages::tr("Change passphrase"), RenewalWarningText());
    if (passphrase.isEmpty()) {
        return false;
    }
    QByteArray utf8 = passphrase.toUtf8();
    Wipe(passphrase);
    const bool renewed = RenewTheSeal(
        parent, record, std::string_view(utf8.constData(), static_cast<std::size_t>(utf8.size())));
    Wipe(utf8);
    if (!renewed) {
        return false;
    }
    ShowMessage(parent, SealMessages::tr("The passphrase is changed: the record opens with the "
                                         "new passphrase from now on."));
    return true;
}

bool RecoverWithCode(QWidget* parent, Record& record) {
    bool ok = false;
    QString code = QInputDialog::getText(parent, SealMessages::tr("Recovery code"),
                                         SealMessages::tr("The recovery code of the record:"),
                                         QLineEdit::Normal, QString(), &ok);
    if (!ok || code.isEmpty()) {
        return false;
    }
    QByteArray typed = code.toLatin1();
    Wipe(code);
    SealedSignIn signIn =
        record.SignIn(SealKey::RecoveryCode,
                      std::string_view(typed.constData(), static_cast<std::size_t>(typed.size())));
    Wipe(typed);
    if (signIn.Record != SealFault::None) {
        if (signIn.RecordDamaged() || signIn.Record == SealFault::Library) {
            if (!OfferSealedBackup(parent, record, SealKey::RecoveryCode, signIn)) {
                return false;
            }
        } else {
            ShowMessage(parent, SealMessages::tr("The recovery code does not open the record."));
            return false;
        }
    }
    if (!ChangeThePassphrase(parent, record, /*askCurrent=*/false)) {
        record.Forget();
        return false;
    }
    return true;
}

bool OfferSealedBackup(QWidget* parent, Record& record, SealKey kind, SealedSignIn& signIn) {
    const std::string& dataPath = record.Path();
    const QString said = DamagedSealMessages::RecordText(signIn, kind, PathText(dataPath));
    if (signIn.Record == SealFault::Library) {
        ShowMessage(parent, said);
        return false;
    }
    const QString backup =
        DamagedSealMessages::BackupText(signIn, PathText(BackupPathOf(dataPath)));
    const QString twoLines = QStringLiteral("\n\n");
    if (signIn.Backup != SealFault::None) {
        ShowMessage(parent, said + twoLines + backup + twoLines +
                                DamagedSealMessages::tr(
                                    "Nothing was written: both files are kept as they are."));
        return false;
    }
    const std::string aside = DamagedPathOf(dataPath);
    if (!Ask(parent, said + twoLines + backup + twoLines +
                         DamagedSealMessages::tr(
                             "Put the backup back in place of the data file? The damaged file "
                             "is kept beside it, as\n%1")
                             .arg(PathText(aside)) +
                         twoLines +
                         DamagedSealMessages::tr(
                             "Choose No to leave both files as they are; nothing is written."))) {
        return false;
    }
    std::string keptAs;
    if (const FileResult restored = record.RestoreSealedBackup(std::move(signIn.Opened), keptAs);
        !restored) {
        ShowMessage(parent, DamagedSealMessages::tr("The backup could not be put back:\n%1\n\n"
                                                    "The data file is kept as it was.")
                                .arg(FailureText(restored)));
        return false;
    }
    return true;
}

bool SealingOffered() {
    return OpenStore()->value(QStringLiteral("Offered"), false).toBool();
}

void StoreSealingOffered() {
    OpenStore()->setValue(QStringLiteral("Offered"), true);
}

bool OfferSealingOnce(QWidget* parent, Record& record) {
    if (record.Sealed() || SealingOffered()) {
        return false;
    }
    StoreSealingOffered();
    if (!Ask(parent, SealMessages::tr("Your record is kept in the clear, behind a password of 8 "
                                      "characters. Seal it with a passphrase now?\n\n") +
                         SealWarningText() +
                         SealMessages::tr("\n\nYou can seal it later with Tool, Seal the "
                                          "record…"))) {
        return false;
    }
    return SealTheRecord(parent, record);
}

int IdleLockMinutes() {
    bool ok = false;
    const int minutes =
        OpenStore()->value(QStringLiteral("LockAfterMinutes"), kDefaultIdleMinutes).toInt(&ok);
    return ok && minutes >= 0 && minutes <= kMostIdleMinutes ? minutes : kDefaultIdleMinutes;
}

bool StoreIdleLockMinutes(int minutes) {
    auto store = OpenStore();
    store->setValue(QStringLiteral("LockAfterMinutes"), minutes);
    store->sync();
    return store->status() == QSettings::NoError;
}

bool ChooseIdleLockMinutes(QWidget* parent) {
    bool ok = false;
    const int minutes = QInputDialog::getInt(
        parent, SealMessages::tr("Lock when left"),
        SealMessages::tr("Minutes without use after which a sealed record is hidden and the "
                         "passphrase asked again (0: never):"),
        IdleLockMinutes(), 0, kMostIdleMinutes, 1, &ok);
    return ok && StoreIdleLockMinutes(minutes);
}

bool WarnInTheClearOnce(QWidget* parent, const Record& record, bool& warned) {
    if (!record.Sealed() || warned) {
        return true;
    }
    // Asked again next time only when she chose not to go on.
    warned = Ask(
        parent, SealMessages::tr("Your record is sealed, but this writes your dates in the clear: "
                                 "anyone who can read the file or the paper can read them. This is "
                                 "asked once until the program is closed.\n\nGo on?"));
    return warned;
}

}  // namespace zirvan::ui
