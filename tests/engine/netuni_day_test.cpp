#include "engine/netuni_day.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "calendar/hdate.h"
#include "engine/scenario.h"

namespace zirvan {
namespace {

using test::Heb;

class NetuniDayTest : public test::EngineTest {};

NetuniDay* Seeing(int32_t dayNumber, int32_t onah) {
    auto* day = new NetuniDay;
    MakeSeeing(*day, dayNumber, onah, 5);
    return day;
}

NetuniDay Entry(int32_t dayNumber, int32_t kind) {
    NetuniDay day;
    MakeSeeing(day, dayNumber, 0, 5);
    day.VesetKind = kind;
    return day;
}

TEST_F(NetuniDayTest, InitDayAndMakeSeeing) {
    NetuniDay d;
    InitDay(d);
    EXPECT_EQ(d.DayNumber, 0);
    EXPECT_EQ(d.Onah, -1);
    EXPECT_EQ(d.DayOfWeek, -1);
    EXPECT_EQ(d.Level, 1);
    EXPECT_EQ(d.SourceIndex, -1);
    EXPECT_EQ(d.FirstMatchIndex, -1);
    EXPECT_EQ(d.FixedIndex, -1);
    EXPECT_EQ(d.FixedOpenIndex, -1);
    EXPECT_EQ(d.GroupId, 0);

    MakeSeeing(d, Heb(5785, 1, 30), 1, 7);  // 30 Tishri 5785, a day of the new month
    EXPECT_EQ(d.HebYear, 5785);
    EXPECT_EQ(d.HebMonth, 1);
    EXPECT_EQ(d.HebDay, 30);
    EXPECT_EQ(d.DayOfWeek, Weekday(d.DayNumber));
    EXPECT_EQ(d.Onah, 1);
    EXPECT_EQ(d.SeeingLength, 7);
    EXPECT_EQ(d.NewMonth, 1);
    EXPECT_EQ(d.VesetKind, 0);
    EXPECT_EQ(d.Status, 0);

    SetDate(d, Heb(5785, 2, 10));  // moves the date; the new-month flag stays as it was
    EXPECT_EQ(d.HebMonth, 2);
    EXPECT_EQ(d.HebDay, 10);
    EXPECT_EQ(d.NewMonth, 1);
    EXPECT_EQ(d.Onah, 1);
}

TEST_F(NetuniDayTest, CompareDaysOrdersByDateThenByTheFirstRecordsKind) {
    EXPECT_LT(CompareDays(Entry(10, 5), Entry(11, 1)), 0);
    EXPECT_LT(CompareDays(Entry(10, 2), Entry(10, 5)), 0);
    EXPECT_EQ(CompareDays(Entry(10, 0), Entry(10, 5)), 0);  // only a's kind is tested for 0
    EXPECT_GT(CompareDays(Entry(10, 5), Entry(10, 0)), 0);
    // No overflow at the extremes of the day numbers.
    EXPECT_LT(CompareDays(Entry(INT32_MIN, 0), Entry(INT32_MAX, 0)), 0);
    EXPECT_GT(CompareDays(Entry(INT32_MAX, 0), Entry(INT32_MIN, 0)), 0);
}

TEST_F(NetuniDayTest, AddSortedKeepsDateOrderAndTheOrderOfAdding) {
    ListDays list(2);
    AddSorted(list, Seeing(30, 1));
    AddSorted(list, Seeing(10, 0));
    AddSorted(list, Seeing(20, 0));
    AddSorted(list, Seeing(10, 1));  // same date as an earlier one: goes after it
    ASSERT_EQ(list.Count(), 4);
    EXPECT_EQ(list[0].DayNumber, 10);
    EXPECT_EQ(list[0].Onah, 0);
    EXPECT_EQ(list[1].DayNumber, 10);
    EXPECT_EQ(list[1].Onah, 1);
    EXPECT_EQ(list[2].DayNumber, 20);
    EXPECT_EQ(list[3].DayNumber, 30);
}

TEST_F(NetuniDayTest, ResultEntriesOfOneDateStandByKindThenByOrderOfAdding) {
    NetuniDay seeing;
    MakeSeeing(seeing, 100, 0, 5);
    AddExpectedDay(FixedVestotList, 31, 2, StFixed, seeing, 0, 1);
    AddExpectedDay(FixedVestotList, 30, 1, StFixed, seeing, 0, 1);
    AddExpectedDay(FixedVestotList, 29, 1, StFixed, seeing, 0, 1);
    AddExpectedDay(FixedVestotList, 28, 14, StFixed, seeing, 0, 1);
    ASSERT_EQ(FixedVestotList.Count(), 4);
    EXPECT_EQ(FixedVestotList[0].Interval, 30);
    EXPECT_EQ(FixedVestotList[1].Interval, 29);
    EXPECT_EQ(FixedVestotList[2].VesetKind, 2);
    EXPECT_EQ(FixedVestotList[3].VesetKind, 14);
    // Each call adds its own record, a copy of the source with the given fields.
    EXPECT_NE(&FixedVestotList[0], &seeing);
    EXPECT_EQ(FixedVestotList[0].SourceIndex, 0);
    EXPECT_EQ(FixedVestotList[0].Status, StFixed);
    EXPECT_EQ(FixedVestotList[0].DayNumber, 100);
}

TEST_F(NetuniDayTest, FindSameOnahLooksOnlyAtTheFirstRecordOfADate) {
    AddSorted(SeeingList, Seeing(50, 0));
    AddSorted(SeeingList, Seeing(50, 1));
    NetuniDay key;
    MakeSeeing(key, 50, 1, 5);
    int index = -7;
    EXPECT_TRUE(FindDay(SeeingList, key, index));
    EXPECT_EQ(index, 0);
    EXPECT_FALSE(FindSameOnah(SeeingList, key, index));  // the night seeing stands first
    key.Onah = 0;
    EXPECT_TRUE(FindSameOnah(SeeingList, key, index));
    MakeSeeing(key, 51, 0, 5);
    EXPECT_FALSE(FindDay(SeeingList, key, index));
    EXPECT_EQ(index, -1);
}

// Clearing and deleting free the records; the sanitizer build reports any leak or double free.
// The place of a new record as the plain walk finds it: before the first record, from the
// start of the list, that compares greater.
int PlaceByWalk(const MPointerArray& list, const NetuniDay& day) {
    int index = 0;
    while (index < list.Count() && CompareDays(day, list[index]) >= 0) {
        ++index;
    }
    return index;
}

// AddSorted finds the place by halving over the dates; it must put every record where the walk
// from the start puts it, also on dates that hold seeings and entries of many kinds together
// (a seeing's kind 0 compares equal to every record of its date, an entry's does not) and at
// the extremes of the day numbers.
TEST_F(NetuniDayTest, AddSortedPlacesEveryRecordWhereTheWalkFromTheStartDoes) {
    const int32_t dates[] = {INT32_MIN, -5, 0, 1, 2, 3, 45000, INT32_MAX - 1, INT32_MAX};
    const int32_t kinds[] = {0, 0, 1, 2, 3, 7, 13, 14};
    uint32_t state = 12345;
    auto next = [&state](uint32_t bound) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % bound;
    };
    for (int round = 0; round < 40; ++round) {
        ListDays list(0);
        for (int added = 0; added < 120; ++added) {
            auto* day = new NetuniDay;
            InitDay(*day);
            day->DayNumber = dates[next(round < 20 ? 3 : 9)];
            day->VesetKind = kinds[next(8)];
            day->Interval = added;  // tells the records apart
            const int expected = PlaceByWalk(list, *day);
            AddSorted(list, day);
            ASSERT_EQ(list[expected].Interval, added) << "round " << round;
        }
        for (int i = 1; i < list.Count(); ++i) {
            ASSERT_LE(list[i - 1].DayNumber, list[i].DayNumber);
        }
    }
}

// MoveInto against AddSorted of the moved records one at a time, in their order: lists of
// vestot entries (which always have a kind) with many records of one date and kind, some moved
// records freed instead.
TEST_F(NetuniDayTest, MoveIntoLandsEveryRecordWhereAddingOneByOneDoes) {
    const int32_t dates[] = {INT32_MIN, 0, 1, 2, INT32_MAX};
    uint32_t state = 777;
    auto next = [&state](uint32_t bound) {
        state = state * 1103515245u + 12345u;
        return (state >> 8) % bound;
    };
    auto entry = [&](int32_t id) {
        auto* day = new NetuniDay;
        InitDay(*day);
        day->DayNumber = dates[next(5)];
        day->VesetKind = static_cast<int32_t>(1 + next(3));
        day->Interval = id;
        return day;
    };
    auto ids = [](const ListDays& list) {
        std::vector<int32_t> out;
        for (int i = 0; i < list.Count(); ++i) {
            out.push_back(list[i].Interval);
        }
        return out;
    };
    auto dropped = [](const NetuniDay& d) { return d.Interval % 3 == 0; };
    for (int round = 0; round < 60; ++round) {
        ListDays into(0);
        ListDays oneByOne(0);
        ListDays moved(0);
        const int already = static_cast<int>(next(40));
        for (int id = 1; id <= already; ++id) {
            NetuniDay* day = entry(id);
            auto* copy = new NetuniDay(*day);
            AddSorted(into, day);
            AddSorted(oneByOne, copy);
        }
        const int coming = round == 0 ? 0 : static_cast<int>(next(25));
        for (int id = 1000; id < 1000 + coming; ++id) {
            AddSorted(moved, entry(id));
        }
        for (int i = 0; i < moved.Count(); ++i) {
            if (!dropped(moved[i])) {
                AddSorted(oneByOne, new NetuniDay(moved[i]));
            }
        }
        moved.MoveInto(into, dropped);
        EXPECT_EQ(moved.Count(), 0);
        ASSERT_EQ(ids(into), ids(oneByOne)) << "round " << round;
    }
}

TEST_F(NetuniDayTest, ListsOwnTheirRecords) {
    static int disposed = 0;
    disposed = 0;
    {
        MPointerArray list(0, 0, CompareDays, [](NetuniDay* d) {
            ++disposed;
            delete d;
        });
        list.Append(Seeing(3, 0));
        AddSorted(list, Seeing(1, 0));  // not sorted: appended
        EXPECT_EQ(list[1].DayNumber, 1);
        list.Append(Seeing(2, 0));
        list.Delete(0);
        EXPECT_EQ(disposed, 1);
    }
    EXPECT_EQ(disposed, 3);
}

// RemoveIf against the deletion of one record at a time: the same records stay, in the same
// order, and each record that leaves is freed once, for removals at the ends, in runs and
// scattered.
TEST_F(NetuniDayTest, RemoveIfKeepsWhatDeletingOneByOneKeepsAndFreesWhatLeaves) {
    static std::vector<int32_t> freed;
    struct Case {
        const char* name;
        std::vector<int32_t> days;
        std::vector<int32_t> removed;
    };
    const std::vector<Case> cases = {
        {"empty list", {}, {}},
        {"nothing picked", {1, 2, 3}, {}},
        {"everything picked", {1, 2, 3}, {1, 2, 3}},
        {"first and last", {1, 2, 3, 4}, {1, 4}},
        {"a run in the middle", {1, 2, 3, 4, 5, 6}, {3, 4, 5}},
        {"every other", {1, 2, 3, 4, 5, 6, 7}, {2, 4, 6}},
        {"equal dates, some picked", {5, 5, 5, 9, 9}, {5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        freed.clear();
        std::vector<int32_t> expected;
        {
            MPointerArray list(0, 0, CompareDays, [](NetuniDay* d) {
                freed.push_back(d->SourceIndex);
                delete d;
            });
            for (size_t i = 0; i < c.days.size(); ++i) {
                NetuniDay* day = Seeing(c.days[i], 0);
                day->SourceIndex = static_cast<int32_t>(i);
                list.Append(day);
            }
            auto picked = [&c](const NetuniDay& d) {
                return std::find(c.removed.begin(), c.removed.end(), d.DayNumber) !=
                       c.removed.end();
            };
            std::vector<int32_t> expectedFreed;
            for (int i = static_cast<int>(c.days.size()) - 1; i >= 0; --i) {
                if (picked(list[i])) {
                    expectedFreed.push_back(i);
                } else {
                    expected.insert(expected.begin(), i);
                }
            }
            list.RemoveIf(picked);
            EXPECT_EQ(freed, expectedFreed);
            std::vector<int32_t> kept;
            for (int i = 0; i < list.Count(); ++i) {
                kept.push_back(list[i].SourceIndex);
            }
            EXPECT_EQ(kept, expected);
            freed.clear();
        }
        EXPECT_EQ(freed, expected);  // the kept records leave with the list
    }
}

TEST(StatusText, BuildsTheTextFromTheBits) {
    EXPECT_EQ(StatusText(0), "");
    EXPECT_EQ(StatusText(StNotFixed), "לא קבוע");
    EXPECT_EQ(StatusText(0x101), "לא קבוע לחומרא עם קבוע מ\"פ");
    EXPECT_EQ(StatusText(0x004), " קבוע");
    EXPECT_EQ(StatusText(0x044), " קבוע-קבוע לכל השיטות");
    EXPECT_EQ(StatusText(0x008), " קבוע  עם מעיין פתוח");
    EXPECT_EQ(StatusText(0x002), "");
    EXPECT_EQ(StatusText(0x100), "");
    EXPECT_EQ(StatusText(0x7ff),
              "לא קבוע לחומרא עם קבוע מ\"פ קבוע קבוע  עם מעיין פתוח חשש אחר/שאלת חכם"
              " הפלגה לא קבוע  בווסת קבוע-קבוע לכל השיטות-בוטל - לא חוזר וניעור"
              "-בוטל זהה לתאריך-קבוע במחלוקת");
    EXPECT_EQ(StatusText(-1), StatusText(0x7ff));
}

TEST(KindNames, SeventeenTextsByVesetKind) {
    EXPECT_STREQ(KindName(0), "");
    EXPECT_STREQ(KindName(1), "מרחק ימים-וסת הפלגה");
    EXPECT_STREQ(KindName(9), "עונה בינונית -לפי תאריך");
    EXPECT_STREQ(KindName(16), "ימים נבוכים");
    EXPECT_STREQ(KindName(17), "");
    EXPECT_STREQ(KindName(-1), "");
}

bool Ascii(const std::string& text) {
    return std::all_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The names in either language: the Hebrew ones are the tables the files and the Hebrew set
// show, whatever is asked of the other language; the English ones are English throughout.
TEST(NamesInEitherLanguage, TheHebrewStayAndTheEnglishHaveNoHebrewLetter) {
    for (int32_t kind = -1; kind <= 17; ++kind) {
        EXPECT_STREQ(KindName(kind, NameLanguage::Hebrew), KindName(kind)) << kind;
        const std::string english = KindName(kind, NameLanguage::English);
        EXPECT_TRUE(Ascii(english)) << kind;
        EXPECT_EQ(english.empty(), std::string(KindName(kind)).empty()) << kind;
    }
    for (int32_t status = 0; status <= 0x7ff; ++status) {
        ASSERT_EQ(StatusText(status, NameLanguage::Hebrew), StatusText(status)) << status;
        ASSERT_TRUE(Ascii(StatusText(status, NameLanguage::English))) << status;
        ASSERT_EQ(StatusText(status, NameLanguage::English).empty(), StatusText(status).empty())
            << status;
        for (const int32_t kind : {1, 2, 4, 9, 14}) {
            // The lists' kind column in Hebrew: the kind, a blank and the status, as always.
            ASSERT_EQ(KindAndStatusText(kind, status, NameLanguage::Hebrew),
                      std::string(KindName(kind)) + " " + StatusText(status));
        }
    }
    for (int32_t onah = -1; onah <= 2; ++onah) {
        EXPECT_EQ(OnahName(onah, NameLanguage::Hebrew), OnahName(onah));
        EXPECT_TRUE(Ascii(OnahName(onah, NameLanguage::English)));
        EXPECT_EQ(SeeingKindName(onah + 1, NameLanguage::Hebrew), SeeingKindName(onah + 1));
        EXPECT_TRUE(Ascii(SeeingKindName(onah + 1, NameLanguage::English)));
    }
}

TEST(NamesInEitherLanguage, TheEnglishReadAsTheListsShowThem) {
    const struct {
        int32_t kind, status;
        const char* text;
    } cases[] = {
        {VesetInterval, StFixed | StFixedAll, "haflagah, fixed, fixed by all opinions"},
        {VesetDate, StNotFixed | StStringent,
         "veset hachodesh, not fixed, stringent beside a veset fixed with an open flow"},
        {VesetAlternatingInterval, StFixedOpen, "sirug by a haflagah, fixed with an open flow"},
        {VesetAverage30, 0, "onah beinonit, day 30"},
        {VesetNewMonth, StCancelled | StCancelledSameDate,
         "veset rosh chodesh, cancelled, does not return, cancelled, the same date as another"},
        {VesetWeekly, StFixedDisputed, "veset of weeks, fixed in dispute"},
        {0, StNotFixed, "not fixed"},  // no kind: the status alone, without a comma
        {17, 0, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(KindAndStatusText(c.kind, c.status, NameLanguage::English), c.text) << c.kind;
    }
    EXPECT_EQ(OnahName(0, NameLanguage::English), "night");
    EXPECT_EQ(OnahName(1, NameLanguage::English), "day");
    EXPECT_EQ(OnahName(7, NameLanguage::English), "7");  // a damaged record, as it is
    EXPECT_EQ(SeeingKindName(KindNotForCalculation, NameLanguage::English), "not for calculation");
    EXPECT_EQ(SeeingKindName(KindBirth, NameLanguage::Hebrew), "תאריך לידה");
}

}  // namespace
}  // namespace zirvan
