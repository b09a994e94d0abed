// PENDING: this rule is not built yet; its issue replaces this file.
#include "engine/rules.h"

namespace zirvan {

void BuildKeepingDays(const ListDays&) {}
int NextMonthDate(HDate&, const ListDays&, bool) { return -1; }

}  // namespace zirvan
