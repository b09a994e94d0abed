// The definitions dialog: the custom and, for the personal custom, each rule option of the
// definitions record it is given (the one in force in the window's reckoning). OK writes the
// controls into the record and saves "def.net" at once; Cancel changes nothing.
#pragma once

#include <QDialog>
#include <array>

#include "definitions/definitions.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

class TDefDialog : public QDialog {
    Q_OBJECT
  public:
    // Sets every control from definitions, then EnableOptions. The custom is shown without
    // running DefineKindChange, so stored options that differ from its presets stay. The record
    // must outlive the dialog.
    explicit TDefDialog(zirvan::DefinitionsRecord& definitions, QWidget* parent = nullptr);

    // Every option control is enabled exactly when the personal custom (4) is chosen; V_date
    // stays disabled.
    void EnableOptions();

  public slots:
    // The option controls (V_date included, the custom not) take the defaults.
    void DefButton1Click();
    // The user chose a custom: the defaults, then the presets of customs 1 to 3, then
    // EnableOptions. The personal custom therefore starts from the defaults.
    void DefineKindChange();
    // Writes the controls into Definitions and saves it; a failed save shows message 7. The
    // values stay in force for the run either way. Closes with the OK result.
    void OKBtnClick();
    // The help button is hidden and the system has no help file: nothing to show.
    void HelpBtnClick();

  private:
    // The option controls (V_date included) from a record's fields.
    void ShowOptions(const zirvan::DefinitionsRecord& record);

    zirvan::DefinitionsRecord& Definitions;  // the record OK writes into

    QFrame* Bevel1 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* DefineKind = nullptr;
    QComboBox* HaflaghCombo = nullptr;
    // The check box of each option, by DefinitionOption; none for HaflaghCombo (the list
    // above) and for MonthInsideSeeing (no control).
    std::array<QCheckBox*, zirvan::kDefinitionOptionCount> OptionBoxes{};
    QPushButton* DefButton1 = nullptr;
    QPushButton* OKBtn = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* HelpBtn = nullptr;
};
