#include "ui/DefinitionnOc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <initializer_list>

#include "storage/definitions_file.h"
#include "ui/dialog_font.h"
#include "ui/message_box.h"

using zirvan::DefinitionsRecord;

namespace {

constexpr int kPersonalCustom = 4;
constexpr int kMessageSaveFailed = 7;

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
    Label1 = makeLabel("Label1", tr("הפלגה קצרה לא קבועה:"), Qt::AlignRight, false);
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

    V_date = MakeBox(this, "V_date", tr("קביעה ממעין פתוח בוסת החודש"), QRect(56, 213, 197, 17));
    V_date->setChecked(true);
    V_Distance =
        MakeBox(this, "V_Distance", tr("קביעה ממעיין פתוח בהפלגה"), QRect(344, 215, 197, 17));
    OrZarua = MakeBox(this, "OrZarua", tr("הרחקת אור זרוע"), QRect(56, 246, 197, 17));
    HaflagBefOnaLast = MakeBox(this, "HaflagBefOnaLast", tr("הרחקה בהפלגה גם לפי עונה אחרונה"),
                               QRect(316, 246, 225, 17));
    V_31 = MakeBox(this, "V_31", tr("וסת חודש - 31"), QRect(56, 278, 197, 17));
    haflagaFromRamban = MakeBox(this, "haflagaFromRamban", tr("בוסת הפלגה הרחקה גם מתאריך מחושב"),
                                QRect(276, 278, 265, 17));
    LastMonthV = MakeBox(this, "LastMonthV", tr("עונת סוף חודש"), QRect(56, 310, 197, 17));
    PithTauva = MakeBox(this, "PithTauva", tr("תוספת דמים לראיה שלישית"), QRect(276, 310, 265, 17));
    OnaBenonitAllDay =
        MakeBox(this, "OnaBenonitAllDay", tr("עונה בינונית 2 עונות"), QRect(56, 340, 197, 17));
    LastHaflagaWithOutSee =
        MakeBox(this, "LastHaflagaWithOutSee", tr("הפלגה קצרה לא מבטלת ארוכה בתוך ראיה"),
                QRect(276, 340, 265, 17));
    KavuaBigAfterSamll =
        MakeBox(this, "KavuaBigAfterSamll", tr("קביעה מראיות מרוחקות"), QRect(344, 369, 197, 17));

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
    V_Distance->setChecked(record.V_DistanceOff == 0);
    OrZarua->setChecked(record.OrZarua != 0);
    V_31->setChecked(record.V_31 != 0);
    V_date->setChecked(record.V_date != 0);
    LastMonthV->setChecked(record.LastMonthV != 0);
    KavuaBigAfterSamll->setChecked(record.KavuaBigAfterSamll != 0);
    HaflagBefOnaLast->setChecked(record.HaflagBefOnaLast != 0);
    haflagaFromRamban->setChecked(record.haflagaFromRamban != 0);
    PithTauva->setChecked(record.PithTauva != 0);
    LastHaflagaWithOutSee->setChecked(record.LastHaflagaWithOutSee != 0);
    OnaBenonitAllDay->setChecked(record.OnaBenonitAllDay != 0);
}

void TDefDialog::EnableOptions() {
    const bool personal = DefineKind->currentIndex() == kPersonalCustom;
    for (QWidget* option :
         std::initializer_list<QWidget*>{HaflaghCombo, V_Distance, OrZarua, V_31, LastMonthV,
                                         KavuaBigAfterSamll, HaflagBefOnaLast, haflagaFromRamban,
                                         PithTauva, LastHaflagaWithOutSee, OnaBenonitAllDay}) {
        option->setEnabled(personal);
    }
    V_date->setEnabled(false);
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
    Definitions.V_DistanceOff = V_Distance->isChecked() ? 0 : 1;
    Definitions.OrZarua = OrZarua->isChecked() ? 1 : 0;
    Definitions.V_31 = V_31->isChecked() ? 1 : 0;
    Definitions.V_date = 1;
    Definitions.LastMonthV = LastMonthV->isChecked() ? 1 : 0;
    Definitions.KavuaBigAfterSamll = KavuaBigAfterSamll->isChecked() ? 1 : 0;
    Definitions.HaflagBefOnaLast = HaflagBefOnaLast->isChecked() ? 1 : 0;
    Definitions.haflagaFromRamban = haflagaFromRamban->isChecked() ? 1 : 0;
    Definitions.PithTauva = PithTauva->isChecked() ? 1 : 0;
    Definitions.LastHaflagaWithOutSee = LastHaflagaWithOutSee->isChecked() ? 1 : 0;
    Definitions.OnaBenonitAllDay = OnaBenonitAllDay->isChecked() ? 1 : 0;
    if (DefineKind->currentIndex() >= 0) {
        Definitions.DefineKind = DefineKind->currentIndex();
    }
    if (zirvan::SaveDefinitions(Definitions) == -1) {
        zirvan::ui::ShowTableMessage(this, kMessageSaveFailed);
    }
    accept();
}

void TDefDialog::HelpBtnClick() {}
