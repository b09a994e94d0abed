// PENDING: this rule is not built yet; its issue replaces this file.
#include "engine/rules.h"

namespace zirvan {

int ConfirmFixedVestot(ListDays&, int) { return 0; }
int ConfirmIntervalVeset(const ListDays&, NetuniDay&) { return 0; }
int ConfirmDateVeset(const ListDays&, NetuniDay&) { return 0; }
int ConfirmNewMonthVeset(const ListDays&, NetuniDay&) { return 0; }

int LastMatchIndex(const NetuniDay& entry) {
    return entry.FixedIndex > entry.FixedOpenIndex ? entry.FixedIndex : entry.FixedOpenIndex;
}

}  // namespace zirvan
