// The preview of an import of seeings: what the file holds against the list, before anything
// changes. It says how many seeings are new, how many are in the list already (the same day
// and onah) or repeated in the file, and lists the new seeings and the lines that could not be
// read, with their line numbers and why. Each new seeing has a tick, and only the ticked ones
// are added; a seeing dated after today is marked as such and starts unticked, so that a slip
// of the date comes in only when she ticks it. OK ("Add N seeings", N those ticked) is offered
// only when there is a seeing to add, and is enabled while one is ticked; the other button
// closes without a change.
//
// A row that gives the time of its seeing (a column "time" of a table made by hand) shows what
// the clock made of it (place/table_clock.h). A row the clock leaves to her (close to sunset or
// sunrise, no sun, no place, or the table's onah against the clock's) is marked, starts
// unticked, and has a choice of onah in its row; choosing one ticks it, unless that seeing is
// in the list already.
//
// A file that holds the table of the count's events after the seeings (count_table.h) shows
// them too (ShowCountEvents): the events not yet recorded, each with its tick (one after today
// unticked), and the lines of the events that could not be read among the other problems.
// OK then adds the ticked seeings and events together; nothing is written before it.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <set>
#include <span>
#include <utility>
#include <vector>

#include "engine/count.h"
#include "place/table_clock.h"
#include "storage/count_table.h"
#include "storage/seeings_table.h"

class QComboBox;
class QDialogButtonBox;
class QLabel;
class QPushButton;
class QTableWidget;
class QVBoxLayout;

class TImportPreview : public QDialog {
    Q_OBJECT
  public:
    // What the clock made of the rows with a time, and the day and onah of the seeings the
    // import cannot add again (those of the list and those the plan adds), against which a
    // chosen onah is matched.
    struct Clock {
        std::vector<zirvan::place::RowClock> Rows;  // any order; matched by line
        std::set<std::pair<int32_t, int32_t>> Taken;
        const zirvan::place::Place* Place = nullptr;
    };

    // today: the day number of today's date at her place, after which a seeing is marked.
    TImportPreview(const QString& fileName, const zirvan::SeeingsImport& read,
                   const zirvan::ImportPlan& plan, const zirvan::DayRange& range, int64_t today,
                   QWidget* parent = nullptr);
    TImportPreview(const QString& fileName, const zirvan::SeeingsImport& read,
                   const zirvan::ImportPlan& plan, const zirvan::DayRange& range, int64_t today,
                   Clock clock, QWidget* parent = nullptr);

    // The columns of the table of new seeings; the line number carries the row's tick.
    enum NewSeeingsColumn {
        LineColumn = 0,
        CivilDateColumn,
        HebrewDateColumn,
        OnahColumn,
        LengthColumn,
        KindColumn,
        ClockColumn,  // for a row with a time: what the clock made of it
        NoteColumn,   // "after today", or why a row to choose is not ticked
        NewSeeingsColumnCount
    };

    // The columns of the table of new events; the line number carries the row's tick.
    enum NewEventsColumn {
        EventLineColumn = 0,
        EventDateColumn,        // the date on the clock, as the table gives it
        EventHebrewDateColumn,  // the Hebrew day (an immersion's: the day whose night it is)
        EventColumn,
        EventPartColumn,
        EventResultColumn,
        EventNoteColumn,  // "after today", "repeated in the file"
        NewEventsColumnCount
    };

    // The new seeings of the plan whose rows are ticked, in the plan's order.
    std::vector<zirvan::TableSeeing> Chosen() const;
    // Shows the events of the count that the file holds (read) against those she recorded:
    // the new ones as rows to tick, those recorded already or repeated counted and skipped,
    // the lines that could not be read among the problems. Called once, after construction.
    void ShowCountEvents(const zirvan::CountEventsImport& read,
                         std::span<const zirvan::CountEvent> recorded,
                         const zirvan::DayRange& range);
    // The new events whose rows are ticked, in the file's order.
    std::vector<zirvan::CountEvent> ChosenEvents() const;
    // The choice of onah of a row left to her, or null for another row.
    QComboBox* OnahChoice(int row) const;

    // Why a line could not be read, in words, for the dates the program reckons (range).
    static QString ProblemText(const zirvan::ImportProblem& problem, const zirvan::DayRange& range);
    // Why a line of the count's events could not be read, in words.
    static QString CountProblemText(const zirvan::CountImportProblem& problem,
                                    const zirvan::DayRange& range);
    // Why nothing of a file could be read; empty for TableFileProblem::None.
    static QString FileProblemText(zirvan::TableFileProblem problem);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // OK names the count of ticked seeings (and events) and is enabled while there is one.
    void CountTicked();
    // The OK and Cancel buttons, OK only when there is something to add.
    void MakeButtons(bool anyToAdd);
    // A row left to her after she chose its onah: its dates, and its tick.
    void OnahChosen(int row);
    const zirvan::place::RowClock* RowClockOf(int row) const;
    QString ClockText(const zirvan::place::RowClock& row) const;

    std::vector<zirvan::TableSeeing> seeings_;  // the plan's new seeings, one per row
    std::vector<zirvan::CountEvent> events_;    // the file's new events, one per row
    Clock clock_;
    int64_t today_ = 0;
    QLabel* Summary = nullptr;
    QTableWidget* NewSeeings = nullptr;
    QTableWidget* Problems = nullptr;
    QTableWidget* NewEvents = nullptr;  // none unless the file holds the events' table
    QDialogButtonBox* Buttons = nullptr;
    QVBoxLayout* Layout = nullptr;
    QPushButton* OkButton = nullptr;  // none when there is nothing to add
    QPushButton* CancelButton = nullptr;
};
