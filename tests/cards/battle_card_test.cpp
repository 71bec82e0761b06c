/*
 * Checks the figures a battle card reports, such as cost, uses, squad health and armor, once
 * modifiers from the card itself, a shared bucket and the global stats are put together. The last
 * test copies squad data and edits the copy.
 */
#include "cards/play/battle_card.h"

#include "battle/combat/attack.h"
#include "battle/units/unit_data.h"
#include "cards/data/global_stats_mod.h"
#include "cards/test_cards.h"
#include "support/engine_test.h"

namespace {

using BattleCard = EngineTest;
using SquadCard = EngineTest;
using enum KM_StatsType;

KM_SquadMember Member(int health, float armor, int count) {
    auto* unit = Assets::Create<KM_SO_UnitData>();
    unit->UnitStats().SetHealthPoint(health);
    unit->UnitStats().SetArmor(armor);
    return {unit, count};
}

// The cost is the base plus the flat changes, times one plus the multiplier, and not below 0. Base
// 5 at -0.5 gives 2.5 and rounds to 2; with 2 more from the hub, 7 gives 3.5 and rounds to 4.
TEST_F(BattleCard, CostAddsIncreasesThenMultipliesAndRoundsHalvesToEven) {
    struct Case {
        int base;
        float inHand, fromHub, multiplier;
        int cost;
    };
    for (const Case& c : {Case{3, -1, 0, 0.5f, 3}, {5, 0, 0, -0.5f, 2}, {5, 0, 2, -0.5f, 4}, {2, -4, -1, 0, 0}}) {
        KM_SO_GlobalStatsMod hub;
        hub.SaveCardIncreaseStatMod(c.fromHub, USAGE_COST, KM_CardType::ALL);
        hub.SaveCardIncreaseStatMod(50, USAGE_COST, KM_CardType::SQUAD);
        KM_BattleCard spell(MakeCard("spell", c.base), &hub);
        spell.SaveInHand_IncreaseStatMod(c.inHand, USAGE_COST);
        spell.SaveMultiplyStatMod(c.multiplier, USAGE_COST);
        EXPECT_EQ(spell.GetUsageCost(), c.cost) << "base " << c.base;
    }
}

// Both cards hold the bucket's own list, so an entry added later reaches them and clearing the
// bucket takes it back. A reset must therefore let go of the list and not clear it.
TEST_F(BattleCard, LeavingANextCardBucketDoesNotEmptyItForOthers) {
    KM_SO_GlobalStatsMod hub;
    KM_NextCard_StatsMod bucket;
    KM_BattleCard leaver(MakeCard("a"), &hub), stayer(MakeCard("b"), &hub);
    leaver.SetTemp_IncreaseStatsMods(bucket.IncreaseStatsMod());
    stayer.SetTemp_IncreaseStatsMods(bucket.IncreaseStatsMod());
    KM_Stat::SaveStatMod(*bucket.IncreaseStatsMod(), 1, USAGE_COUNT);

    leaver.ResetTempStatsMod();
    EXPECT_EQ(leaver.GetUsageCount(), 1);
    EXPECT_EQ(stayer.GetUsageCount(), 2);
    bucket.ClearContent();
    EXPECT_EQ(stayer.GetUsageCount(), 1);
}

TEST_F(SquadCard, FiguresWeighMembersByCountAndAreZeroWithoutMembers) {
    KM_SO_GlobalStatsMod hub;
    auto* squad = MakeCard<KM_SO_SquadData>("squad");
    KM_BattleCard card(squad, &hub);
    squad->SquadMembers() = {Member(50, 1, 0)};
    // A count of 0 leaves no heads to divide by, and the averages must still come out as 0.
    EXPECT_EQ(card.GetAverageSquadArmor(), 0);
    EXPECT_EQ(squad->GetAverageAttackAnimTime(), 0);

    squad->SquadMembers() = {Member(50, 1, 3), Member(200, 7, 1)};
    card.SaveSquadIncreaseStatMod(50, MAX_HEALTH);
    hub.SaveUnitMultiplyStatMod(0.5f, MAX_HEALTH);
    // The flat 50 is added once to the squad's total, not per unit: (3 * 50 + 200 + 50) * 1.5 =
    // 600. Armor is (3 * 1 + 7) / 4 = 2.5.
    EXPECT_FLOAT_EQ(card.GetSquadHealth(), 600);
    EXPECT_FLOAT_EQ(card.GetAverageSquadArmor(), 2.5f);

    hub.ResetData();
    EXPECT_FLOAT_EQ(card.GetSquadHealth(), 400);
}

TEST_F(SquadCard, EditingACloneLeavesTheOriginalAlone) {
    auto* original = MakeCard<KM_SO_SquadData>("original", 30);
    original->SquadMembers() = {Member(50, 1, 3), Member(200, 7, 1)};
    auto* bow = Assets::Create<KM_SO_UnitAttackRanged>();
    bow->SetSpeed(12);
    bow->SetAttackRange(8);
    original->SquadMembers()[0].m_UnitData->SetNormalAttackBehavior(bow);
    auto* clone = MakeCard<KM_SO_SquadData>("clone");

    clone->CopyCardData(*original);
    // The copy takes over the first member entry alone, hence a total health of 3 * 50 = 150
    // further down.
    ASSERT_EQ(clone->SquadMembers().size(), 1);
    auto& copiedBow =
        dynamic_cast<KM_SO_UnitAttackRanged&>(*clone->SquadMembers()[0].m_UnitData->NormalAttackBehavior());
    copiedBow.SetAttackRange(1);

    EXPECT_EQ(clone->CardID(), "clone");
    EXPECT_EQ(clone->UsageCost(), 30);
    EXPECT_EQ(clone->GetTotalHealth(), 150);
    EXPECT_EQ(copiedBow.Speed(), 12);
    EXPECT_EQ(bow->AttackRange(), 8);
}

}  // namespace
