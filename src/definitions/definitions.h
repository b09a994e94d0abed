// The definitions: the custom and the rule options every rule reads, kept in "def.net".
//
// "def.net" is the 72-byte image of the record: the 18 fields in order, each a 32-bit signed
// little-endian integer, with no header (EncodeDefinitions). Reading and writing the file
// belongs to storage (storage/definitions_file.h).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zirvan {

struct DefinitionsRecord {
    int32_t DefineKind;             // the custom, 0..4 (kCustomNames)
    int32_t Reserved4;              // carried in the file, read by nothing
    int32_t KavuaBigAfterSamll;     // fixing from distant seeings
    int32_t HaflagBefOnaLast;       // interval veset kept also in the onah of the last seeing
    int32_t haflagaFromRamban;      // interval veset kept also from the computed date
    int32_t HaflaghCombo;           // 0 short cancels long, 1 three short cancel long, 2 none
    int32_t LastHaflagaWithOutSee;  // a shorter interval inside a seeing does not cancel
    int32_t V_DistanceOff;          // 1: no fixing of an interval veset from an open flow
    int32_t OrZarua;                // keep the onah before each onah too
    int32_t V_31;                   // keep the average onah of day 31
    int32_t Reserved40;             // carried in the file, read by nothing
    int32_t V_date;                 // date vestot may be fixed from an open flow (always 1)
    int32_t Reserved48;             // carried in the file, read by nothing
    int32_t LastMonthV;             // end-of-month onah
    int32_t PithTauva;              // the interval search may add up successive intervals
    int32_t OnaBenonitAllDay;       // the average onah covers both onot of its day
    int32_t MonthInsideSeeing;      // a date veset stays while its anniversaries fell in seeings
    int32_t Reserved68;             // carried in the file, read by nothing
};
static_assert(sizeof(DefinitionsRecord) == 72, "def.net is the 72-byte image of the record");

constexpr int kDefinitionsFileSize = 72;
constexpr int kCustomCount = 5;

// The five customs, as the custom list shows them; 4 is the personal custom.
extern const char* const kCustomNames[kCustomCount];
// The three items of the interval list (HaflaghCombo), trailing blanks included.
extern const char* const kHaflaghComboNames[3];

// The option values a custom presets. Customs 0 and 4 take the defaults.
struct CustomPreset {
    int32_t HaflaghCombo;
    int32_t V_DistanceOff;
    int32_t OrZarua;
    int32_t V_31;
    int32_t V_date;
    int32_t LastMonthV;
    int32_t KavuaBigAfterSamll;
    int32_t HaflagBefOnaLast;
    int32_t haflagaFromRamban;
    int32_t PithTauva;
    int32_t LastHaflagaWithOutSee;
    int32_t OnaBenonitAllDay;
};
extern const std::array<CustomPreset, kCustomCount> kCustomPresets;
// Writes a custom's presets into the option fields of record; the fields without a control
// and DefineKind are not touched. A custom outside 0..4 changes nothing.
void ApplyCustomPreset(DefinitionsRecord& record, int custom);

// Writes the defaults into every field.
void SetDefaultDefinitions(DefinitionsRecord& record);
// The record to and from its 72 little-endian bytes.
std::array<unsigned char, kDefinitionsFileSize> EncodeDefinitions(const DefinitionsRecord& record);
DefinitionsRecord DecodeDefinitions(const unsigned char* bytes);

// The fields by name, in order (for reports).
struct DefinitionsField {
    const char* name;
    int32_t DefinitionsRecord::*field;
};
extern const std::array<DefinitionsField, 18> kDefinitionsFields;

}  // namespace zirvan
