// The calendar's hot operations. Every recomputation converts each seeing and each expected
// day, and the month grid converts each visible day.
#include <benchmark/benchmark.h>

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
