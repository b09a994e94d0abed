// PENDING: this rule is not built yet; its issue replaces this file.
#include "engine/rules.h"

namespace zirvan {

int AddFixedKeepingDays(const ListDays&, int&, int& k) { k = 0; return 0; }
int LastCountedSeeing(const ListDays&) { return 0; }
int MonthsToMonthOf(const NetuniDay&, const HDate&) { return 0; }

}  // namespace zirvan
