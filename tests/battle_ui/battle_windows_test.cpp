/*
 * Drives the battle's HUD and windows and checks what the player would read or find on screen.
 * Tests that call StartBattle reach their windows through Battle() or by name, while the timer and
 * objective tests build a small canvas from JSON and work on that alone. Player::Find looks
 * objects up by name path, so a closed window shows as a lookup that finds nothing. Where a window
 * has just been shown or hidden, a Step comes before such a lookup.
 */
#include "battle/flow/battle_scene_debugger.h"
#include "battle/flow/battle_scene_manager.h"
#include "battle_ui/hud/base_health_ui.h"
#include "battle_ui/hud/battling_ui.h"
#include "battle_ui/hud/resources_ui.h"
#include "battle_ui/hud/timer_ui.h"
#include "battle_ui/windows/battle_end_ui.h"
#include "battle_ui/windows/battle_objective_ui.h"
#include "battle_ui/windows/battle_pause_ui.h"
#include "core/data_holders.h"
#include "core/save/save_data_container.h"
#include "core/save/stored_values.h"
#include "engine/ui/ui.h"
#include "frontend/inventory/player_inventory_ui.h"
#include "support/shipped_battle_test.h"

namespace {

using BattleWindows = ShippedBattleTest;

float FillOf(const std::string& bar) {
    return Player::Find(bar + "/Fill")->GetComponent<Image>()->fillAmount;
}

TEST_F(BattleWindows, BarsShowWholeNumbersAndAreEmptyWithoutAMaximum) {
    StartBattle();
    const auto mana = World::FindComponent<KM_ResourcesUI>();
    // The label drops the fraction while the bar keeps it: 3.7 of 10 reads "3/10" but fills 0.37,
    // not 0.3.
    mana->UpdateManaBar(3.7f, 10);
    EXPECT_EQ(Player::Find("Resources/Mana/Label")->GetComponent<Label>()->Text(), "3/10");
    EXPECT_FLOAT_EQ(FillOf("Resources"), 0.37f);

    // A plain division would give 0/0 here, which is NaN and compares unequal to 0, so these
    // checks also catch a missing guard for a zero maximum.
    mana->UpdateManaBar(0, 0);
    Player::Find("EnemyBaseUI")->GetComponent<KM_BaseHealthUI>()->UpdateHealth(0, 0);
    EXPECT_EQ(FillOf("Resources"), 0);
    EXPECT_EQ(FillOf("EnemyBaseUI"), 0);
}

TEST_F(BattleWindows, AnOverrunEnrageCountdownShowsZero) {
    const auto timer = Make(R"({ "extends": "ui/canvas",
        "components": { "KM_TimerUI": { "m_EnrageTimerText": "@Enrage", "m_EnrageNotifText": "@EnrageLabel",
            "m_SurviveTimerText": "@Survive", "m_SurviveNotifText": "@SurviveLabel" } },
        "children": [{ "name": "Enrage", "extends": "ui/text" }, { "name": "EnrageLabel", "extends": "ui/text" },
            { "name": "Survive", "extends": "ui/text" }, { "name": "SurviveLabel", "extends": "ui/text" }] })")
                           ->GetComponent<KM_TimerUI>();
    // Rounding or truncating -1.6 would print "-2" or "-1"; the text has to stop at zero.
    timer->UpdateEnrageTimerText(-1.6f);
    EXPECT_EQ(timer->Object()->Find("Enrage")->GetComponent<Label>()->Text(), "0");
}

TEST_F(BattleWindows, ThePlainPauseAfterTheSettingsShowsNoSettings) {
    StartBattle();
    const Ref<KM_BattlePauseUI> pause = Battle().BattlePauseUI();
    // The settings are opened first so that the second Show has something stale it could wrongly
    // bring back.
    pause->Show(KM_PauseStates::SETTING);
    Step();
    ASSERT_TRUE(Player::Find("SettingsUI"));
    pause->Hide();
    pause->Show(KM_PauseStates::PAUSED);
    Step();
    EXPECT_FALSE(Player::Find("SettingsUI"));
    pause->Hide();
}

