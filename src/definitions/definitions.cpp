#include "definitions/definitions.h"

namespace zirvan {

const char* const kCustomNames[kCustomCount] = {
    "מנהג  אשכנז וחלק מעדות המזרח", "מנהג אשכנז לחומרא", "מנהג חלק מעדות המזרח",
    "מנהג חלק מעדות המזרח  מורחב",  "התאמה אישית",
};

const char* const kHaflaghComboNames[3] = {
    "הפלגה קצרה מבטלת ארוכה",
    "שלש קצרות מבטלות ארוכה ",
    "קצר לא מבטל ",
};

// Columns: HaflaghCombo, V_DistanceOff, OrZarua, V_31, V_date, LastMonthV, KavuaBigAfterSamll,
// HaflagBefOnaLast, haflagaFromRamban, PithTauva, LastHaflagaWithOutSee, OnaBenonitAllDay.
const std::array<CustomPreset, kCustomCount> kCustomPresets = {{
    {1, 0, 1, 1, 1, 0, 1, 0, 0, 1, 1, 1},  // Ashkenaz and part of the Eastern communities
    {2, 0, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1},  // Ashkenaz, stringent
    {0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0},  // part of the Eastern communities
    {0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1},  // the same, extended
    {1, 0, 1, 1, 1, 0, 1, 0, 0, 1, 1, 1},  // personal: starts from the defaults
}};

// The Hebrew captions are those of the definitions dialog, letter for letter (its test holds
// them together).
const std::array<OptionCaption, kDefinitionOptionCount> kOptionCaptions = {{
    {DefinitionOption::HaflaghCombo, "HaflaghCombo", "הפלגה קצרה לא קבועה:",
     "Short non-fixed haflagah:", &DefinitionsRecord::HaflaghCombo, &CustomPreset::HaflaghCombo},
    {DefinitionOption::V_DistanceOff, "V_DistanceOff", "קביעה ממעיין פתוח בהפלגה",
     "Fixing from an open flow in haflagah", &DefinitionsRecord::V_DistanceOff,
     &CustomPreset::V_DistanceOff, true},
    {DefinitionOption::OrZarua, "OrZarua", "הרחקת אור זרוע", "Keeping Or Zarua",
     &DefinitionsRecord::OrZarua, &CustomPreset::OrZarua},
    {DefinitionOption::V_31, "V_31", "וסת חודש - 31", "Monthly veset - 31",
     &DefinitionsRecord::V_31, &CustomPreset::V_31},
    {DefinitionOption::V_date, "V_date", "קביעה ממעין פתוח בוסת החודש",
     "Fixing from an open flow in veset hachodesh", &DefinitionsRecord::V_date,
     &CustomPreset::V_date},
    {DefinitionOption::LastMonthV, "LastMonthV", "עונת סוף חודש", "End-of-month onah",
     &DefinitionsRecord::LastMonthV, &CustomPreset::LastMonthV},
    {DefinitionOption::KavuaBigAfterSamll, "KavuaBigAfterSamll", "קביעה מראיות מרוחקות",
     "Fixing from distant seeings", &DefinitionsRecord::KavuaBigAfterSamll,
     &CustomPreset::KavuaBigAfterSamll},
    {DefinitionOption::HaflagBefOnaLast, "HaflagBefOnaLast", "הרחקה בהפלגה גם לפי עונה אחרונה",
     "Haflagah kept also in the onah of the last seeing", &DefinitionsRecord::HaflagBefOnaLast,
     &CustomPreset::HaflagBefOnaLast},
    {DefinitionOption::haflagaFromRamban, "haflagaFromRamban", "בוסת הפלגה הרחקה גם מתאריך מחושב",
     "In a haflagah veset, kept also from the computed date", &DefinitionsRecord::haflagaFromRamban,
     &CustomPreset::haflagaFromRamban},
    {DefinitionOption::PithTauva, "PithTauva", "תוספת דמים לראיה שלישית",
     "Added blood for a third seeing", &DefinitionsRecord::PithTauva, &CustomPreset::PithTauva},
    {DefinitionOption::LastHaflagaWithOutSee, "LastHaflagaWithOutSee",
     "הפלגה קצרה לא מבטלת ארוכה בתוך ראיה",
     "A short haflagah within a seeing does not cancel a long one",
     &DefinitionsRecord::LastHaflagaWithOutSee, &CustomPreset::LastHaflagaWithOutSee},
    {DefinitionOption::OnaBenonitAllDay, "OnaBenonitAllDay", "עונה בינונית 2 עונות",
     "Onah beinonit of 2 onot", &DefinitionsRecord::OnaBenonitAllDay,
     &CustomPreset::OnaBenonitAllDay},
    {DefinitionOption::MonthInsideSeeing, "MonthInsideSeeing", "וסת החודש נשאר בתוך ראיה",
     "Veset hachodesh stays within a seeing", &DefinitionsRecord::MonthInsideSeeing},
}};

const OptionCaption& OptionRow(DefinitionOption option) {
    return kOptionCaptions[static_cast<size_t>(option)];
}

const char* OptionCaptionText(DefinitionOption option, bool hebrew) {
    const auto index = static_cast<size_t>(option);
    if (index >= kOptionCaptions.size()) {
        return "";
    }
    return hebrew ? kOptionCaptions[index].hebrew : kOptionCaptions[index].english;
}

const std::array<DefinitionsField, 18> kDefinitionsFields = {{
    {"DefineKind", &DefinitionsRecord::DefineKind},
    {"Reserved4", &DefinitionsRecord::Reserved4},
    {"KavuaBigAfterSamll", &DefinitionsRecord::KavuaBigAfterSamll},
    {"HaflagBefOnaLast", &DefinitionsRecord::HaflagBefOnaLast},
    {"haflagaFromRamban", &DefinitionsRecord::haflagaFromRamban},
    {"HaflaghCombo", &DefinitionsRecord::HaflaghCombo},
    {"LastHaflagaWithOutSee", &DefinitionsRecord::LastHaflagaWithOutSee},
    {"V_DistanceOff", &DefinitionsRecord::V_DistanceOff},
    {"OrZarua", &DefinitionsRecord::OrZarua},
    {"V_31", &DefinitionsRecord::V_31},
    {"Reserved40", &DefinitionsRecord::Reserved40},
    {"V_date", &DefinitionsRecord::V_date},
    {"Reserved48", &DefinitionsRecord::Reserved48},
    {"LastMonthV", &DefinitionsRecord::LastMonthV},
    {"PithTauva", &DefinitionsRecord::PithTauva},
    {"OnaBenonitAllDay", &DefinitionsRecord::OnaBenonitAllDay},
    {"MonthInsideSeeing", &DefinitionsRecord::MonthInsideSeeing},
    {"Reserved68", &DefinitionsRecord::Reserved68},
}};

void SetDefaultDefinitions(DefinitionsRecord& record) {
    record.DefineKind = 0;
    record.Reserved4 = 3;
    record.KavuaBigAfterSamll = 1;
    record.HaflagBefOnaLast = 0;
    record.haflagaFromRamban = 0;
    record.HaflaghCombo = 1;
    record.LastHaflagaWithOutSee = 1;
    record.V_DistanceOff = 0;
    record.OrZarua = 1;
    record.V_31 = 1;
    record.Reserved40 = 1;
    record.V_date = 1;
    record.Reserved48 = 1;
    record.LastMonthV = 0;
    record.PithTauva = 1;
    record.OnaBenonitAllDay = 1;
    record.MonthInsideSeeing = 1;
    record.Reserved68 = 0;
}

void ApplyCustomPreset(DefinitionsRecord& record, int custom) {
    if (custom < 0 || custom >= kCustomCount) {
        return;
    }
    const CustomPreset& p = kCustomPresets[static_cast<size_t>(custom)];
    for (const OptionCaption& row : kOptionCaptions) {
        if (row.preset != nullptr) {
            record.*(row.member) = p.*(row.preset);
        }
    }
}

std::array<unsigned char, kDefinitionsFileSize> EncodeDefinitions(const DefinitionsRecord& record) {
    std::array<unsigned char, kDefinitionsFileSize> bytes{};
    size_t at = 0;
    for (const auto& f : kDefinitionsFields) {
        const auto v = static_cast<uint32_t>(record.*(f.field));
        for (int b = 0; b < 4; ++b) {
            bytes[at++] = static_cast<unsigned char>(v >> (8 * b));
        }
    }
    return bytes;
}

DefinitionsRecord DecodeDefinitions(const unsigned char* bytes) {
    DefinitionsRecord record{};
    size_t at = 0;
    for (const auto& f : kDefinitionsFields) {
        uint32_t v = 0;
        for (int b = 0; b < 4; ++b) {
            v |= uint32_t{bytes[at++]} << (8 * b);
        }
        record.*(f.field) = static_cast<int32_t>(v);
    }
    return record;
}

}  // namespace zirvan
