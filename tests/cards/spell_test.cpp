/*
 * Runs spells in a quiet battle, both through the spell manager and as bare effects. The aiming
 * tests pick a spell, move its circle or ask about a point, and then look at the outlined units
 * and the red cells, which the manager keeps between calls and must clear when the aim changes.
 * The casting tests activate a spell and step time until it lands. The remaining tests build an
 * effect from inline JSON and invoke it at a point, without the manager.
 */
#include "battle/buildings/building.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"
#include "cards/card_battle_test.h"
#include "cards/data/spell_data.h"
#include "cards/spells/active_map.h"
#include "cards/spells/spell_effect.h"
#include "cards/spells/spell_manager.h"
#include "cards/spells/spell_targeting.h"
#include "cards/spells/spell_visuals.h"
#include "engine/render/camera.h"

namespace {

class SpellTest : public CardBattleTest {
protected:
    void SetUp() override {
        CardBattleTest::SetUp();
        StartQuietBattle();
    }
    static KM_SpellManager& Spells() { return *KM_SpellManager::Instance(); }
    // This is the loaded asset itself, so a test that alters the spell works on a clone.
    static KM_SO_SpellData* Meteor() { return &Assets::Get<KM_SO_SpellData>("SpellID_004_1_0"); }

    // Neither targeting nor a cast's delay comes into play here: the effect acts at the point at
    // once.
    static void Invoke(const char* effect, const Vec3& point) {
        Inline<KM_SO_SpellEffect>(effect)->InvokeEffect(point);
    }

