#include "ui/commands/seeings_files.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMainWindow>
#include <QStandardPaths>
#include <QStatusBar>

#include <optional>
#include <utility>

#include "calendar/hdate.h"
#include "paint/language.h"
#include "place/place.h"
#include "place/table_clock.h"
#include "storage/count_table.h"
#include "storage/safe_file.h"
#include "storage/save_copies.h"
#include "ui/commands/file_commands.h"
#include "ui/commands/remembered_folders.h"
#include "ui/common/message_box.h"
#include "ui/dialogs/DialogDate.h"
#include "ui/dialogs/import_preview.h"

namespace zirvan::ui {

namespace {

// The captions of the two commands, in the translation context "SeeingsFiles".
class SeeingsFiles {
    Q_DECLARE_TR_FUNCTIONS(SeeingsFiles)
};

QString DocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

QString ChooseTable(QWidget* parent, bool forSaving) {
    QFileDialog dialog(parent);
    dialog.setObjectName(forSaving ? QStringLiteral("ExportDialog")
                                   : QStringLiteral("ImportDialog"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setDirectory(DocumentsFolder());
    const QString tables = SeeingsFiles::tr("Tables of seeings (*.csv *.txt)");
    const QString all = SeeingsFiles::tr("All files (*)");
    if (forSaving) {
        dialog.setWindowTitle(SeeingsFiles::tr("Export seeings"));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setNameFilters({tables, all});
        dialog.setDefaultSuffix(QStringLiteral("csv"));
        dialog.selectFile(QStringLiteral("seeings.csv"));
    } else {
        dialog.setWindowTitle(SeeingsFiles::tr("Import seeings"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        dialog.setNameFilters({tables, all});
    }
    if (ExecInRememberedFolder(dialog, "Tables") != QDialog::Accepted ||
        dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().constFirst();
}

}  // namespace

DayRange SeeingDayRange() {
    return {NewYearDay(TInsertNet::kFirstYear),
            NewYearDay(TInsertNet::kFirstYear + TInsertNet::kYearCount) - 1};
}

bool ExportSeeingsTable(QWidget* parent, const Record& record, const ListDays& seeings,
                        const std::string& seeingsFile, std::span<const CountEvent> events) {
    const QString chosen = ChooseTable(parent, true);
    return !chosen.isEmpty() &&
           WriteSeeingsTable(parent, chosen, record, seeings, seeingsFile, events);
}

bool WriteSeeingsTable(QWidget* parent, const QString& chosen, const Record& record,
                       const ListDays& seeings, const std::string& seeingsFile,
                       std::span<const CountEvent> events) {
    const std::string path = QFile::encodeName(chosen).toStdString();
    FileResult written = RefuseOwnFile(record, seeingsFile, path);
    if (written) {
        const std::string text = SeeingsAndCountText(
            seeings, events, HebrewInForce() ? TableLanguage::Hebrew : TableLanguage::English);
        written = ReplaceFile(path, text);
    }
    if (!written) {
        ShowMessage(parent,
                    SeeingsFiles::tr("The seeings could not be written to the file\n%1\n\n%2")
                        .arg(chosen, FailureText(written)));
        return false;
    }
    if (auto* window = qobject_cast<QMainWindow*>(parent)) {
        window->statusBar()->showMessage(
            SeeingsFiles::tr("%1 seeings written to %2").arg(seeings.Count()).arg(chosen));
    }
    return true;
}

TableImport ChooseTableToImport(QWidget* parent, const MPointerArray& seeings,
                                const std::optional<RecordedEvents>& recorded) {
    const QString chosen = ChooseTable(parent, false);
    if (chosen.isEmpty()) {
        return {};
    }
    return PreviewTableImport(parent, chosen, seeings, recorded);
}

std::vector<TableSeeing> ChooseSeeingsToImport(QWidget* parent, const MPointerArray& seeings) {
    return ChooseTableToImport(parent, seeings, std::nullopt).Seeings;
}

TableImport PreviewTableImport(QWidget* parent, const QString& chosen, const MPointerArray& seeings,
                               const std::optional<RecordedEvents>& recorded) {
    const DayRange range = SeeingDayRange();
    const std::string path = QFile::encodeName(chosen).toStdString();
    SeeingsImport read = ReadSeeingsFile(path, range);
    // The rows with a time take their onah from the sun at her place before they are matched
    // with the list.
    const std::optional<place::Place> herPlace = place::StoredPlace();
    TImportPreview::Clock clock;
    clock.Rows = place::OnotFromTheClock(read.Seeings, herPlace ? &*herPlace : nullptr,
                                         place::StoredOnahMargin());
    clock.Place = herPlace ? &*herPlace : nullptr;
    const ImportPlan plan = PlanImport(read, seeings);
    for (int i = 0; i < seeings.Count(); ++i) {
        clock.Taken.insert({seeings[i].DayNumber, seeings[i].Onah});
    }
    for (const TableSeeing& seeing : plan.New) {
        if (seeing.OnahGiven) {
            clock.Taken.insert({seeing.DayNumber, seeing.Onah});
        }
    }
    TImportPreview preview(QFileInfo(chosen).fileName(), read, plan, range,
                           zirvan::place::TodayAtHerPlace(), std::move(clock), parent);
    if (recorded && read.EventsFrom > 0) {
        preview.ShowCountEvents(ReadCountFile(path, range), recorded->Events, range);
    }
    if (preview.exec() != QDialog::Accepted) {
        return {};
    }
    return {preview.Chosen(), preview.ChosenEvents()};
}

}  // namespace zirvan::ui
