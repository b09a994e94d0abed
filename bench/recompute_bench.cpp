// The whole recomputation over generated histories of a few months, ten years and a lifetime.
#include <benchmark/benchmark.h>

#include "bench/history.h"
#include "engine/recompute.h"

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

}  // namespace
}  // namespace zirvan
