#include "ui/dialogs/place_dialog.h"

#include <QComboBox>
#include <QCompleter>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTimeZone>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

#include "ui/common/dialog_font.h"
#include "ui/common/message_box.h"

namespace {

using zirvan::place::Place;

// A typed degree: a point or a comma before the fraction, blanks around. NaN when it is no
// number.
double ReadDegrees(const QString& typed) {
    QString text = typed.trimmed();
    if (!text.contains(QLatin1Char('.'))) {
        text.replace(QLatin1Char(','), QLatin1Char('.'));
    }
    bool ok = false;
    const double value = text.toDouble(&ok);
    return ok ? value : NAN;
}

}  // namespace

TPlaceDialog::TPlaceDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("PlaceDialog"));
    setWindowTitle(tr("Place"));
    setFont(zirvan::ui::DialogFontPixels(12));

    NoPlace = new QRadioButton(tr("No place (no times are shown)"), this);
    NoPlace->setObjectName(QStringLiteral("NoPlace"));
    CityChoice = new QRadioButton(tr("A city"), this);
    CityChoice->setObjectName(QStringLiteral("CityChoice"));
    OwnPlace = new QRadioButton(tr("A place of my own"), this);
    OwnPlace->setObjectName(QStringLiteral("OwnPlace"));

    Cities = new QComboBox(this);
    Cities->setObjectName(QStringLiteral("Cities"));
    for (const zirvan::place::City& city : zirvan::place::kCities) {
        Cities->addItem(QCoreApplication::translate("Place", city.Name),
                        QString::fromLatin1(city.Name));
    }

    Cities->setAccessibleName(tr("City"));

    Latitude = new QLineEdit(this);
    Latitude->setObjectName(QStringLiteral("Latitude"));
    Latitude->setPlaceholderText(QStringLiteral("31.7767"));
    Longitude = new QLineEdit(this);
    Longitude->setObjectName(QStringLiteral("Longitude"));
    Longitude->setPlaceholderText(QStringLiteral("35.2345"));
    for (QLineEdit* edit : {Latitude, Longitude}) {
        edit->setLayoutDirection(Qt::LeftToRight);
        edit->setMaxLength(32);
    }
    Zone = new QComboBox(this);
    Zone->setObjectName(QStringLiteral("Zone"));
    Zone->setEditable(true);
    Zone->setInsertPolicy(QComboBox::NoInsert);
    Zone->setLayoutDirection(Qt::LeftToRight);
    QList<QByteArray> zones = QTimeZone::availableTimeZoneIds();
    std::sort(zones.begin(), zones.end());
    for (const QByteArray& zone : zones) {
        Zone->addItem(QString::fromLatin1(zone));
    }
    Zone->completer()->setFilterMode(Qt::MatchContains);
    Zone->completer()->setCaseSensitivity(Qt::CaseInsensitive);
    Zone->lineEdit()->setAccessibleName(tr("Time zone"));  // the typed part of the list

    auto* own = new QFormLayout;
    own->addRow(tr("Latitude (north positive)"), Latitude);
    own->addRow(tr("Longitude (east positive)"), Longitude);
    own->addRow(tr("Time zone"), Zone);
    own->setContentsMargins(24, 0, 0, 0);

    OnahMargin = new QSpinBox(this);
    OnahMargin->setObjectName(QStringLiteral("OnahMargin"));
    OnahMargin->setRange(0, 30);
    OnahMargin->setSuffix(tr(" minutes"));
    OnahMargin->setValue(zirvan::place::StoredOnahMargin());
    OnahMargin->setToolTip(
        tr("A time of seeing this close to sunrise or sunset is not given an "
           "onah: ask your rabbi. 0: the clock always decides."));
    auto* margin = new QFormLayout;
    margin->addRow(tr("Onah from the clock: ask near sunrise and sunset within"), OnahMargin);

    auto* note =
        new QLabel(tr("The place is kept for you on this computer, never in the data file."), this);
    note->setObjectName(QStringLiteral("PlaceNote"));
    note->setWordWrap(true);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(tr("OK"), QDialogButtonBox::AcceptRole);
    ok->setObjectName(QStringLiteral("OkButton"));
    ok->setDefault(true);
    QPushButton* cancel = buttons->addButton(tr("Cancel"), QDialogButtonBox::RejectRole);
    cancel->setObjectName(QStringLiteral("CancelButton"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(NoPlace);
    layout->addWidget(CityChoice);
    auto* cityRow = new QVBoxLayout;
    cityRow->setContentsMargins(24, 0, 0, 0);
    cityRow->addWidget(Cities);
    layout->addLayout(cityRow);
    layout->addWidget(OwnPlace);
    layout->addLayout(own);
    layout->addLayout(margin);
    layout->addWidget(note);
    layout->addWidget(buttons);
    setMinimumWidth(380);

    for (QRadioButton* choice : {NoPlace, CityChoice, OwnPlace}) {
        connect(choice, &QRadioButton::toggled, this, [this] { EnableChoice(); });
    }
    ShowPlace(zirvan::place::StoredPlace());
}

void TPlaceDialog::ShowPlace(const std::optional<Place>& place) {
    if (!place) {
        NoPlace->setChecked(true);
    } else if (!place->CityName.isEmpty()) {
        CityChoice->setChecked(true);
        Cities->setCurrentIndex(std::max(0, Cities->findData(place->CityName)));
    } else {
        OwnPlace->setChecked(true);
        Latitude->setText(QString::number(place->Latitude, 'f', 4));
        Longitude->setText(QString::number(place->Longitude, 'f', 4));
        Zone->setCurrentText(QString::fromLatin1(place->Zone));
    }
    if (!place || !place->CityName.isEmpty()) {
        // The zone list starts on the zone of the computer, the likeliest for a place of her own.
        Zone->setCurrentText(QString::fromLatin1(QTimeZone::systemTimeZoneId()));
    }
    EnableChoice();
}

void TPlaceDialog::EnableChoice() {
    Cities->setEnabled(CityChoice->isChecked());
    for (QWidget* field : {static_cast<QWidget*>(Latitude), static_cast<QWidget*>(Longitude),
                           static_cast<QWidget*>(Zone)}) {
        field->setEnabled(OwnPlace->isChecked());
    }
}

std::optional<Place> TPlaceDialog::ChosenPlace() const {
    if (CityChoice->isChecked()) {
        const zirvan::place::City* city = zirvan::place::FindCity(Cities->currentData().toString());
        return city != nullptr ? std::optional<Place>(zirvan::place::PlaceOfCity(*city))
                               : std::nullopt;
    }
    if (!OwnPlace->isChecked()) {
        return std::nullopt;
    }
    Place place;
    place.Latitude = ReadDegrees(Latitude->text());
    place.Longitude = ReadDegrees(Longitude->text());
    place.Zone = Zone->currentText().trimmed().toLatin1();
    if (zirvan::place::CheckPlace(place.Latitude, place.Longitude, place.Zone) !=
        zirvan::place::PlaceFault::None) {
        return std::nullopt;
    }
    return place;
}

bool TPlaceDialog::CheckFields() {
    if (!OwnPlace->isChecked()) {
        return true;
    }
    const QString zoneText = Zone->currentText().trimmed();
    switch (zirvan::place::CheckPlace(ReadDegrees(Latitude->text()), ReadDegrees(Longitude->text()),
                                      zoneText.toLatin1())) {
        case zirvan::place::PlaceFault::Latitude:
            zirvan::ui::ShowMessage(this, tr("The latitude is a number from -90 to 90."));
            Latitude->setFocus();
            return false;
        case zirvan::place::PlaceFault::Longitude:
            zirvan::ui::ShowMessage(this, tr("The longitude is a number from -180 to 180."));
            Longitude->setFocus();
            return false;
        case zirvan::place::PlaceFault::Zone:
            zirvan::ui::ShowMessage(
                this, tr("The time zone is not one known here. Choose one from the list."));
            Zone->setFocus();
            return false;
        case zirvan::place::PlaceFault::None:
            break;
    }
    return true;
}

void TPlaceDialog::done(int result) {
    if (result != QDialog::Accepted) {
        QDialog::done(result);
        return;
    }
    if (!CheckFields()) {
        return;
    }
    if (!zirvan::place::StorePlace(ChosenPlace()) ||
        !zirvan::place::StoreOnahMargin(OnahMargin->value())) {
        zirvan::ui::ShowMessage(this, tr("The place could not be saved. Check that your "
                                         "configuration folder can be written."));
        return;
    }
    QDialog::done(QDialog::Accepted);
}