TEST_F(BattleWindows, TheInventoryOfThePauseIsHiddenWithItButStaysItsLastInventory) {
    StartBattle();
    const Ref<KM_BattlePauseUI> pause = Battle().BattlePauseUI();
    pause->Show(KM_PauseStates::INVENTORY);
    Step();
    const Ref<KM_PlayerInventoryUI> made = pause->PlayerInventoryUI();
    ASSERT_TRUE(made);
    pause->Hide();
    // Hiding keeps the reference: the getter still returns the same object straight after Hide,
    // although the window can no longer be found one step later.
    EXPECT_EQ(pause->PlayerInventoryUI(), made);
    Step();
    EXPECT_FALSE(Player::Find("PlayerInventoryUI"));
    // A later pause of another kind has no inventory left to hide.
    pause->Show(KM_PauseStates::PAUSED);
    pause->Hide();
}

TEST_F(BattleWindows, TheResultWaitsOnItsMapButtonForTheKeys) {
    StartBattle();
    Battle().BattleEndUI()->Show(true);
    EXPECT_TRUE(Battle().BattleEndUI()->MapButton()->IsSelected());
}

TEST_F(BattleWindows, TheCameraButtonsComeBackAfterTheFlyOver) {
    StartBattle();
    EXPECT_TRUE(Battle().BattlingUI()->rotateBtn->IsActive());
    EXPECT_TRUE(Battle().BattlingUI()->scaleBtn->IsActive());
}

TEST_F(BattleWindows, ABattleWithoutObjectivesApologisesAndStillMovesOn) {
    // Debug mode with an emptied list gives the window a battle without objectives, so both must
    // be set before Show.
    KM_SO_BattleSceneDebugger& debugger = *KM_SenceScripableDataSaver::Instance()->m_BattleSceneDebugger;
    debugger.m_Objective_DebugMode = true;
    debugger.m_ObjectiveList.clear();
    const auto window = Make(R"({ "extends": "ui/canvas", "children": [{ "extends": "battle/hud/objectives" }] })")
                            ->GetComponentInChildren<KM_BattleObjectiveUI>();
    window->Show();
    // The apology is the only row.
    EXPECT_EQ(Player::Find("ObjectiveUI/Panel/Rows")->ChildCount(), 1);
    EXPECT_TRUE(Player::Find("Rows/=Sorry, on of our minion forget to assign battle objective(s) :("));

    // Together the two waits pin the end of the animation between 2.3 and 2.5 seconds after Show.
    StepSeconds(2.3f);
    EXPECT_FALSE(window->IsAnimationCompleted());
    StepSeconds(0.2f);
    EXPECT_TRUE(window->IsAnimationCompleted());
    EXPECT_FALSE(Player::Find("ObjectiveUI/Panel"));
}

TEST_F(BattleWindows, LeavingTheTutorialBattlePaysOnceAndClosesItsRun) {
    StartBattle();
    Battle().InstantLose();
    Hands().AwaitReachable("MapButton");
    // The label is set and the diamonds are read only once the result can be clicked, so nothing
    // that happens while the battle ends is counted in the difference below.
    GameData::Lables::SetNoviciateLable(GameData::Lables::TUTORIAL_RUNNING);
    const int diamonds = GameData::Resources::Diamond();

    // Two calls stand for a double press: the reward must come to 50 diamonds, not 100.
    Battle().BattleEndUI()->GoTopMap();
    Battle().BattleEndUI()->GoTopMap();
    EXPECT_EQ(int{GameData::Resources::Diamond()}, diamonds + 50);
    EXPECT_EQ(GameData::Lables::NoviciateLable(), GameData::Lables::TUTORIAL_OVER);
    EXPECT_FALSE(KM_SaveDataContainer::Instance()->IsGameDataAssigned());
}

}  // namespace
