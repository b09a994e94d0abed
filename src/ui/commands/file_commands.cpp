#include "ui/commands/file_commands.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>
#include <cerrno>
#include <cstring>

#include "storage/data_file.h"
#include "storage/export.h"
#include "storage/program_folder.h"
#include "storage/record/backup.h"
#include "storage/safe_file.h"
#include "storage/save_copies.h"
#include "storage/utf16.h"
#include "ui/commands/remembered_folders.h"
#include "ui/common/message_box.h"

namespace zirvan::ui {

namespace {

class FileMessages {
    Q_DECLARE_TR_FUNCTIONS(FileMessages)

  public:
    static QString SystemReason(int error) {
        switch (error) {
            case ENOSPC:
                return tr("the disk is full");
            case EDQUOT:
                return tr("the disk quota of the user is used up");
            case EFBIG:
                return tr("the file would be larger than the system allows");
            case EACCES:
            case EPERM:
                return tr("permission denied");
            case EROFS:
                return tr("the disk can only be read");
            case ENOENT:
                return tr("the file or its folder does not exist");
            case ENOTDIR:
                return tr("a part of the path is not a folder");
            case EIO:
                return tr("the disk could not read or write it");
            default:
                return QString::fromLocal8Bit(std::strerror(error));
        }
    }

