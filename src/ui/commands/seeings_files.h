// The commands that take the seeings to a spreadsheet and bring them back: the file dialogs,
// the writing of the table and the preview of an import. The spreadsheet holds the count's
// events too, as a second table after the seeings (storage/count_table.h). The window adds what
// the preview accepted, through its usual save and recomputation.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/count.h"
#include "engine/netuni_day.h"
#include "storage/record/record.h"
#include "storage/seeings_table.h"

class QString;
class QWidget;

namespace zirvan::ui {

// The dates a seeing may have: the years the entry dialog offers.
DayRange SeeingDayRange();

// Asks for a file and writes the table of seeings there (WriteSeeingsTable). False when
// nothing was written.
bool ExportSeeingsTable(QWidget* parent, const Record& record, const ListDays& seeings,
                        const std::string& seeingsFile, std::span<const CountEvent> events = {});
// Writes the table of seeings to path, all or nothing, readable by its owner only, with the
// words of the language in force, and after it the table of the count's events when there is
// any (SeeingsAndCountText). One of the program's own files (record's data file and
// seeingsFile, their backups, exports and further files, def.net) is never written over. A
// failure is shown, naming the file and why; a success is said in the status bar of parent
// when it has one.
bool WriteSeeingsTable(QWidget* parent, const QString& path, const Record& record,
                       const ListDays& seeings, const std::string& seeingsFile,
                       std::span<const CountEvent> events = {});

// What an import brings: the seeings and the events she left ticked in the preview.
struct TableImport {
    std::vector<TableSeeing> Seeings;
    std::vector<CountEvent> Events;
    bool Empty() const { return Seeings.empty() && Events.empty(); }
};
// The count's events she recorded, against which the events of a file are matched; a window
// that keeps no count gives none, and the events of a file are then not shown.
struct RecordedEvents {
    std::span<const CountEvent> Events;
};
// Reads the file at path and shows the preview against seeings and, when recorded is given,
// the events she recorded (the file's events shown only when it holds their table). What to
// add when the user accepted, those she left ticked; empty when there is nothing or the user
// cancelled (nothing is to change).
TableImport PreviewTableImport(QWidget* parent, const QString& path, const MPointerArray& seeings,
                               const std::optional<RecordedEvents>& recorded);
// Asks for a file, then PreviewTableImport.
TableImport ChooseTableToImport(QWidget* parent, const MPointerArray& seeings,
                                const std::optional<RecordedEvents>& recorded);
// The seeings of ChooseTableToImport, for a window that keeps no count.
std::vector<TableSeeing> ChooseSeeingsToImport(QWidget* parent, const MPointerArray& seeings);

}  // namespace zirvan::ui
