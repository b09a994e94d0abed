/*
 * Runs a file dialog starting in the folder stored for its kind, and stores the folder of the
 * chosen file afterwards.
 */
#include "ui/commands/remembered_folders.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QSettings>

namespace zirvan::ui {

int ExecInRememberedFolder(QFileDialog& dialog, const char* kind) {
    const QString key = QStringLiteral("Folders/") + QLatin1String(kind);
    {
        const QSettings store(QSettings::IniFormat, QSettings::UserScope,
                              QStringLiteral("ZirvanDate"), QStringLiteral("Window"));
        const QString folder = store.value(key).toString();
        // A folder since deleted or renamed fails isDir(), and the dialog keeps the directory it
        // came with.
        if (!folder.isEmpty() && QFileInfo(folder).isDir()) {
            dialog.setDirectory(folder);
        }
    }
    const int result = dialog.exec();
    // A cancelled dialog leaves the stored folder as it was.
    if (result == QDialog::Accepted && !dialog.selectedFiles().isEmpty()) {
        QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ZirvanDate"),
                        QStringLiteral("Window"));
        store.setValue(key, QFileInfo(dialog.selectedFiles().constFirst()).absolutePath());
    }
    return result;
}

}  // namespace zirvan::ui
