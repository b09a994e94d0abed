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
    record.HaflaghCombo = p.HaflaghCombo;
    record.V_DistanceOff = p.V_DistanceOff;
    record.OrZarua = p.OrZarua;
    record.V_31 = p.V_31;
    record.V_date = p.V_date;
    record.LastMonthV = p.LastMonthV;
    record.KavuaBigAfterSamll = p.KavuaBigAfterSamll;
    record.HaflagBefOnaLast = p.HaflagBefOnaLast;
    record.haflagaFromRamban = p.haflagaFromRamban;
    record.PithTauva = p.PithTauva;
    record.LastHaflagaWithOutSee = p.LastHaflagaWithOutSee;
    record.OnaBenonitAllDay = p.OnaBenonitAllDay;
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
