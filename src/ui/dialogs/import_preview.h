// The preview of an import of seeings: what the file holds against the list, before anything
// changes. It says how many seeings are new, how many are in the list already (the same day
// and onah) or repeated in the file, and lists the new seeings and the lines that could not be
// read, with their line numbers and why. OK ("Add N seeings") is offered only when there is a
// seeing to add; the other button closes without a change.
#pragma once

#include <QDialog>
#include <QString>

#include "storage/seeings_table.h"

class QLabel;
class QPushButton;
class QTableWidget;

class TImportPreview : public QDialog {
    Q_OBJECT
  public:
    TImportPreview(const QString& fileName, const zirvan::SeeingsImport& read,
                   const zirvan::ImportPlan& plan, const zirvan::DayRange& range,
                   QWidget* parent = nullptr);

    // Why a line could not be read, in words, for the dates the program reckons (range).
    static QString ProblemText(const zirvan::ImportProblem& problem, const zirvan::DayRange& range);
    // Why nothing of a file could be read; empty for TableFileProblem::None.
    static QString FileProblemText(zirvan::TableFileProblem problem);

  protected:
    void showEvent(QShowEvent* event) override;

  private:
    QLabel* Summary = nullptr;
    QTableWidget* NewSeeings = nullptr;
    QTableWidget* Problems = nullptr;
    QPushButton* OkButton = nullptr;  // none when there is nothing to add
    QPushButton* CancelButton = nullptr;
};
