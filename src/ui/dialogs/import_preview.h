// The preview of an import of seeings: what the file holds against the list, before anything
// changes. It says how many seeings are new, how many are in the list already (the same day
// and onah) or repeated in the file, and lists the new seeings and the lines that could not be
// read, with their line numbers and why. Each new seeing has a tick, and only the ticked ones
// are added; a seeing dated after today is marked as such and starts unticked, so that a slip
// of the date comes in only when she ticks it. OK ("Add N seeings", N those ticked) is offered
// only when there is a seeing to add, and is enabled while one is ticked; the other button
// closes without a change.
#pragma once

#include <QDialog>
#include <QString>
#include <cstdint>
#include <vector>

#include "storage/seeings_table.h"

class QLabel;
class QPushButton;
class QTableWidget;

class TImportPreview : public QDialog {
    Q_OBJECT
  public:
    // today: the day number of today's date at her place, after which a seeing is marked.
    TImportPreview(const QString& fileName, const zirvan::SeeingsImport& read,
                   const zirvan::ImportPlan& plan, const zirvan::DayRange& range, int64_t today,
                   QWidget* parent = nullptr);

    // The columns of the table of new seeings; the line number carries the row's tick.
    enum NewSeeingsColumn {
        LineColumn = 0,
        CivilDateColumn,
        HebrewDateColumn,
        OnahColumn,
        LengthColumn,
        KindColumn,
        NoteColumn,  // "after today" for a seeing dated after today
        NewSeeingsColumnCount
    };

    // The new seeings of the plan whose rows are ticked, in the plan's order.
    std::vector<zirvan::TableSeeing> Chosen() const;

    // Why a line could not be read, in words, for the dates the program reckons (range).
    static QString ProblemText(const zirvan::ImportProblem& problem, const zirvan::DayRange& range);
    // Why nothing of a file could be read; empty for TableFileProblem::None.
    static QString FileProblemText(zirvan::TableFileProblem problem);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    // OK names the count of ticked seeings and is enabled while there is one.
    void CountTicked();

    std::vector<zirvan::TableSeeing> seeings_;  // the plan's new seeings, one per row
    QLabel* Summary = nullptr;
    QTableWidget* NewSeeings = nullptr;
    QTableWidget* Problems = nullptr;
    QPushButton* OkButton = nullptr;  // none when there is nothing to add
    QPushButton* CancelButton = nullptr;
};
