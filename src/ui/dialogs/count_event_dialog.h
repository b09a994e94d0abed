// The small dialogs of the count: the bedikah of a day (morning or afternoon, clean or not
// clean), the choice of an event of a day to delete, and the minimum days of her custom. Each
// is used by the keyboard alone: its choices are radio buttons or a list with mnemonics, OK is
// the default button and Escape cancels.
#pragma once

#include <QDialog>
#include <cstdint>
#include <vector>

#include "engine/count.h"

class QButtonGroup;
class QListWidget;
class QRadioButton;

// The bedikah she records for a day.
class TBedikahDialog : public QDialog {
    Q_OBJECT
  public:
    // dayText: the day in words, for the dialog's title line.
    explicit TBedikahDialog(const QString& dayText, QWidget* parent = nullptr);
    // The bedikah chosen, on dayNumber.
    zirvan::CountEvent Bedikah(int32_t dayNumber) const;

  private:
    QRadioButton* Morning = nullptr;
    QRadioButton* Afternoon = nullptr;
    QRadioButton* Clean = nullptr;
    QRadioButton* NotClean = nullptr;
};

// The event of a day she deletes, when the day holds more than one.
class TCountEventChoice : public QDialog {
    Q_OBJECT
  public:
    // words: each event of the day in words, in the order given.
    TCountEventChoice(const QString& dayText, const QStringList& words, QWidget* parent = nullptr);
    // The index of the event chosen in words (the first until she moves).
    int Chosen() const;

  private:
    QListWidget* Events = nullptr;
};

// The days before the hefsek: 5, or 4 in some Eastern communities, with the note that her rabbi
// says which applies to her.
class TMinimumDaysDialog : public QDialog {
    Q_OBJECT
  public:
    explicit TMinimumDaysDialog(zirvan::MinimumDays current, QWidget* parent = nullptr);
    zirvan::MinimumDays Minimum() const;

  private:
    QRadioButton* Five = nullptr;
    QRadioButton* Four = nullptr;
};
