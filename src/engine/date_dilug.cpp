// PENDING: this rule is not built yet; its issue replaces this file.
#include "engine/rules.h"

namespace zirvan {

void FindDateDilug(ListDays&, int, int) {}

}  // namespace zirvan
