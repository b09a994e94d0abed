// reckoning-guard: the reckoning of the generated histories, held against what it was.
//
//   reckoning-guard write GOLDEN REPORT COUNT
//       runs REPORT (a zirvandate-report) on histories 0..COUNT-1 and writes, one line per
//       history, the digests of its JSON and its text output to GOLDEN.
//   reckoning-guard check GOLDEN REPORT [EVERY]
//       runs REPORT on the histories GOLDEN lists (every EVERY-th of them) and names each
//       history whose output no longer has the digest kept for it. Exit status 1 when any does.
//   reckoning-guard compare OLD NEW COUNT SCRATCH [LONG]
//       runs two report tools on the days from 1898 to 2119 (calendar), on histories
//       0..COUNT-1 and on LONG long histories of 1,000 seeings (default COUNT / 100), each in
//       JSON and text, without and with --explain (compute), and compares their whole outputs;
//       the two outputs of the first that differs are left in SCRATCH as old.out and new.out.
//       Exit status 1 when any differs.
#include <fcntl.h>
#include <sodium.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <string>
#include <vector>

#include "reckoning/histories.h"

extern char** environ;

namespace zirvan::test {
namespace {

constexpr size_t kDigestBytes = 16;
constexpr const char* kFormats[2] = {"json", "text"};

struct Output {
    int status = -1;  // the exit status, -1 when the tool did not exit normally
    std::string text;
};

// Runs tool with args and gathers its standard output; standard error passes through.
Output Run(const std::string& tool, const std::vector<std::string>& args) {
    Output output;
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) {
        return output;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
    std::vector<std::string> words = {tool};
    words.insert(words.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& word : words) {
        argv.push_back(word.data());
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, tool.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    char buffer[65536];
    ssize_t n = 0;
    while ((n = read(pipeEnds[0], buffer, sizeof buffer)) > 0) {
        output.text.append(buffer, static_cast<size_t>(n));
    }
    close(pipeEnds[0]);
    if (spawned != 0) {
        return output;
    }
    int status = 0;
    if (waitpid(pid, &status, 0) == pid && WIFEXITED(status)) {
        output.status = WEXITSTATUS(status);
    }
    return output;
}

std::string Digest(const std::string& text) {
    unsigned char digest[kDigestBytes];
    crypto_generichash(digest, sizeof digest, reinterpret_cast<const unsigned char*>(text.data()),
                       text.size(), nullptr, 0);
    char hex[2 * kDigestBytes + 1];
    sodium_bin2hex(hex, sizeof hex, digest, sizeof digest);
    return hex;
}

bool WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out.flush());
}

// A scratch folder holding the files of the history in hand, removed at the end.
class Scratch {
  public:
    Scratch() {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "zirvan-reckoning-XXXXXX").string();
        if (mkdtemp(pattern.data()) != nullptr) {
            path_ = pattern;
        }
    }
    ~Scratch() {
        std::error_code ignored;
        if (!path_.empty()) {
            std::filesystem::remove_all(path_, ignored);
        }
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    bool Ok() const { return !path_.empty(); }
    std::string DataFile() const { return path_ + "/Net.ndd"; }
    std::string DefinitionsFile() const { return path_ + "/def.net"; }

    bool Put(const History& history) const {
        return WriteBytes(DataFile(), DataFileBytes(history)) &&
               WriteBytes(DefinitionsFile(), DefinitionsFileBytes(history));
    }

  private:
    std::string path_;
};

// The report of the history last put into the scratch folder, in one format.
Output Report(const std::string& tool, const Scratch& scratch, const char* format) {
    return Run(tool, {"compute", scratch.DataFile(), "--defs", scratch.DefinitionsFile(),
                      "--format", format});
}

// The JSON and the text report of the history in the scratch folder, made at the same time.
std::array<Output, 2> Reports(const std::string& tool, const Scratch& scratch) {
    auto json = std::async(std::launch::async, Report, tool, std::cref(scratch), kFormats[0]);
    Output text = Report(tool, scratch, kFormats[1]);
    return {json.get(), std::move(text)};
}

// The outputs compare holds against each other: JSON and text, without and with the reasons.
constexpr size_t kCompared = 4;
const char* const kComparedNames[kCompared] = {"json", "text", "json --explain", "text --explain"};

Output ExplainedReport(const std::string& tool, const Scratch& scratch, const char* format) {
    return Run(tool, {"compute", scratch.DataFile(), "--defs", scratch.DefinitionsFile(),
                      "--format", format, "--explain"});
}

std::array<Output, kCompared> ComparedReports(const std::string& tool, const Scratch& scratch) {
    auto explainedJson =
        std::async(std::launch::async, ExplainedReport, tool, std::cref(scratch), kFormats[0]);
    auto explainedText =
        std::async(std::launch::async, ExplainedReport, tool, std::cref(scratch), kFormats[1]);
    std::array<Output, 2> plain = Reports(tool, scratch);
    return {std::move(plain[0]), std::move(plain[1]), explainedJson.get(), explainedText.get()};
}

// The length of the long histories compare reckons.
constexpr int32_t kLongHistory = 1000;

struct GoldenLine {
    uint64_t number = 0;
    std::string seed, seeings, custom;
    std::string digests[2];
};

std::string SeedText(const History& history) {
    char text[24];
    std::snprintf(text, sizeof text, "0x%016llx", static_cast<unsigned long long>(history.seed));
    return text;
}

bool ParseCount(const char* text, uint64_t& value) {
    const char* end = text + std::char_traits<char>::length(text);
    const auto [ptr, error] = std::from_chars(text, end, value);
    return error == std::errc() && ptr == end && ptr != text;
}

int Write(const std::string& goldenPath, const std::string& tool, uint64_t count) {
    Scratch scratch;
    if (!scratch.Ok()) {
        std::fprintf(stderr, "reckoning-guard: no scratch folder\n");
        return 2;
    }
    std::string golden =
        "# The reckoning of the generated histories (tests/reckoning/histories.h), as\n"
        "# `zirvandate-report compute Net.ndd --defs def.net --format json|text` printed it:\n"
        "# a BLAKE2b digest of 16 bytes of each output. Written by reckoning-guard write.\n"
        "# number seed seeings custom json text\n";
    for (uint64_t number = 0; number < count; ++number) {
        const History history = MakeHistory(number);
        if (!scratch.Put(history)) {
            std::fprintf(stderr, "reckoning-guard: cannot write the files of %s\n",
                         Describe(history).c_str());
            return 2;
        }
        golden += std::to_string(number) + ' ' + SeedText(history) + ' ' +
                  std::to_string(history.seeings.size()) + ' ' + std::to_string(history.custom);
        for (const Output& out : Reports(tool, scratch)) {
            if (out.status != 0) {
                std::fprintf(stderr, "reckoning-guard: the report of %s failed (%d)\n",
                             Describe(history).c_str(), out.status);
                return 2;
            }
            golden += ' ' + Digest(out.text);
        }
        golden += '\n';
    }
    if (!WriteBytes(goldenPath, golden)) {
        std::fprintf(stderr, "reckoning-guard: cannot write %s\n", goldenPath.c_str());
        return 2;
    }
    std::printf("%llu histories written to %s\n", static_cast<unsigned long long>(count),
                goldenPath.c_str());
    return 0;
}

bool ReadGolden(const std::string& path, std::vector<GoldenLine>& lines) {
    std::ifstream in(path);
    if (!in) {
        return false;
    }
    std::string text;
    while (std::getline(in, text)) {
        if (text.empty() || text[0] == '#') {
            continue;
        }
        std::istringstream fields(text);
        GoldenLine line;
        if (!(fields >> line.number >> line.seed >> line.seeings >> line.custom >>
              line.digests[0] >> line.digests[1])) {
            std::fprintf(stderr, "reckoning-guard: a line of %s cannot be read: %s\n", path.c_str(),
                         text.c_str());
            return false;
        }
        lines.push_back(line);
    }
    return true;
}

int Check(const std::string& goldenPath, const std::string& tool, uint64_t every) {
    std::vector<GoldenLine> lines;
    if (!ReadGolden(goldenPath, lines) || lines.empty()) {
        std::fprintf(stderr, "reckoning-guard: no histories in %s\n", goldenPath.c_str());
        return 2;
    }
    Scratch scratch;
    if (!scratch.Ok()) {
        std::fprintf(stderr, "reckoning-guard: no scratch folder\n");
        return 2;
    }
    uint64_t checked = 0, differing = 0, largest = 0;
    for (const GoldenLine& line : lines) {
        if (line.number % every != 0) {
            continue;
        }
        const History history = MakeHistory(line.number);
        ++checked;
        largest = std::max<uint64_t>(largest, history.seeings.size());
        if (SeedText(history) != line.seed ||
            std::to_string(history.seeings.size()) != line.seeings ||
            std::to_string(history.custom) != line.custom) {
            // The histories themselves changed: the digests no longer say anything.
            std::printf(
                "%s is not the history the digests were made from (%s, %s seeings, "
                "custom %s)\n",
                Describe(history).c_str(), line.seed.c_str(), line.seeings.c_str(),
                line.custom.c_str());
            ++differing;
            continue;
        }
        if (!scratch.Put(history)) {
            std::fprintf(stderr, "reckoning-guard: cannot write the files of %s\n",
                         Describe(history).c_str());
            return 2;
        }
        std::string what;
        const std::array<Output, 2> outputs = Reports(tool, scratch);
        for (int f = 0; f < 2; ++f) {
            const Output& out = outputs[static_cast<size_t>(f)];
            if (out.status != 0) {
                what += std::string(what.empty() ? "" : ", ") + "the " + kFormats[f] +
                        " report failed (" + std::to_string(out.status) + ")";
            } else if (Digest(out.text) != line.digests[f]) {
                what += std::string(what.empty() ? "" : ", ") + "the " + kFormats[f] +
                        " output differs";
            }
        }
        if (!what.empty()) {
            std::printf("%s: %s\n", Describe(history).c_str(), what.c_str());
            ++differing;
        }
    }
    std::printf("%llu histories checked (up to %llu seeings), %llu differ\n",
                static_cast<unsigned long long>(checked), static_cast<unsigned long long>(largest),
                static_cast<unsigned long long>(differing));
    return differing == 0 ? 0 : 1;
}

// The first line on which two texts differ, from 1.
size_t FirstDifferingLine(const std::string& a, const std::string& b) {
    size_t line = 1;
    for (size_t i = 0; i < a.size() && i < b.size() && a[i] == b[i]; ++i) {
        if (a[i] == '\n') {
            ++line;
        }
    }
    return line;
}

int Compare(const std::string& oldTool, const std::string& newTool, uint64_t count,
            const std::string& keep, uint64_t longCount) {
    Scratch scratch;
    if (!scratch.Ok()) {
        std::fprintf(stderr, "reckoning-guard: no scratch folder\n");
        return 2;
    }
    uint64_t differing = 0, seeings = 0, largest = 0, large = 0;
    bool kept = false;
    // The dates and their texts first: every day from 1898 to 2119.
    const std::vector<std::string> days = {"calendar", "-400", "80000"};
    const Output oldDays = Run(oldTool, days), newDays = Run(newTool, days);
    if (oldDays.status != newDays.status || oldDays.text != newDays.text) {
        ++differing;
        std::printf("the calendar output differs (exit %d and %d, from line %zu)\n", oldDays.status,
                    newDays.status, FirstDifferingLine(oldDays.text, newDays.text));
        kept = WriteBytes(keep + "/old.out", oldDays.text) &&
               WriteBytes(keep + "/new.out", newDays.text);
    }
    for (uint64_t number = 0; number < count + longCount; ++number) {
        const History history =
            number < count ? MakeHistory(number) : MakeLongHistory(number - count, kLongHistory);
        seeings += history.seeings.size();
        largest = std::max<uint64_t>(largest, history.seeings.size());
        large += history.seeings.size() >= 300 ? 1 : 0;
        if (!scratch.Put(history)) {
            std::fprintf(stderr, "reckoning-guard: cannot write the files of %s\n",
                         Describe(history).c_str());
            return 2;
        }
        auto old = std::async(std::launch::async, ComparedReports, oldTool, std::cref(scratch));
        const std::array<Output, kCompared> afters = ComparedReports(newTool, scratch);
        const std::array<Output, kCompared> befores = old.get();
        for (size_t f = 0; f < kCompared; ++f) {
            const Output& before = befores[f];
            const Output& after = afters[f];
            if (before.status == after.status && before.text == after.text) {
                continue;
            }
            ++differing;
            std::printf("%s%s: the %s output differs (exit %d and %d, from line %zu)\n",
                        number < count ? "" : "long ", Describe(history).c_str(), kComparedNames[f],
                        before.status, after.status, FirstDifferingLine(before.text, after.text));
            if (!kept) {
                kept = WriteBytes(keep + "/old.out", before.text) &&
                       WriteBytes(keep + "/new.out", after.text);
            }
            break;
        }
    }
    std::printf(
        "The calendar of 80401 days (1898 to 2119) and %llu histories compared, %llu of them of "
        "%d seeings, each without and with --explain (%llu seeings in all, up to %llu, %llu of "
        "300 or more): %llu differ\n",
        static_cast<unsigned long long>(count + longCount),
        static_cast<unsigned long long>(longCount), kLongHistory,
        static_cast<unsigned long long>(seeings), static_cast<unsigned long long>(largest),
        static_cast<unsigned long long>(large), static_cast<unsigned long long>(differing));
    return differing == 0 ? 0 : 1;
}

int Usage() {
    std::fputs(
        "usage: reckoning-guard write GOLDEN REPORT COUNT\n"
        "       reckoning-guard check GOLDEN REPORT [EVERY]\n"
        "       reckoning-guard compare OLD_REPORT NEW_REPORT COUNT SCRATCH [LONG]\n",
        stderr);
    return 2;
}

}  // namespace
}  // namespace zirvan::test

int main(int argc, char** argv) {
    using namespace zirvan::test;
    if (sodium_init() < 0) {
        return 2;
    }
    const std::string mode = argc > 1 ? argv[1] : "";
    uint64_t count = 0;
    if (mode == "write" && argc == 5 && ParseCount(argv[4], count)) {
        return Write(argv[2], argv[3], count);
    }
    if (mode == "check" && (argc == 4 || argc == 5)) {
        uint64_t every = 1;
        if (argc == 5 && (!ParseCount(argv[4], every) || every == 0)) {
            return Usage();
        }
        return Check(argv[2], argv[3], every);
    }
    uint64_t longCount = 0;
    if (mode == "compare" && argc == 6 && ParseCount(argv[4], count)) {
        return Compare(argv[2], argv[3], count, argv[5], count / 100);
    }
    if (mode == "compare" && argc == 7 && ParseCount(argv[4], count) &&
        ParseCount(argv[6], longCount)) {
        return Compare(argv[2], argv[3], count, argv[5], longCount);
    }
    return Usage();
}
