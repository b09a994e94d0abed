#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "calendar/civil_date.h"
#include "reckoning/histories.h"
#include "storage/storage_files.h"
#include "test_support.h"
#include "tools/report_json.h"

namespace zirvan {
namespace {

using test::Json;
using test::JsonParser;
using test::RunReport;
using test::WriteFile;

// A record of the report's JSON by its field names.
std::map<std::string, long long> Record(const Json& json) {
    std::map<std::string, long long> record;
    for (const auto& member : json.members) {
        record[member.name] = member.value.number;
    }
    return record;
}

const Json* Member(const Json& object, const std::string& name) {
    for (const auto& member : object.members) {
        if (member.name == name) {
            return &member.value;
        }
    }
    return nullptr;
}

Json Parse(const std::string& text) {
    Json json;
    EXPECT_TRUE(JsonParser(text).Parse(json)) << text.substr(0, 400);
    return json;
}

using KeptKey = std::tuple<long long, long long, long long>;  // date, onah, kind
using VesetKey = std::tuple<long long, long long, long long, long long, long long>;

KeptKey KeptOf(const std::map<std::string, long long>& r) {
    return {r.at("DayNumber"), r.at("Onah"), r.at("VesetKind")};
}

VesetKey VesetOf(const std::map<std::string, long long>& r) {
    return {r.at("VesetKind"), r.at("DayNumber"), r.at("Onah"), r.at("Level"), r.at("Interval")};
}

// How a fixed veset stands by its status: 0 a candidate, 1 uprooted, 2 cancelled, 3 fixed.
int StandingOf(long long status) {
    if ((status & (0x080 | 0x200)) != 0) {
        return 2;
    }
    if ((status & (0x004 | 0x008 | 0x400)) != 0) {
        return 3;
    }
    return (status & 0x040) != 0 ? 1 : 0;
}

struct Lists {
    std::multiset<KeptKey> kept;
    std::map<VesetKey, int> vestot;  // the strongest standing of each veset
};

Lists ListsOf(const Json& compute) {
    Lists lists;
    for (const Json& item : Member(compute, "KeepingDaysList")->items) {
        lists.kept.insert(KeptOf(Record(item)));
    }
    for (const Json& item : Member(compute, "FixedVestotList")->items) {
        const auto r = Record(item);
        int& standing = lists.vestot.try_emplace(VesetOf(r), -1).first->second;
        standing = std::max(standing, StandingOf(r.at("Status")));
    }
    return lists;
}

std::multiset<KeptKey> KeptIn(const Json& list) {
    std::multiset<KeptKey> keys;
    for (const Json& item : list.items) {
        keys.insert(KeptOf(Record(item)));
    }
    return keys;
}

std::set<VesetKey> VestotIn(const Json& list) {
    std::set<VesetKey> keys;
    for (const Json& item : list.items) {
        keys.insert(VesetOf(Record(item)));
    }
    return keys;
}

std::multiset<KeptKey> Minus(const std::multiset<KeptKey>& a, const std::multiset<KeptKey>& b) {
    std::multiset<KeptKey> rest;
    std::set_difference(a.begin(), a.end(), b.begin(), b.end(), std::inserter(rest, rest.end()));
    return rest;
}

std::string IsoDay(int64_t dayNumber) {
    return IsoDateText(CivilFromDayNumber(dayNumber));
}

// The change whatif prints is the difference between compute on the file and compute on the file
// with the seeing added, removed or moved, over generated histories of every custom: the days to
// keep by date, onah and kind, as many times as each occurs; the fixed vestot by how they stand.
TEST(ReportWhatIf, TheChangeIsTheDifferenceOfTheTwoReckonings) {
    test::TempFolder folder(false);
    const std::string data = folder.File("Net.ndd"), changedData = folder.File("changed.ndd"),
                      defs = folder.File("def.net");
    int tried = 0, changes = 0, withVestot = 0;
    std::set<int32_t> customs;
    // Each change runs the report three times: 20 histories of up to 80 seeings keep it to a few
    // seconds, some ten times that under the sanitizers.
    constexpr int kHistories = 20;
    for (uint64_t number = 0; tried < kHistories && number < 400; ++number) {
        test::History history = test::MakeHistory(number);
        if (history.seeings.size() < 4 || history.seeings.size() > 80) {
            continue;
        }
        ++tried;
        customs.insert(history.custom);
        SCOPED_TRACE(test::Describe(history));
        WriteFile(data, test::DataFileBytes(history));
        WriteFile(defs, test::DefinitionsFileBytes(history));
        const Json before = Parse(RunReport({"compute", data, "--defs", defs}).out);

        // Three changes: a seeing after the last, the removal of one in the middle, and that one
        // moved a day on (when the day after is free).
        const auto& seeings = history.seeings;
        const test::HistorySeeing& last = seeings.back();
        const test::HistorySeeing middle = seeings[seeings.size() / 2];
        const test::HistorySeeing added{last.DayNumber + 26 + static_cast<int32_t>(number % 9),
                                        static_cast<int32_t>(number % 2), 5, 0};
        struct Change {
            std::vector<std::string> args;
            std::vector<test::HistorySeeing> after;
        };
        std::vector<Change> cases;
        {
            Change add{{"--add", IsoDay(added.DayNumber) + (added.Onah == 0 ? ":night" : ":day")},
                       seeings};
            add.after.push_back(added);
            cases.push_back(add);
        }
        const std::string middleArg =
            IsoDay(middle.DayNumber) + (middle.Onah == 0 ? ":night" : ":day");
        const auto sameOnah = [&](int32_t day, int32_t onah) {
            return std::any_of(seeings.begin(), seeings.end(),
                               [&](const auto& s) { return s.DayNumber == day && s.Onah == onah; });
        };
        // A record of the same date and onah as one before it is not loaded: the removal would
        // bring it in. Such a history moves no seeing.
        const bool alone = std::count_if(seeings.begin(), seeings.end(), [&](const auto& s) {
                               return s.DayNumber == middle.DayNumber && s.Onah == middle.Onah;
                           }) == 1;
        if (alone) {
            Change remove{{"--remove", middleArg}, {}};
            bool gone = false;
            for (const auto& s : seeings) {
                if (!gone && s.DayNumber == middle.DayNumber && s.Onah == middle.Onah) {
                    gone = true;
                } else {
                    remove.after.push_back(s);
                }
            }
            cases.push_back(remove);
            if (!sameOnah(middle.DayNumber + 1, middle.Onah)) {
                Change move = remove;
                test::HistorySeeing moved = middle;
                ++moved.DayNumber;
                move.args.push_back("--add");
                move.args.push_back(IsoDay(moved.DayNumber) +
                                    (moved.Onah == 0 ? ":night:" : ":day:") +
                                    std::to_string(moved.SeeingLength) +
                                    (moved.SeeingKind == 0   ? ":regular"
                                     : moved.SeeingKind == 1 ? ":not-for-calculation"
                                                             : ":birth"));
                move.after.insert(std::upper_bound(move.after.begin(), move.after.end(), moved,
                                                   [](const auto& a, const auto& b) {
                                                       return a.DayNumber < b.DayNumber;
                                                   }),
                                  moved);
                cases.push_back(move);
            }
        }
        for (const Change& change : cases) {
            SCOPED_TRACE(change.args[1]);
            test::History changed = history;
            changed.seeings = change.after;
            WriteFile(changedData, test::DataFileBytes(changed));
            const Json after = Parse(RunReport({"compute", changedData, "--defs", defs}).out);
            std::vector<std::string> args = {"whatif", data, "--defs", defs};
            args.insert(args.end(), change.args.begin(), change.args.end());
            const auto run = RunReport(args);
            ASSERT_EQ(run.exitCode, 0) << run.err;
            const Json what = Parse(run.out);
            ++changes;

            const Lists was = ListsOf(before), is = ListsOf(after);
            EXPECT_EQ(KeptIn(*Member(what, "Added")), Minus(is.kept, was.kept));
            EXPECT_EQ(KeptIn(*Member(what, "Lifted")), Minus(was.kept, is.kept));
            std::set<VesetKey> fixed, uprooted, cancelled;
            for (const auto& [key, now] : is.vestot) {
                const auto found = was.vestot.find(key);
                const int then = found == was.vestot.end() ? -1 : found->second;
                if (now == 3 && then != 3) {
                    fixed.insert(key);
                } else if (now == 2 && then != 2) {
                    cancelled.insert(key);
                } else if (now != 3 && now != 2 && then == 3) {
                    uprooted.insert(key);
                }
            }
            for (const auto& [key, then] : was.vestot) {
                if (then == 3 && is.vestot.count(key) == 0) {
                    uprooted.insert(key);
                }
            }
            EXPECT_EQ(VestotIn(*Member(what, "Fixed")), fixed);
            EXPECT_EQ(VestotIn(*Member(what, "Uprooted")), uprooted);
            EXPECT_EQ(VestotIn(*Member(what, "Cancelled")), cancelled);
            withVestot += fixed.size() + uprooted.size() + cancelled.size() > 0 ? 1 : 0;
        }
    }
    EXPECT_EQ(tried, kHistories);
    EXPECT_EQ(customs.size(), 5u);
    EXPECT_GT(changes, 50);
    EXPECT_GT(withVestot, 5);
}

// Small histories, each change in words (text format): the section headings with their counts.
TEST(ReportWhatIf, SmallHistoriesSayWhatEachSeeingChanges) {
    test::TempFolder folder(false);
    const std::string data = folder.File("Net.ndd");
    // 10 Tamuz, 10 Av and 10 Elul 5786 in the day: the third fixes a veset hachodesh.
    const int32_t tamuz10 = 46198, av10 = 46227, elul10 = 46257;
    struct Case {
        const char* name;
        std::vector<std::pair<int32_t, int32_t>> seeings;  // day number, onah
        std::vector<std::string> change;
        std::string fixedCount, upRootedCount;
        bool changesNothing;
    };
    const std::vector<Case> cases = {
        {"a third seeing on the 10th fixes veset hachodesh",
         {{tamuz10, 1}, {av10, 1}},
         {"--add", IsoDay(elul10) + ":day"},
         "Fixed (1)",
         "Uprooted (0)",
         false},
        {"the third seeing removed lifts it: it is no longer fixed",
         {{tamuz10, 1}, {av10, 1}, {elul10, 1}},
         {"--remove", IsoDay(elul10) + ":day"},
         "Fixed (0)",
         "Uprooted (1)",
         false},
        {"the third seeing moved a day on leaves it unfixed",
         {{tamuz10, 1}, {av10, 1}, {elul10, 1}},
         {"--remove", IsoDay(elul10) + ":day", "--add", IsoDay(elul10 + 1) + ":day"},
         "Fixed (0)",
         "Uprooted (1)",
         false},
        {"removing and adding the same seeing changes nothing",
         {{tamuz10, 1}, {av10, 1}, {elul10, 1}},
         {"--remove", IsoDay(av10) + ":day", "--add", IsoDay(av10) + ":day"},
         "Fixed (0)",
         "Uprooted (0)",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string bytes = test::ZeroHeader();
        for (const auto& [day, onah] : c.seeings) {
            bytes += test::RecordBytes(day, onah, 5, 0);
        }
        WriteFile(data, bytes);
        std::vector<std::string> args = {"whatif", data, "--format", "text"};
        args.insert(args.end(), c.change.begin(), c.change.end());
        const auto run = RunReport(args);
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_NE(run.out.find(c.fixedCount), std::string::npos) << run.out;
        EXPECT_NE(run.out.find(c.upRootedCount), std::string::npos) << run.out;
        EXPECT_EQ(run.out.find("Added (0)\n\nLifted (0)\n\nFixed (0)\n\nUprooted (0)\n\n"
                               "Cancelled (0)") != std::string::npos,
                  c.changesNothing)
            << run.out;
    }
}

TEST(ReportWhatIf, BadArgumentsExitWithAUsageError) {
    test::TempFolder folder(false);
    const std::string data = folder.File("Net.ndd");
    WriteFile(data, test::ZeroHeader() + test::RecordBytes(46198, 1, 5, 0));
    const std::vector<std::vector<std::string>> cases = {
        {"whatif", data},
        {"whatif", "--add", "2026-07-01:day"},
        {"whatif", data, "--add", "2026-07-01"},
        {"whatif", data, "--add", "2026-07-01:noon"},
        {"whatif", data, "--add", "2026-02-30:day"},
        {"whatif", data, "--add", "2026-07-01:day:0"},
        {"whatif", data, "--add", "2026-07-01:day:5:often"},
        {"whatif", data, "--add", "2026-07-01:day", "--add", "2026-07-02:day"},
        {"whatif", data, "--remove", "2026-07-01:day:5"},
        {"whatif", data, "--remove", "2026-07-02:day"},  // no seeing there
        {"whatif", data, "--add", "2026-06-25:day"},     // there already
        {"whatif", data, "--add", "2026-07-01:day", "--format", "xml"},
        {"onah", "2026-12-16", "16:30"},
        {"onah", "2026-12-16", "24:00", "--place", "31.7767,35.2345,Asia/Jerusalem"},
        {"onah", "2026-12-16", "4:30", "--place", "31.7767,35.2345,Asia/Jerusalem"},
        {"onah", "2026-12-16", "16:30", "--place", "31.7767,35.2345,Asia/Jerusalem", "--margin",
         "31"},
        {"onah", "2026-12-16", "16:30", "--place", "91,35.2345,Asia/Jerusalem"},
        {"onah", "16:30", "--place", "31.7767,35.2345,Asia/Jerusalem"},
    };
    for (const auto& args : cases) {
        const auto run = RunReport(args);
        std::string line;
        for (const auto& a : args) {
            line += a + " ";
        }
        EXPECT_EQ(run.exitCode, 2) << line;
        EXPECT_EQ(run.out, "") << line;
        EXPECT_NE(run.err.find("usage:"), std::string::npos) << line << run.err;
    }
    // The data file is only read.
    EXPECT_EQ(test::ReadFile(data), test::ZeroHeader() + test::RecordBytes(46198, 1, 5, 0));
}

}  // namespace
}  // namespace zirvan
