/*
 * Checks the loaded game assets for squads, battles, bosses, units, buildings and rewards against
 * the figures and rules they must keep. Each test fetches assets by name or walks all of a type,
 * then follows their links to one another. The figures are fixed here, so a deliberate change of
 * balance has to be made in both places.
 */
#include "battle/buildings/building_data.h"
#include "battle/combat/attack.h"
#include "battle/flow/battle_data.h"
#include "battle/flow/boss.h"
#include "battle/flow/enemy_army_data.h"
#include "battle/flow/enemy_spawn_pattern.h"
#include "battle/units/unit_data.h"
#include "campaign/nodes/node_tier_manager.h"
#include "cards/data/squad_data.h"
#include "support/engine_test.h"

namespace {

using SheetData = EngineTest;

TEST_F(SheetData, SkeletonIsFiveCheapUnitsWithFiveUpgrades) {
    auto& card = Assets::Get<KM_SO_SquadData>("SquadID_AD_T1_001_1_0");
    EXPECT_EQ(card.UsageCost(), 20);
    EXPECT_EQ(card.GetMemberCount(), 5);
    EXPECT_EQ(card.GetTotalHealth(), 250);

    const auto upgrades = card.GetUpgradeChoices<KM_SO_SquadData>();
    // Stops the test on a wrong count, before the first upgrade is read.
    ASSERT_EQ(upgrades.size(), 5);
    EXPECT_EQ(upgrades[0]->SquadUpgradeFrom(), std::vector{&card});
    EXPECT_EQ(upgrades[0]->GetTotalHealth(), 375);
}

TEST_F(SheetData, EveryBattleFieldsFourSquadsByAPatternThatLoops) {
    const auto& battles = Assets::Get<KM_SO_BattleDataList>("BattleDatabase").DataList();
    EXPECT_EQ(battles.size(), 435);
    for (KM_SO_BattleData* battle : battles) {
        SCOPED_TRACE(battle->BattleID());
        // Empty lists would let the two loops below pass without checking anything.
        EXPECT_FALSE(battle->ArmyDataList().empty() || battle->SpawnPatternList().empty());
        for (const auto* army : battle->ArmyDataList()) EXPECT_EQ(army->SquadList().size(), 4);
        for (const auto* pattern : battle->SpawnPatternList()) {
            // The index is zero-based, so it must be below the chunk count; with 40 chunks the
            // last valid start is 39.
            EXPECT_LT(pattern->LoopStartIndex(), pattern->EnemySpawnChunks().size());
        }
    }
    EXPECT_EQ(Assets::Get<KM_SO_EnemySpawnPattern>("PatternID_medium_003").LoopStartIndex(), 30);
}

TEST_F(SheetData, EachBossStandsInTheLastSlotOfItsArmies) {
    const auto& bosses = Assets::Get<KM_SO_BossDatabase>("BossDatabase").BossList();
    ASSERT_EQ(bosses.size(), 3);
    for (KM_SO_Boss* boss : bosses) {
        EXPECT_EQ(boss->EliteBattleIDList().size(), 5);
        auto& battle = Assets::Get<KM_SO_BattleData>(boss->BossBattleIDList().idList.at(0));
        for (const auto* army : battle.ArmyDataList()) {
            // Only the first member of the last squad is looked at, and it must carry the boss's
            // own name.
            const KM_SO_UnitData* unit = army->SquadList().back()->SquadMembers().at(0).m_UnitData;
            EXPECT_TRUE(unit->IsBoss());
            EXPECT_EQ(unit->UnitName(), boss->BossName());
        }
    }
}

TEST_F(SheetData, WhateverReachesFarFiresAMovingProjectile) {
    for (KM_SO_UnitData* unit : Assets::All<KM_SO_UnitData>()) {
        const KM_SO_UnitAttack* attack = unit->NormalAttackBehavior();
        const auto* shot = dynamic_cast<const KM_SO_UnitAttackRanged*>(attack);
        // The equality works both ways: a reach above 2 needs a ranged attack with speed, and a
        // reach of 2 or less must not have one. Any other kind of attack makes the cast null and
        // counts as no shot.
        EXPECT_EQ(shot && shot->Speed() > 0, attack->AttackRange() > 2) << unit->Name();
    }
}

TEST_F(SheetData, OnlyVillagesCanBeCaptured) {
    const auto buildings = Assets::All<KM_SO_Building>();
    // Keeps the loop from passing on an empty or partly loaded set.
    EXPECT_GE(buildings.size(), 11);
    for (const KM_SO_Building* building : buildings) {
        // A village that cannot be captured fails just like another building that can.
        EXPECT_EQ(building->CanBeCaptured(), building->BuildingType() == KM_BuildingType::VILLAGE) << building->Name();
    }
}

TEST_F(SheetData, AFirstWinPaysFewSoulsAndNoRareCard) {
    const auto& tiers = *Assets::Get<KM_SO_NodeTierManager>("NodeTierManager").tierConfiguration;
    const KM_TierRewards& first = tiers.randomBattleTierRewardList.at(0);
    EXPECT_EQ(first.soulReward.minValue, 30);
    EXPECT_EQ(first.soulReward.maxValue, 50);
    // One sum covers all three chances, provided that none is negative.
    EXPECT_EQ(first.rareSquadChance + first.rareSpellChance + first.rareUtilityChance, 0);
    EXPECT_EQ(tiers.eliteBattleTierRewardList.at(0).commonRelicChance, 3);
}

}  // namespace
