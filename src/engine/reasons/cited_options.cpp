// The options an entry cites: the seeings reckoned again with each option of the definitions set
// otherwise, and the entries, the walks and the onot kept compared.
#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <set>
#include <tuple>
#include <vector>

#include "engine/kept_onot.h"
#include "engine/reasons/parts.h"
#include "engine/recompute.h"
#include "engine/rules.h"

namespace zirvan::reasons {

// The fields of an entry that a rule gives it. Left out: the group number, which only tells apart
// the levels of one reckoning, and the month gap and day step, which an entry copies from its
// seeing as the date dilug last prepared the seeings, before or after this recomputation.
using EntryFields = std::array<int32_t, 18>;

EntryFields FieldsOf(const NetuniDay& d) {
    return {d.DayNumber,       d.Onah,          d.SeeingLength,  d.HebMonth,    d.HebDay,
            d.HebYear,         d.DayOfWeek,     d.Status,        d.NewMonth,    d.SeeingKind,
            d.Interval,        d.IntervalDelta, d.VesetKind,     d.SourceIndex, d.Level,
            d.FirstMatchIndex, d.FixedIndex,    d.FixedOpenIndex};
}

// The definitions with the option at each other value it can take: the other side of a switch,
// the two other items of the interval list.
std::vector<DefinitionsRecord> OtherSettings(const DefinitionsRecord& definitions,
                                             DefinitionOption option) {
    if (option != DefinitionOption::HaflaghCombo) {
        return {Flipped(definitions, option)};
    }
    std::vector<DefinitionsRecord> others;
    for (int32_t item = 0; item < 3; ++item) {
        if (item != definitions.HaflaghCombo) {
            others.push_back(definitions);
            others.back().HaflaghCombo = item;
        }
    }
    return others;
}

namespace {

// A copy of the seeings of a reckoning, to be reckoned again under definitions, quietly.
std::unique_ptr<Reckoning> SeeingsUnder(const Reckoning& reckoning,
                                        const DefinitionsRecord& definitions) {
    auto other = std::make_unique<Reckoning>();
    other->Notices.ShowMessage = [](const std::string&) {};
    other->Definitions = definitions;
    for (int i = 0; i < reckoning.SeeingList.Count(); ++i) {
        auto* seeing = new NetuniDay;
        CopyDay(*seeing, reckoning.SeeingList[i]);
        other->SeeingList.Append(seeing);
    }
    return other;
}

}  // namespace

std::unique_ptr<Reckoning> ReckonAgain(const Reckoning& reckoning,
                                       const DefinitionsRecord& definitions) {
    auto other = SeeingsUnder(reckoning, definitions);
    Recompute(*other);
    return other;
}

std::unique_ptr<Reckoning> ReckonBeside(const Reckoning& reckoning,
                                        const DefinitionsRecord& definitions,
                                        DefinitionOption option) {
    auto other = SeeingsUnder(reckoning, definitions);
    RecomputeBeside(*other, reckoning, option);
    return other;
}

bool ReadOnlyByTheDaysToKeep(DefinitionOption option) {
    switch (option) {
        case DefinitionOption::HaflaghCombo:
        case DefinitionOption::LastHaflagaWithOutSee:
        case DefinitionOption::MonthInsideSeeing:  // the non-fixed vestot
        case DefinitionOption::OrZarua:            // the onot kept
        case DefinitionOption::V_31:
        case DefinitionOption::LastMonthV:
        case DefinitionOption::HaflagBefOnaLast:
        case DefinitionOption::haflagaFromRamban:
        case DefinitionOption::OnaBenonitAllDay:  // the days to keep
            return true;
        case DefinitionOption::V_DistanceOff:
        case DefinitionOption::V_date:
        case DefinitionOption::KavuaBigAfterSamll:
        case DefinitionOption::PithTauva:
            return false;
    }
    return false;
}

void ReckonDaysToKeepAgain(const Reckoning& reckoning, const DefinitionsRecord& definitions,
                           Reckoning& other) {
    other.Notices.ShowMessage = [](const std::string&) {};
    other.Definitions = definitions;
    other.UnfixedVestotList.Clear();
    other.KeepingDaysList.Clear();
    if (reckoning.SeeingList.Count() == 0) {
        return;  // Recompute derives nothing from no seeings
    }
    if (other.SeeingList.Count() == 0) {
        const auto copy = [](const ListDays& from, ListDays& to) {
            for (int i = 0; i < from.Count(); ++i) {
                auto* day = new NetuniDay;
                CopyDay(*day, from[i]);
                to.Append(day);
            }
        };
        copy(reckoning.SeeingList, other.SeeingList);
        copy(reckoning.FixedVestotList, other.FixedVestotList);
    }
    UnfixedVestot(other);
    BuildKeepingDays(other);
}

// For each entry of a list, whether an entry of the same fields stands in the other list. Two
// equal entries where the other list has one both stand: the day they keep is the same.
std::vector<bool> Standing(const ListDays& list, const ListDays& other) {
    std::set<EntryFields> fields;
    for (int i = 0; i < other.Count(); ++i) {
        fields.insert(FieldsOf(other[i]));
    }
    std::vector<bool> standing;
    for (int i = 0; i < list.Count(); ++i) {
        standing.push_back(fields.count(FieldsOf(list[i])) != 0);
    }
    return standing;
}

// The onot each day to keep keeps under the definitions, by its index.
std::vector<std::vector<std::tuple<int64_t, int32_t, bool>>> OnotOfEach(
    const ListDays& keeping, const DefinitionsRecord& definitions) {
    std::vector<std::vector<std::tuple<int64_t, int32_t, bool>>> onot(
        static_cast<size_t>(keeping.Count()));
    if (keeping.Count() == 0) {
        return onot;
    }
    int64_t from = INT64_MAX, to = INT64_MIN;
    for (int i = 0; i < keeping.Count(); ++i) {
        from = std::min<int64_t>(from, keeping[i].DayNumber);
        to = std::max<int64_t>(to, keeping[i].DayNumber);
    }
    for (const KeptOnah& kept : KeptOnot(keeping, definitions, from - 1, to + 2)) {
        for (const OnahKeeper& keeper : kept.Keepers) {
            if (keeper.Entry >= 0 && keeper.Entry < keeping.Count()) {
                onot[static_cast<size_t>(keeper.Entry)].emplace_back(kept.DayNumber, kept.Onah,
                                                                     keeper.OrZarua);
            }
        }
    }
    return onot;
}

bool SameTurns(const std::vector<Turn>& a, const std::vector<Turn>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const Turn& x, const Turn& y) {
        return x.seeing == y.seeing && x.how == y.how;
    });
}

