/*
 * Checks how a base value is combined with lists of modifiers: increases are added first, then the
 * sum is scaled by one plus the multipliers. Mana generation is a period, so there a bonus has to
 * shorten it.
 */
#include "battle/units/stat.h"

#include <gtest/gtest.h>

using enum KM_StatsType;

TEST(Stat, SumsTheFirstEntryOfEachListThenMultiplies) {
    const StatList own{{DAMAGE, 2}, {DAMAGE, 100}, {ARMOR, 7}};
    const StatList side{{DAMAGE, 3}};
    const StatList multiply{{DAMAGE, 0.5f}};
    // (10 + 2 + 3) * (1 + 0.5) = 22.5. The second DAMAGE entry of 100 is passed over, and so is
    // the null list.
    EXPECT_FLOAT_EQ(KM_Stat::GetModifiedStats({&own, nullptr, &side}, {&multiply}, 10, DAMAGE), 22.5f);
    EXPECT_FLOAT_EQ(KM_Stat::GetModifiedStats({&own}, {&multiply}, 10, MOVE_SPEED), 10);

    // The two forms round apart: the lists add the share, the plain form multiplies.
    const float base = 3, share = 0.1f;
    const StatList tenth{{DAMAGE, share}};
    EXPECT_EQ(KM_Stat::GetModifiedStats({}, {&tenth}, base, DAMAGE), base + base * share);
    EXPECT_EQ(KM_Stat::GetModifiedStats(0, share, base), base * (1 + share));
    EXPECT_NE(base + base * share, base * (1 + share));
}

TEST(Stat, ModifiersShortenTheManaPeriod) {
    const auto period = [](float base, float increase, float multiply) {
        const StatList increases{{MANA_GENERATION_RATE, increase}};
        const StatList multipliers{{MANA_GENERATION_RATE, multiply}};
        return KM_Stat::GetModifiedStats({&increases}, {&multipliers}, base, MANA_GENERATION_RATE);
    };
    // (10 - 2) / (1 + 0.25) = 6.4. Next, 2 - 5 stops at 0, and a multiplier of -1.5 would make the
    // divisor negative.
    EXPECT_FLOAT_EQ(period(10, 2, 0.25f), 6.4f);
    EXPECT_FLOAT_EQ(period(2, 5, 0), 0);
    EXPECT_GT(period(2, 0, -1.5f), 1000) << "a heavy penalty must not turn into the fastest rate";
}

TEST(Stat, SavingTheNegativeTakesAModifierBack) {
    StatList list;
    KM_Stat::SaveStatMod(list, 5, ARMOR);
    KM_Stat::SaveStatMod(list, -5, ARMOR);
    // The entry stays in the list with a value of 0.
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].Value(), 0);
}
