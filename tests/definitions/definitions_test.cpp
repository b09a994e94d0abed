#include "definitions/definitions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>

namespace zirvan {
namespace {

DefinitionsRecord Defaults() {
    DefinitionsRecord d{};
    SetDefaultDefinitions(d);
    return d;
}

TEST(Definitions, DefaultsInFieldOrder) {
    const auto bytes = EncodeDefinitions(Defaults());
    const int32_t expected[18] = {0, 3, 1, 0, 0, 1, 1, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 0};
    for (int i = 0; i < 18; ++i) {
        EXPECT_EQ(bytes[static_cast<size_t>(4 * i)], expected[i])
            << kDefinitionsFields[static_cast<size_t>(i)].name;
    }
}

// The table of options names, for each row, the field its name says: a row pointing at a
// neighbouring field would show, save and preset the wrong option.
TEST(Definitions, EachOptionRowHoldsTheFieldItNames) {
    for (std::size_t i = 0; i < kOptionCaptions.size(); ++i) {
        const OptionCaption& row = kOptionCaptions[i];
        SCOPED_TRACE(row.field);
        EXPECT_EQ(static_cast<std::size_t>(row.option), i);
        EXPECT_EQ(&OptionRow(row.option), &row);
        const auto named = std::find_if(
            kDefinitionsFields.begin(), kDefinitionsFields.end(),
            [&row](const DefinitionsField& f) { return std::string_view(f.name) == row.field; });
        ASSERT_NE(named, kDefinitionsFields.end());
        EXPECT_TRUE(named->field == row.member);
        // Only the option without a control has no preset, and only V_DistanceOff is on at 0.
        EXPECT_EQ(row.preset == nullptr, row.option == DefinitionOption::MonthInsideSeeing);
        EXPECT_EQ(row.inverted, row.option == DefinitionOption::V_DistanceOff);
    }
}

TEST(Definitions, CustomPresets) {
    struct Row {
        int custom;
        int32_t combo, orZarua, kavuaBig, befOnaLast, ramban, pith, lastWithout, allDay;
    };
    const Row rows[] = {
        {0, 1, 1, 1, 0, 0, 1, 1, 1}, {1, 2, 1, 1, 1, 1, 1, 1, 1}, {2, 0, 0, 0, 0, 0, 0, 0, 0},
        {3, 0, 1, 0, 0, 0, 0, 1, 1}, {4, 1, 1, 1, 0, 0, 1, 1, 1},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.custom);
        DefinitionsRecord d{};
        SetDefaultDefinitions(d);
        d.Reserved4 = 9;
        d.MonthInsideSeeing = 0;
        ApplyCustomPreset(d, r.custom);
        EXPECT_EQ(d.HaflaghCombo, r.combo);
        EXPECT_EQ(d.OrZarua, r.orZarua);
        EXPECT_EQ(d.KavuaBigAfterSamll, r.kavuaBig);
        EXPECT_EQ(d.HaflagBefOnaLast, r.befOnaLast);
        EXPECT_EQ(d.haflagaFromRamban, r.ramban);
        EXPECT_EQ(d.PithTauva, r.pith);
        EXPECT_EQ(d.LastHaflagaWithOutSee, r.lastWithout);
        EXPECT_EQ(d.OnaBenonitAllDay, r.allDay);
        EXPECT_EQ(d.V_DistanceOff, 0);  // every custom fixes from an open flow
        EXPECT_EQ(d.V_31, 1);
        EXPECT_EQ(d.V_date, 1);
        EXPECT_EQ(d.LastMonthV, 0);
        EXPECT_EQ(d.Reserved4, 9);  // fields without a control are not touched
        EXPECT_EQ(d.MonthInsideSeeing, 0);
    }
}

}  // namespace
}  // namespace zirvan
