#include "ui/dialogs/DefinitionnOc.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QRect>
#include <QStringList>
#include <QWhatsThis>

#include "storage/definitions_file.h"
#include "ui/common/dialog_font.h"
#include "ui/common/message_box.h"

using zirvan::DefinitionOption;
using zirvan::DefinitionsRecord;

namespace {

constexpr int kPersonalCustom = 4;
constexpr int kMessageSaveFailed = 7;

// The check boxes of the options, in the order the form creates them (its tab order). Field,
// caption and sense come from the definitions' table of options (kOptionCaptions). V_date is
// shown and never changed: date vestot are always fixed from an open flow. Each box explains
// what its option changes, with an example, as its tool tip and in What's This: written in
// English here, in Hebrew in the translation.
struct OptionBox {
    DefinitionOption option;
    const char* name;  // the control's object name
    QRect place;
    const char* help;
    bool alwaysOn = false;
};
constexpr int kOptionBoxCount = 11;
const OptionBox kOptionBoxes[kOptionBoxCount] = {
    {DefinitionOption::V_date, "V_date", QRect(56, 213, 197, 17),
     QT_TRANSLATE_NOOP("TDefDialog",
                       "Fixing from an open flow in veset hachodesh: always on. A veset hachodesh "
                       "can be fixed also by a seeing whose flow covered the date, or by a seeing "
                       "at night for a veset of the day onah. Example: seeings on 5 Nisan, on 5 "
                       "Iyar and from 3 to 7 Sivan fix the veset hachodesh of the 5th."),
     true},
    {DefinitionOption::V_DistanceOff, "V_Distance", QRect(344, 215, 197, 17),
     QT_TRANSLATE_NOOP(
         "TDefDialog",
         "Fixing from an open flow in haflagah: a haflagah can be fixed also when, on its "
         "expected day, she was still seeing from a flow that began earlier; it is then fixed "
         "with an open flow. Cleared, only a seeing that begins on the expected day, in its "
         "onah, counts. Example: three seeings 30 days apart and a fourth that begins two days "
         "early and flows five days: ticked, the haflagah is fixed with an open flow; cleared, "
         "it is not fixed.")},
    {DefinitionOption::OrZarua, "OrZarua", QRect(56, 246, 197, 17),
     QT_TRANSLATE_NOOP("TDefDialog",
                       "Keeping Or Zarua: also keep the onah before each onah to keep. Example: "
                       "an onah to keep on Tuesday by day also keeps the night before it, Monday "
                       "night; one on Tuesday night also keeps Tuesday by day.")},
    {DefinitionOption::HaflagBefOnaLast, "HaflagBefOnaLast", QRect(316, 246, 225, 17),
     QT_TRANSLATE_NOOP("TDefDialog",
                       "Haflagah kept also in the onah of the last seeing: the day of a haflagah "
                       "that is not fixed is kept in its own onah and, when that differs, also in "
                       "the onah of the last seeing. Example: a haflagah from a seeing by day, "
                       "counted from a last seeing at night: its day is kept both at night and by "
                       "day.")},
    {DefinitionOption::V_31, "V_31", QRect(56, 278, 197, 17),
     QT_TRANSLATE_NOOP("TDefDialog",
                       "Monthly veset - 31: keep the onah beinonit also on the 31st day from the "
                       "last seeing, beside the 30th, in the same onah. Example: after a seeing "
                       "on the night of 1 Nisan, the night of 1 Iyar is kept as well as that of "
                       "30 Nisan.")},
    {DefinitionOption::haflagaFromRamban, "haflagaFromRamban", QRect(276, 278, 265, 17),
     QT_TRANSLATE_NOOP(
         "TDefDialog",
         "In a haflagah veset, kept also from the computed date: when her last seeing came "
         "early, in a flow that covered the day a fixed haflagah expected, the next day is "
         "counted from that seeing and also from the expected day. Example: a fixed haflagah of "
         "30 days, the last seeing began two days early: the 30th day from it is kept, and also "
         "the 30th day from the day it was expected.")},
    {DefinitionOption::LastMonthV, "LastMonthV", QRect(56, 310, 197, 17),
     QT_TRANSLATE_NOOP("TDefDialog",
                       "End-of-month onah: a veset hachodesh on the 30th is kept on the 29th, the "
                       "last day, of a month that has no 30th. Example: the veset hachodesh of a "
                       "seeing on 30 Kislev is kept on 29 Tevet.")},
    {DefinitionOption::PithTauva, "PithTauva", QRect(276, 310, 265, 17),
     QT_TRANSLATE_NOOP("TDefDialog",
                       "Added blood for a third seeing: a seeing that came between two others "
                       "does not break a haflagah; the haflagah is also measured across it, from "
                       "the seeing before it. Example: seeings 30 days apart, and one month an "
                       "extra seeing 12 days after the last: the next seeing, 30 days after that "
                       "last one, still continues the haflagah.")},
    {DefinitionOption::OnaBenonitAllDay, "OnaBenonitAllDay", QRect(56, 340, 197, 17),
     QT_TRANSLATE_NOOP("TDefDialog",
                       "Onah beinonit of 2 onot: the onah beinonit of the 30th and the 31st day "
                       "is kept night and day, not only in the onah of the seeing. Example: after "
                       "a seeing at night, the 30th day from it is kept night and day.")},
    {DefinitionOption::LastHaflagaWithOutSee, "LastHaflagaWithOutSee", QRect(276, 340, 265, 17),
     QT_TRANSLATE_NOOP(
         "TDefDialog",
         "A short haflagah within a seeing does not cancel a long one: a later, shorter "
         "haflagah cancels a longer one only when its seeing was over before the longer one's "
         "day. Example: after haflagot of 30 and then 28 days, the last seeing flowing five "
         "days, the 30th day fell within it, so the haflagah of 30 days is not cancelled.")},
    {DefinitionOption::KavuaBigAfterSamll, "KavuaBigAfterSamll", QRect(344, 369, 197, 17),
     QT_TRANSLATE_NOOP("TDefDialog",
                       "Fixing from distant seeings: a haflagah is found even when shorter "
                       "haflagot came between its recurrences; the search looks on over the next "
                       "three seeings. Example: after haflagot of 25, 32, 25, 32, 25 and 32 days, "
                       "ticked, a haflagah of 32 days is found past the shorter ones; cleared, it "
                       "is not.")},
};

// What each custom sets, by DefineKind.
const char* const kCustomHelp[zirvan::kCustomCount] = {
    QT_TRANSLATE_NOOP("TDefDialog",
                      "Ashkenaz and part of the Eastern communities: the options as they come. "
                      "Three shorter haflagot cancel a longer one; Or Zarua is kept; the onah "
                      "beinonit is kept on the 30th and the 31st day, night and day; a haflagah "
                      "is fixed also from distant seeings and with added blood. Example: after a "
                      "seeing at night, the 30th and 31st days from it are kept night and day, "
                      "and the day onah before them as Or Zarua."),
    QT_TRANSLATE_NOOP("TDefDialog",
                      "Ashkenaz, stringent: as the first custom, and more: a shorter haflagah "
                      "never cancels a longer one, a haflagah is kept also in the onah of the "
                      "last seeing, and a fixed haflagah also from the computed date. Example: "
                      "after haflagot of 40, 30, 28 and 29 days, the haflagot of 40, 30 and 29 "
                      "days are all kept."),
    QT_TRANSLATE_NOOP("TDefDialog",
                      "Part of the Eastern communities: a shorter haflagah cancels a longer one; "
                      "no Or Zarua; the onah beinonit is kept on the 30th and the 31st day in "
                      "the onah of the seeing alone; no fixing from distant seeings or with "
                      "added blood. Example: after a seeing at night, only the nights of the "
                      "30th and 31st days from it are kept."),
    QT_TRANSLATE_NOOP("TDefDialog",
                      "Part of the Eastern communities, extended: as the previous custom, but "
                      "Or Zarua is kept, the onah beinonit takes night and day, and a shorter "
                      "haflagah within a seeing does not cancel a longer one. Example: after "
                      "haflagot of 30 and then 28 days, the last seeing flowing five days, the "
                      "haflagah of 30 days stays kept."),
    QT_TRANSLATE_NOOP("TDefDialog",
                      "Personal: you set each option yourself, starting from those of the first "
                      "custom. Example: to follow the first custom without Or Zarua, choose this "
                      "and clear “Keeping Or Zarua”."),
};

// The short non-fixed haflagah: the list, and each of its items by HaflaghCombo.
const char* const kHaflaghComboHelp = QT_TRANSLATE_NOOP(
    "TDefDialog",
    "Short non-fixed haflagah: which of her earlier, longer haflagot are still kept after "
    "shorter ones came. Each haflagah is counted from the last seeing.");
const char* const kHaflaghComboItemHelp[3] = {
    QT_TRANSLATE_NOOP("TDefDialog",
                      "A short haflagah cancels a long one: only the haflagah of the last seeing "
                      "is kept, unless “A short haflagah within a seeing does not cancel a "
                      "long one” keeps earlier ones too. Example: after haflagot of 35 and "
                      "then 28 days, with that option cleared, only the haflagah of 28 days is "
                      "kept."),
    QT_TRANSLATE_NOOP("TDefDialog",
                      "Three short ones cancel a long one: an earlier, longer haflagah stays kept "
                      "until three later haflagot have cancelled it. Example: after haflagot of "
                      "40, 30, 28 and 29 days, with “A short haflagah within a seeing does "
                      "not cancel a long one” cleared, the haflagot of 30 and 29 days are "
                      "kept and that of 40 is not."),
    QT_TRANSLATE_NOOP("TDefDialog",
                      "A short one does not cancel: every earlier haflagah longer than all that "
                      "came after it stays kept. Example: after haflagot of 40, 30, 28 and 29 "
                      "days, the haflagot of 40, 30 and 29 days are kept."),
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

// Paragraphs as rich text, so that a tool tip or What's This wraps them at its width (plain
// text would run on one line).
QString Paragraphs(const QStringList& texts) {
    QString html;
    for (const QString& text : texts) {
        if (!text.isEmpty()) {
            html += QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>");
        }
    }
    return html;
}

// Paragraphs as plain text, one a line: what a screen reader reads as the control's
// description, in place of the rich text of its tool tip.
QString PlainParagraphs(const QStringList& texts) {
    QStringList kept;
    for (const QString& text : texts) {
        if (!text.isEmpty()) {
            kept << text;
        }
    }
    return kept.join(QLatin1Char('\n'));
}

// An explanation as a control's tool tip and its What's This, and as plain text its
// description for a screen reader.
void Explain(QWidget* control, const QString& help) {
    control->setToolTip(Paragraphs({help}));
    control->setWhatsThis(Paragraphs({help}));
    control->setAccessibleDescription(PlainParagraphs({help}));
}

// Each item of list explained by its own text (helps, by index), its tool tip and What's This;
// the list itself by intro (when given) and the chosen item's text as its tool tip, and by
// intro and every item's text in What's This.
void ExplainItems(QComboBox* list, const QString& intro, const QStringList& helps) {
    for (int i = 0; i < list->count() && i < helps.size(); ++i) {
        list->setItemData(i, Paragraphs({helps[i]}), Qt::ToolTipRole);
        list->setItemData(i, Paragraphs({helps[i]}), Qt::WhatsThisRole);
        list->setItemData(i, PlainParagraphs({helps[i]}), Qt::AccessibleDescriptionRole);
    }
    list->setWhatsThis(Paragraphs(QStringList{intro} + helps));
    const auto showChosen = [list, intro, helps](int index) {
        // With nothing chosen the list says what each item means.
        const QString tip =
            index >= 0 && index < helps.size() ? Paragraphs({intro, helps[index]}) : QString();
        list->setToolTip(tip.isEmpty() ? list->whatsThis() : tip);
        list->setAccessibleDescription(index >= 0 && index < helps.size()
                                           ? PlainParagraphs({intro, helps[index]})
                                           : PlainParagraphs(QStringList{intro} + helps));
    };
    showChosen(list->currentIndex());
    QObject::connect(list, &QComboBox::currentIndexChanged, list, showChosen);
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
        QCheckBox* box =
            MakeBox(this, row.name, tr(zirvan::OptionRow(row.option).hebrew), row.place);
        Explain(box, tr(row.help));
        OptionBoxes[IndexOf(row.option)] = box;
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

    // What the customs and the kinds of short haflagah mean; the labels beside the lists say
    // it too.
    QStringList customs;
    for (const char* help : kCustomHelp) {
        customs << tr(help);
    }
    ExplainItems(DefineKind, QString(), customs);
    Label2->setWhatsThis(DefineKind->whatsThis());
    QStringList shortHaflagah;
    for (const char* help : kHaflaghComboItemHelp) {
        shortHaflagah << tr(help);
    }
    ExplainItems(HaflaghCombo, tr(kHaflaghComboHelp), shortHaflagah);
    Label1->setWhatsThis(HaflaghCombo->whatsThis());
    // What's This from the title bar, where the desktop offers it, and from Shift+F1: then a
    // click on any control, an option shown disabled by her custom included, says what it is.
    setWindowFlag(Qt::WindowContextHelpButtonHint, true);
    addAction(QWhatsThis::createAction(this));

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
