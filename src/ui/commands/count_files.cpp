/*
 * Reads and writes the count's file on behalf of the window and puts every failure into words for
 * her. LoadHerCount tries the file, then its backup, and takes the backup into memory only after
 * it has been put back on the disk. SaveHerCount writes the whole record and reports both a failed
 * write and a damaged file that was kept aside. WithEvents only builds a new record; putting it in
 * force and saving it is left to the caller.
 */
#include "ui/commands/count_files.h"

#include <QCoreApplication>
#include <QFile>
#include <string>

#include "storage/record/backup.h"
#include "ui/commands/file_commands.h"
#include "ui/common/message_box.h"

namespace zirvan::ui {

namespace {

// The messages of the count's file, in the translation context "CountFiles".
class CountFiles {
    Q_DECLARE_TR_FUNCTIONS(CountFiles)
};

// Paths are held as bytes; decodeName turns them into text the way Qt reads file names, so that
// messages can show them.
QString PathOf(const std::string& path) {
    return QFile::decodeName(QByteArray::fromStdString(path));
}

}  // namespace

// Each text finishes a sentence that ends in "cannot be read:", hence the small first letter. None
// and Missing are no faults to report and give an empty text.
QString CountFileFaultText(CountFileFault fault) {
    switch (fault) {
        case CountFileFault::None:
        case CountFileFault::Missing:
            return QString();
        case CountFileFault::Unreadable:
            return CountFiles::tr("it cannot be opened or read.");
        case CountFileFault::Locked:
            return CountFiles::tr(
                "it is sealed, and the passphrase you signed in with does not "
                "open it.");
        case CountFileFault::Damaged:
            return CountFiles::tr("it was changed or damaged on the disk since it was sealed.");
        case CountFileFault::TooLarge:
            return CountFiles::tr("it is larger than any count file, so it was not read.");
        case CountFileFault::NotACountFile:
            return CountFiles::tr(
                "it is damaged, cut short, or another file stands in its "
                "place.");
    }
    // The switch has no default, so a compiler that checks enum switches can point to a new fault
    // that has no words here.
    return QString();
}

CountFileFault LoadHerCount(QWidget* parent, Record& record, CountRecord& count) {
    const CountFileFault fault = LoadCount(record, count);
    // A missing file is passed over in silence: no message, and no offer of a backup.
    if (fault == CountFileFault::None || fault == CountFileFault::Missing) {
        return fault;
    }
    const std::string path = record.FilePath(kCountFileSuffix);
    const QString refused = CountFiles::tr("The file of your count\n%1\ncannot be read: %2")
                                .arg(PathOf(path), CountFileFaultText(fault));
    // The backup is read into a record of its own, so that count stays untouched if she answers No
    // or the file cannot be put back.
    CountRecord backup;
    if (LoadCountBackup(record, backup) != CountFileFault::None) {
        ShowMessage(parent,
                    refused + QStringLiteral("\n\n") +
                        CountFiles::tr("It has no backup that can be read. The program goes on "
                                       "without the hefsek, the bedikot and the immersions you "
                                       "recorded; the file stays as it is, and is kept aside as "
                                       "%1 when your count is next saved.")
                            .arg(PathOf(DamagedPathOf(path))));
        return fault;
    }
    const QString question =
        refused + QStringLiteral("\n\n") +
        CountFiles::tr(
            "Its backup\n%1\nholds %2 events of your count.\n\nPut the backup back "
            "in place of the file? The file now in its place is kept beside it, "
            "as\n%3\n\nChoose No to go on without the events of your count; the "
            "file stays as it is.")
            .arg(PathOf(path + kBackupSuffix))
            .arg(backup.Events.size())
            .arg(PathOf(DamagedPathOf(path)));
    if (!Ask(parent, question)) {
        // From here on the fault returned is that of the file as first read, even after the backup
        // has been put back. A caller therefore cannot tell from it whether count was filled.
        return fault;
    }
    std::string keptAs;
    if (const FileResult restored = RestoreCountBackup(record, keptAs); !restored) {
        ShowMessage(parent, CountFiles::tr("The backup of your count could not be put back:\n%1")
                                .arg(FailureText(restored)));
        return fault;
    }
    // Comes after the restore has succeeded, so memory and disk hold the same events. backup is
    // not used after the move.
    count = std::move(backup);
    return fault;
}

bool SaveHerCount(QWidget* parent, Record& record, const CountRecord& count) {
    std::string keptAside;
    const FileResult saved = SaveCount(record, count, &keptAside);
    if (!saved) {
        // count is const here, so a failed write takes nothing back: the caller's record keeps the
        // change, and the next save writes it along with the rest.
        ShowMessage(parent,
                    CountFiles::tr("Your count could not be saved to the file\n%1\n%2\n\n"
                                   "The change is kept in the program until it is "
                                   "closed. Check that the folder exists, can be "
                                   "written and has free space.")
                        .arg(PathOf(record.FilePath(kCountFileSuffix)), FailureText(saved)));
        return false;
    }
    // The write itself succeeded, so this only informs her and the result is still true.
    if (!keptAside.empty()) {
        ShowMessage(parent,
                    CountFiles::tr("The file of your count had been changed or damaged on the "
                                   "disk, so it was not made the backup. It was kept as\n%1\nand "
                                   "your count was saved anew.")
                        .arg(PathOf(keptAside)));
    }
    return true;
}

// Does not look for duplicates, unlike WithEvent: 3 events held and 2 added give 5, even if one of
// them is already there. An empty span gives an equal copy. Since the copy is what grows, events
// may point into count itself.
CountRecord WithEvents(const CountRecord& count, std::span<const CountEvent> events) {
    CountRecord with = count;
    with.Events.insert(with.Events.end(), events.begin(), events.end());
    return with;
}

}  // namespace zirvan::ui
