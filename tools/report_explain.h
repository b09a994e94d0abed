// The reasons of a reckoning as the report prints them with --explain.
#pragma once

#include <string>

#include "engine/reasons.h"
#include "engine/reckoning.h"

namespace zirvan::report {

// The "Reasons" member of the JSON report, to stand after the four lists: an object keyed by
// the names of the three derived lists, each an array of one object per record in list order.
// A reason of FixedVestotList also has "Matches": every seeing compared with the veset, in turn,
// as {"Seeing": index, "How": "exact" | "open" | "missed"}.
// Begins with the comma that follows the member before it; no line break after it.
std::string ReasonsJsonMember(const ReckoningReasons& reasons);

// The reasons of the records of a list by its name, or nullptr for a list without them (the
// seeings).
const std::vector<Reason>* ReasonsOfList(const ReckoningReasons& reasons, const std::string& name);

// The language of the reasons: "hebrew" or "english"; false for any other text.
bool ParseReasonLanguage(const std::string& text, ReasonLanguage& language);

// A text for JSON: quotes, backslashes and control characters escaped.
std::string JsonString(const std::string& text);

}  // namespace zirvan::report
