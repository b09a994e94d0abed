// The whole recomputation over generated histories of a few months, ten years and a lifetime.
#include <benchmark/benchmark.h>

#include "bench/history.h"
#include "definitions/definitions.h"
#include "engine/recompute.h"

namespace zirvan {
namespace {

void BM_Recompute(benchmark::State& state) {
    SetDefaultDefinitions(Definitions);
    SetEngineNotices({});
    bench::GenerateHistory(SeeingList, static_cast<int>(state.range(0)));
    for (auto _ : state) {
        benchmark::DoNotOptimize(Recompute());
    }
    state.counters["fixed"] = FixedVestotList.Count();
    state.counters["keep"] = KeepingDaysList.Count();
    SeeingList.Clear();
}
BENCHMARK(BM_Recompute)->Arg(12)->Arg(120)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zirvan