// The option cited by each day to keep that other, reckoned under definitions, no longer keeps
// as it was.
template <typename Cite>
void CiteKeeping(const Reckoning& reckoning, const Reckoning& other,
                 const DefinitionsRecord& definitions,
                 const std::vector<std::vector<std::tuple<int64_t, int32_t, bool>>>& ownOnot,
                 DefinitionOption option, CitedOptions& cited, const Cite& cite) {
    const std::vector<bool> keeping = Standing(reckoning.KeepingDaysList, other.KeepingDaysList);
    const auto otherOnot = OnotOfEach(reckoning.KeepingDaysList, definitions);
    for (size_t i = 0; i < keeping.size(); ++i) {
        if (!keeping[i] || ownOnot[i] != otherOnot[i]) {
            cite(cited.keeping[i], option);
        }
    }
}

CitedOptions CiteOptions(const Reckoning& reckoning, const std::vector<Walk>& walks,
                         bool keepingOnly) {
    const auto sized = [](const ListDays& list) {
        return std::vector<std::vector<DefinitionOption>>(static_cast<size_t>(list.Count()));
    };
    CitedOptions cited{sized(reckoning.FixedVestotList), sized(reckoning.UnfixedVestotList),
                       sized(reckoning.KeepingDaysList)};
    const auto cite = [](std::vector<DefinitionOption>& options, DefinitionOption option) {
        if (options.empty() || options.back() != option) {
            options.push_back(option);
        }
    };
    const RegularSeeings regular(reckoning.SeeingList, true);
    MonthMoves moves;
    const auto ownOnot = OnotOfEach(reckoning.KeepingDaysList, reckoning.Definitions);
    Reckoning alone;  // the fixed vestot alone copied, for the options read after them
    for (const OptionCaption& row : kOptionCaptions) {
        const DefinitionOption option = row.option;
        for (const DefinitionsRecord& definitions : OtherSettings(reckoning.Definitions, option)) {
            // An option only the last two steps read leaves every fixed veset standing as it
            // is: those steps alone are taken again.
            const bool fromTheFixed = ReadOnlyByTheDaysToKeep(option);
            std::unique_ptr<Reckoning> whole;
            const Reckoning* other = &alone;
            if (fromTheFixed) {
                ReckonDaysToKeepAgain(reckoning, definitions, alone);
            } else {
                whole = ReckonBeside(reckoning, definitions, option);
                other = whole.get();
            }
            if (keepingOnly) {
                CiteKeeping(reckoning, *other, definitions, ownOnot, option, cited, cite);
                continue;
            }
            const std::vector<bool> fixed =
                fromTheFixed ? std::vector<bool>(
                                   static_cast<size_t>(reckoning.FixedVestotList.Count()), true)
                             : Standing(reckoning.FixedVestotList, other->FixedVestotList);
            for (int i = 0; i < reckoning.FixedVestotList.Count(); ++i) {
                const NetuniDay& entry = reckoning.FixedVestotList[i];
                const std::vector<DefinitionOption>& flips =
                    walks[static_cast<size_t>(i)].searchFlips;
                const bool walkReads = std::find(flips.begin(), flips.end(), option) != flips.end();
                if (!fixed[static_cast<size_t>(i)] ||
                    (walkReads && !WalksAlike(regular, moves, definitions, entry,
                                              walks[static_cast<size_t>(i)].turns))) {
                    cite(cited.fixed[static_cast<size_t>(i)], option);
                }
            }
            const std::vector<bool> unfixed =
                Standing(reckoning.UnfixedVestotList, other->UnfixedVestotList);
            for (size_t i = 0; i < unfixed.size(); ++i) {
                if (!unfixed[i]) {
                    cite(cited.unfixed[i], option);
                }
            }
            CiteKeeping(reckoning, *other, definitions, ownOnot, option, cited, cite);
        }
    }
    return cited;
}

}  // namespace zirvan::reasons