    // The new unit is taken from the end of the enemy set, so it must have been registered by the
    // time Summon returns.
    Ref<KM_Unit> SummonEnemy() {
        Summon("SquadID_LA_T3_061_1_0", false);
        return Assets::Get<KM_SO_UnitRuntimeSets>("EnemyUnits").Entities().back();
    }
};

TEST_F(SpellTest, OutlinesWhatItWouldHitUntilTheAimIsGivenUp) {
    const Ref<KM_Unit> enemy = SummonEnemy();
    Spells().PickSpell(Meteor());
    Spells().UpdateMagicCirclePos(enemy->Position(), true);
    EXPECT_EQ(std::ranges::count(Spells().SelectedUnits(), enemy), 1);
    EXPECT_TRUE(World::FindComponent<KM_MagicCircle>());

    Spells().PickSpell(nullptr);
    EXPECT_TRUE(Spells().SelectedUnits().empty());
    EXPECT_FALSE(World::FindComponent<KM_MagicCircle>());
}

TEST_F(SpellTest, ARefusedPointLeavesNoUnitMarked) {
    const Ref<KM_Unit> enemy = SummonEnemy();
    Spells().PickSpell(Meteor());
    Spells().UpdateMagicCirclePos(enemy->Position(), true);
    ASSERT_FALSE(Spells().SelectedUnits().empty());
    // The unit's own cell is barred by hand, so the same point that has just been accepted for
    // marking must now be refused.
    Spells().GridWithRedMarker().push_back(ActiveMap::CellAt(enemy->Position()));
    Vec3 hit;
    EXPECT_FALSE(Spells().IsOnCorrectTargetArea(hit, Camera::Main()->WorldToScreenPoint(enemy->Position()), true));
    EXPECT_TRUE(Spells().SelectedUnits().empty());
}

TEST_F(SpellTest, StrikesOnceForEachCastAndReusesItsEffect) {
    const Ref<KM_Unit> enemy = SummonEnemy();
    const int health = enemy->GetCurrentHealth();
    for (int cast = 1; cast <= 2; ++cast) {
        Spells().ActivateSpell(Meteor(), enemy->Position());
        // Activation alone does no harm: before the second strike lands, health is still down by
        // the first 80 only. A second later it is down by 160.
        EXPECT_EQ(enemy->GetCurrentHealth(), health - 80 * (cast - 1));
        StepSeconds(1);
        EXPECT_EQ(enemy->GetCurrentHealth(), health - 80 * cast);
    }
    // Inactive children are counted too, so a second effect object made for the second cast would
    // show up here.
    EXPECT_EQ(Spells().GetComponentsInChildren<KM_SpellVisualEffect>(true).size(), 1u);
}

TEST_F(SpellTest, AFallingStrikeThatMeetsNoGroundStillLandsWhereItWasAimed) {
    const Vec3 offTheMap(-200, 0, -200);
    Spells().ActivateSpell(Meteor(), offTheMap);
    StepSeconds(2);
    const auto effects = Spells().GetComponentsInChildren<KM_SpellVisualEffect>(true);
    ASSERT_EQ(effects.size(), 1u);
    // An inactive effect has finished. One that went on waiting for ground to hit would still be
    // active after two seconds.
    EXPECT_FALSE(effects.front()->IsActiveSelf());
}

TEST_F(SpellTest, MarksForbiddenCellsAgainWhenTheAimIsTakenUpAnew) {
    KM_SO_SpellData* summons = Assets::Clone(Meteor());
    summons->SetSpellTargetings({&Assets::Get<KM_SO_SpellTargeting>("ST_NearOwnBuildings"),
                                 &Assets::Get<KM_SO_SpellTargeting>("ST_AwayFromEnemyBase")});
    const auto& enemyBuildings = Assets::Get<KM_SO_BuildingRuntimeSets>("EnemyBuildings");
    const Vec3 enemyBase = enemyBuildings.GetBuildingsByType(KM_BuildingType::ENEMY_BASE).at(0)->Position();
    const Vec3 ownBase = Assets::Get<KM_SO_BuildingRuntimeSets>("PlayerBuildings").GetObject(0)->Position();
    // The second round repeats the first, because clearing the cells when the aim is given up must
    // not keep them from being marked at the next pick.
    for (int aim = 0; aim < 2; ++aim) {
        Spells().PickSpell(summons);
        EXPECT_FALSE(summons->IsPointTargetable(enemyBase));
        EXPECT_TRUE(summons->IsPointTargetable(ownBase));
        EXPECT_GT(std::ranges::count(Spells().GridWithRedMarker(), ActiveMap::CellAt(enemyBase)), 0);
        Spells().PickSpell(nullptr);
        EXPECT_TRUE(Spells().GridWithRedMarker().empty());
    }
}

TEST_F(SpellTest, ASpellAimedWhileAnotherIsStillBeingCastIsNotBarredByTheOthersCells) {
    KM_SO_SpellData* summons = Assets::Clone(Meteor());
    summons->SetSpellTargetings({&Assets::Get<KM_SO_SpellTargeting>("ST_AwayFromEnemyBase")});
    const auto& enemyBuildings = Assets::Get<KM_SO_BuildingRuntimeSets>("EnemyBuildings");
    const Vec3 enemyBase = enemyBuildings.GetBuildingsByType(KM_BuildingType::ENEMY_BASE).at(0)->Position();
    Spells().PickSpell(summons);
    // The answer is not needed; the point is asked about before the red cells are looked at.
    summons->IsPointTargetable(enemyBase);
    ASSERT_GT(std::ranges::count(Spells().GridWithRedMarker(), ActiveMap::CellAt(enemyBase)), 0);
    // The first card is played, and the next one is picked up before its cast reaches the manager.
    Spells().PickSpell(Meteor());
    EXPECT_TRUE(Spells().GridWithRedMarker().empty());
}

TEST_F(SpellTest, ACastStrikesAsItWasCastThoughItsSpellChangesBeforeItLands) {
    const Ref<KM_Unit> enemy = SummonEnemy();
    const int health = enemy->GetCurrentHealth();
    KM_SO_SpellData* meteor = Assets::Clone(Meteor());
    Spells().ActivateSpell(meteor, enemy->Position());
    // The effects are emptied between cast and landing, yet the 80 damage must still come, so the
    // cast may not read them from the spell when it lands.
    meteor->SetSpellEffects({});
    StepSeconds(1);
    EXPECT_EQ(enemy->GetCurrentHealth(), health - 80);
}

TEST_F(SpellTest, ConvertsHealsAndRaisesTheUnitsInItsArea) {
    const Ref<KM_Unit> unit = SummonEnemy();
    const char* convert = R"({ "type": "KM_SO_SE_ConvertUnits", "m_Radius": 3, "m_TargetedUnitSets": ["EnemyUnits"],
                               "m_ConvertToSet": "PlayerUnits", "m_ConvertChance": 100 })";
    // With a radius of 3, a point 3.1 away misses and one 2.9 away hits. The second point is also
    // 9 higher, about 9.4 away in a straight line, so height must not count. A chance of 100 takes
    // luck out of the result.
    Invoke(convert, unit->Position() + Vec3(3.1f, 0, 0));
    EXPECT_EQ(unit->Allegiance(), KM_Allegiance::ENEMY);
    Invoke(convert, unit->Position() + Vec3(2.9f, 9, 0));
    EXPECT_EQ(unit->Allegiance(), KM_Allegiance::PLAYER);

    unit->TakeDamage(70, KM_Allegiance::ENEMY, false, true);
    Invoke(R"({ "type": "KM_SO_SE_HealArea", "m_Radius": 3, "m_TargetedUnitSets": ["PlayerUnits"] })",
           unit->Position());
    // The effect names no amount, so its default applies: 70 lost and 50 healed leave 20 missing.
    EXPECT_EQ(unit->GetCurrentHealth(), unit->GetMaxHealth() - 20);

    unit->TakeDamage(9999, KM_Allegiance::ENEMY, false, true);
    StepSeconds(1);
    Invoke(
        R"({ "type": "KM_SO_SE_ResurrectUnits", "m_Radius": 3, "m_TargetedUnitSets": ["PlayerUnits", "EnemyUnits"] })",
        unit->Position());
    EXPECT_FALSE(unit->IsDead());
}

