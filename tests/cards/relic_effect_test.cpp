/*
 * Checks single relic effects at their edges by calling OnStart and OnEnd directly with a bare
 * controller, so no conditions are involved. The effects are mostly written inline as JSON to set
 * just the fields a case needs. The first fixture works inside a quiet battle, the second on a
 * run's saved data outside one.
 */
#include "cards/relics/relic_effect.h"
#include "battle/buildings/building.h"
#include "battle/flow/player_base_manager.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"
#include "cards/card_battle_test.h"
#include "cards/relics/relic_controller.h"
#include "cards/relics/relic_data.h"
#include "core/save/game_data.h"
#include "core/save/save_data_container.h"
#include "drive/run_steps.h"
#include "support/game_test.h"

namespace {

class RelicEffectTest : public CardBattleTest {
protected:
    void SetUp() override {
        CardBattleTest::SetUp();
        StartQuietBattle();
    }
    static KM_Building& Base() { return *KM_PlayerBaseManager::Instance()->PlayerBase(); }

    // Declared before the controller, which is built from its address.
    KM_SO_RelicData data;
    KM_RelicController relic{&data};
};

// Without a reset the end must leave both the silence and the controller's list of cards; with one
// it must undo both.
TEST_F(RelicEffectTest, RandomSilencesAreLiftedAndForgottenOnlyByAResettingEnd) {
    for (const bool resets : {false, true}) {
        SCOPED_TRACE(resets);
        auto* silence = Inline<KM_SO_RelicEffect>(
            R"({ "type": "KM_SO_RE_SilentCardsInHand", "m_RandomCards": true, "m_CardCount": 2 })");
        silence->SetResetEffectOnEnd(resets);
        silence->OnStart(relic);
        // A copy, because the resetting end empties the controller's own list and the cards are
        // still needed for the checks.
        const BattleCards silenced = relic.AffectedCards();
        ASSERT_EQ(silenced.size(), 2u);
        silence->OnEnd(relic);
        EXPECT_EQ(relic.AffectedCards().size(), resets ? 0u : 2u);
        for (const BattleCardPtr& card : silenced) EXPECT_EQ(card->IsSilenced(), !resets);
        // Lifts what the first pass left behind, so the second can again find two cards to
        // silence.
        for (const BattleCardPtr& card : silenced) card->SetCardSilence(false, false);
        relic.AffectedCards().clear();
    }
}

// The health starts 50 above the maximum. With no calculation the value of 0.5 has no part in the
// result, yet the health must come down to the maximum.
TEST_F(RelicEffectTest, ABaseHealthEffectWithoutACalculationStillCapsTheHealth) {
    Base().SetCurrentHealth(Base().GetMaxHealth() + 50);
    Inline<KM_SO_RelicEffect>(R"({ "type": "KM_SO_RE_ModifyPlayerBaseHP", "m_CalculationType": "NONE",
        "m_Value": 0.5, "m_PlayerBuildingRuntimeSets": "PlayerBuildings" })")
        ->OnStart(relic);
    EXPECT_EQ(Base().GetCurrentHealth(), Base().GetMaxHealth());
}

// The discount is stored in the player's hub alone, so a price one below the printed cost shows
// which hub the card was given.
TEST_F(RelicEffectTest, CardsGivenByAnEffectThatNamesNoHubArePricedByThePlayers) {
    auto& hub = Assets::Get<KM_SO_GlobalStatsMod>("PlayerStatsMod");
    hub.SaveCardIncreaseStatMod(-1, KM_StatsType::USAGE_COST, KM_CardType::SPELL);
    const size_t before = Cards().GetInHandCards().size();
    Inline<KM_SO_RelicEffect>(R"({ "type": "KM_SO_RE_GenerateCards", "m_CardDataList": ["SpellID_004_1_0"] })")
        ->OnStart(relic);
    // The card reaches the hand some steps after OnStart, and is then read as the last one there.
    ASSERT_TRUE(StepUntil([&] { return Cards().GetInHandCards().size() > before; }, 3));
    const BattleCardPtr given = Cards().GetInHandCards().back();
    EXPECT_TRUE(given->IsGenerated());
    EXPECT_EQ(given->GetUsageCost(), Card("SpellID_004_1_0")->UsageCost() - 1);
}

// The destroyed unit is put back into the set if it has left it, so OnEnd has to walk past a stale
// entry and still empty the hub's list of abilities.
TEST_F(RelicEffectTest, GiftsToUnitsAreTakenBackEvenWhenTheirSetStillListsUnitsThatAreGone) {
    Summon("SquadID_AD_T1_002_1_0", true);
    auto& units = Assets::Get<KM_SO_UnitRuntimeSets>("PlayerUnits");
    // Holding this reference lets the test name the unit after its object has been destroyed.
    const Ref<KM_Unit> gone = units.Entities().back();
    auto& gift = Assets::Get<KM_SO_RelicEffect>("RE_AbilityStitches");
    gift.OnStart(relic);
    ASSERT_FALSE(Assets::Get<KM_SO_GlobalStatsMod>("PlayerStatsMod").Unit_AdditionalAbilities().empty());

    Destroy(gone->Object());
    Step();
    if (std::ranges::count(units.Entities(), gone) == 0) units.Add(gone);  // As when its battle's scene has gone.
    gift.OnEnd(relic);
    EXPECT_TRUE(Assets::Get<KM_SO_GlobalStatsMod>("PlayerStatsMod").Unit_AdditionalAbilities().empty());
}

}  // namespace

namespace {

class WorldMapRelicEffectTest : public GameTest {
protected:
    // The run has to begin first, because the test reads and changes the maximum health in its
    // data.
    void SetUp() override {
        GameTest::SetUp();
        Player player = Hands();
        BeginRun(player, "commander_knight", 3);
    }

    KM_SO_RelicData data;
    KM_RelicController relic{&data};
};

// Three starts must count as one. From a maximum of 1000 the result is 1000 + 200 = 1200, where
// compounding would give 1728. The end has to restore exactly the starting value.
TEST_F(WorldMapRelicEffectTest, AShareOfMaximumHealthStartedAfterEachBattleDoesNotGrow) {
    KM_GameData& run = KM_SaveDataContainer::Run();
    const int before = run.MaxHealth();
    auto* bonus = CardBattleTest::Inline<KM_SO_RelicEffect>(R"({ "type": "KM_SO_RE_ModifyPlayerBaseMaxHealth",
        "m_CalculationType": "MULTIPLY", "m_Value": 0.2, "m_GlobalStatsMod": "PlayerStatsMod" })");
    for (int start = 0; start < 3; ++start) bonus->OnStart(relic);
    EXPECT_EQ(run.MaxHealth(), before + RoundToInt(before * 0.2f));
    bonus->OnEnd(relic);
    EXPECT_EQ(run.MaxHealth(), before);
}

}  // namespace
