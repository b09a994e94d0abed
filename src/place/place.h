// The user's place: a city of the list or a latitude, longitude and time zone of her own, kept
// per user beside the language choice (an ini file "Place" of the organisation "ZirvanDate"
// under the user's configuration folder, readable by her alone), never in the data file. With
// no place stored, nothing shows a time.
//
// Time zones are IANA ids as Qt knows them (QTimeZone, from the system's zone data); the local
// times they give follow summer time.
#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

#include "calendar/sun_times.h"

namespace zirvan::place {

struct City {
    const char* Name;  // English; its translation is in the context "Place"
    double Latitude;   // degrees, north positive: the city's centre
    double Longitude;  // degrees, east positive
    const char* Zone;  // IANA id
};
// The cities offered, as the dialog lists them.
extern const std::array<City, 23> kCities;
// The city of a name, or null.
const City* FindCity(const QString& name);

struct Place {
    QString CityName;  // a name of kCities, or empty for a place of her own
    double Latitude = 0;
    double Longitude = 0;
    QByteArray Zone;
    bool operator==(const Place&) const = default;
};
// The place of a city of the list.
Place PlaceOfCity(const City& city);

enum class PlaceFault { None, Latitude, Longitude, Zone };
// Whether a place can be used: latitude -90..90, longitude -180..180 (finite), a zone Qt knows.
PlaceFault CheckPlace(double latitude, double longitude, const QByteArray& zone);
bool IsKnownZone(const QByteArray& zone);

// The place stored for this user; nothing when none is stored or what is stored cannot be used.
std::optional<Place> StoredPlace();
// Stores place, or "no place" when it holds nothing. False when the store cannot be written.
bool StorePlace(const std::optional<Place>& place);

// The place for the sun's times: its position and its zone's offset on each date.
SunPlace SunPlaceOf(const Place& place);

// The margin around sunrise and sunset within which the onah from the clock is left to her
// rabbi (place/onah_clock.h), in minutes, kept beside the place: 15 until she chooses, and a
// stored value outside 0..30 reads as 15.
int StoredOnahMargin();
// False when the store cannot be written; a value outside 0..30 is refused.
bool StoreOnahMargin(int minutes);
// The civil date (as a day number) at the instant seconds (from 1970-01-01T00:00Z) in the
// place's zone, or in the system's zone without a place.
int64_t DayNumberAt(int64_t seconds, const Place* place);
// The instant seconds in the place's zone.
QDateTime LocalTime(int64_t seconds, const Place& place);
// Today's date as a day number: at her stored place (its zone's date now), else by this
// computer's clock and zone.
int64_t TodayAtHerPlace();

// Reads "LAT,LON,ZONE" (decimal degrees, north and east positive, an IANA zone id). On a fault
// the answer holds nothing and problem says what is wrong.
std::optional<Place> ParsePlace(std::string_view text, std::string& problem);

}  // namespace zirvan::place
