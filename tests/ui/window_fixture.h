// Helpers of the interface tests: a temporary program folder, the files a start needs, the
// sign-in answered, and the window's children by their names.
#pragma once

#include <QAction>
#include <QByteArray>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPushButton>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <functional>
#include <memory>
#include <string>

#include "definitions/definitions.h"
#include "her_record.h"
#include "modal.h"
#include "storage/data_file.h"
#include "storage/definitions_file.h"
#include "storage/password.h"
#include "storage/program_folder.h"
#include "storage/record/record.h"
#include "ui/commands/startup.h"
#include "ui/main.h"

namespace zirvan::test {

// A fresh temporary folder that is the program's folder while the object lives.
class ProgramFolderForTest {
  public:
    ProgramFolderForTest() { SetProgramFolder(dir_.path().toStdString()); }
    std::string File(const char* name) const {
        return dir_.filePath(QLatin1String(name)).toStdString();
    }
    QString Path() const { return dir_.path(); }

  private:
    QTemporaryDir dir_;
};

// Keeps the stored language choice and the per-user folders of the tests out of the user's
// own settings.
inline void IsolateUserSettings(const QTemporaryDir& dir) {
    QStandardPaths::setTestModeEnabled(true);
    QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir.path());
}

// "def.net" with the defaults, in the program's folder.
inline void WriteDefinitionsFile() {
    DefinitionsRecord record{};
    SetDefaultDefinitions(record);
    QTEST_ASSERT(SaveDefinitions(record) == 1);
}

// "Net.ndd" holding a header with the user name and the empty password.
inline void WriteUser(const std::string& name) {
    DataHeader header = FreshHeader();
    QTEST_ASSERT(SetUserName(header, name));
    QTEST_ASSERT(test::StoreHeader(header));
}

// Types a name and password into the sign-in dialog and presses OK.
inline void TypeSignIn(QWidget* dialog, const QString& name, const QString& password) {
    Child<QLineEdit>(dialog, "Name")->setText(name);
    Child<QLineEdit>(dialog, "Pass")->setText(password);
    Child<QPushButton>(dialog, "OkButton")->click();
}

// Whole file content; empty when it cannot be read.
inline QByteArray Bytes(const std::string& path) {
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Answers the next file dialog with path; then runs next, if given, on the modal dialog that
// follows it.
inline void AnswerFileDialog(const QString& path, std::function<void(QWidget*)> next = nullptr) {
    WhenModalOpens([path, next](QWidget* modal) {
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        QTEST_ASSERT(dialog != nullptr);
        if (next) {
            WhenModalOpens(next, dialog);
        }
        dialog->selectFile(path);
        // selectFile leaves the name field alone while it has the focus: type the name too.
        Child<QLineEdit>(dialog, "fileNameEdit")->setText(QFileInfo(path).fileName());
        static_cast<QDialog*>(dialog)->accept();  // QFileDialog's own accept, through QDialog
    });
}

// Answers the next file dialog (the one after except) with path, then the message box that
// follows, its text put in message.
inline void WhenFileDialogOpens(const QString& path, QWidget* except, QString& message) {
    WhenModalOpens(
        [path, &message](QWidget* modal) {
            auto* dialog = qobject_cast<QFileDialog*>(modal);
            QTEST_ASSERT(dialog != nullptr);
            dialog->selectFile(path);
            Child<QLineEdit>(dialog, "fileNameEdit")->setText(QFileInfo(path).fileName());
            WhenModalOpens([&message](QWidget* box) { message = AcceptMessageBox(box); }, dialog);
            static_cast<QDialog*>(dialog)->accept();
        },
        except);
}

// Starts the application as a user "a" with the empty password, the definitions in place.
inline std::unique_ptr<TForm1> StartSignedIn() {
    WriteDefinitionsFile();
    WriteUser("a");
    WhenModalOpens([](QWidget* dialog) { TypeSignIn(dialog, QStringLiteral("a"), QString()); });
    return ui::StartMainWindow();
}

// The set-up of tests that drive a signed-in window: the user's settings kept aside for the
// whole run, and for each test a fresh program folder with its data file and a window signed
// in to it. A test class derives from QObject and from this, and calls KeepUserSettingsAside
// from initTestCase, OpenWindow from init and CloseWindow from cleanup.
class SignedInWindowTest {
  protected:
    void KeepUserSettingsAside() { IsolateUserSettings(settings_); }
    void OpenWindow() {
        folder_ = std::make_unique<ProgramFolderForTest>();
        window_ = StartSignedIn();
        QVERIFY(window_ != nullptr);
    }
    void CloseWindow() {
        window_.reset();
        folder_.reset();
    }

    std::string DataFile() const { return folder_->File("Net.ndd"); }
    void Trigger(const char* action) { Child<QAction>(window_.get(), action)->trigger(); }
    // The seeings of the window's reckoning.
    ListDays& Seeings() const { return window_->Reckoning.SeeingList; }

    QTemporaryDir settings_;
    std::unique_ptr<ProgramFolderForTest> folder_;
    std::unique_ptr<TForm1> window_;
};

// Presses the print preview's Print (its print dialog answered by whoever waits for it), then
// closes the preview if it is still open.
inline void PrintFromPreview(QWidget* preview) {
    for (QAction* action : preview->findChildren<QAction*>()) {
        if (action->text() == QStringLiteral("Print")) {
            action->trigger();
            break;
        }
    }
    if (preview->isVisible()) {
        static_cast<QDialog*>(preview)->reject();
    }
}

// Prints from the print preview into a PDF file: the print dialog that Print opens is answered
// with the printer that writes a file, and pdf, then the preview is closed if it is still open.
inline void PrintPreviewInto(QWidget* preview, const QString& pdf) {
    WhenModalOpens(
        [pdf](QWidget* modal) {
            auto* printers = Child<QComboBox>(modal, "printers");
            const int toFile = printers->findText(QStringLiteral("PDF"), Qt::MatchContains);
            QTEST_ASSERT(toFile >= 0);
            printers->setCurrentIndex(toFile);
            Child<QLineEdit>(modal, "filename")->setText(pdf);
            static_cast<QDialog*>(modal)->accept();
        },
        preview);
    PrintFromPreview(preview);
}

}  // namespace zirvan::test
