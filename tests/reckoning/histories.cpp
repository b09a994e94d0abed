#include "reckoning/histories.h"

#include <algorithm>
#include <cstdio>

#include "calendar/hdate.h"

namespace zirvan::test {

namespace {

// Builds the seeings of one history, run after run, from a running day number.
class SeeingWriter {
  public:
    SeeingWriter(SplitMix64& random, std::vector<HistorySeeing>& seeings, int32_t size)
        : random_(random), seeings_(seeings), size_(size) {
        day_ = NewYearDay(random_.Uniform(5735, 5790)) + random_.Uniform(0, 352);
    }

    bool Full() const { return static_cast<int32_t>(seeings_.size()) >= size_; }

    // One run of seeings of a kind chosen at random.
    void Run() {
        const int32_t roll = random_.Uniform(0, 99);
        const int32_t onah = random_.Percent(60) ? 0 : 1;
        if (roll < 26) {
            Irregular();
        } else if (roll < 40) {
            EqualIntervals(onah);
        } else if (roll < 48) {
            AlternatingIntervals(onah);
        } else if (roll < 55) {
            GrowingIntervals(onah);
        } else if (roll < 67) {
            SameDayOfMonth(onah);
        } else if (roll < 72) {
            AlternatingDaysOfMonth(onah);
        } else if (roll < 79) {
            MovingDayOfMonth(onah);
        } else if (roll < 86) {
            NewMonthDays(onah);
        } else if (roll < 91) {
            WholeWeeks(onah);
        } else if (roll < 94) {
            Birth();
        } else {
            ShortIntervals();
        }
    }

  private:
    int32_t Length() {
        const int32_t roll = random_.Uniform(0, 99);
        if (roll < 80) {
            return random_.Uniform(3, 7);
        }
        return roll < 90 ? random_.Uniform(1, 2) : random_.Uniform(8, 12);
    }

    int32_t AnyOnah() { return random_.Percent(60) ? 0 : 1; }

    // A regular seeing on the running day, now and then followed by a seeing not for
    // calculation or by a second seeing on the same date.
    void Seeing(int32_t onah, int32_t kind = 0) {
        if (Full()) {
            return;
        }
        const int32_t length = Length();
        seeings_.push_back({static_cast<int32_t>(day_), onah, length, kind});
        if (!Full() && random_.Percent(3)) {
            // On the same date: in the other onah, or in the same one (which the load drops).
            const int32_t other = random_.Percent(70) ? 1 - onah : onah;
            seeings_.push_back({static_cast<int32_t>(day_), other, Length(), 0});
        }
        if (!Full() && random_.Percent(6)) {
            const int32_t after =
                random_.Percent(50) ? random_.Uniform(1, length + 2) : random_.Uniform(8, 30);
            seeings_.push_back({static_cast<int32_t>(day_ + after), AnyOnah(), Length(), 1});
        }
    }

    // The next seeing an inclusive interval on: an interval of 31 is 30 days later.
    void Advance(int64_t interval) { day_ += interval - 1; }

    // Now and then the last seeing of a run comes a little early, or in the other onah, so
    // that the run is fixed only with an open flow, or not at all.
    int32_t EarlyDays() { return random_.Percent(12) ? random_.Uniform(1, 3) : 0; }
    int32_t LastOnah(int32_t onah) { return random_.Percent(15) ? 1 - onah : onah; }

    void Irregular() {
        for (int32_t n = random_.Uniform(1, 3); n > 0; --n) {
            const int32_t roll = random_.Uniform(0, 99);
            Advance(roll < 75 ? random_.Uniform(24, 36)
                              : (roll < 88 ? random_.Uniform(12, 23) : random_.Uniform(37, 80)));
            Seeing(AnyOnah());
        }
    }

    void ShortIntervals() {
        for (int32_t n = random_.Uniform(2, 4); n > 0; --n) {
            Advance(random_.Uniform(6, 18));
            Seeing(AnyOnah());
        }
    }

    void EqualIntervals(int32_t onah) {
        const int32_t interval =
            random_.Percent(85) ? random_.Uniform(25, 34) : random_.Uniform(20, 45);
        const int32_t count = random_.Uniform(3, 6);
        for (int32_t n = 1; n <= count; ++n) {
            Advance(interval);
            if (n == count) {
                day_ -= EarlyDays();
                Seeing(LastOnah(onah));
            } else {
                Seeing(onah);
            }
        }
    }

