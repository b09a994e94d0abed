// The whole recomputation over generated histories of a few months, ten years and a lifetime, and
// the reasons of everything it found.
#include <benchmark/benchmark.h>

#include <vector>

#include "bench/history.h"
#include "engine/reasons.h"
#include "engine/recompute.h"
#include "engine/what_if.h"
#include "views/month_grid.h"

namespace zirvan {
namespace {

void BM_Recompute(benchmark::State& state) {
    Reckoning reckoning;
    bench::GenerateHistory(reckoning.SeeingList, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Recompute(reckoning));
    }
    state.counters["fixed"] = reckoning.FixedVestotList.Count();
    state.counters["keep"] = reckoning.KeepingDaysList.Count();
}
BENCHMARK(BM_Recompute)->Arg(12)->Arg(120)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

// What the day details, the printed month and the report's --explain pay on top of the
// reckoning.
void BM_Explain(benchmark::State& state) {
    Reckoning reckoning;
    bench::GenerateHistory(reckoning.SeeingList, static_cast<int>(state.range(0)));
    Recompute(reckoning);
    for (auto _ : state) {
        benchmark::DoNotOptimize(ExplainReckoning(reckoning, ReasonLanguage::English));
    }
    state.counters["fixed"] = reckoning.FixedVestotList.Count();
    state.counters["keep"] = reckoning.KeepingDaysList.Count();
    // The bytes of the sentences written, most of them the turns of the walks.
    double text = 0;
    const ReckoningReasons reasons = ExplainReckoning(reckoning, ReasonLanguage::English);
    for (const auto* list : {&reasons.FixedVestot, &reasons.UnfixedVestot, &reasons.KeepingDays}) {
        for (const Reason& reason : *list) {
            text += static_cast<double>(reason.Text.size());
        }
    }
    state.counters["text"] = text;
}
BENCHMARK(BM_Explain)->Arg(120)->Arg(500)->Unit(benchmark::kMillisecond);

// What the window pays after a change: the seeings reckoned again, then ten days selected one
// after another (the days to keep, in turn), each showing the reasons of its rows as the day
// details do (KeepingReasonsOf: explained at the first, read at the others).
void BM_SelectDays(benchmark::State& state) {
    Reckoning reckoning;
    bench::GenerateHistory(reckoning.SeeingList, static_cast<int>(state.range(0)));
    Recompute(reckoning);
    std::vector<int64_t> kept;
    for (int i = 0; i < reckoning.KeepingDaysList.Count(); ++i) {
        kept.push_back(reckoning.KeepingDaysList[i].DayNumber);
    }
    if (kept.empty()) {
        state.SkipWithError("the history keeps no day");
        return;
    }
    for (auto _ : state) {
        Recompute(reckoning);
        for (size_t k = 0; k < 10; ++k) {
            const int64_t day = kept[k % kept.size()];
            if (!ui::DayDetailKeepers(reckoning.KeepingDaysList, reckoning.Definitions, day)
                     .empty()) {
                benchmark::DoNotOptimize(KeepingReasonsOf(reckoning, ReasonLanguage::English));
            }
        }
    }
}
BENCHMARK(BM_SelectDays)->Arg(500)->Unit(benchmark::kMillisecond);

// What the entry dialog's panel pays at each change of its fields: the seeings reckoned again
// with one more, 28 days after the last, and the two reckonings compared.
void BM_WhatIf(benchmark::State& state) {
    Reckoning reckoning;
    bench::GenerateHistory(reckoning.SeeingList, static_cast<int>(state.range(0)));
    Recompute(reckoning);
    const NetuniDay& last = reckoning.SeeingList[reckoning.SeeingList.Count() - 1];
    const SeeingChange change{std::nullopt, SeeingInput{last.DayNumber + 27, 0}};
    for (auto _ : state) {
        ChangeFault fault = ChangeFault::None;
        const auto changed = ReckonChanged(reckoning, change, fault);
        benchmark::DoNotOptimize(CompareReckonings(reckoning, *changed));
    }
}
BENCHMARK(BM_WhatIf)->Arg(120)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zirvan
