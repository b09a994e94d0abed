// PENDING: this rule is not built yet; its issue replaces this file.
#include "engine/rules.h"

namespace zirvan {

int FilterLevelCandidates(int, int, int) { return FixedVestotList.Count(); }

}  // namespace zirvan
