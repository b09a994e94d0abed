// The interface language: the stored per-user choice and the language resources it selects.
//
// The choice is one text value, "HEB" or "ENG", kept in the user's settings (an ini file under
// the user's configuration folder, organisation "ZirvanDate", application "Locales") under the
// executable's full path, so two installed copies keep their own choice. It is read once, at
// start; a change takes effect at the next start. The built-in captions are English; the
// Hebrew set is a Qt translation compiled into the program, which also lays the whole
// interface out right to left.
#pragma once

#include <QString>

namespace zirvan::ui {

inline constexpr const char* kHebrewValue = "HEB";
inline constexpr const char* kEnglishValue = "ENG";

// The stored value for this executable, or an empty text when none is stored.
QString StoredLanguage();
// Deletes the stored value (when the store exists), then writes value. False when the store
// cannot be written; the caller stays silent then.
bool StoreLanguage(const QString& value);

// Installs the language resources selected by value: "HEB" installs the Hebrew set, anything
// else keeps the built-in English set. Returns true when the Hebrew set is in force.
bool InstallLanguage(const QString& value);
// Removes the Hebrew set again (the tests start each window in a known set).
void RemoveLanguage();
// Whether the Hebrew set is in force.
bool HebrewInForce();

}  // namespace zirvan::ui
