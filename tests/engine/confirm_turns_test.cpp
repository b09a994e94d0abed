#include "engine/confirm/turns.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "definitions/definitions.h"
#include "engine/plain_confirmation.h"
#include "engine/reasons.h"
#include "engine/recompute.h"
#include "engine/rules.h"
#include "engine/scenario.h"
#include "reckoning/histories.h"

namespace zirvan::test {
namespace {

MatchHow HowOfDate(DateMet met) {
    return met == DateMet::OnDate   ? MatchHow::Exact
           : met == DateMet::Missed ? MatchHow::Missed
                                    : MatchHow::Open;
}

MatchHow HowOfInterval(MatchKind kind) {
    return kind == MatchKind::Exact  ? MatchHow::Exact
           : kind == MatchKind::Open ? MatchHow::Open
                                     : MatchHow::Missed;
}

bool WalkedByInterval(int32_t kind) {
    return kind == VesetInterval || kind == VesetAlternatingInterval || kind == VesetWeekly;
}

bool WalkedByDate(int32_t kind) {
    return kind == VesetDate || kind == VesetAlternatingDate;
}

// The matches of an entry's turns, as its walker yields them.
std::vector<Match> MatchesOfTurns(const ListDays& seeings, const DefinitionsRecord& definitions,
                                  const NetuniDay& entry) {
    const RegularSeeings regular(seeings, true);
    std::vector<Match> matches;
    if (WalkedByInterval(entry.VesetKind)) {
        IntervalTurns turns(regular, definitions, entry);
        for (IntervalTurn turn; turns.Next(turn);) {
            matches.push_back({turn.seeing, HowOfInterval(turn.found.kind)});
        }
    } else if (WalkedByDate(entry.VesetKind)) {
        MonthMoves moves;
        DateTurns turns(regular, moves, definitions, entry);
        for (DateTurn turn; turns.Next(turn);) {
            matches.push_back({turn.seeing, HowOfDate(turn.met)});
        }
    } else if (entry.VesetKind == VesetNewMonth) {
        NewMonthTurns turns(seeings, entry);
        bool hit = false;
        for (int64_t i = turns.Next(hit); i >= 0; i = turns.Next(hit)) {
            matches.push_back({static_cast<int>(i), hit ? MatchHow::Exact : MatchHow::Missed});
        }
    }
    return matches;
}

class ConfirmTurnsTest : public EngineTest {};

// Over generated histories of every custom, the plain form of the confirmation, counted from the
// turns each walker yields, gives the indexes that the confirmation writes when it confirms the
// entry afresh and that the recomputation left in it, and the reasons name exactly those turns.
TEST_F(ConfirmTurnsTest, ThePlainFormHoldsAgainstTheConfirmationAndTheReasons) {
    std::set<int32_t> customs;
    int entries = 0, byDate = 0, byInterval = 0, fixedAll = 0;
    for (uint64_t number = 0; number < 150; ++number) {
        const History history = MakeHistory(number);
        if (history.seeings.size() > 250) {
            continue;
        }
        customs.insert(history.custom);
        SCOPED_TRACE(Describe(history));
        Definitions = history.definitions;
        LoadSeeings(SeeingList, HistoryRows(history));
        Recompute(reckoning);
        const ReckoningReasons& reasons = ReasonsOf(reckoning, ReasonLanguage::English);
        ASSERT_EQ(reasons.FixedVestot.size(), static_cast<size_t>(FixedVestotList.Count()));
        for (int e = 0; e < FixedVestotList.Count(); ++e) {
            const NetuniDay& entry = FixedVestotList[e];
            const int32_t kind = entry.VesetKind;
            if (!WalkedByInterval(kind) && !WalkedByDate(kind) && kind != VesetNewMonth) {
                continue;  // a dilug keeps what its pass found, and no walk confirms it
            }
            SCOPED_TRACE(Describe(entry));
            ++entries;
            const std::vector<Match> matches = MatchesOfTurns(SeeingList, Definitions, entry);
            const Concluded plain = ConcludeFromMatches(entry, matches, Definitions);

            // The entry as the recomputation left it.
            EXPECT_EQ(plain.first, entry.FirstMatchIndex);
            EXPECT_EQ(plain.fixed, entry.FixedIndex);
            EXPECT_EQ(plain.open, entry.FixedOpenIndex);

            // The entry confirmed afresh, from the status its pattern gave it less the run.
            NetuniDay again = entry;
            again.Status = entry.Status & ~StFixedAll;
            again.FirstMatchIndex = again.FixedIndex = again.FixedOpenIndex = -7;
            if (WalkedByInterval(kind)) {
                ++byInterval;
                ConfirmIntervalVeset(SeeingList, Definitions, again);
            } else if (WalkedByDate(kind)) {
                ++byDate;
                ConfirmDateVeset(SeeingList, Definitions, again);
            } else {
                ConfirmNewMonthVeset(SeeingList, again);
            }
            EXPECT_EQ(plain.first, again.FirstMatchIndex);
            EXPECT_EQ(plain.fixed, again.FixedIndex);
            EXPECT_EQ(plain.open, again.FixedOpenIndex);
            if (kind != VesetWeekly) {
                EXPECT_EQ(plain.exactRun, (again.Status & StFixedAll) != 0);
                fixedAll += plain.exactRun ? 1 : 0;
            }

            // The reasons read the same turns.
            EXPECT_EQ(reasons.FixedVestot[static_cast<size_t>(e)].Matches, matches);
        }
    }
    EXPECT_EQ(customs.size(), 5u);
    EXPECT_GT(byInterval, 100);
    EXPECT_GT(byDate, 20);
    EXPECT_GT(fixedAll, 20);
    EXPECT_GT(entries, byInterval + byDate);  // new-month vestot among them
}

// The example of the walkers' header: a haflagah of 29 days counted from the second of six
// seeings 29, 29, 29, 31 and 29 days apart. The walk compares every seeing from the veset's on,
// misses the one 31 days on and meets the next; the third exact one fixes the veset.
TEST_F(ConfirmTurnsTest, AHaflagahWalksEverySeeingFromItsOwn) {
    const int32_t first = Heb(5785, 8, 1);
    LoadSeeings(SeeingList, RowsFrom(first, {{0}, {28}, {56}, {84}, {114}, {142}}));
    PrepareIntervals(SeeingList);
    NetuniDay entry;
    CopyDay(entry, SeeingList[1]);
    entry.VesetKind = VesetInterval;
    entry.Interval = 29;
    entry.Level = 1;
    entry.SourceIndex = 1;
    const std::vector<Match> expected = {{1, MatchHow::Exact},
                                         {2, MatchHow::Exact},
                                         {3, MatchHow::Exact},
                                         {4, MatchHow::Missed},
                                         {5, MatchHow::Exact}};
    EXPECT_EQ(MatchesOfTurns(SeeingList, Definitions, entry), expected);
    entry.Status = StFixed;
    EXPECT_EQ(ConfirmIntervalVeset(SeeingList, Definitions, entry) & StFixed, StFixed);
    EXPECT_EQ(entry.FirstMatchIndex, 1);
    EXPECT_EQ(entry.FixedIndex, 3);
    EXPECT_EQ(entry.FixedOpenIndex, 3);
}

// A veset hachodesh of the 10th in the day onah: the 10th in the day meets it on its date, the
// 10th at night and a flow begun on the 8th meet it only when fixing from an open flow in veset
// hachodesh is on, and the 15th misses it either way.
TEST_F(ConfirmTurnsTest, AVesetHachodeshMeetsEachSeeingAsTheOptionAllows) {
    LoadSeeings(SeeingList, {{Heb(5785, 8, 10), 1},
                             {Heb(5785, 9, 10), 1},
                             {Heb(5785, 10, 10), 0},
                             {Heb(5785, 11, 8), 1, 5},
                             {Heb(5785, 12, 15), 1},
                             {Heb(5785, 13, 10), 1}});
    PrepareIntervals(SeeingList);
    NetuniDay entry;
    CopyDay(entry, SeeingList[0]);
    entry.VesetKind = VesetDate;
    entry.Interval = 1;
    entry.Level = 1;
    entry.SourceIndex = 0;
    const struct {
        int32_t vDate;
        std::vector<DateMet> met;
    } cases[] = {
        {1,
         {DateMet::OnDate, DateMet::OnDate, DateMet::EarlierOnah, DateMet::WithinFlow,
          DateMet::Missed, DateMet::OnDate}},
        {0,
         {DateMet::OnDate, DateMet::OnDate, DateMet::Missed, DateMet::Missed, DateMet::Missed,
          DateMet::OnDate}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("V_date " + std::to_string(c.vDate));
        Definitions.V_date = c.vDate;
        const RegularSeeings regular(SeeingList, true);
        MonthMoves moves;
        DateTurns turns(regular, moves, Definitions, entry);
        std::vector<DateMet> met;
        std::vector<int> seen;
        for (DateTurn turn; turns.Next(turn);) {
            met.push_back(turn.met);
            seen.push_back(turn.seeing);
        }
        EXPECT_EQ(met, c.met);
        EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    }
}

// A date walk passes over turns only where each of them would miss at once, and goes on from
// there as it would have turn by turn: walked turn by turn beside a copy that passes, over
// generated histories and over seeings that fall behind the date of the 10th for good or for a
// while (35 days apart, then 20).
TEST_F(ConfirmTurnsTest, ADateWalkPassesOverOnlyMissesAndGoesOnAsBefore) {
    const int32_t first = Heb(5785, 1, 10);
    const auto tenths = [first](std::vector<int32_t> gaps) {
        std::vector<SeeingAt> at;
        for (int32_t month = 1; month <= 4; ++month) {
            at.push_back({Heb(5785, month, 10) - first});
        }
        for (const int32_t gap : gaps) {
            at.push_back({at.back().offset + gap});
        }
        return RowsFrom(first, at);
    };
    std::vector<std::vector<SeeingRow>> cases = {
        tenths(std::vector<int32_t>(12, 35)),
        tenths({35, 35, 35, 35, 20, 20, 20, 20, 20, 29, 30, 29, 30}),
    };
    for (uint64_t number = 0; number < 150; ++number) {
        const History history = MakeHistory(number);
        if (history.seeings.size() <= 150) {
            cases.push_back(HistoryRows(history));
        }
    }
    int passes = 0, toTheEnd = 0;
    for (const std::vector<SeeingRow>& rows : cases) {
        LoadSeeings(SeeingList, rows);
        Recompute(reckoning);
        const RegularSeeings regular(SeeingList, true);
        MonthMoves moves;
        for (int e = 0; e < FixedVestotList.Count(); ++e) {
            const NetuniDay& entry = FixedVestotList[e];
            if (!WalkedByDate(entry.VesetKind)) {
                continue;
            }
            SCOPED_TRACE(Describe(entry));
            DateTurns walk(regular, moves, Definitions, entry);
            for (DateTurn turn;;) {
                DateTurns passing = walk;
                const int passed = passing.PassBehind();
                if (passed > 0) {
                    ++passes;
                    for (int k = 0; k < passed; ++k) {
                        ASSERT_TRUE(walk.Next(turn));
                        EXPECT_EQ(turn.found.kind, MatchKind::None);
                        EXPECT_EQ(turn.seeing, turn.start);
                    }
                    // From here both walks take the same turns.
                    DateTurns a = walk;
                    DateTurns b = passing;
                    DateTurn x, y;
                    bool more = true;
                    for (int k = 0; more; ++k) {
                        more = a.Next(x);
                        ASSERT_EQ(more, b.Next(y)) << "turn " << k << " after the pass";
                        toTheEnd += (k == 0 && !more) ? 1 : 0;
                        if (more) {
                            EXPECT_EQ(x.start, y.start);
                            EXPECT_EQ(x.seeing, y.seeing);
                            EXPECT_EQ(x.found, y.found);
                            EXPECT_EQ(x.met, y.met);
                            EXPECT_EQ(x.sought.DayNumber, y.sought.DayNumber);
                        }
                    }
                }
                if (!walk.Next(turn)) {
                    break;
                }
            }
        }
    }
    EXPECT_GT(toTheEnd, 50);
    EXPECT_GT(passes - toTheEnd, 50);
}

// The reasons are explained once after each recomputation, for each language they are read in,
// however often they are read, and read as ExplainReckoning gives them.
TEST_F(ConfirmTurnsTest, TheReasonsAreExplainedOncePerRecomputation) {
    int explained = 0;
    reckoning.Notices.ReasonsBegin = [&explained] { ++explained; };
    const int32_t first = Heb(5785, 8, 1);
    LoadSeeings(SeeingList, RowsFrom(first, {{0}, {28}, {56}, {84}}));
    EXPECT_EQ(explained, 0);
    Recompute(reckoning);
    EXPECT_EQ(explained, 0);  // nothing is explained before it is read
    for (int k = 0; k < 10; ++k) {
        const ReckoningReasons& reasons = ReasonsOf(reckoning, ReasonLanguage::English);
        ASSERT_EQ(reasons.KeepingDays.size(), static_cast<size_t>(KeepingDaysList.Count()));
    }
    EXPECT_EQ(explained, 1);
    const ReckoningReasons fresh = ExplainReckoning(reckoning, ReasonLanguage::English);
    const ReckoningReasons& kept = ReasonsOf(reckoning, ReasonLanguage::English);
    ASSERT_EQ(kept.KeepingDays.size(), fresh.KeepingDays.size());
    for (size_t i = 0; i < fresh.KeepingDays.size(); ++i) {
        EXPECT_EQ(kept.KeepingDays[i].Text, fresh.KeepingDays[i].Text);
    }
    EXPECT_EQ(ReasonsOf(reckoning, ReasonLanguage::Hebrew).KeepingDays.size(),
              fresh.KeepingDays.size());
    EXPECT_EQ(explained, 2);

    // A change: the seeings reckoned again are explained again when next read, and only then.
    LoadSeeings(SeeingList, RowsFrom(first, {{0}, {28}, {56}, {84}, {112}}));
    Recompute(reckoning);
    EXPECT_EQ(explained, 2);
    const ReckoningReasons& changed = ReasonsOf(reckoning, ReasonLanguage::English);
    EXPECT_EQ(changed.KeepingDays.size(), static_cast<size_t>(KeepingDaysList.Count()));
    ReasonsOf(reckoning, ReasonLanguage::English);
    EXPECT_EQ(explained, 3);
}

// The reasons of the days to keep alone, which the day details read, are those of the whole
// reasons, field for field, over generated histories of every custom and in both languages; they
// are made once per recomputation, and read from the whole reasons when those were made first.
TEST_F(ConfirmTurnsTest, TheReasonsOfTheDaysToKeepAloneAreThoseOfTheWholeReasons) {
    std::set<int32_t> customs;
    int days = 0, cited = 0, fixedBy = 0;
    for (uint64_t number = 0; number < 120; ++number) {
        const History history = MakeHistory(number);
        if (history.seeings.size() > 250) {
            continue;
        }
        customs.insert(history.custom);
        SCOPED_TRACE(Describe(history));
        Definitions = history.definitions;
        LoadSeeings(SeeingList, HistoryRows(history));
        Recompute(reckoning);
        for (const ReasonLanguage language : {ReasonLanguage::English, ReasonLanguage::Hebrew}) {
            int explained = 0;
            reckoning.Notices.ReasonsBegin = [&explained] { ++explained; };
            const std::vector<Reason>& alone = KeepingReasonsOf(reckoning, language);
            EXPECT_EQ(&KeepingReasonsOf(reckoning, language), &alone);
            EXPECT_EQ(explained, 1);
            const ReckoningReasons whole = ExplainReckoning(reckoning, language);
            ASSERT_EQ(alone.size(), whole.KeepingDays.size());
            ASSERT_EQ(alone.size(), static_cast<size_t>(KeepingDaysList.Count()));
            for (size_t i = 0; i < alone.size(); ++i) {
                const Reason& a = alone[i];
                const Reason& w = whole.KeepingDays[i];
                EXPECT_EQ(a.Rule, w.Rule);
                EXPECT_EQ(a.Seeings, w.Seeings);
                EXPECT_EQ(a.FixedBy, w.FixedBy);
                EXPECT_EQ(a.UprootedBy, w.UprootedBy);
                EXPECT_EQ(a.Matches, w.Matches);
                EXPECT_EQ(a.Options, w.Options);
                EXPECT_EQ(a.Text, w.Text);
                ++days;
                cited += a.Options.empty() ? 0 : 1;
                fixedBy += a.FixedBy.empty() ? 0 : 1;
            }
            reckoning.Notices.ReasonsBegin = nullptr;
        }
    }
    EXPECT_EQ(customs.size(), 5u);
    EXPECT_GT(days, 300);
    EXPECT_GT(cited, 50);
    EXPECT_GT(fixedBy, 20);

    // The whole reasons made first: the days to keep are read from them, explaining nothing more.
    int explained = 0;
    reckoning.Notices.ReasonsBegin = [&explained] { ++explained; };
    LoadSeeings(SeeingList, RowsFrom(Heb(5785, 8, 1), {{0}, {28}, {56}, {84}}));
    Recompute(reckoning);
    const ReckoningReasons& whole = ReasonsOf(reckoning, ReasonLanguage::English);
    EXPECT_EQ(&KeepingReasonsOf(reckoning, ReasonLanguage::English), &whole.KeepingDays);
    EXPECT_EQ(explained, 1);
    Recompute(reckoning);
    KeepingReasonsOf(reckoning, ReasonLanguage::English);
    KeepingReasonsOf(reckoning, ReasonLanguage::English);
    EXPECT_EQ(explained, 2);
}

}  // namespace
}  // namespace zirvan::test
