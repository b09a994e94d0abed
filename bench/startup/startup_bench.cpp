// The start of the window program over a lifetime of seeings: from the construction of the main
// window to its first showing, the sign-in answered with a password kept as an Argon2id check
// value, and for a sealed record with the passphrase that opens it (Argon2id at the limits the
// program seals with). The check of the password and the opening of the seal alone are
// measured beside them, to tell their part.
//
// Run on the offscreen platform: QT_QPA_PLATFORM=offscreen zirvandate-startup-bench
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>
#include <string>

#include "bench/history.h"
#include "her_record.h"
#include "storage/data_file.h"
#include "storage/password.h"
#include "storage/record/record.h"
#include "ui/window_fixture.h"

namespace zirvan {
namespace {

// The sign-in dialog takes at most 8 characters of each.
constexpr char kName[] = "a";
constexpr char kPassword[] = "7days";

// def.net with the defaults and Net.ndd holding a generated history of `count` seeings under
// the user kName with the password kPassword.
DataHeader WriteFiles(int count) {
    test::WriteDefinitionsFile();
    DataHeader header = FreshHeader();
    if (!SetUserName(header, kName) || !MakeCheckValue(kPassword, header.PasswordArea) ||
        !test::StoreHeader(header)) {
        std::abort();
    }
    ListDays list(0);
    bench::GenerateHistory(list, count);
    if (!test::SaveSeeings(list, ProgramFile("Net.ndd")).Ok()) {
        std::abort();
    }
    return header;
}

// The files of WriteFiles, then sealed by kPassphrase as the window seals them.
constexpr char kPassphrase[] = "seven days of her own";
void SealFiles() {
    RecordSeal seal;
    std::string code;
    if (!seal.Create(kPassphrase, ShippedLimits(), code)) {
        std::abort();
    }
    Record record(ProgramFile("Net.ndd"));
    record.Hold(std::move(seal), record.HeaderNow());
    if (!record.Reseal().Ok()) {
        std::abort();
    }
}

// Construction of the window, its data file read and recomputed, the sign-in typed, and the
// window shown and exposed; state.range(1) 1 for a sealed record.
void BM_StartToWindowShown(benchmark::State& state) {
    test::ProgramFolderForTest folder;
    WriteFiles(static_cast<int>(state.range(0)));
    const bool sealed = state.range(1) == 1;
    if (sealed) {
        SealFiles();
    }
    for (auto _ : state) {
        test::WhenModalOpens([sealed](QWidget* dialog) {
            test::TypeSignIn(dialog, QLatin1String(kName),
                             QLatin1String(sealed ? kPassphrase : kPassword));
        });
        std::unique_ptr<TForm1> window = ui::StartMainWindow();
        if (!window) {
            state.SkipWithError("the start was ended");
            return;
        }
        window->show();
        if (!QTest::qWaitForWindowExposed(window.get())) {
            state.SkipWithError("the window was not shown");
            return;
        }
        state.PauseTiming();
        window.reset();  // its record's keys with it
        QApplication::processEvents();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StartToWindowShown)
    ->ArgNames({"seeings", "sealed"})
    ->Args({500, 0})
    ->Args({500, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

// The opening of a sealed record of 500 seeings alone: Argon2id of the passphrase, the key
// unwrapped, the record decrypted.
void BM_SealOpen(benchmark::State& state) {
    test::ProgramFolderForTest folder;
    WriteFiles(500);
    SealFiles();
    for (auto _ : state) {
        Record record(ProgramFile("Net.ndd"));
        if (record.Open(SealKey::Passphrase, kPassphrase) != SealFault::None) {
            state.SkipWithError("the seal did not open");
            return;
        }
        record.Forget();
    }
}
BENCHMARK(BM_SealOpen)->Unit(benchmark::kMillisecond)->UseRealTime();

// The sign-in check alone: the typed password against its Argon2id check value.
void BM_PasswordCheck(benchmark::State& state) {
    test::ProgramFolderForTest folder;
    const DataHeader header = WriteFiles(0);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SignInMatches(header, kName, kPassword));
    }
}
BENCHMARK(BM_PasswordCheck)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zirvan

int main(int argc, char** argv) {
    QTemporaryDir settings;
    QApplication app(argc, argv);
    zirvan::test::IsolateUserSettings(settings);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
