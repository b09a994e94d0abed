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

// The options of the definitions that steer the rules, each with its field, the caption the
// definitions dialog shows for it (in Hebrew and in English), its value in a custom's presets and
// whether it is on when its field is 0. The dialog, the presets and the explanations of the days
// to keep all read this one table. MonthInsideSeeing has no control in the dialog and no preset;
// its caption names it for the explanations.
enum class DefinitionOption : int {
    HaflaghCombo,
    V_DistanceOff,
    OrZarua,
    V_31,
    V_date,
    LastMonthV,
    KavuaBigAfterSamll,
    HaflagBefOnaLast,
    haflagaFromRamban,
    PithTauva,
    LastHaflagaWithOutSee,
    OnaBenonitAllDay,
    MonthInsideSeeing,
};
constexpr int kDefinitionOptionCount = 13;

struct OptionCaption {
    DefinitionOption option;
    const char* field;  // the field's name, as kDefinitionsFields gives it
    const char* hebrew;
    const char* english;
    int32_t DefinitionsRecord::*member = nullptr;  // the field itself
    int32_t CustomPreset::*preset = nullptr;       // its preset; nullptr: a custom leaves it
    bool inverted = false;                         // the option is on when the field is 0
};
// One row per option, in the order of DefinitionOption.
extern const std::array<OptionCaption, kDefinitionOptionCount> kOptionCaptions;
// The row of an option.
const OptionCaption& OptionRow(DefinitionOption option);
// The caption of an option in Hebrew or in English.
const char* OptionCaptionText(DefinitionOption option, bool hebrew);

// The fields by name, in order (for reports).
struct DefinitionsField {
    const char* name;
    int32_t DefinitionsRecord::*field;
};
extern const std::array<DefinitionsField, 18> kDefinitionsFields;

}  // namespace zirvan