    // Sirug: the intervals of two or three strands take turns.
    void AlternatingIntervals(int32_t onah) {
        const int32_t strands = random_.Percent(70) ? 2 : 3;
        int32_t intervals[3];
        for (int32_t& interval : intervals) {
            interval = random_.Uniform(20, 38);
        }
        const int32_t count = random_.Uniform(2 * strands + 2, 3 * strands + 3);
        for (int32_t n = 0; n < count; ++n) {
            Advance(intervals[n % strands]);
            Seeing(onah);
        }
    }

    // Dilug: each interval longer or shorter than the one before by the same step.
    void GrowingIntervals(int32_t onah) {
        int32_t interval = random_.Uniform(24, 30);
        int32_t step = random_.Uniform(1, 3);
        if (random_.Percent(40)) {
            step = -step;
        }
        const int32_t count = random_.Uniform(4, 6);
        for (int32_t n = 1; n <= count; ++n) {
            Advance(interval);
            interval = std::max(interval + step, 12);
            if (n == count) {
                day_ -= EarlyDays();
            }
            Seeing(onah);
        }
    }

    // The running day moved by whole Hebrew months, lowering a missing 30th to the 29th.
    HDate MonthsOn(int32_t months) {
        HDate date;
        date.SetFromDayNumber(day_, false);
        date.AddMonths(months, ClampDay);
        return date;
    }

    // Veset hachodesh: the same day of the month, one month or two apart.
    void SameDayOfMonth(int32_t onah) {
        const int32_t months = random_.Percent(80) ? 1 : 2;
        Advance(random_.Uniform(24, 34));
        Seeing(onah);
        const int32_t count = random_.Uniform(2, 5);
        for (int32_t n = 1; n <= count; ++n) {
            day_ = MonthsOn(months).DayNumber;
            if (n == count) {
                day_ -= EarlyDays();
                Seeing(LastOnah(onah));
            } else {
                Seeing(onah);
            }
        }
    }

    // Sirug by date: two days of the month, in turn, month after month.
    void AlternatingDaysOfMonth(int32_t onah) {
        Advance(random_.Uniform(24, 34));
        HDate first;
        first.SetFromDayNumber(day_, false);
        const int32_t days[2] = {std::min(first.Day, 29), random_.Uniform(1, 29)};
        const int32_t count = random_.Uniform(6, 8);
        for (int32_t n = 0; n < count; ++n) {
            HDate date = n == 0 ? first : MonthsOn(1);
            date.SetHebrewDate(date.Year, date.Month, days[n % 2]);
            if (date.DayNumber <= day_ && n > 0) {
                date.SetHebrewDate(date.Year, date.Month, 29);  // never back in time
            }
            day_ = std::max<int64_t>(date.DayNumber, day_ + (n > 0 ? 1 : 0));
            Seeing(onah);
        }
    }

    // Dilug by date: each seeing a month and the same number of days after the one before.
    void MovingDayOfMonth(int32_t onah) {
        int32_t step = random_.Uniform(1, 3);
        if (random_.Percent(40)) {
            step = -step;
        }
        // From the middle of the month after, so that four steps stay within days 1..29.
        int32_t dayOfMonth = random_.Uniform(13, 17);
        HDate date = MonthsOn(1);
        date.SetHebrewDate(date.Year, date.Month, dayOfMonth);
        day_ = date.DayNumber;
        Seeing(onah);
        const int32_t count = random_.Uniform(3, 4);
        for (int32_t n = 1; n <= count; ++n) {
            dayOfMonth += step;
            HDate next = MonthsOn(1);
            next.SetHebrewDate(next.Year, next.Month, dayOfMonth);
            day_ = next.DayNumber;
            Seeing(onah);
        }
    }

    // Veset rosh chodesh: the 1st of the month, or the 30th before it, month after month.
    void NewMonthDays(int32_t onah) {
        const int32_t months = random_.Percent(80) ? 1 : 2;
        const int32_t count = random_.Uniform(3, 5);
        for (int32_t n = 0; n < count; ++n) {
            HDate next = MonthsOn(n == 0 ? 1 : months);
            next.SetHebrewDate(next.Year, next.Month, 1);
            int64_t target = next.DayNumber;
            HDate before;
            before.SetFromDayNumber(target - 1, false);
            if (random_.Percent(30) && before.Day == 30 && target - 1 > day_ + 20) {
                target -= 1;
            }
            day_ = target;
            Seeing(onah);
        }
    }

    // A whole number of weeks between seeings.
    void WholeWeeks(int32_t onah) {
        const int32_t weeks = random_.Uniform(3, 5);
        for (int32_t n = random_.Uniform(3, 4); n > 0; --n) {
            day_ += 7 * weeks;
            Seeing(onah);
        }
    }

