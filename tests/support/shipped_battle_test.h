#pragma once

#include "battle/buildings/building_runtime_sets.h"
#include "battle/flow/battle_scene_manager.h"
#include "battle/flow/practice_battle.h"
#include "battle/units/squad_manager.h"
#include "cards/data/squad_data.h"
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
    /// Summons a squad at that side's base, as a card played there would.
    static void SummonAtBase(const std::string& squadID, bool isPlayerSquad) {
        const auto& buildings =
            Assets::Get<KM_SO_BuildingRuntimeSets>(isPlayerSquad ? "PlayerBuildings" : "EnemyBuildings");
        const auto bases =
            buildings.GetBuildingsByType(isPlayerSquad ? KM_BuildingType::PLAYER_BASE : KM_BuildingType::ENEMY_BASE);
        KM_SquadManager::Instance()->SpawnSummonedSquad_Building(&Assets::Get<KM_SO_SquadData>(squadID), bases.at(0),
                                                                 isPlayerSquad);
    }
};
