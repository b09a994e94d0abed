// The interface language: the stored per-user choice and the language resources it selects.
//
// The choice is one text value, "HEB" or "ENG", kept in the user's settings (an ini file under
// the user's configuration folder, organisation "ZirvanDate", application "Locales") under the
// executable's full path, so two installed copies keep their own choice. It is read once, at
// start; a change takes effect at the next start. Until she chooses, the desktop's locale
// decides. The built-in captions are English; the Hebrew set is a Qt translation compiled into
// the program, which also lays the whole interface out right to left, and Qt's own Hebrew
// translation (Debian's qt6-translations-l10n) for the texts of Qt's standard dialogs.
#pragma once

#include <QString>
#include <string>
#include <vector>

#include "calendar/date_text.h"  // NameLanguage

namespace zirvan::ui {

inline constexpr const char* kHebrewValue = "HEB";
inline constexpr const char* kEnglishValue = "ENG";

// The stored value for this executable, or an empty text when none is stored.
QString StoredLanguage();
// Deletes the stored value (when the store exists), then writes value. False when the store
// cannot be written; the caller stays silent then.
bool StoreLanguage(const QString& value);

// The language of a locale's name, as the environment gives it (LC_ALL, else LC_MESSAGES, else
// LANG; the first that is set and not empty counts): "HEB" for Hebrew ("he", or the older "iw",
// alone or followed by '_', '.' or '@'), "ENG" for any other, none or "C".
QString LanguageOfLocale(const char* lcAll, const char* lcMessages, const char* lang);
// The language to start in: the stored choice, or when none is stored, the desktop's locale
// (LanguageOfLocale of this process's environment). Nothing is stored.
QString StartingLanguage();

// Installs the language resources selected by value: "HEB" installs the Hebrew set, with Qt's
// own Hebrew texts (standard buttons, the print, page and file dialogs) where the system has
// them; anything else keeps the built-in English set. Returns true when the Hebrew set is in
// force.
bool InstallLanguage(const QString& value);
// Removes the Hebrew set again (the tests start each window in a known set).
void RemoveLanguage();
// Whether the Hebrew set is in force.
bool HebrewInForce();
// The language of the names the set in force shows (kinds, onot, weekdays, Hebrew dates,
// reasons): Hebrew in the Hebrew set, English in the English one.
NameLanguage InterfaceLanguage();

// The message table of the set in force (calendar/message_table.h): each built-in text as the
// set translates it in the context "RCCombo", in the same order.
std::vector<std::string> LanguageMessages();

}  // namespace zirvan::ui
