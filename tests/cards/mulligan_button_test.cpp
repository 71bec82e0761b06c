/*
 * Checks the redraw button's price, cooldown and panels against a small tuning with round numbers.
 * StartBattle fills the shared data holder with the fixture's own hubs, debugger and tuning, then
 * builds the button, whose action records the prices paid. The tests press it, let time pass or
 * change a hub's modifiers, and compare the prices or the panel shown.
 */
#include "cards/play/mulligan_button.h"

#include "battle/flow/battle_resources.h"
#include "battle/flow/battle_scene_debugger.h"
#include "cards/data/global_stats_mod.h"
#include "cards/play/mulligan_parameter.h"
#include "core/data_holders.h"
#include "core/save/persistents.h"
#include "engine/ui/ui.h"
#include "support/engine_test.h"

namespace {

class Mulligan : public EngineTest {
protected:
    /// Cooldown price 6 (+2 a use), normal price 2 (+1 a use), and 5 s more cooldown a use. The player has no mana.
    void StartBattle(float cooldown, bool decays) {
        // The numbers come in pairs of a start value and its growth per use: cooldown, price
        // during cooldown, normal price.
        tuning.emplace("test", cooldown, 5, 6, 2, 2, 1, decays);
        debugger.m_Mulligan_DebugMode = true;
        debugger.m_MulliganParameter = &*tuning;
        // The shared holder gets the addresses of fixture members, and it is filled before the
        // button is created.
        const auto shared = KM_SenceScripableDataSaver::Instance();
        shared->m_PlayerGlobalStatsMod = &player;
        shared->m_EnemyGlobalStatsMod = &enemy;
        shared->m_PlayerResource = Assets::Create<KM_SO_BattleResources>();
        shared->persistents = Assets::Create<KM_SO_Persistents>();
        shared->m_BattleSceneDebugger = &debugger;
        root = Make(R"({
            "components": { "Button": {}, "KM_MulliganButton": {
                "m_MainButton": "@", "m_OverlayImage": "@Timer", "m_OverlayTimerImage": "@Timer",
                "m_CooldownCostPanel": "@Dear", "m_CooldownCostText": "@Dear",
                "m_NormalCostPanel": "@Cheap", "m_NormalCostText": "@Cheap" } },
            "children": [
                { "name": "Timer", "components": { "Image": {} } },
                { "name": "Dear", "components": { "Label": {} } },
                { "name": "Cheap", "components": { "Label": {} } } ] })");
        button = root->GetComponent<KM_MulliganButton>();
        // A refused press leaves this list empty, while a free one records a 0.
        button->AssignAction([this](int price) { paid.push_back(price); });
        Step(2);
    }

    KM_SO_GlobalStatsMod player, enemy;
    KM_SO_BattleSceneDebugger debugger;
    std::optional<KM_SO_MulliganParameter> tuning;
    Ref<SceneObject> root;
    Ref<KM_MulliganButton> button;
    std::vector<int> paid;
};

// Two uses stretch the cooldown to 20 + 2 * 5 = 30 s, so it still runs at 29 and is over at 30.5.
// The prices are 6, then 6 + 2 = 8, then the normal 2 + 2 * 1 = 4.
TEST_F(Mulligan, CostsMoreEachTimeUntilItCoolsDown) {
    StartBattle(20, false);
    button->InvokeButton();
    button->InvokeButton();
    StepSeconds(29);
    EXPECT_TRUE(root->Find("Dear")->IsActive());
    StepSeconds(1.5f);
    EXPECT_FALSE(root->Find("Dear")->IsActive());
    button->InvokeButton();
    EXPECT_EQ(paid, (std::vector{6, 8, 4}));
}

// Five seconds at double speed are 10 of the 20 s, so half of the price of 6 is left. With no mana
// that is refused, until a multiplier of -1 brings the price to 0.
TEST_F(Mulligan, PriceDecaysWithGameTimeAndIsRefusedUntilAffordable) {
    StartBattle(20, true);
    Time::SetScale(2);
    StepSeconds(5);
    EXPECT_NEAR(button->CurrentCooldownPrice(), 3, 0.05);
    button->InvokeMulligan();
    EXPECT_TRUE(paid.empty());

    enemy.SetMulliganCostMultiplyMod(-1);
    Step(2);
    button->InvokeMulligan();
    EXPECT_EQ(paid, std::vector{0});
}

// The multiplier applies before the increase: 10 * 1.5 - 3 = 12, where the other order would give
// 10.5.
TEST_F(Mulligan, FollowsBothHubsCooldownModifiers) {
    StartBattle(10, false);
    player.SaveMulliganColldownMultiplyMod(0.5f);
    enemy.SaveMulliganColldownIncreaseMod(-3);
    EXPECT_NEAR(button->CooldownCounter(), 12, 0.1);
}

// The 1 s cooldown has run out, and 5 s more put it back on with about 4.5 s to go.
TEST_F(Mulligan, ACooldownThatAHubPutsBackOnShowsThePriceItCharges) {
    StartBattle(1, false);
    StepSeconds(1.5f);
    ASSERT_TRUE(root->Find("Cheap")->IsActive());
    player.SaveMulliganColldownIncreaseMod(5);
    Step();
    EXPECT_TRUE(root->Find("Dear")->IsActive());
    EXPECT_FALSE(root->Find("Cheap")->IsActive());
}

// The multiplier is saved first so that the battle starts with 20 * (1 - 1) = 0 s. A share of a
// zero length is not a number, so the full price and an empty timer are expected.
TEST_F(Mulligan, ACooldownOfNothingLeavesThePriceANumber) {
    player.SaveMulliganColldownMultiplyMod(-1);
    StartBattle(20, true);
    player.SaveMulliganColldownIncreaseMod(4);
    StepSeconds(1);
    EXPECT_EQ(button->CurrentCooldownPrice(), 6);
    EXPECT_EQ(root->Find("Timer")->GetComponent<Image>()->fillAmount, 0);
}

}  // namespace
