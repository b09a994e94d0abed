// The export to a calendar (File, "Export to calendar…"): the dialog of its choices, then a
// file dialog, then the iCalendar file written all or nothing and readable by the user alone.
// The window hands over its reckoning; nothing here reads it elsewhere.
#pragma once

#include <QDialog>
#include <cstdint>
#include <optional>
#include <span>

#include "definitions/definitions.h"
#include "engine/count.h"
#include "engine/reckoning.h"
#include "place/place.h"
#include "storage/calendar_export.h"
#include "storage/record/record.h"

class QCheckBox;
class QLineEdit;
class QSpinBox;

class TCalendarExportDialog : public QDialog {
    Q_OBJECT
  public:
    // place: the stored place, shown in the dialog's note (none: all-day events).
    explicit TCalendarExportDialog(const std::optional<zirvan::place::Place>& place,
                                   QWidget* parent = nullptr);

    // The choices as export options (the range is the caller's): an empty title is the
    // default one.
    zirvan::CalendarExportOptions Options() const;

  private:
    QLineEdit* KeptTitle = nullptr;
    QCheckBox* WithSeeings = nullptr;
    QLineEdit* SeeingTitle = nullptr;
    QCheckBox* WithCount = nullptr;  // the days of the count, each kind under its own title
    QLineEdit* HefsekTitle = nullptr;
    QLineEdit* BedikahTitle = nullptr;
    QLineEdit* ImmersionTitle = nullptr;
    QCheckBox* WithRuleNames = nullptr;
    QCheckBox* WithAlarm = nullptr;
    QSpinBox* AlarmMinutes = nullptr;
};

namespace zirvan::ui {

// Months of kept onot an export covers, from today.
constexpr int32_t kCalendarExportMonths = 12;

// The whole command: the dialog, the file dialog, the file written (its failure shown), and a
// message that says how many onot were written and how to replace an earlier import. now is
// the moment of the export (seconds from 1970-01-01T00:00Z). The reasons, when asked for, are
// in the language of the interface, as the day details give them. The UIDs come from the key
// kept beside her record's data file. counts: her counts (engine/count.h), whose days the file
// holds when she ticks them.
void ExportCalendar(QWidget* parent, const Reckoning& reckoning, const Record& record, int64_t now,
                    std::span<const Count> counts = {});

}  // namespace zirvan::ui
