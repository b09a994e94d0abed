#include "ui/dialogs/DefinitionnOc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRect>

#include "storage/definitions_file.h"
#include "ui/commands/message_box.h"
#include "ui/dialogs/dialog_font.h"

using zirvan::DefinitionOption;
using zirvan::DefinitionsRecord;

namespace {

constexpr int kPersonalCustom = 4;
constexpr int kMessageSaveFailed = 7;

// The check boxes of the options, in the order the form creates them (its tab order). Field,
// caption and sense come from the definitions' table of options (kOptionCaptions). V_date is
// shown and never changed: date vestot are always fixed from an open flow.
struct OptionBox {
    DefinitionOption option;
    const char* name;  // the control's object name
    QRect place;
    bool alwaysOn = false;
};
constexpr int kOptionBoxCount = 11;
const OptionBox kOptionBoxes[kOptionBoxCount] = {
    {DefinitionOption::V_date, "V_date", QRect(56, 213, 197, 17), true},
    {DefinitionOption::V_DistanceOff, "V_Distance", QRect(344, 215, 197, 17)},
    {DefinitionOption::OrZarua, "OrZarua", QRect(56, 246, 197, 17)},
    {DefinitionOption::HaflagBefOnaLast, "HaflagBefOnaLast", QRect(316, 246, 225, 17)},
    {DefinitionOption::V_31, "V_31", QRect(56, 278, 197, 17)},
    {DefinitionOption::haflagaFromRamban, "haflagaFromRamban", QRect(276, 278, 265, 17)},
    {DefinitionOption::LastMonthV, "LastMonthV", QRect(56, 310, 197, 17)},
    {DefinitionOption::PithTauva, "PithTauva", QRect(276, 310, 265, 17)},
    {DefinitionOption::OnaBenonitAllDay, "OnaBenonitAllDay", QRect(56, 340, 197, 17)},
    {DefinitionOption::LastHaflagaWithOutSee, "LastHaflagaWithOutSee", QRect(276, 340, 265, 17)},
    {DefinitionOption::KavuaBigAfterSamll, "KavuaBigAfterSamll", QRect(344, 369, 197, 17)},
};

size_t IndexOf(DefinitionOption option) {
    return static_cast<size_t>(option);
}

// A label at its place; when its text needs more room than the form gives it, it grows
// around its centre (centred labels) or to the left (right-justified ones), never clipping.
void PlaceLabel(QLabel* label, const QRect& place) {
    QRect rect = place;
    const QSize need = label->sizeHint();
    if (need.width() > rect.width()) {
        const int extra = need.width() - rect.width();
        if (label->alignment() & Qt::AlignHCenter) {
            rect.adjust(-extra / 2, 0, extra - extra / 2, 0);
        } else {
            rect.setLeft(rect.left() - extra);
        }
    }
    if (need.height() > rect.height()) {
        rect.setHeight(need.height());
    }
    label->setGeometry(rect);
}

QCheckBox* MakeBox(QWidget* parent, const char* name, const QString& caption, const QRect& place) {
    auto* box = new QCheckBox(caption, parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setLayoutDirection(Qt::RightToLeft);
    box->setGeometry(place);
    return box;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption,
                        const QRect& place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(place);
    button->setAutoDefault(false);
    return button;
}

}  // namespace

TDefDialog::TDefDialog(DefinitionsRecord& definitions, QWidget* parent)
    : QDialog(parent), Definitions(definitions) {
    setObjectName(QStringLiteral("DefDialog"));
    setWindowTitle(tr("Definition"));
    setFont(zirvan::ui::DialogFontPixels(11));
    setFixedSize(568, 462);

    Bevel1 = new QFrame(this);
    Bevel1->setObjectName(QStringLiteral("Bevel1"));
    Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
    Bevel1->setGeometry(0, 0, 553, 401);

    QFont titleFont = font();
    titleFont.setPointSize(13);
    auto makeLabel = [this, &titleFont](const char* name, const QString& caption,
                                        Qt::Alignment align, bool title) {
        auto* label = new QLabel(caption, this);
        label->setObjectName(QString::fromLatin1(name));
        label->setLayoutDirection(Qt::RightToLeft);
        label->setAlignment(align | Qt::AlignVCenter);
        if (title) {
            label->setFont(titleFont);
        }
        return label;
    };
    Label3 = makeLabel("Label3", tr("הגדרות"), Qt::AlignHCenter, true);
    PlaceLabel(Label3, QRect(264, 56, 46, 16));
    Label2 = makeLabel("Label2", tr("בחירת  שיטת הרחקה"), Qt::AlignHCenter, true);
    PlaceLabel(Label2, QRect(375, 97, 130, 16));
    Label4 = makeLabel("Label4", tr("פירוט ההגדרות"), Qt::AlignHCenter, true);
    PlaceLabel(Label4, QRect(240, 140, 93, 16));
    Label1 = makeLabel("Label1", tr(zirvan::OptionRow(DefinitionOption::HaflaghCombo).hebrew),
                       Qt::AlignRight, false);
    PlaceLabel(Label1, QRect(379, 173, 126, 13));

    DefineKind = new QComboBox(this);
    DefineKind->setObjectName(QStringLiteral("DefineKind"));
    DefineKind->setLayoutDirection(Qt::RightToLeft);
    for (const char* name : zirvan::kCustomNames) {
        DefineKind->addItem(zirvan::ui::Q(name));
    }
    DefineKind->setGeometry(136, 96, 197, 21);

    HaflaghCombo = new QComboBox(this);
    HaflaghCombo->setObjectName(QStringLiteral("HaflaghCombo"));
    HaflaghCombo->setLayoutDirection(Qt::RightToLeft);
    for (const char* name : zirvan::kHaflaghComboNames) {
        HaflaghCombo->addItem(zirvan::ui::Q(name));
    }
    HaflaghCombo->setCurrentIndex(1);
    HaflaghCombo->setGeometry(143, 170, 190, 21);
    // A screen reader names each list by the label beside it.
    Label2->setBuddy(DefineKind);
    Label1->setBuddy(HaflaghCombo);

    for (const OptionBox& row : kOptionBoxes) {
        // The captions are the source texts of the dialog's translations.
        OptionBoxes[IndexOf(row.option)] =
            MakeBox(this, row.name, tr(zirvan::OptionRow(row.option).hebrew), row.place);
    }

    DefButton1 = MakeButton(this, "DefButton1", tr("אתחל בברירות מחדל"), QRect(56, 35, 147, 25));
    DefButton1->hide();
    OKBtn = MakeButton(this, "OKBtn", tr("OK"), QRect(168, 421, 75, 25));
    OKBtn->setDefault(true);
    Button1 = MakeButton(this, "Button1", tr("Cancel"), QRect(258, 421, 75, 25));
    HelpBtn = MakeButton(this, "HelpBtn", tr("&Help"), QRect(452, 421, 75, 25));
    HelpBtn->hide();

    ShowOptions(Definitions);
    // A custom outside the list shows none (index -1); the selection here fires no change.
    const int custom = Definitions.DefineKind;
    DefineKind->setCurrentIndex(custom >= 0 && custom < DefineKind->count() ? custom : -1);
    EnableOptions();

    // activated: the user's choice only, not the selection made above.
    connect(DefineKind, &QComboBox::activated, this, &TDefDialog::DefineKindChange);
    connect(DefButton1, &QPushButton::clicked, this, &TDefDialog::DefButton1Click);
    connect(OKBtn, &QPushButton::clicked, this, &TDefDialog::OKBtnClick);
    connect(Button1, &QPushButton::clicked, this, &QDialog::reject);
    connect(HelpBtn, &QPushButton::clicked, this, &TDefDialog::HelpBtnClick);
}

void TDefDialog::ShowOptions(const DefinitionsRecord& record) {
    const int combo = record.HaflaghCombo;
    HaflaghCombo->setCurrentIndex(combo >= 0 && combo < HaflaghCombo->count() ? combo : -1);
    for (const OptionBox& row : kOptionBoxes) {
        const zirvan::OptionCaption& option = zirvan::OptionRow(row.option);
        OptionBoxes[IndexOf(row.option)]->setChecked((record.*(option.member) != 0) !=
                                                     option.inverted);
    }
}

void TDefDialog::EnableOptions() {
    const bool personal = DefineKind->currentIndex() == kPersonalCustom;
    HaflaghCombo->setEnabled(personal);
    for (const OptionBox& row : kOptionBoxes) {
        OptionBoxes[IndexOf(row.option)]->setEnabled(personal && !row.alwaysOn);
    }
}

void TDefDialog::DefButton1Click() {
    DefinitionsRecord defaults{};
    zirvan::MakeDefinitions(defaults, true);
    ShowOptions(defaults);
}

void TDefDialog::DefineKindChange() {
    DefinitionsRecord options{};
    zirvan::MakeDefinitions(options, true);
    const int custom = DefineKind->currentIndex();
    if (custom >= 1 && custom <= 3) {
        zirvan::ApplyCustomPreset(options, custom);
    }
    ShowOptions(options);
    EnableOptions();
}

void TDefDialog::OKBtnClick() {
    // A list left with no item (a value outside it read from "def.net") keeps the stored
    // value rather than storing -1.
    if (HaflaghCombo->currentIndex() >= 0) {
        Definitions.HaflaghCombo = HaflaghCombo->currentIndex();
    }
    for (const OptionBox& row : kOptionBoxes) {
        const zirvan::OptionCaption& option = zirvan::OptionRow(row.option);
        const bool on = row.alwaysOn || OptionBoxes[IndexOf(row.option)]->isChecked();
        Definitions.*(option.member) = on != option.inverted ? 1 : 0;
    }
    if (DefineKind->currentIndex() >= 0) {
        Definitions.DefineKind = DefineKind->currentIndex();
    }
    if (zirvan::SaveDefinitions(Definitions) == -1) {
        zirvan::ui::ShowTableMessage(this, kMessageSaveFailed);
    }
    accept();
}

void TDefDialog::HelpBtnClick() {}
