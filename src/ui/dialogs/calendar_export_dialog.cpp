#include "ui/dialogs/calendar_export_dialog.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

#include "calendar/civil_date.h"
#include "paint/language.h"
#include "storage/data_file.h"
#include "storage/icalendar.h"
#include "ui/commands/file_commands.h"
#include "ui/commands/remembered_folders.h"
#include "ui/common/dialog_font.h"
#include "ui/common/message_box.h"

namespace {

QString CityCaption(const zirvan::place::Place& place) {
    if (!place.CityName.isEmpty()) {
        return QCoreApplication::translate("Place", place.CityName.toLatin1().constData());
    }
    return QStringLiteral("%1, %2 (%3)")
        .arg(place.Latitude, 0, 'f', 4)
        .arg(place.Longitude, 0, 'f', 4)
        .arg(QString::fromLatin1(place.Zone));
}

}  // namespace

TCalendarExportDialog::TCalendarExportDialog(const std::optional<zirvan::place::Place>& place,
                                             QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("CalendarExportDialog"));
    setWindowTitle(tr("Export to calendar"));
    setFont(zirvan::ui::DialogFontPixels(12));

    KeptTitle = new QLineEdit(tr("Reminder"), this);
    KeptTitle->setObjectName(QStringLiteral("KeptTitle"));
    KeptTitle->setMaxLength(60);
    WithSeeings = new QCheckBox(tr("Add the dates of the seeings"), this);
    WithSeeings->setObjectName(QStringLiteral("WithSeeings"));
    SeeingTitle = new QLineEdit(tr("Note"), this);
    SeeingTitle->setObjectName(QStringLiteral("SeeingTitle"));
    SeeingTitle->setMaxLength(60);
    SeeingTitle->setEnabled(false);
    WithCount = new QCheckBox(tr("Add the days of the count"), this);
    WithCount->setToolTip(tr("The earliest hefsek, each clean day and the night of immersion"));
    WithCount->setAccessibleDescription(WithCount->toolTip());
    WithCount->setObjectName(QStringLiteral("WithCount"));
    const auto title = [this](const QString& text, const char* name) {
        auto* edit = new QLineEdit(text, this);
        edit->setObjectName(QLatin1String(name));
        edit->setMaxLength(60);
        edit->setEnabled(false);
        connect(WithCount, &QCheckBox::toggled, edit, &QWidget::setEnabled);
        return edit;
    };
    HefsekTitle = title(tr("Task"), "HefsekTitle");
    BedikahTitle = title(tr("To do"), "BedikahTitle");
    ImmersionTitle = title(tr("Appointment"), "ImmersionTitle");
    WithRuleNames = new QCheckBox(tr("Describe each onah with its rule and its reason"), this);
    WithRuleNames->setObjectName(QStringLiteral("WithRuleNames"));
    WithAlarm = new QCheckBox(tr("An alarm before each onah begins"), this);
    WithAlarm->setObjectName(QStringLiteral("WithAlarm"));
    AlarmMinutes = new QSpinBox(this);
    AlarmMinutes->setObjectName(QStringLiteral("AlarmMinutes"));
    AlarmMinutes->setRange(0, zirvan::kMaxAlarmMinutes);
    AlarmMinutes->setValue(60);
    AlarmMinutes->setSuffix(tr(" minutes before"));
    AlarmMinutes->setEnabled(false);
    AlarmMinutes->setAccessibleName(tr("Minutes of the alarm before each onah"));
    connect(WithSeeings, &QCheckBox::toggled, SeeingTitle, &QWidget::setEnabled);
    connect(WithAlarm, &QCheckBox::toggled, AlarmMinutes, &QWidget::setEnabled);

    auto* form = new QFormLayout;
    form->addRow(tr("Title of each onah to keep"), KeptTitle);
    form->addRow(WithSeeings);
    form->addRow(tr("Title of each seeing"), SeeingTitle);
    form->addRow(WithCount);
    form->addRow(tr("Title of the earliest hefsek"), HefsekTitle);
    form->addRow(tr("Title of each clean day"), BedikahTitle);
    form->addRow(tr("Title of the night of immersion"), ImmersionTitle);
    form->addRow(WithRuleNames);
    form->addRow(WithAlarm, AlarmMinutes);

    auto* placeNote = new QLabel(
        place ? tr("Times for %1: each onah from its start to its end.").arg(CityCaption(*place))
              : tr("No place is set (Tool, Place…): each onah is an all-day event, the night on "
                   "the date of the evening on which it begins."),
        this);
    placeNote->setObjectName(QStringLiteral("PlaceNote"));
    placeNote->setWordWrap(true);
    auto* replaceNote = new QLabel(
        tr("The file holds every onah to keep from today on, under titles that tell a stranger "
           "nothing. Import it into a calendar of its own. After a change, delete that calendar "
           "and import the new file: an onah no longer kept leaves a calendar only that way."),
        this);
    replaceNote->setObjectName(QStringLiteral("ReplaceNote"));
    replaceNote->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(placeNote);
    layout->addWidget(replaceNote);
    layout->addWidget(buttons);
    setMinimumWidth(460);
}

