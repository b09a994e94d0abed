// A span of time written as "start – end" so that it reads from its start to its end in the
// reading direction of the language set: in the Hebrew set the start stands at the right and
// the end at the left, in the English set the start at the left. The order is made by the text
// itself, not by swapping its ends: the span is a directional isolate of the set's direction,
// and so is each end, so that an end with a weekday and a date ("שלישי 8/10/24 18:02") keeps
// its own order and neither end's digits join the other's across the dash. The text reads the
// same in a line of either direction, on screen and on paper.
#pragma once

#include <QString>

namespace zirvan::ui {

QString TimeRangeText(const QString& start, const QString& end, bool rightToLeft);

}  // namespace zirvan::ui
