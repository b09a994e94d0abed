// The place dialog (Tool, "Place…"): a city of the list, a latitude, longitude and time zone of
// her own, or no place, and the margin around sunrise and sunset within which the onah of a
// seeing's time is left to her rabbi. OK checks what was typed and stores the choice per user
// (place.h); a
// value out of range, an unknown zone or a store that cannot be written is said in a message
// and the dialog stays open.
#pragma once

#include <QDialog>
#include <optional>

#include "place/place.h"

class QComboBox;
class QLineEdit;
class QRadioButton;
class QSpinBox;

class TPlaceDialog : public QDialog {
    Q_OBJECT
  public:
    // Opens on the stored place (no place when none is stored).
    explicit TPlaceDialog(QWidget* parent = nullptr);

    // The place the fields describe, when they describe a usable one (no place: nothing).
    std::optional<zirvan::place::Place> ChosenPlace() const;

  public slots:
    void done(int result) override;

  private:
    void ShowPlace(const std::optional<zirvan::place::Place>& place);
    void EnableChoice();
    // True when the fields can be taken; otherwise the fault is shown and focus moves to it.
    bool CheckFields();

    QRadioButton* NoPlace = nullptr;
    QRadioButton* CityChoice = nullptr;
    QRadioButton* OwnPlace = nullptr;
    QComboBox* Cities = nullptr;
    QLineEdit* Latitude = nullptr;
    QLineEdit* Longitude = nullptr;
    QComboBox* Zone = nullptr;
    // Minutes around sunrise and sunset within which the entry dialog leaves the onah of a
    // seeing's time to her rabbi.
    QSpinBox* OnahMargin = nullptr;
};
