#include "ui/commands/startup.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <exception>
#include <filesystem>
#include <system_error>

#include "calendar/message_table.h"
#include "definitions/definitions.h"
#include "paint/language.h"
#include "storage/data_file.h"
#include "storage/definitions_file.h"
#include "storage/program_folder.h"
#include "ui/commands/file_commands.h"
#include "ui/common/message_box.h"
#include "ui/dialogs/DefinitionnOc.h"
#include "ui/main.h"

namespace zirvan::ui {

namespace {

std::string WithSeparator(std::string folder) {
    if (folder.empty() || folder.back() != '/') {
        folder += '/';
    }
    return folder;
}

// Whether a file can be created in folder: tried for real, since permissions alone do not
// tell (a read-only mount, an administrator's rights).
bool CanCreateFilesIn(const std::string& folder) {
    std::string probe = WithSeparator(folder) + ".zirvan-write-XXXXXX";
    const int fd = mkstemp(probe.data());
    if (fd < 0) {
        return false;
    }
    close(fd);
    unlink(probe.c_str());
    return true;
}

}  // namespace

std::string InstalledProgramsFolder() {
    return ZIRVAN_INSTALLED_BINDIR;
}

std::string ChooseDataFolder(const std::string& executableFolder, const std::string& perUserFolder,
                             const std::string& installedFolder) {
    std::error_code error;
    const bool installed = !installedFolder.empty() &&
                           std::filesystem::equivalent(executableFolder, installedFolder, error);
    if (!installed && CanCreateFilesIn(executableFolder)) {
        return WithSeparator(executableFolder);
    }
    QDir().mkpath(QString::fromStdString(perUserFolder));
    return WithSeparator(perUserFolder);
}

void SetUpDataFolder() {
    const QString perUser = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    SetProgramFolder(
        ChooseDataFolder(ProgramFolder(), perUser.toStdString(), InstalledProgramsFolder()));
}

bool LoadStartFiles(Reckoning& reckoning, const Record& record) {
    reckoning.ClearLists();
    if (!PrepareStartDataFile(nullptr, record)) {
        return false;
    }
    // A sealed record is loaded once she signed in.
    int added = 0;
    record.Load(reckoning.SeeingList, CurrentLayout, added);
    FillMessageTable(LanguageMessages());

    SetDefaultDefinitions(reckoning.Definitions);
    if (LoadDefinitions(reckoning.Definitions) != 0) {
        return true;
    }
    {
        TDefDialog dialog(reckoning.Definitions, nullptr);  // its OK saves "def.net"
        dialog.exec();
    }
    if (LoadDefinitions(reckoning.Definitions) == 0) {
        ShowTableMessage(nullptr, 10);
        return false;
    }
    return true;
}

std::unique_ptr<TForm1> StartMainWindow() {
    // Her record lies in the program's folder, chosen before the window is made.
    auto window = std::make_unique<TForm1>(ProgramFile(kDataFileName));
    if (!window->Terminated()) {
        window->FormCreate();
    }
    if (window->Terminated()) {
        return nullptr;
    }
    return window;
}

std::string KeepSettingsPrivate() {
    umask(077);
    const QString folder = QFileInfo(QSettings(QSettings::IniFormat, QSettings::UserScope,
                                               QStringLiteral("ZirvanDate"), QStringLiteral("Seal"))
                                         .fileName())
                               .absolutePath();
    const QByteArray path = QFile::encodeName(folder);
    if (QFileInfo(folder).isDir()) {
        chmod(path.constData(), 0700);
        QDirIterator files(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot);
        while (files.hasNext()) {
            const QByteArray file = QFile::encodeName(files.next());
            struct stat info {};
            // Only her own regular files, never what a link points at.
            if (lstat(file.constData(), &info) == 0 && S_ISREG(info.st_mode)) {
                chmod(file.constData(), 0600);
            }
        }
    }
    return path.toStdString();
}

int RunApplication(QApplication& app) {
    KeepSettingsPrivate();
    QApplication::setApplicationName(ApplicationTitle());
    InstallLanguage(StartingLanguage());
    SetUpDataFolder();
    try {
        std::unique_ptr<TForm1> window = StartMainWindow();
        if (!window) {
            return 0;
        }
        window->show();
        window->AfterSignIn();
        return app.exec();
    } catch (const std::exception& error) {
        ShowMessage(nullptr, QString::fromLocal8Bit(error.what()));
    } catch (...) {
        ShowMessage(nullptr, QString());
    }
    return 1;
}

}  // namespace zirvan::ui
