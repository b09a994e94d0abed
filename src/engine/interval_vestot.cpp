// PENDING: this rule is not built yet; its issue replaces this file.
#include "engine/rules.h"

namespace zirvan {

void IntervalVestot(ListDays&, int) {}
int FindInterval(int64_t, int, int, int, const ListDays&, int, int&, int) { return -1; }
int FindDayMatch(int64_t, int, int, const ListDays&, int&, int64_t, int) { return -1; }

}  // namespace zirvan
