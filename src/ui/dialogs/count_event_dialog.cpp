/*
 * Builds three small dialogs of the count and hands back what was picked in them. Each constructor
 * lays out its widgets and sets the starting choice; a const method then reads the answer straight
 * from the widgets, so it must be called while the dialog still exists. Those methods do not look
 * at whether the dialog was accepted: after a cancel they still return what the widgets show, and
 * the caller has to test the dialog's result first. The helpers at the top give the three dialogs
 * the same buttons, names and grouping.
 */
#include "ui/dialogs/count_event_dialog.h"

#include <QButtonGroup>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include "paint/language.h"
#include "ui/common/dialog_font.h"

namespace {

// The box belongs to the dialog and ends it: OK leads to accept() and Cancel to reject(), so the
// dialogs need no slots of their own.
QDialogButtonBox* OkCancel(QDialog* dialog) {
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, dialog);
    buttons->setObjectName(QStringLiteral("Buttons"));
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("OkButton"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    buttons->button(QDialogButtonBox::Cancel)->setObjectName(QStringLiteral("CancelButton"));
    QObject::connect(buttons, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    return buttons;
}

// The caption keeps its "&" for the mnemonic, while the accessible name drops it, so "In the
// &morning" is announced as "In the morning". The copy is needed because remove() changes the
// string in place.
QRadioButton* Choice(QWidget* parent, const char* name, const QString& caption) {
    auto* button = new QRadioButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    QString named = caption;
    button->setAccessibleName(named.remove(QLatin1Char('&')));
    return button;
}

// A group of two choices, the first checked; arrows move between them.
QGroupBox* Pair(QWidget* parent, const char* name, const QString& title, QRadioButton* first,
                QRadioButton* second) {
    auto* group = new QGroupBox(title, parent);
    group->setObjectName(QString::fromLatin1(name));
    // Adding the buttons to this layout makes the group box their parent in place of the dialog.
    // Radio buttons exclude each other among siblings, so this is what keeps two pairs in one
    // dialog apart: with the dialog as common parent, checking "Not clean" would uncheck "In the
    // morning".
    auto* layout = new QVBoxLayout(group);
    layout->addWidget(first);
    layout->addWidget(second);
    first->setChecked(true);
    return group;
}

}  // namespace

TBedikahDialog::TBedikahDialog(const QString& dayText, QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("BedikahDialog"));
    setWindowTitle(tr("Record a bedikah"));
    setFont(zirvan::ui::DialogFontPixels(12));
    auto* day = new QLabel(dayText, this);
    day->setObjectName(QStringLiteral("BedikahDay"));
    Morning = Choice(this, "Morning", tr("In the &morning"));
    Afternoon = Choice(this, "Afternoon", tr("In the &afternoon"));
    Clean = Choice(this, "Clean", tr("&Clean"));
    NotClean = Choice(this, "NotClean", tr("&Not clean"));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(day);
    layout->addWidget(Pair(this, "BedikahPart", tr("When"), Morning, Afternoon));
    layout->addWidget(Pair(this, "BedikahResult", tr("Result"), Clean, NotClean));
    layout->addWidget(OkCancel(this));
    Morning->setFocus(Qt::OtherFocusReason);
}

// The day is the caller's and is not checked against the dayText shown. Afternoon and Not clean
// picked with dayNumber 100 give a Bedikah event on day 100 with Part Afternoon and Clean false.
zirvan::CountEvent TBedikahDialog::Bedikah(int32_t dayNumber) const {
    zirvan::CountEvent event;
    event.DayNumber = dayNumber;
    event.Kind = zirvan::CountEventKind::Bedikah;
    event.Part =
        Afternoon->isChecked() ? zirvan::BedikahPart::Afternoon : zirvan::BedikahPart::Morning;
    event.Clean = !NotClean->isChecked();
    return event;
}

TCountEventChoice::TCountEventChoice(const QString& dayText, const QStringList& words,
                                     QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("CountEventChoice"));
    setWindowTitle(tr("Delete an event of the count"));
    setFont(zirvan::ui::DialogFontPixels(12));
    auto* label = new QLabel(tr("The event of %1 to delete:").arg(dayText), this);
    label->setObjectName(QStringLiteral("ChoiceDay"));
    Events = new QListWidget(this);
    Events->setObjectName(QStringLiteral("Events"));
    Events->addItems(words);
    // Must follow addItems, since a row can be made current only once it exists. With no words
    // there is no current row and Chosen() gives -1.
    Events->setCurrentRow(0);
    Events->setAccessibleName(tr("Events of the day"));
    label->setBuddy(Events);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(Events);
    layout->addWidget(OkCancel(this));
    Events->setFocus(Qt::OtherFocusReason);
}

int TCountEventChoice::Chosen() const {
    return Events->currentRow();
}

TMinimumDaysDialog::TMinimumDaysDialog(zirvan::MinimumDays current, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("MinimumDaysDialog"));
    setWindowTitle(tr("Days before the hefsek"));
    setFont(zirvan::ui::DialogFontPixels(12));
    const bool hebrew = zirvan::ui::InterfaceLanguage() == zirvan::NameLanguage::Hebrew;
    auto* note = new QLabel(QString::fromUtf8(hebrew ? zirvan::kMinimumDaysNote.Hebrew
                                                     : zirvan::kMinimumDaysNote.English),
                            this);
    note->setObjectName(QStringLiteral("MinimumDaysNote"));
    note->setWordWrap(true);
    Five = Choice(this, "FiveDays", tr("&5 days"));
    Four = Choice(this, "FourDays", tr("&4 days"));
    QGroupBox* group = Pair(this, "MinimumDays", tr("The minimum days"), Five, Four);
    // The note is a plain label that takes no focus, so its text is repeated as the group's
    // description for a screen reader.
    group->setAccessibleDescription(note->text());
    (current == zirvan::MinimumDays::Four ? Four : Five)->setChecked(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(note);
    layout->addWidget(group);
    layout->addWidget(OkCancel(this));
    (current == zirvan::MinimumDays::Four ? Four : Five)->setFocus(Qt::OtherFocusReason);
}

zirvan::MinimumDays TMinimumDaysDialog::Minimum() const {
    // Pair() and the constructor leave one of the two buttons checked, so testing Four alone
    // settles the answer.
    return Four->isChecked() ? zirvan::MinimumDays::Four : zirvan::MinimumDays::Five;
}
