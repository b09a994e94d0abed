// The commands that take the seeings to a spreadsheet and bring them back: the file dialogs,
// the writing of the table and the preview of an import. The window adds what the preview
// accepted, through its usual save and recomputation.
#pragma once

#include <vector>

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
                        const std::string& seeingsFile);
// Writes the table of seeings to path, all or nothing, readable by its owner only, with the
// words of the language in force. One of the program's own files (record's data file and
// seeingsFile, their backups and exports, def.net) is never written over. A failure is shown,
// naming the file and why; a success is said in the status bar of parent when it has one.
bool WriteSeeingsTable(QWidget* parent, const QString& path, const Record& record,
                       const ListDays& seeings, const std::string& seeingsFile);

// Asks for a file, reads it and shows the preview against seeings. The seeings to add when the
// user accepted them, those she left ticked; empty when there is none or the user cancelled
// (nothing is to change).
std::vector<TableSeeing> ChooseSeeingsToImport(QWidget* parent, const MPointerArray& seeings);

}  // namespace zirvan::ui