zirvan::CalendarExportOptions TCalendarExportDialog::Options() const {
    zirvan::CalendarExportOptions options;
    const QString kept = KeptTitle->text().simplified();
    const QString seeing = SeeingTitle->text().simplified();
    options.KeptTitle = (kept.isEmpty() ? tr("Reminder") : kept).toStdString();
    options.SeeingTitle = (seeing.isEmpty() ? tr("Note") : seeing).toStdString();
    options.NightMark = tr(zirvan::kOnahNames[0].English).toStdString();
    options.DayMark = tr(zirvan::kOnahNames[1].English).toStdString();
    options.Seeings = WithSeeings->isChecked();
    options.CountDays = WithCount->isChecked();
    const auto chosen = [](const QLineEdit* edit, const QString& otherwise) {
        const QString text = edit->text().simplified();
        return (text.isEmpty() ? otherwise : text).toStdString();
    };
    options.HefsekTitle = chosen(HefsekTitle, tr("Task"));
    options.BedikahTitle = chosen(BedikahTitle, tr("To do"));
    options.ImmersionTitle = chosen(ImmersionTitle, tr("Appointment"));
    options.RuleNames = WithRuleNames->isChecked();
    options.AlarmMinutes = WithAlarm->isChecked() ? AlarmMinutes->value() : -1;
    return options;
}

namespace zirvan::ui {

void ExportCalendar(QWidget* parent, const Reckoning& reckoning, const Record& record, int64_t now,
                    std::span<const Count> counts) {
    const std::optional<place::Place> at = place::StoredPlace();
    CalendarExportOptions options;
    {
        TCalendarExportDialog dialog(at, parent);
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
        options = dialog.Options();
    }
    options.Language = HebrewInForce() ? ReasonLanguage::Hebrew : ReasonLanguage::English;

    QFileDialog files(parent);
    files.setObjectName(QStringLiteral("CalendarFileDialog"));
    files.setOption(QFileDialog::DontUseNativeDialog, true);
    files.setAcceptMode(QFileDialog::AcceptSave);
    files.setFileMode(QFileDialog::AnyFile);
    files.setNameFilter(QCoreApplication::translate("OnahTimes", "Calendar files (*.ics)"));
    files.setDefaultSuffix(QStringLiteral("ics"));
    files.setDirectory(QDir::home());
    files.selectFile(QStringLiteral("calendar.ics"));
    if (ExecInRememberedFolder(files, "Calendar") != QDialog::Accepted ||
        files.selectedFiles().isEmpty()) {
        return;
    }
    const QString chosen = files.selectedFiles().constFirst();

    options.FromDay = place::DayNumberAt(now, at ? &*at : nullptr);
    options.ToDay = AddCivilMonths(options.FromDay, kCalendarExportMonths);
    std::optional<SunPlace> sun;
    if (at) {
        sun = place::SunPlaceOf(*at);
    }
    // The UIDs through the key kept beside her record, the same in every export of it.
    if (const FileResult key = LoadCalendarKey(record.Path(), options.UidKey); !key) {
        ShowMessage(parent, QCoreApplication::translate("OnahTimes",
                                                        "The calendar could not be written:\n%1")
                                .arg(FailureText(key)));
        return;
    }
    const std::vector<CalendarEvent> events =
        CalendarEvents(reckoning, sun ? &*sun : nullptr, options, counts);
    const FileResult written =
        WriteCalendarFile(QFile::encodeName(chosen).toStdString(), CalendarText(events, now));
    if (!written) {
        ShowMessage(parent, QCoreApplication::translate("OnahTimes",
                                                        "The calendar could not be written:\n%1")
                                .arg(FailureText(written)));
        return;
    }
    const size_t kept = KeptOnotWritten(events);
    ShowMessage(parent, QCoreApplication::translate(
                            "OnahTimes",
                            "The calendar file was written:\n%2\n\nOnot to keep in it: %1.\n\n"
                            "Import it into a calendar of its own. After a change, delete that "
                            "calendar and import the new file.")
                            .arg(static_cast<qulonglong>(kept))
                            .arg(chosen));
}

}  // namespace zirvan::ui
