// PENDING: this rule is not built yet; its issue replaces this file.
#include "engine/rules.h"

namespace zirvan {

void UnfixedVestot(ListDays&) {}
int ShortIntervalClosed(int, const ListDays&) { return 0; }
int AnniversariesInsideSeeings(int, const ListDays&, int) { return -1; }

}  // namespace zirvan
