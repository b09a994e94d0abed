// The message table: the 18 texts of the language set in force, looked up by index.
//
// Entry 15 is no message but the language flag: non-zero shows Hebrew names. The table is empty
// until the start fills it from the language set in force; until then every lookup gives "0"
// and the flag reads 0.
#pragma once

#include <string>
#include <vector>

namespace zirvan {

// The built-in set, in order (indexes 0..17).
const std::vector<std::string>& BuiltInMessages();

// Replaces the table with the given texts, in order.
void FillMessageTable(const std::vector<std::string>& texts);
// The text at index; "0" while the table is empty or for an index it does not hold.
const std::string& MessageText(int index);
// MessageText(15) read as a decimal integer; 0 when it is not one.
int LanguageFlag();

}  // namespace zirvan