    static QString Reason(const FileResult& failure) {
        switch (failure.Problem) {
            case FileProblem::None:
                return QString();
            case FileProblem::System:
                return SystemReason(failure.Error);
            case FileProblem::ReadOnly:
                return tr("the file is read-only, and was left as it is");
            case FileProblem::NotAFile:
                return tr("it is not a regular file");
            case FileProblem::OwnFile:
                return tr(
                    "it is one of the program's own files (the seeings, their backup, "
                    "their export or the definitions); choose another name or folder");
            case FileProblem::SameFile:
                return tr(
                    "the copy of the seeings and the copy of the definitions (def.net) "
                    "would be this one file; choose another name");
        }
        return QString();
    }
};

QString PathText(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

// Why bytes are no data file, in words that follow "is not a data file ...: ".
QString NotADataFileReason(const DataFileCheck& check) {
    const auto at = static_cast<qulonglong>(check.At);
    switch (check.Fault) {
        case DataFileFault::None:
            return QString();
        case DataFileFault::ShorterThanHeader:
            return FileMessages::tr("it has %1 bytes, fewer than the 144 of the header").arg(at);
        case DataFileFault::RecordsInsideHeader:
            return FileMessages::tr(
                       "its records would begin at byte %1, inside the 144-byte header")
                .arg(at);
        case DataFileFault::RecordsBeyondEnd:
            return FileMessages::tr("its records would begin at byte %1, beyond its end").arg(at);
        case DataFileFault::PartRecord:
            return FileMessages::tr("it ends in part of a 28-byte record, from byte %1").arg(at);
        case DataFileFault::RecordSize:
            return FileMessages::tr("the record at byte %1 does not begin with its size, 28")
                .arg(at);
        case DataFileFault::Sealed:
            return FileMessages::tr(
                "it is sealed by a passphrase other than the one of the record now open");
    }
    return QString();
}

// The file at path checked in layout: what is wrong with it, in words, when it can be read
// and is no data file of that layout; else an empty text (a file that cannot be opened is
// left to the load, as before: at the start a missing data file is the first start).
QString NotADataFileText(const std::string& path, int layout) {
    DataFileCheck check;
    if (!CheckDataFile(path, layout, check) || check.IsDataFile()) {
        return QString();
    }
    const bool old = layout == OldLayout;
    QString text =
        (old ? FileMessages::tr("The file\n%1\nis not a data file of the old layout: %2.")
             : FileMessages::tr("The file\n%1\nis not a data file of this program: %2."))
            .arg(PathText(path), NotADataFileReason(check));
    DataFileCheck other;
    if (CheckDataFile(path, old ? CurrentLayout : OldLayout, other) && other.IsDataFile()) {
        text +=
            QStringLiteral("\n\n") +
            (old ? FileMessages::tr(
                       "It is a data file of the current layout: open it with the Open "
                       "command.")
                 : FileMessages::tr("It is a data file of the old layout: open it with the OpenOld "
                                    "command."));
    }
    return text;
}

// Offers the backup of a data file that is lost, or is no data file, in its place; false when
// the start ends (a file that is no data file and the answer No: it stays as it is).
bool OfferBackup(QWidget* parent, const std::string& dataPath) {
    const int64_t seeings = RestorableSeeings(dataPath);
    if (seeings <= 0) {
        return true;
    }
    const QString notADataFile = NotADataFileText(dataPath, CurrentLayout);
    const QString text =
        notADataFile.isEmpty()
            ? FileMessages::tr(
                  "The data file\n%1\nis missing, empty or cannot be read, but its backup\n%2\n"
                  "holds %3 seeings.\n\nPut the backup back in place of the data file?\n\n"
                  "Choose No to start without seeings; the backup is kept.")
                  .arg(PathText(dataPath), PathText(BackupPathOf(dataPath)))
                  .arg(seeings)
            : notADataFile + QStringLiteral("\n\n") +
                  FileMessages::tr(
                      "Its backup\n%1\nholds %2 seeings.\n\nPut the backup back in place of "
                      "the data file?")
                      .arg(PathText(BackupPathOf(dataPath)))
                      .arg(seeings) +
                  QStringLiteral("\n\n") +
                  FileMessages::tr("Choose No to end the program; nothing is written.");
    // What stands in the data file's place is kept beside it, never written over.
    // Its size tells, without reading a file of any size whole.
    const bool somethingInPlace = RegularFileSize(ResolveLinks(dataPath)) > 0;
    const QString keptBeside =
        somethingInPlace
            ? QStringLiteral("\n\n") +
                  FileMessages::tr(
                      "If you choose Yes, the file now in its place is kept beside it, as\n%1")
                      .arg(PathText(DamagedPathOf(dataPath)))
            : QString();
    if (!Ask(parent, text + keptBeside)) {
        return notADataFile.isEmpty();
    }
    std::string keptAs;
    if (const FileResult restored = RestoreBackup(dataPath, keptAs); !restored) {
        ShowMessage(
            parent,
            FileMessages::tr("The backup could not be put back:\n%1").arg(FailureText(restored)));
    }
    return true;  // a file still no data file is refused next
}

}  // namespace

QString FailureText(const FileResult& failure) {
    return FileMessages::tr("%1: %2").arg(PathText(failure.Path), FileMessages::Reason(failure));
}

bool PrepareStartDataFile(QWidget* parent, const Record& record) {
    const std::string& dataPath = record.Path();
    std::vector<std::string> files = record.FilesOfRecord();
    files.push_back(dataPath + kExportSuffix);
    files.push_back(ProgramFile("def.net"));
    for (const std::string& file : files) {
        RemoveInterruptedSaves(file);
    }
    return OfferBackup(parent, dataPath) &&
           AcceptSeeingCount(parent, record, dataPath, CurrentLayout, true);
}

bool AcceptSeeingCount(QWidget* parent, const Record& record, const std::string& path, int layout,
                       bool atStart) {
    if (FileLooksSealed(path)) {
        if (atStart) {
            return true;
        }
        std::string sealed;
        SecretBytes image;
        if (record.Sealed() &&
            ReadWholeFile(path, sealed, MostSealedRecordSize()) == ReadResult::Read &&
            record.Seal().OpenWithDataKey(sealed, image) == SealFault::None) {
            return true;
        }
    }
    if (const QString notADataFile = NotADataFileText(path, layout); !notADataFile.isEmpty()) {
        ShowMessage(
            parent,
            notADataFile + QStringLiteral("\n\n") +
                (atStart
                     ? FileMessages::tr("The program ends without writing anything, so that the "
                                        "file stays as it is. To start, move the file out of its "
                                        "folder (the program then starts without seeings), or put "
                                        "a data file of this program in its place.")
                     : FileMessages::tr("Nothing was opened or written; the seeings that are open "
                                        "now are kept.")));
        return false;
    }
    const int64_t count = StoredRecordCount(path, layout);
    if (count <= kMostSeeingsOfALife) {
        return true;
    }
    const QString text =
        FileMessages::tr(
            "The file\n%1\nholds %2 seeings, more than any lifetime could: it is probably "
            "damaged, or no data file of this program. Reckoning it could take hours.\n\n"
            "Open it anyway?")
            .arg(PathText(path))
            .arg(count) +
        QStringLiteral("\n\n") +
        (atStart ? FileMessages::tr("Choose No to end the program; nothing is written.")
                 : FileMessages::tr("Choose No to keep the seeings that are open now."));
    return Ask(parent, text);
}

void ShowSeeingsSaveFailure(QWidget* parent, const std::string& file, const FileResult& failure,
                            bool kept) {
    const QString text =
        kept ? FileMessages::tr(
                   "The seeings could not be saved to the file\n%1\n%2\n\n"
                   "The change is kept in the program until it is closed, but the file still "
                   "holds the seeings as they were before it. Check that the folder exists, can "
                   "be written and has free space.")
             : FileMessages::tr(
                   "The seeings could not be saved to the file\n%1\n%2\n\n"
                   "Check that the folder exists, can be written and has free "
                   "space.");
    ShowMessage(parent, text.arg(PathText(file), FailureText(failure)));
}

void ShowExportFailure(QWidget* parent, const FileResult& result) {
    if (result) {
        return;
    }
    ShowMessage(parent, FileMessages::tr("The export of the seeings could not be written:\n%1")
                            .arg(FailureText(result)));
}

void SaveCopiesTo(QWidget* parent, const Record& record, const ListDays& list,
                  const std::string& seeingsFile, const QString& chosen, bool withTable) {
    const std::vector<FileResult> failures =
        SaveCopies(record, list, seeingsFile, QFile::encodeName(chosen).toStdString(), withTable);
    if (failures.empty()) {
        return;
    }
    QStringList lines;
    for (const FileResult& failure : failures) {
        lines << FailureText(failure);
    }
    const bool refused = failures.front().Problem == FileProblem::OwnFile ||
                         failures.front().Problem == FileProblem::SameFile;
    const QString text =
        refused ? FileMessages::tr("Nothing was saved at\n%1\n\n%2")
                : FileMessages::tr("The Save command could not make every copy at\n%1\n\n%2");
    ShowMessage(parent, text.arg(chosen, lines.join(QStringLiteral("\n\n"))));
}

QString ChooseFile(QWidget* parent, bool forSaving) {
    QFileDialog dialog(parent);
    dialog.setObjectName(forSaving ? QStringLiteral("SaveDialog1") : QStringLiteral("OpenDialog1"));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    if (forSaving) {
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setFileMode(QFileDialog::AnyFile);
        dialog.setOption(QFileDialog::DontConfirmOverwrite, true);
    } else {
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
    }
    if (ExecInRememberedFolder(dialog, "Record") != QDialog::Accepted ||
        dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().constFirst();
}

void SaveSeeingsShowingFailure(QWidget* parent, Record& record, const ListDays& list,
                               const std::string& seeingsFile) {
    std::string keptAside;
    if (const FileResult saved = record.SaveTo(seeingsFile, list, &keptAside); !saved) {
        ShowSeeingsSaveFailure(parent, seeingsFile, saved, true);
    } else if (!keptAside.empty()) {
        // Said once: the file is whole again after this save.
        ShowMessage(parent,
                    FileMessages::tr("The data file had been changed or damaged on the disk since "
                                     "the last save, so it was not made the backup: the backup "
                                     "still holds the seeings as they were saved before. The "
                                     "damaged file was kept as\n%1\nand the seeings were saved "
                                     "anew.")
                        .arg(PathText(keptAside)));
    }
}

void SaveSeeingsAs(QWidget* parent, Record& record, const ListDays& list,
                   const std::string& seeingsFile, const QString& chosen) {
    const std::string path = QFile::encodeName(chosen).toStdString();
    FileResult saved = RefuseOwnFileButData(record, seeingsFile, path);
    if (saved) {
        saved = record.SaveTo(Utf16Length(path) >= 3 ? path : seeingsFile, list);
    }
    if (!saved) {
        ShowSeeingsSaveFailure(parent, path, saved, false);
    }
}

std::optional<bool> AskTableBesideSealedCopy(QWidget* parent) {
    QMessageBox question(QMessageBox::Question, ApplicationTitle(),
                         QCoreApplication::translate(
                             "TForm1", "The copy of the record is sealed by your passphrase."),
                         QMessageBox::Ok | QMessageBox::Cancel, parent);
    question.setObjectName(QStringLiteral("MessageBox"));
    auto* table = new QCheckBox(
        QCoreApplication::translate("TForm1",
                                    "Also write the table of the seeings beside it, in the clear: "
                                    "anyone who can read that file can read your dates"),
        &question);
    table->setObjectName(QStringLiteral("WriteTable"));
    question.setCheckBox(table);
    if (question.exec() != QMessageBox::Ok) {
        return std::nullopt;
    }
    return table->isChecked();
}

}  // namespace zirvan::ui
