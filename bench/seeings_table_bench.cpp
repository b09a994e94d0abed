// The table of seeings: writing a lifetime's record, and reading the largest tables the reader
// accepts, well formed and all bad, so that an import of any file answers at once.
#include <benchmark/benchmark.h>

#include <string>

#include "calendar/hdate.h"
#include "calendar/message_table.h"
#include "engine/netuni_day.h"
#include "storage/seeings_table.h"

namespace zirvan {
namespace {

DayRange Years() {
    return {NewYearDay(5767), NewYearDay(5811) - 1};
}

// Seeings 29 days apart from 1 Tishri 5767, every kind and both onot.
void FillLifetime(ListDays& list, int count) {
    for (int i = 0; i < count; ++i) {
        auto* seeing = new NetuniDay;
        MakeSeeing(*seeing, static_cast<int32_t>(NewYearDay(5767) + 29 * i), i % 2, 1 + i % 60);
        seeing->SeeingKind = i % 3;
        AddSorted(list, seeing);
    }
}

void BM_WriteTableOf500Seeings(benchmark::State& state) {
    FillMessageTable(BuiltInMessages());
    ListDays list(500);
    FillLifetime(list, 500);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SeeingsTableText(list, TableLanguage::Hebrew));
    }
}
BENCHMARK(BM_WriteTableOf500Seeings)->Unit(benchmark::kMicrosecond);

void BM_ReadTableOfTheMostRows(benchmark::State& state) {
    FillMessageTable(BuiltInMessages());
    ListDays list(kMaxTableRows);
    FillLifetime(list, 540);  // the dialog's years hold some 540 seeings 29 days apart
    std::string text = SeeingsTableText(list, TableLanguage::Hebrew);
    while (text.size() < kMaxTableBytes / 2) {
        text += text.substr(text.find('\n') + 1);  // the rows again, without the header
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadSeeingsTable(text, Years()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadTableOfTheMostRows)->Unit(benchmark::kMillisecond);

void BM_ReadAMegabyteOfQuotesAndBadLines(benchmark::State& state) {
    std::string text;
    while (text.size() + 40 < kMaxTableBytes) {
        text += "\"2024-10-03\"x,\"\"\"\",,noon,0,usual\r\n\xE9,\n";
    }
    for (auto _ : state) {
        benchmark::DoNotOptimize(ReadSeeingsTable(text, Years()));
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
}
BENCHMARK(BM_ReadAMegabyteOfQuotesAndBadLines)->Unit(benchmark::kMillisecond);

void BM_PlanImportAgainstALifetime(benchmark::State& state) {
    FillMessageTable(BuiltInMessages());
    ListDays list(540);
    FillLifetime(list, 540);
    const SeeingsImport read =
        ReadSeeingsTable(SeeingsTableText(list, TableLanguage::English), Years());
    for (auto _ : state) {
        benchmark::DoNotOptimize(PlanImport(read, list));
    }
}
BENCHMARK(BM_PlanImportAgainstALifetime)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zirvan
