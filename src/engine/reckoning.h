// The reckoning: the seeings of one woman, the definitions she follows and everything the rules
// derive from them.
//
// A Reckoning owns the four lists, the definitions in force, the numbering of the groups of the
// level filter and the notices to the interface. Recompute (engine/recompute.h) and every rule
// take it, or the parts of it they read, as parameters; nothing of a reckoning lives in globals,
// so two can stand side by side (two customs over the same seeings) and each test, tool and
// window makes its own.
//
// Every entry of the result lists names its sources by index into SeeingList (SourceIndex,
// FirstMatchIndex, FixedIndex, FixedOpenIndex) and the entries one level of a rule produced
// together by GroupId, so whatever is said about an entry can be derived from the reckoning
// alone.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "calendar/date_text.h"
#include "definitions/definitions.h"
#include "engine/netuni_day.h"

namespace zirvan {

// What the engine tells the interface; the engine never calls it otherwise. An empty callback
// does nothing.
struct EngineNotices {
    std::function<void()> RecomputeBegins;  // the list panel shows that a recomputation begins
    std::function<void()> RecomputeEnded;   // the views rebuild and repaint
    // A plain message box with an OK button. Without one the text goes to standard error.
    std::function<void(const std::string&)> ShowMessage;
    // The reasons of the results are being explained (ReasonsOf, engine/reasons.h): once after
    // each recomputation for each language they are read in, however often they are read.
    std::function<void()> ReasonsBegin;
};

struct ReckoningReasons;  // engine/reasons.h
struct Reason;            // engine/reasons.h
struct SharedLookups;     // engine/recompute.h

// One seeing's month gap and day step as the dilug by date prepared them, with the date fields
// they were made from.
struct PreparedDateStep {
    int32_t dayNumber, hebDay, hebMonth, hebYear, monthGap, dayStep;
};

class Reckoning {
  public:
    // Empty lists, the default definitions, no notices; the first group formed will be 3.
    Reckoning();
    Reckoning(const Reckoning&) = delete;
    Reckoning& operator=(const Reckoning&) = delete;

    ListDays SeeingList;            // the seeings, by date
    ListDays FixedVestotList;       // candidate and fixed vestot
    ListDays UnfixedVestotList;     // the non-fixed vestot of the last seeings
    ListDays KeepingDaysList;       // the days and onot to keep
    DefinitionsRecord Definitions;  // the custom and the options every rule reads
    EngineNotices Notices;

    // Empties the four lists, the seeings too. The definitions, the notices and the numbering
    // of the groups stay.
    void ClearLists();
    // Empties the three lists a recomputation derives, keeping the seeings, and the reasons and
    // the lookups kept beside them.
    void ClearResults();

    // Shows a message through Notices.ShowMessage, or on standard error without one.
    void ShowMessage(const std::string& text) const;
    // The messages shown since the results were last emptied: by the last recomputation.
    int MessagesShown() const { return messagesShown_; }

    // Swaps the four lists with those of other, with what is kept beside them (the steps the
    // dilug by date prepared, the reasons, the lookups): what other reckoned becomes this
    // reckoning's without reckoning it again. The definitions, the notices and the numbering of the
    // groups stay.
    void SwapLists(Reckoning& other) noexcept;

    // The number of a new group of the level filter: 3 for the first group of this reckoning,
    // one more for each after it, across recomputations. Only the equality of two group numbers
    // means anything; after the largest 32-bit number the numbering starts again at 3.
    int32_t NextGroupId();

  private:
    friend void FindDateDilug(Reckoning& reckoning, int level, int first);
    friend const ReckoningReasons& ReasonsOf(const Reckoning& reckoning, NameLanguage language);
    friend const std::vector<Reason>& KeepingReasonsOf(const Reckoning& reckoning,
                                                       NameLanguage language);
    friend int Recompute(Reckoning& reckoning);
    friend int RecomputeBeside(Reckoning& reckoning, const Reckoning& base,
                               DefinitionOption option);

    // The reasons of the results in English and in Hebrew, made when first read after the
    // results were last emptied (every recomputation empties them first); null until then.
    mutable std::shared_ptr<const ReckoningReasons> reasons_[2];
    // The reasons of the days to keep alone, made when they are read before the whole reasons.
    mutable std::shared_ptr<const std::vector<Reason>> keepingReasons_[2];

    // What the last recomputation kept for the reckonings beside this one; null until then and
    // after the results were emptied.
    std::shared_ptr<const SharedLookups> lookups_;

    // The month gaps and day steps of the seeings as the dilug by date last prepared them,
    // with the date fields they were made from. A recomputation prepares the same seeings once
    // for every level; while the dates are unchanged the kept steps are written back instead of
    // converting the dates again.
    std::vector<PreparedDateStep> preparedDateSteps_;

    int32_t groupCounter_ = 2;  // the number of the last group formed
    mutable int messagesShown_ = 0;
};

}  // namespace zirvan
