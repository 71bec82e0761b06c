/*
 * Checks that reward draws use the random generator in an exact order and number. The tests run a
 * second generator from the same seed or state beside the shared one and compare results, so an
 * added, dropped or swapped draw fails here. The last test covers the seeded squad pick, which
 * must not touch the shared generator at all.
 */
#include <set>

#include "cards/data/squad_data.h"
#include "cards/data/squad_database.h"
#include "core/data_holders.h"
#include "progression/rewards/reward_result_manager.h"
#include "progression/rewards/tier_rewards.h"
#include "support/game_test.h"

namespace {

using RewardDraws = GameTest;

TEST_F(RewardDraws, ACardFallsInTheRangeOfItsWeightAfterTheLevelRoll) {
    KM_TierRewards table;
    table.upgradedCardChance = 30;
    table.commonSquadChance = 2;
    // A negative weight counts as zero, so the total is 2 + 0 + 1 + 1 = 4.
    table.uncommonSquadChance = -5;
    table.rareSpellChance = 1;
    table.epicUtilityChance = 1;
    using Card = std::pair<KM_CardType, int>;
    // Indexed by the card roll: 0 and 1 fall to the common squad with weight 2, 2 to the rare
    // spell, 3 to the epic utility.
    const Card byRoll[] = {
        {KM_CardType::SQUAD, 1}, {KM_CardType::SQUAD, 1}, {KM_CardType::SPELL, 3}, {KM_CardType::UTILITY, 4}};

    for (int seed = 0; seed < 200; ++seed) {
        RandomGenerator expected(seed);
        // The upper bound is exclusive, so the roll runs from 1 to 100 and 30 of those values give
        // level 2. This roll has to come before the card roll.
        const int level = expected.Range(1, 101) <= 30 ? 2 : 1;
        const Card card = byRoll[expected.Range(0, 4)];
        Random::Seed(seed);
        const auto reward = table.GetCardReward(true, true, true);
        EXPECT_EQ(Card(reward.cardType, reward.tier), card);
        EXPECT_EQ(reward.level, level);
        // With squads and utilities switched off the spell holds all the remaining weight.
        EXPECT_EQ(table.GetCardReward(false, true, false).cardType, KM_CardType::SPELL);
    }
}

TEST_F(RewardDraws, AnEmptyTableStillTakesItsDraws) {
    const KM_TierRewards table;
    RandomGenerator expected = Random::State();
    EXPECT_EQ(table.GetCardReward(true, true, true).cardType, KM_CardType::ALL);
    EXPECT_EQ(table.GetRelicTierReward(), 1);
    // Three draws in all are used up although there is nothing to win; a range of zero width still
    // advances the generator.
    for (int draw = 0; draw < 3; ++draw) expected.Range(0, 0);
    EXPECT_EQ(Random::Shared().Next(), expected.Next());
}

TEST_F(RewardDraws, ASeedAlwaysGivesTheSameCardAndLeavesTheGeneratorAlone) {
    const KM_SO_RewardResultManager& rewards = *KM_SenceScripableDataSaver::Instance()->rewardResultManager;
    // The pool of squads has to be set up before one can be drawn from it.
    rewards.squadDatabase->InitInGamePool("commander_knight", {});
    std::set<KM_SO_SquadData*> seen;
    for (int seed = 0; seed < 20; ++seed) {
        RandomGenerator before = Random::State();
        KM_SO_SquadData* squad = rewards.GetRandomSquadByDistributionTier(seed, 1);
        ASSERT_TRUE(squad);
        // Equal next values show that the pick drew nothing from the shared generator. This check
        // itself advances it, so the repeat below runs from another state and must still return
        // the same squad.
        EXPECT_EQ(Random::Shared().Next(), before.Next());
        EXPECT_EQ(rewards.GetRandomSquadByDistributionTier(seed, 1), squad);
        seen.insert(squad);
    }
    // Guards against a pick that ignores its seed.
    EXPECT_GT(seen.size(), 3u);
}

}  // namespace
