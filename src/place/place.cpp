#include "place/place.h"

#include <QFile>
#include <QSettings>
#include <QStringList>
#include <QTimeZone>
#include <cmath>
#include <memory>

#include "calendar/civil_date.h"
#include "place/day_date.h"

namespace zirvan::place {

// The centres of the cities (to a hundredth of a degree or better) and their zones.
const std::array<City, 23> kCities = {{
    {QT_TRANSLATE_NOOP("Place", "Jerusalem"), 31.7767, 35.2345, "Asia/Jerusalem"},
    {QT_TRANSLATE_NOOP("Place", "Bnei Brak"), 32.0807, 34.8338, "Asia/Jerusalem"},
    {QT_TRANSLATE_NOOP("Place", "Tel Aviv"), 32.0853, 34.7818, "Asia/Jerusalem"},
    {QT_TRANSLATE_NOOP("Place", "Haifa"), 32.7940, 34.9896, "Asia/Jerusalem"},
    {QT_TRANSLATE_NOOP("Place", "Beit Shemesh"), 31.7470, 34.9881, "Asia/Jerusalem"},
    {QT_TRANSLATE_NOOP("Place", "Safed"), 32.9646, 35.4960, "Asia/Jerusalem"},
    {QT_TRANSLATE_NOOP("Place", "New York"), 40.7128, -74.0060, "America/New_York"},
    {QT_TRANSLATE_NOOP("Place", "Lakewood"), 40.0821, -74.2097, "America/New_York"},
    {QT_TRANSLATE_NOOP("Place", "Monsey"), 41.1112, -74.0685, "America/New_York"},
    {QT_TRANSLATE_NOOP("Place", "Los Angeles"), 34.0522, -118.2437, "America/Los_Angeles"},
    {QT_TRANSLATE_NOOP("Place", "Chicago"), 41.8781, -87.6298, "America/Chicago"},
    {QT_TRANSLATE_NOOP("Place", "Miami"), 25.7617, -80.1918, "America/New_York"},
    {QT_TRANSLATE_NOOP("Place", "Toronto"), 43.6532, -79.3832, "America/Toronto"},
    // Montreal keeps the clock of Toronto; the zone data names one zone for both.
    {QT_TRANSLATE_NOOP("Place", "Montreal"), 45.5017, -73.5673, "America/Toronto"},
    {QT_TRANSLATE_NOOP("Place", "London"), 51.5074, -0.1278, "Europe/London"},
    {QT_TRANSLATE_NOOP("Place", "Manchester"), 53.4808, -2.2426, "Europe/London"},
    {QT_TRANSLATE_NOOP("Place", "Antwerp"), 51.2194, 4.4025, "Europe/Brussels"},
    {QT_TRANSLATE_NOOP("Place", "Paris"), 48.8566, 2.3522, "Europe/Paris"},
    {QT_TRANSLATE_NOOP("Place", "Zurich"), 47.3769, 8.5417, "Europe/Zurich"},
    {QT_TRANSLATE_NOOP("Place", "Johannesburg"), -26.2041, 28.0473, "Africa/Johannesburg"},
    {QT_TRANSLATE_NOOP("Place", "Melbourne"), -37.8136, 144.9631, "Australia/Melbourne"},
    {QT_TRANSLATE_NOOP("Place", "Buenos Aires"), -34.6037, -58.3816,
     "America/Argentina/Buenos_Aires"},
    {QT_TRANSLATE_NOOP("Place", "Mexico City"), 19.4326, -99.1332, "America/Mexico_City"},
}};

namespace {

const QString kKindKey = QStringLiteral("Place/Kind");
const QString kCityKey = QStringLiteral("Place/City");
const QString kLatitudeKey = QStringLiteral("Place/Latitude");
const QString kLongitudeKey = QStringLiteral("Place/Longitude");
const QString kZoneKey = QStringLiteral("Place/Zone");

std::unique_ptr<QSettings> OpenStore() {
    return std::make_unique<QSettings>(QSettings::IniFormat, QSettings::UserScope,
                                       QStringLiteral("ZirvanDate"), QStringLiteral("Place"));
}

bool ReadNumber(const QString& text, double& value) {
    bool ok = false;
    value = text.trimmed().toDouble(&ok);  // the C locale: a point, whatever the system's
    return ok && std::isfinite(value);
}

}  // namespace

const City* FindCity(const QString& name) {
    for (const City& city : kCities) {
        if (name == QLatin1String(city.Name)) {
            return &city;
        }
    }
    return nullptr;
}

Place PlaceOfCity(const City& city) {
    return Place{QString::fromLatin1(city.Name), city.Latitude, city.Longitude,
                 QByteArray(city.Zone)};
}

bool IsKnownZone(const QByteArray& zone) {
    return !zone.isEmpty() && QTimeZone::isTimeZoneIdAvailable(zone) && QTimeZone(zone).isValid();
}

PlaceFault CheckPlace(double latitude, double longitude, const QByteArray& zone) {
    if (!std::isfinite(latitude) || latitude < -90 || latitude > 90) {
        return PlaceFault::Latitude;
    }
    if (!std::isfinite(longitude) || longitude < -180 || longitude > 180) {
        return PlaceFault::Longitude;
    }
    return IsKnownZone(zone) ? PlaceFault::None : PlaceFault::Zone;
}

std::optional<Place> StoredPlace() {
    auto store = OpenStore();
    const QString kind = store->value(kKindKey).toString();
    if (kind == QLatin1String("city")) {
        const City* city = FindCity(store->value(kCityKey).toString());
        if (city != nullptr) {
            return PlaceOfCity(*city);
        }
        return std::nullopt;
    }
    if (kind != QLatin1String("own")) {
        return std::nullopt;
    }
    Place place;
    place.Zone = store->value(kZoneKey).toString().toLatin1();
    if (!ReadNumber(store->value(kLatitudeKey).toString(), place.Latitude) ||
        !ReadNumber(store->value(kLongitudeKey).toString(), place.Longitude) ||
        CheckPlace(place.Latitude, place.Longitude, place.Zone) != PlaceFault::None) {
        return std::nullopt;
    }
    return place;
}

bool StorePlace(const std::optional<Place>& place) {
    auto store = OpenStore();
    store->remove(QStringLiteral("Place"));
    if (!place) {
        store->setValue(kKindKey, QStringLiteral("none"));
    } else if (!place->CityName.isEmpty()) {
        store->setValue(kKindKey, QStringLiteral("city"));
        store->setValue(kCityKey, place->CityName);
    } else {
        store->setValue(kKindKey, QStringLiteral("own"));
        store->setValue(kLatitudeKey, QString::number(place->Latitude, 'f', 6));
        store->setValue(kLongitudeKey, QString::number(place->Longitude, 'f', 6));
        store->setValue(kZoneKey, QString::fromLatin1(place->Zone));
    }
    store->sync();
    if (store->status() != QSettings::NoError || !store->isWritable()) {
        return false;
    }
    // Where she lives is hers alone to read.
    QFile::setPermissions(store->fileName(), QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

int StoredOnahMargin() {
    bool ok = false;
    const int minutes = OpenStore()->value(QStringLiteral("Onah/MarginMinutes")).toInt(&ok);
    return ok && minutes >= 0 && minutes <= 30 ? minutes : 15;
}

bool StoreOnahMargin(int minutes) {
    if (minutes < 0 || minutes > 30) {
        return false;
    }
    auto store = OpenStore();
    store->setValue(QStringLiteral("Onah/MarginMinutes"), minutes);
    store->sync();
    if (store->status() != QSettings::NoError || !store->isWritable()) {
        return false;
    }
    QFile::setPermissions(store->fileName(), QFile::ReadOwner | QFile::WriteOwner);
    return true;
}

SunPlace SunPlaceOf(const Place& place) {
    SunPlace sun;
    sun.Latitude = place.Latitude;
    sun.Longitude = place.Longitude;
    const QTimeZone zone(place.Zone);
    sun.UtcOffsetMinutes = [zone](int64_t dayNumber) {
        const QDateTime noon(ui::DateOfDayNumber(dayNumber), QTime(12, 0), zone);
        return static_cast<int32_t>(zone.offsetFromUtc(noon) / 60);
    };
    return sun;
}

int64_t DayNumberAt(int64_t seconds, const Place* place) {
    const QDateTime at = place != nullptr
                             ? QDateTime::fromSecsSinceEpoch(seconds, QTimeZone(place->Zone))
                             : QDateTime::fromSecsSinceEpoch(seconds);
    return ui::DayNumberOfDate(at.date());
}

QDateTime LocalTime(int64_t seconds, const Place& place) {
    return QDateTime::fromSecsSinceEpoch(seconds, QTimeZone(place.Zone));
}

int64_t TodayAtHerPlace() {
    const std::optional<Place> at = StoredPlace();
    return DayNumberAt(QDateTime::currentSecsSinceEpoch(), at ? &*at : nullptr);
}

std::optional<Place> ParsePlace(std::string_view text, std::string& problem) {
    const QStringList parts =
        QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).split(QLatin1Char(','));
    if (parts.size() != 3) {
        problem = "the place is LAT,LON,ZONE";
        return std::nullopt;
    }
    Place place;
    place.Zone = parts[2].trimmed().toUtf8();
    if (!ReadNumber(parts[0], place.Latitude)) {
        place.Latitude = NAN;
    }
    if (!ReadNumber(parts[1], place.Longitude)) {
        place.Longitude = NAN;
    }
    switch (CheckPlace(place.Latitude, place.Longitude, place.Zone)) {
        case PlaceFault::Latitude:
            problem = "the latitude is a number from -90 to 90";
            return std::nullopt;
        case PlaceFault::Longitude:
            problem = "the longitude is a number from -180 to 180";
            return std::nullopt;
        case PlaceFault::Zone:
            problem =
                "the zone is not a time zone known here (an IANA name such as "
                "Asia/Jerusalem)";
            return std::nullopt;
        case PlaceFault::None:
            break;
    }
    return place;
}

}  // namespace zirvan::place
