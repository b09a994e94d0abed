// The calendar's hot operations. Every recomputation converts each seeing and each expected
// day, and the month grid converts each visible day.
#include <benchmark/benchmark.h>
#include <hdate.h>

#include <random>
#include <vector>

#include "calendar/date_text.h"
#include "calendar/hdate.h"
#include "calendar/literal_walk.h"
#include "calendar/message_table.h"

namespace zirvan {
namespace {

// Day numbers of this century: 1 January 2000 to 31 December 2099.
constexpr int64_t kFirst = 36526;
constexpr int64_t kLast = 73050;

void BM_SetFromDayNumber(benchmark::State& state) {
    HDate d;
    int64_t n = kFirst;
    for (auto _ : state) {
        d.SetFromDayNumber(n);
        benchmark::DoNotOptimize(d);
        n = n == kLast ? kFirst : n + 1;
    }
}
BENCHMARK(BM_SetFromDayNumber);

// Day numbers drawn evenly from 1 January 1950 to 31 December 2100, the same for every run and
// every benchmark that takes them, so that no conversion is helped by the previous one.
const std::vector<int64_t>& RandomDays() {
    static const std::vector<int64_t> days = [] {
        std::mt19937 random(5785);
        std::uniform_int_distribution<int64_t> pick(18264, 73415);
        std::vector<int64_t> v(1 << 14);
        for (int64_t& d : v) {
            d = pick(random);
        }
        return v;
    }();
    return days;
}

void BM_SetFromDayNumberRandom(benchmark::State& state) {
    const std::vector<int64_t>& days = RandomDays();
    HDate d;
    size_t i = 0;
    for (auto _ : state) {
        d.SetFromDayNumber(days[i]);
        benchmark::DoNotOptimize(d);
        i = (i + 1) & (days.size() - 1);
    }
}
BENCHMARK(BM_SetFromDayNumberRandom);

// Day number 1 (31 December 1899) is Julian day 2415020.
constexpr int kJulianDayOfDayNumber0 = 2415019;

// The same random days through libhdate, the yardstick of the conversion. Before timing, its
// answer is held against ours on every one of them, so that both convert the same days.
void BM_LibhdateJdToHdate(benchmark::State& state) {
    const std::vector<int64_t>& days = RandomDays();
    for (int64_t n : days) {
        int day = 0, month = 0, year = 0, tishri1 = 0, tishri1Next = 0;
        hdate_jd_to_hdate(static_cast<int>(n) + kJulianDayOfDayNumber0, &day, &month, &year,
                          &tishri1, &tishri1Next);
        HDate ours;
        ours.SetFromDayNumber(n);
        if (year != ours.Year || day != ours.Day ||
            tishri1 - kJulianDayOfDayNumber0 != NewYearDay(ours.Year)) {
            state.SkipWithError("libhdate converts the day numbers to other dates");
            return;
        }
    }
    size_t i = 0;
    for (auto _ : state) {
        int day = 0, month = 0, year = 0, tishri1 = 0, tishri1Next = 0;
        hdate_jd_to_hdate(static_cast<int>(days[i]) + kJulianDayOfDayNumber0, &day, &month, &year,
                          &tishri1, &tishri1Next);
        benchmark::DoNotOptimize(day);
        benchmark::DoNotOptimize(month);
        benchmark::DoNotOptimize(year);
        i = (i + 1) & (days.size() - 1);
    }
}
BENCHMARK(BM_LibhdateJdToHdate);

void BM_LiteralWalk(benchmark::State& state) {
    int64_t n = kFirst;
    for (auto _ : state) {
        benchmark::DoNotOptimize(LiteralFromDayNumber(n));
        n = n == kLast ? kFirst : n + 1;
    }
}
BENCHMARK(BM_LiteralWalk);

void BM_DayNumberOf(benchmark::State& state) {
    int32_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(DayNumberOf(5760 + i % 100, 1 + i % 13, 1 + i % 30));
        ++i;
    }
}
BENCHMARK(BM_DayNumberOf);

void BM_AddMonths(benchmark::State& state) {
    int32_t i = 0;
    for (auto _ : state) {
        HDate d(5785, 1 + i % 13, 30);
        benchmark::DoNotOptimize(d.AddMonths(1 + i % 3, ClampDay));
        ++i;
    }
}
BENCHMARK(BM_AddMonths);

void BM_MonthsBetween(benchmark::State& state) {
    const HDate from(5785, 1, 30);
    int32_t i = 0;
    for (auto _ : state) {
        HDate to(5786, 1 + i % 13, 1 + i % 30);
        benchmark::DoNotOptimize(from.MonthsBetween(to));
        ++i;
    }
}
BENCHMARK(BM_MonthsBetween);

void BM_DateText(benchmark::State& state) {
    FillMessageTable(BuiltInMessages());
    HDate d;
    int64_t n = kFirst;
    for (auto _ : state) {
        d.SetFromDayNumber(n);
        benchmark::DoNotOptimize(DateText(d));
        n = n == kLast ? kFirst : n + 1;
    }
}
BENCHMARK(BM_DateText);

}  // namespace
}  // namespace zirvan

BENCHMARK_MAIN();