TEST_F(SpellTest, ATowerStandsOnTheMiddleOfItsCellAndBlocksIt) {
    const Vec3 point = SummonEnemy()->Position() + Vec3(1, 0, 1);
    auto& isFree = Assets::Get<KM_SO_SpellTargeting>("ST_FreeForTower");
    EXPECT_TRUE(isFree.IsPointTargetable(point));
    Invoke(R"({ "type": "KM_SO_SE_SpawnSquads", "m_SquadData": "SquadID_AD_T99_002_1_0", "m_IsPlayerSquad": true })",
           point);
    ASSERT_TRUE(StepUntil([] { return Assets::Get<KM_SO_UnitRuntimeSets>("PlayerUnits").Count() > 0; }, 2));
    EXPECT_FALSE(isFree.IsPointTargetable(point));
    const Vec3 tower = Assets::Get<KM_SO_UnitRuntimeSets>("PlayerUnits").GetObject(0)->Position();
    // The point asked for need not be a cell's middle; the tower must be moved there, to within
    // 0.1 along x.
    EXPECT_NEAR(tower.x, ActiveMap::CentreOf(ActiveMap::CellAt(point)).x, 0.1f);
}

TEST_F(SpellTest, SummonsASquadForEachCardInTheHand) {
    const Vec3 point = Assets::Get<KM_SO_BuildingRuntimeSets>("PlayerBuildings").GetObject(0)->Position();
    Invoke(R"({ "type": "KM_SO_SE_SpawnSquads_BasedOnCardsInHand", "m_SquadData": "SquadID_AD_T1_001_1_0",
                "m_IsPlayerSquad": true, "m_SquadCountMultiplier": 1 })",
           point + Vec3(4, 0, 0));
    StepSeconds(4);
    // With a multiplier of 1, a hand of 5 and squads of 3 would give 15 units. The hand is counted
    // after the wait, so it must not have changed since the effect ran, and the player's set must
    // have been empty before.
    EXPECT_EQ(Assets::Get<KM_SO_UnitRuntimeSets>("PlayerUnits").Count(),
              Cards().GetInHandCardsCount() * Assets::Get<KM_SO_SquadData>("SquadID_AD_T1_001_1_0").GetMemberCount());
}

}  // namespace
