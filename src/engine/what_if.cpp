#include "engine/what_if.h"

#include <algorithm>
#include <map>
#include <string>
#include <tuple>

#include "engine/recompute.h"

namespace zirvan {

namespace {

// The index of the seeing of a date and onah, or -1.
int SeeingAt(const ListDays& seeings, int32_t dayNumber, int32_t onah) {
    for (int i = 0; i < seeings.Count(); ++i) {
        if (seeings[i].DayNumber == dayNumber && seeings[i].Onah == onah) {
            return i;
        }
    }
    return -1;
}

using KeptKey = std::tuple<int32_t, int32_t, int32_t>;  // date, onah, kind

KeptKey KeyOfKept(const NetuniDay& day) {
    return {day.DayNumber, day.Onah, day.VesetKind};
}

// The days to keep of from that to does not hold, as many times as from holds each beyond to.
std::vector<NetuniDay> KeptOnlyIn(const ListDays& from, const ListDays& to) {
    std::map<KeptKey, int> count;
    for (int i = 0; i < to.Count(); ++i) {
        ++count[KeyOfKept(to[i])];
    }
    std::vector<NetuniDay> only;
    for (int i = 0; i < from.Count(); ++i) {
        int& left = count[KeyOfKept(from[i])];
        if (left > 0) {
            --left;
        } else {
            only.push_back(from[i]);
        }
    }
    return only;
}

using VesetKey = std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t>;

VesetKey KeyOfVeset(const NetuniDay& v) {
    return {v.VesetKind, v.DayNumber, v.Onah, v.Level, v.Interval};
}

// Where a fixed veset stands, weakest first: the strongest of the entries of one key counts.
enum class Standing { Absent, Candidate, Uprooted, Cancelled, Fixed };

Standing StandingOf(const NetuniDay& v) {
    if ((v.Status & (StCancelled | StCancelledSameDate)) != 0) {
        return Standing::Cancelled;
    }
    if ((v.Status & (StFixed | StFixedOpen | StFixedDisputed)) != 0) {
        return Standing::Fixed;
    }
    if ((v.Status & StFixedAll) != 0) {
        return Standing::Uprooted;
    }
    return Standing::Candidate;
}

std::map<VesetKey, Standing> Standings(const ListDays& vestot) {
    std::map<VesetKey, Standing> standings;
    for (int i = 0; i < vestot.Count(); ++i) {
        Standing& s = standings[KeyOfVeset(vestot[i])];
        s = std::max(s, StandingOf(vestot[i]));
    }
    return standings;
}

Standing Find(const std::map<VesetKey, Standing>& standings, const VesetKey& key) {
    const auto found = standings.find(key);
    return found == standings.end() ? Standing::Absent : found->second;
}

}  // namespace

std::unique_ptr<Reckoning> ReckonChanged(const Reckoning& reckoning, const SeeingChange& change,
                                         ChangeFault& fault) {
    fault = ChangeFault::None;
    auto changed = std::make_unique<Reckoning>();
    changed->Notices.ShowMessage = [](const std::string&) {};
    changed->Definitions = reckoning.Definitions;
    const ListDays& seeings = reckoning.SeeingList;
    int removed = -1;
    if (change.Remove) {
        removed = SeeingAt(seeings, change.Remove->DayNumber, change.Remove->Onah);
        if (removed < 0) {
            fault = ChangeFault::NoSuchSeeing;
            return nullptr;
        }
    }
    for (int i = 0; i < seeings.Count(); ++i) {
        if (i != removed) {
            // A seeing as the data file keeps it: what the rules derive is derived again.
            auto* copy = new NetuniDay;
            MakeSeeing(*copy, seeings[i].DayNumber, seeings[i].Onah, seeings[i].SeeingLength);
            copy->SeeingKind = seeings[i].SeeingKind;
            changed->SeeingList.Append(copy);
        }
    }
    if (change.Add) {
        const SeeingInput& add = *change.Add;
        if (SeeingAt(changed->SeeingList, add.DayNumber, add.Onah) >= 0) {
            fault = ChangeFault::AlreadyThere;
            return nullptr;
        }
        auto* seeing = new NetuniDay;
        MakeSeeing(*seeing, add.DayNumber, add.Onah, add.SeeingLength);
        seeing->SeeingKind = add.SeeingKind;
        AddSorted(changed->SeeingList, seeing);
    }
    Recompute(*changed);
    return changed;
}

bool TakeReckoned(Reckoning& reckoning, Reckoning& changed) {
    const ListDays& mine = reckoning.SeeingList;
    const ListDays& theirs = changed.SeeingList;
    if (changed.MessagesShown() != 0 || mine.Count() != theirs.Count() ||
        EncodeDefinitions(reckoning.Definitions) != EncodeDefinitions(changed.Definitions)) {
        return false;
    }
    for (int i = 0; i < mine.Count(); ++i) {
        const SeeingInput a = SeeingInputOf(mine[i]);
        const SeeingInput b = SeeingInputOf(theirs[i]);
        if (a.DayNumber != b.DayNumber || a.Onah != b.Onah || a.SeeingLength != b.SeeingLength ||
            a.SeeingKind != b.SeeingKind) {
            return false;
        }
    }
    reckoning.SwapLists(changed);
    return true;
}

ReckoningChange CompareReckonings(const Reckoning& before, const Reckoning& after) {
    ReckoningChange change;
    change.Added = KeptOnlyIn(after.KeepingDaysList, before.KeepingDaysList);
    change.Lifted = KeptOnlyIn(before.KeepingDaysList, after.KeepingDaysList);

    const auto was = Standings(before.FixedVestotList);
    const auto is = Standings(after.FixedVestotList);
    std::map<VesetKey, bool> told;  // each veset once, by its first entry
    for (int i = 0; i < after.FixedVestotList.Count(); ++i) {
        const NetuniDay& v = after.FixedVestotList[i];
        const VesetKey key = KeyOfVeset(v);
        const Standing now = Find(is, key);
        if (StandingOf(v) != now || told[key]) {
            continue;
        }
        told[key] = true;
        const Standing then = Find(was, key);
        if (now == Standing::Fixed && then != Standing::Fixed) {
            change.Fixed.push_back(v);
        } else if (now == Standing::Cancelled && then != Standing::Cancelled) {
            change.Cancelled.push_back(v);
        } else if (now != Standing::Fixed && now != Standing::Cancelled &&
                   then == Standing::Fixed) {
            change.Uprooted.push_back(v);
        }
    }
    for (int i = 0; i < before.FixedVestotList.Count(); ++i) {
        const NetuniDay& v = before.FixedVestotList[i];
        const VesetKey key = KeyOfVeset(v);
        if (Find(was, key) == Standing::Fixed && StandingOf(v) == Standing::Fixed &&
            Find(is, key) == Standing::Absent && !told[key]) {
            told[key] = true;
            change.Uprooted.push_back(v);
        }
    }
    return change;
}

}  // namespace zirvan
