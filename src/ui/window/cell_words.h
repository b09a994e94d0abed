// A cell of the month grid in words: what a screen reader says of it, and its tool tip with the
// meaning of its marks. Made from the cell's content (views/month_grid.h), the days to keep and
// the definitions, in the language asked for; the texts of the interface come from the
// translation in force.
#pragma once

#include <QString>
#include <QStringList>

#include "calendar/date_text.h"
#include "views/month_grid.h"

namespace zirvan::ui {

// The parts of a cell's words, in reading order: a header cell its weekday; a day cell its
// weekday, Hebrew date, civil date, the onah of its seeing and each row of its day details
// (onah, kind, status or the onah its Or Zarua comes before), or that it has no onah to keep;
// then countWords, the day's place in the count (ui/window/count_view.h: CountCellParts).
QStringList CellParts(const CellContent& content, const MPointerArray& keeping,
                      const DefinitionsRecord& definitions, NameLanguage language,
                      const QStringList& countWords = {});

// The parts on one line, for a screen reader.
QString CellName(const CellContent& content, const MPointerArray& keeping,
                 const DefinitionsRecord& definitions, NameLanguage language,
                 const QStringList& countWords = {});

// A day cell's tool tip: its parts, one a line, then what each of its marks means (the count's
// mark last). A header cell has none.
QString CellTip(const CellContent& content, const MPointerArray& keeping,
                const DefinitionsRecord& definitions, NameLanguage language,
                const QStringList& countWords = {});

}  // namespace zirvan::ui
