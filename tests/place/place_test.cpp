#include "place/place.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <QDateTime>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>

#include "calendar/civil_date.h"
#include "calendar/sun_times.h"
#include "place/day_date.h"

namespace zirvan::place {
namespace {

int64_t Day(int year, int month, int day) {
    return DayNumberFromCivil(year, month, day);
}

// An ISO 8601 local time with its offset, as an instant.
int64_t Instant(const char* iso) {
    const QDateTime t = QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
    EXPECT_TRUE(t.isValid()) << iso;
    return t.toSecsSinceEpoch();
}

std::string Local(int64_t seconds, const Place& at) {
    return LocalTime(seconds, at).toString(Qt::ISODate).toStdString();
}

TEST(DayDate, DayNumbersAndQtsDatesNameTheSameDays) {
    struct Case {
        int64_t dayNumber;
        QDate date;
        const char* why;
    } const cases[] = {
        {0, QDate(1899, 12, 30), "day number 0"},
        {2, QDate(1900, 1, 1), "the first day of 1900"},
        {kUnixEpochDayNumber, QDate(1970, 1, 1), "the start of the clock's seconds"},
        {45568, QDate(2024, 10, 3), "1 Tishri 5785"},
        {-1, QDate(1899, 12, 29), "before day number 0"},
        {INT32_MIN, QDate(1899, 12, 30).addDays(INT32_MIN), "the lowest 32-bit day number"},
        {INT32_MAX, QDate(1899, 12, 30).addDays(INT32_MAX), "the highest 32-bit day number"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        ASSERT_TRUE(c.date.isValid());
        EXPECT_EQ(ui::DateOfDayNumber(c.dayNumber), c.date);
        EXPECT_EQ(ui::DayNumberOfDate(c.date), c.dayNumber);
    }
    // Beyond QDate's range there is no date, and no date has no day number but 0.
    EXPECT_FALSE(ui::DateOfDayNumber(INT64_MAX).isValid());
    EXPECT_FALSE(ui::DateOfDayNumber(INT64_MIN).isValid());
    EXPECT_EQ(ui::DayNumberOfDate(QDate()), 0);
}

TEST(Place, EveryCityOfTheListHasAKnownZoneAndLiesWhereItsClockSays) {
    const std::set<std::string> asked = {
        "Jerusalem", "Bnei Brak",    "Tel Aviv",  "Haifa",        "Beit Shemesh", "Safed",
        "New York",  "Lakewood",     "Monsey",    "Los Angeles",  "Chicago",      "Miami",
        "Toronto",   "Montreal",     "London",    "Manchester",   "Antwerp",      "Paris",
        "Zurich",    "Johannesburg", "Melbourne", "Buenos Aires", "Mexico City"};
    const std::set<std::string> south = {"Johannesburg", "Melbourne", "Buenos Aires"};
    std::set<std::string> listed;
    // Mid-January, when no city of the list keeps summer time in the north.
    const QDateTime january(QDate(2024, 1, 15), QTime(12, 0), Qt::UTC);
    const QDateTime july(QDate(2024, 7, 15), QTime(12, 0), Qt::UTC);
    for (const City& city : kCities) {
        listed.insert(city.Name);
        ASSERT_TRUE(IsKnownZone(city.Zone)) << city.Name;
        EXPECT_EQ(city.Latitude < 0, south.count(city.Name) == 1) << city.Name;
        // The standard time of the zone (the winter one of its hemisphere) is within two hours
        // of the sun's time at the city's longitude: a wrong sign or a swapped pair shows.
        const QTimeZone zone(city.Zone);
        const int standard = zone.offsetFromUtc(city.Latitude < 0 ? july : january);
        EXPECT_LE(std::abs(standard / 3600.0 - city.Longitude / 15.0), 2.0) << city.Name;
        EXPECT_EQ(FindCity(QString::fromLatin1(city.Name)), &city);
    }
    EXPECT_EQ(listed, asked);
    EXPECT_EQ(FindCity(QStringLiteral("Atlantis")), nullptr);
}

TEST(Place, OnlyPositionsInRangeAndZonesQtKnowsAreAccepted) {
    struct Row {
        double latitude, longitude;
        const char* zone;
        PlaceFault fault;
    };
    const Row rows[] = {
        {31.7767, 35.2345, "Asia/Jerusalem", PlaceFault::None},
        {90, 180, "UTC", PlaceFault::None},
        {-90, -180, "Pacific/Kiritimati", PlaceFault::None},
        {90.0001, 0, "UTC", PlaceFault::Latitude},
        {-91, 0, "UTC", PlaceFault::Latitude},
        {NAN, 0, "UTC", PlaceFault::Latitude},
        {0, 180.5, "UTC", PlaceFault::Longitude},
        {0, -INFINITY, "UTC", PlaceFault::Longitude},
        {0, 0, "", PlaceFault::Zone},
        {0, 0, "Mars/Olympus_Mons", PlaceFault::Zone},
        {0, 0, "Asia/Jerusalem ", PlaceFault::Zone},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(CheckPlace(row.latitude, row.longitude, row.zone), row.fault) << row.zone;
    }
}

TEST(Place, TheReportsPlaceIsReadFromLatitudeLongitudeAndZone) {
    std::string problem;
    const auto jerusalem = ParsePlace("31.7767,35.2345,Asia/Jerusalem", problem);
    ASSERT_TRUE(jerusalem) << problem;
    EXPECT_EQ(jerusalem->Latitude, 31.7767);
    EXPECT_EQ(jerusalem->Longitude, 35.2345);
    EXPECT_EQ(jerusalem->Zone, QByteArray("Asia/Jerusalem"));
    EXPECT_TRUE(jerusalem->CityName.isEmpty());
    EXPECT_TRUE(ParsePlace(" -37.8136 , 144.9631 , Australia/Melbourne ", problem));
    struct Row {
        const char* text;
        const char* problemHas;
    };
    const Row bad[] = {
        {"31.7,35.2", "LAT,LON,ZONE"}, {"31.7,35.2,UTC,x", "LAT,LON,ZONE"},
        {"", "LAT,LON,ZONE"},          {"91,0,UTC", "latitude"},
        {"north,0,UTC", "latitude"},   {"nan,0,UTC", "latitude"},
        {"0,181,UTC", "longitude"},    {"0,1e400,UTC", "longitude"},
        {"0,0,Nowhere/Land", "zone"},  {"0,0,", "zone"},
    };
    for (const Row& row : bad) {
        problem.clear();
        EXPECT_FALSE(ParsePlace(row.text, problem)) << row.text;
        EXPECT_NE(problem.find(row.problemHas), std::string::npos) << row.text << ": " << problem;
    }
}

class StoredPlaceTest : public ::testing::Test {
  protected:
    QTemporaryDir dir_;
    void SetUp() override {
        QStandardPaths::setTestModeEnabled(true);
        QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, dir_.path());
    }
    QString StoreFile() const { return dir_.path() + QStringLiteral("/ZirvanDate/Place.ini"); }
    void WriteRaw(const QString& kind, const QString& latitude, const QString& longitude,
                  const QString& zone, const QString& city = QString()) {
        QSettings store(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("ZirvanDate"),
                        QStringLiteral("Place"));
        store.clear();
        store.setValue(QStringLiteral("Place/Kind"), kind);
        store.setValue(QStringLiteral("Place/City"), city);
        store.setValue(QStringLiteral("Place/Latitude"), latitude);
        store.setValue(QStringLiteral("Place/Longitude"), longitude);
        store.setValue(QStringLiteral("Place/Zone"), zone);
    }
};

TEST_F(StoredPlaceTest, ACityAPlaceOfHerOwnOrNoneComeBackAsStored) {
    EXPECT_FALSE(StoredPlace()) << "nothing stored: no place";
    const Place london = PlaceOfCity(*FindCity(QStringLiteral("London")));
    ASSERT_TRUE(StorePlace(london));
    EXPECT_EQ(StoredPlace(), london);
    struct stat info {};
    ASSERT_EQ(stat(QFile::encodeName(StoreFile()).constData(), &info), 0);
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "where she lives is hers alone to read";

    const Place own{QString(), -33.918861, 18.4233, QByteArray("Africa/Johannesburg")};
    ASSERT_TRUE(StorePlace(own));
    const auto back = StoredPlace();
    ASSERT_TRUE(back);
    EXPECT_NEAR(back->Latitude, own.Latitude, 1e-6);
    EXPECT_NEAR(back->Longitude, own.Longitude, 1e-6);
    EXPECT_EQ(back->Zone, own.Zone);
    EXPECT_TRUE(back->CityName.isEmpty());

    ASSERT_TRUE(StorePlace(std::nullopt));
    EXPECT_FALSE(StoredPlace());
}

TEST_F(StoredPlaceTest, WhatCannotBeUsedIsNoPlace) {
    const struct {
        const char *kind, *latitude, *longitude, *zone, *city;
    } rows[] = {
        {"own", "abc", "35", "Asia/Jerusalem", ""}, {"own", "31", "35", "Asia/Nowhere", ""},
        {"own", "95", "35", "Asia/Jerusalem", ""},  {"own", "31", "", "Asia/Jerusalem", ""},
        {"city", "", "", "", "Atlantis"},           {"moon", "31", "35", "Asia/Jerusalem", ""},
    };
    for (const auto& row : rows) {
        WriteRaw(QString::fromLatin1(row.kind), QString::fromLatin1(row.latitude),
                 QString::fromLatin1(row.longitude), QString::fromLatin1(row.zone),
                 QString::fromLatin1(row.city));
        EXPECT_FALSE(StoredPlace()) << row.kind << " " << row.latitude << " " << row.zone;
    }
    WriteRaw(QStringLiteral("own"), QStringLiteral(" 31.5 "), QStringLiteral("35"),
             QStringLiteral("Asia/Jerusalem"));
    EXPECT_TRUE(StoredPlace());
}

TEST(PlaceTimes, ANightAcrossAClockChangeBeginsAndEndsInTheTimeOfEachMoment) {
    struct Row {
        const char* city;
        int year, month, day;
        const char* start;  // the ephemeris's sunset of the evening before
        const char* end;    // and sunrise of the date
        const char* startOffset;
        const char* endOffset;
    };
    const Row rows[] = {
        {"Melbourne", 2024, 4, 7, "2024-04-06T19:06:00+11:00", "2024-04-07T06:40:00+10:00",
         "+11:00", "+10:00"},
        {"New York", 2024, 3, 10, "2024-03-09T17:57:00-05:00", "2024-03-10T07:15:00-04:00",
         "-05:00", "-04:00"},
        {"London", 2024, 3, 31, "2024-03-30T18:31:00Z", "2024-03-31T06:37:00+01:00", "+00:00",
         "+01:00"},
    };
    for (const Row& row : rows) {
        const Place at = PlaceOfCity(*FindCity(QString::fromLatin1(row.city)));
        const OnahSpan night = OnahTimes(Day(row.year, row.month, row.day), 0, SunPlaceOf(at));
        ASSERT_TRUE(night.Known()) << row.city;
        EXPECT_LE(std::llabs(night.Start - Instant(row.start)), 120) << Local(night.Start, at);
        EXPECT_LE(std::llabs(night.End - Instant(row.end)), 120) << Local(night.End, at);
        const std::string start = Local(night.Start, at), end = Local(night.End, at);
        EXPECT_EQ(start.substr(0, 10), std::string(row.start).substr(0, 10)) << start;
        EXPECT_NE(start.find(row.startOffset, 19), std::string::npos) << start;
        EXPECT_NE(end.find(row.endOffset, 19), std::string::npos) << end;
    }
}

TEST(PlaceTimes, TodayIsTheDateOfThePlacesClock) {
    const int64_t moment = Instant("2024-06-20T22:30:00Z");
    const Place jerusalem = PlaceOfCity(*FindCity(QStringLiteral("Jerusalem")));
    const Place newYork = PlaceOfCity(*FindCity(QStringLiteral("New York")));
    EXPECT_EQ(DayNumberAt(moment, &jerusalem), Day(2024, 6, 21));
    EXPECT_EQ(DayNumberAt(moment, &newYork), Day(2024, 6, 20));
}

}  // namespace
}  // namespace zirvan::place
