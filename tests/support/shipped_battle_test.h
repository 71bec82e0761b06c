#pragma once

#include "battle/flow/battle_scene_manager.h"
#include "battle/flow/practice_battle.h"
#include "drive/battle_bot.h"
#include "engine/world/scenes.h"
#include "support/game_test.h"

/// A shipped battle in the real battle scene, with a stand-in run.
class ShippedBattleTest : public GameTest {
protected:
    /// Returns as the fighting begins. Without an id it is the first plain siege.
    void StartBattle(const PracticeBattle& battle = {}) {
        battle.Prepare();
        EnterBattle();
    }
    /// For a test that changes the run or the hand-off after PracticeBattle::Prepare.
    void EnterBattle() {
        Scenes::Load("KM_BattleScene");
        Step();
        Player hands = Hands();
        BattleBot(hands).SkipOpening();
    }
    static KM_BattleSceneManager& Battle() { return *KM_BattleSceneManager::Instance(); }
};