    void Birth() {
        Advance(random_.Uniform(20, 40));
        Seeing(AnyOnah(), 2);
        day_ += random_.Uniform(50, 120);
    }

    SplitMix64& random_;
    std::vector<HistorySeeing>& seeings_;
    int32_t size_;
    int64_t day_;
};

int32_t PickSize(SplitMix64& random) {
    const int32_t roll = random.Uniform(0, 99);
    if (roll < 4) {
        return random.Uniform(0, 3);
    }
    if (roll < 30) {
        return random.Uniform(4, 20);
    }
    if (roll < 58) {
        return random.Uniform(21, 80);
    }
    if (roll < 86) {
        return random.Uniform(81, 250);
    }
    return random.Uniform(300, 500);
}

void PickDefinitions(SplitMix64& random, History& history) {
    DefinitionsRecord& d = history.definitions;
    SetDefaultDefinitions(d);
    d.DefineKind = history.custom;
    ApplyCustomPreset(d, history.custom);
    if (history.custom == 4) {
        // The personal custom: any mix of the options the dialog offers.
        d.HaflaghCombo = random.Uniform(0, 2);
        for (int32_t DefinitionsRecord::*field :
             {&DefinitionsRecord::V_DistanceOff, &DefinitionsRecord::OrZarua,
              &DefinitionsRecord::V_31, &DefinitionsRecord::LastMonthV,
              &DefinitionsRecord::KavuaBigAfterSamll, &DefinitionsRecord::HaflagBefOnaLast,
              &DefinitionsRecord::haflagaFromRamban, &DefinitionsRecord::PithTauva,
              &DefinitionsRecord::LastHaflagaWithOutSee, &DefinitionsRecord::OnaBenonitAllDay}) {
            d.*field = random.Percent(50) ? 1 : 0;
        }
        // The dialog always writes 1; a file kept from elsewhere may hold 0.
        d.V_date = random.Percent(80) ? 1 : 0;
    }
    // No control sets it, but the rules read it.
    d.MonthInsideSeeing = random.Percent(85) ? 1 : 0;
}

void PutInt32(std::string& bytes, int64_t value) {
    const auto v = static_cast<uint32_t>(value);
    for (int b = 0; b < 4; ++b) {
        bytes += static_cast<char>((v >> (8 * b)) & 0xff);
    }
}

}  // namespace

namespace {

// The history of the number and seed given, of the size picked from the same stream after its
// definitions.
History MakeSeededHistory(uint64_t number, uint64_t seed, int32_t size) {
    History history{};
    history.number = number;
    history.seed = seed;
    history.custom = static_cast<int32_t>(number % 5);
    SplitMix64 random(history.seed);
    PickDefinitions(random, history);
    if (size < 0) {
        size = PickSize(random);
    }
    SeeingWriter writer(random, history.seeings, size);
    while (!writer.Full()) {
        writer.Run();
    }
    history.seeings.resize(static_cast<size_t>(size));
    std::stable_sort(
        history.seeings.begin(), history.seeings.end(),
        [](const HistorySeeing& a, const HistorySeeing& b) { return a.DayNumber < b.DayNumber; });
    return history;
}

}  // namespace

History MakeHistory(uint64_t number) {
    return MakeSeededHistory(number, SplitMix64(number ^ 0x7a6972766e646174ULL).Next(), -1);
}

History MakeLongHistory(uint64_t number, int32_t size) {
    return MakeSeededHistory(number, SplitMix64(number ^ 0x6c6f6e6768697374ULL).Next(),
                             size < 0 ? 0 : size);
}

std::string DataFileBytes(const History& history) {
    std::string bytes;
    PutInt32(bytes, 144);
    bytes.append(140, '\0');
    for (const HistorySeeing& s : history.seeings) {
        PutInt32(bytes, 28);
        PutInt32(bytes, s.DayNumber);
        PutInt32(bytes, s.Onah);
        PutInt32(bytes, s.SeeingLength);
        PutInt32(bytes, s.SeeingKind);
        bytes.append(8, '\0');
    }
    return bytes;
}

std::string DefinitionsFileBytes(const History& history) {
    const auto bytes = EncodeDefinitions(history.definitions);
    return std::string(bytes.begin(), bytes.end());
}

std::string Describe(const History& history) {
    char text[128];
    std::snprintf(text, sizeof text, "history %llu (seed 0x%016llx, %zu seeings, custom %d)",
                  static_cast<unsigned long long>(history.number),
                  static_cast<unsigned long long>(history.seed), history.seeings.size(),
                  history.custom);
    return text;
}

}  // namespace zirvan::test
