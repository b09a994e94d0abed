// The parts of the reasons (engine/reasons.h), one unit each: the words (words.cpp), the turns
// of a fixed veset walked for its reason (walks.cpp), the options cited (cited_options.cpp) and
// the explanations (explain.cpp). Within the engine only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "definitions/definitions.h"
#include "engine/netuni_day.h"
#include "engine/reasons.h"
#include "engine/reckoning.h"
#include "engine/recompute.h"
#include "engine/rule_lookups.h"

namespace zirvan::reasons {

// Runs of three seeings fix a veset and three misses uproot it.
constexpr int kRun = 3;
// The distance the days to keep give the same date next month of an earlier seeing.
constexpr int32_t kEarlierSeeingDate = -5;
constexpr int32_t kEstablished = StFixed | StFixedOpen | StFixedDisputed;
constexpr int32_t kCancelledAny = StCancelled | StCancelledSameDate;

// The words of the reasons: each text in Hebrew and in English.
struct Words {
    const char* hebrew;
    const char* english;
};

std::string Say(const Words& words, ReasonLanguage language);
// text with every "%" replaced by value.
std::string Fill(const Words& words, ReasonLanguage language, int64_t value);

inline constexpr Words kAnd = {" ו", " and "};
inline constexpr Words kSemicolon = {"; ", "; "};

bool Hebrew(ReasonLanguage language);
bool InList(const ListDays& list, int index);
// In the list and not a seeing not for calculation.
bool Countable(const ListDays& seeings, int index);
// "A, B and C".
std::string NameSeeings(const ListDays& seeings, const std::vector<int>& indexes,
                        ReasonLanguage language);
// The rule of a veset entry by its kind, its interval and its level.
std::string RuleOf(const NetuniDay& entry, ReasonLanguage language);
// The rule of a fixed veset: "fixed veset of 29 days" for a haflagah, else "fixed " + rule.
std::string FixedRuleOf(const NetuniDay& entry, ReasonLanguage language);
// "“caption”", as the definitions dialog names the option.
std::string Quoted(DefinitionOption option, ReasonLanguage language);
bool IsDateKind(int32_t kind);
bool IsIntervalKind(int32_t kind);
bool IsDilugKind(int32_t kind);
// Adds a countable seeing to indexes, once.
void AddSeeing(std::vector<int>& indexes, const ListDays& seeings, int index);
// a and b together, ascending, each once.
std::vector<int> Merge(std::vector<int> a, const std::vector<int>& b);

// One turn of the walk along a fixed veset: the seeing compared and how it met the veset.
struct Turn {
    int seeing = -1;
    MatchHow how = MatchHow::Missed;
    // The seeing the haflagah of this turn was counted from (interval kinds), or -1.
    int from = -1;
    // The day expected, when the rule sought one, or INT64_MIN.
    int64_t expected = INT64_MIN;
    // How the search found it: plainly, by a sum of haflagot, past shorter ones between, or on
    // its date in the onah before the veset's.
    enum Way { Plain, BySum, PastShorter, EarlierOnah } way = Plain;
    // The options of the definitions that, set the other way, make this turn's search find
    // another seeing or another kind of match.
    std::vector<DefinitionOption> flipped;
};

// A fixed veset walked again: the turns, the seeing it is counted from, the run that fixed it
// and the misses that uprooted it.
struct Walk {
    std::vector<Turn> turns;
    int countedFrom = -1;
    std::vector<size_t> fixingRun;  // turns
    std::vector<size_t> uprootingRun;
    bool uprooted = false;
    // A new-month veset the confirmation did not bear out: the seeings its pattern found.
    std::vector<Turn> ruleRun;
    // A weekly veset: whether the option on fixing a haflagah from an open flow changes what
    // the confirmation concludes from its turns.
    bool weeklyOpenCounts = false;
    // The options that, set the other way, make the search of some turn find another seeing or
    // another kind of match: the walk can come out otherwise only by one of these.
    std::vector<DefinitionOption> searchFlips;
};

// The definitions with the option's field set the other way.
DefinitionsRecord Flipped(const DefinitionsRecord& definitions, DefinitionOption option);
// The walk of one entry of FixedVestotList under the definitions given.
Walk WalkFixedVeset(const RegularSeeings& regular, MonthMoves& moves,
                    const DefinitionsRecord& definitions, const NetuniDay& entry);
// The walks of every entry of FixedVestotList, in list order.
std::vector<Walk> WalkFixedVestot(const Reckoning& reckoning);
// Whether two walks compared the same seeings and each met the veset alike.
bool SameTurns(const std::vector<Turn>& a, const std::vector<Turn>& b);
// SameTurns(WalkFixedVeset(regular, moves, definitions, entry).turns, turns), the walk taken
// only as far as it goes alike: the walker's turns compared one by one, nothing else of the
// walk made.
bool WalksAlike(const RegularSeeings& regular, MonthMoves& moves,
                const DefinitionsRecord& definitions, const NetuniDay& entry,
                const std::vector<Turn>& turns);

// The options that mattered: for each entry of the three lists, the options of the definitions
// without which the entry would differ. Each option is set to every other value it can take and
// the seeings are reckoned again by the same rules; an entry cites the option when no entry of
// the same fields stands in that reckoning, when a fixed veset's walk, taken again with the
// option so set, compares another seeing or meets one otherwise (walked again only when the
// option steers the search of one of its turns), or when a day to keep keeps other onot by it
// (Or Zarua, the whole-day average).

struct CitedOptions {
    std::vector<std::vector<DefinitionOption>> fixed, unfixed, keeping;
};

// The seeings of a reckoning reckoned again under other definitions, quietly.
std::unique_ptr<Reckoning> ReckonAgain(const Reckoning& reckoning,
                                       const DefinitionsRecord& definitions);
// The same, for definitions that differ from the reckoning's in option alone: what the rules that
// never read it found taken from the reckoning (RecomputeBeside).
std::unique_ptr<Reckoning> ReckonBeside(const Reckoning& reckoning,
                                        const DefinitionsRecord& definitions,
                                        DefinitionOption option);
// Whether only the non-fixed vestot and the days to keep read the option (UnfixedVestot,
// BuildKeepingDays and the onot kept): every step before them gives the same entries whichever
// way it is set.
bool ReadOnlyByTheDaysToKeep(DefinitionOption option);
// The same as ReckonAgain, into other, for definitions that differ from the reckoning's only in
// options ReadOnlyByTheDaysToKeep: the seeings and the fixed vestot of the reckoning copied into
// other when it has no seeings yet (other is made for this and kept for the next such options),
// the non-fixed vestot and the days to keep derived from them again, quietly.
void ReckonDaysToKeepAgain(const Reckoning& reckoning, const DefinitionsRecord& definitions,
                           Reckoning& other);

// keepingOnly: the options of the days to keep alone (fixed and unfixed are left empty, and
// walks is not read).
CitedOptions CiteOptions(const Reckoning& reckoning, const std::vector<Walk>& walks,
                         bool keepingOnly = false);

}  // namespace zirvan::reasons
