#include "calendar/message_table.h"

#include <charconv>

namespace zirvan {

namespace {

std::vector<std::string>& Table() {
    static std::vector<std::string> table;
    return table;
}

}  // namespace

const std::vector<std::string>& BuiltInMessages() {
    // Text 7 holds a backslash, r, backslash, n between its sentences, not a line break;
    // text 12 ends with a blank.
    static const std::vector<std::string> messages = {
        "לא בשימוש",
        "עליך לבחור את העונה",
        "דוגמה",
        "רגיל",
        "לא ראיה ממש",
        "ימי ראיה",
        "ימים צפויים ( ווסת)",
        "התצורה החדשה לא תשמר.\\r\\nישנה בעיה בשמירה לדיסק.",
        "בחר שורה מהרשימה שבצד ימין",
        "עליך להיות ב'ימי ראיה' בחלונית בצד ימין",
        "עלך לבחור הגדרות מערכת לפני תחילת עבודה",
        "אנא סגור את היישום ופתח אותו שוב, כדי לקבל את השפה החדשה",
        "שם או סיסמה שגויים ",
        "עליך להזין שם לשימוש",
        "הסיסמה והאישור סיסמה אינם זהים",
        "-1",
        "לא ניתן לבחור תאריך קטן מתשסז.",
        "אירעה בעיה",
    };
    return messages;
}

void FillMessageTable(const std::vector<std::string>& texts) {
    Table() = texts;
}

const std::string& MessageText(int index) {
    static const std::string absent = "0";
    const auto& table = Table();
    if (index < 0 || static_cast<size_t>(index) >= table.size()) {
        return absent;
    }
    return table[static_cast<size_t>(index)];
}

int LanguageFlag() {
    const std::string& text = MessageText(15);
    int value = 0;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    auto [end, error] = std::from_chars(first, last, value);
    if (error != std::errc() || end != last) {
        return 0;
    }
    return value;
}

}  // namespace zirvan
