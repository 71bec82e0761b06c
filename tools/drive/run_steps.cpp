/*
 * Starts campaign runs without a player at the menus and moves them along from a script. BeginRun
 * goes to the title scene, hands the main menu a run built by CreateRun and waits for the map,
 * while StoreSettledProfile only saves a fresh profile with the tutorial marked as over. The "run"
 * step starts the game and then calls BeginRun. The other steps act on the current KM_WorldMap, so
 * they need a script that has already reached the map.
 */
#include "drive/run_steps.h"

#include "campaign/nodes/map_node_configuration_database.h"
#include "campaign/nodes/map_node_manager.h"
#include "campaign/scenarios/scenario_data_manager.h"
#include "campaign/world_map/world_map.h"
#include "core/data_holders.h"
#include "core/game_parameters.h"
#include "core/save/save_data_manager.h"
#include "core/save/stored_values.h"
#include "core/shell/change_screen.h"
#include "drive/script.h"
#include "frontend/menu/main_menu.h"
#include "progression/commanders/commander_data.h"
#include "progression/commanders/commander_database.h"

namespace {

// Both IDs are checked before anything is created, so an unknown one throws and leaves no
// half-made run. The commander needs at least one starter deck and one starter relic, since the
// first of each is taken.
std::shared_ptr<KM_GameData> CreateRun(const std::string& commanderID, int seed, const std::string& scenarioID) {
    const auto assets = KM_SenceScripableDataSaver::Instance();
    const KM_SO_CommanderData* commander = assets->commanderDatabase->GetCommanderByID(commanderID);
    const auto scenario = ScenarioDataManager::Instance()->GetScenarioFromPool_All(scenarioID);
    if (!commander || !scenario)
        throw std::invalid_argument(fmt::format("Cannot play {} with {}", scenarioID, commanderID));
    // The map node configuration is copied into an object of the run's own, so the shared asset is
    // not what the run holds. The skin ID is the commander's ID, an underscore and the default
    // skin's ID.
    return KM_SaveDataManager::CreateNewSaveData({
        .saveDataIndex = assets->gameParameters->SAVE_DATA_SLOT + 1,
        .gameMode = scenario->gameMode,
        .scenarioSectorDataCount = scenario->GetSectorAmount(),
        .initiateGameDataManager = assets->initiateGameDataManager,
        .seed = seed,
        .commanderID = commanderID,
        .commanderSkinID = commanderID + "_" + KM_GameData::DEFAULT_SKIN_ID,
        .scenarioID = scenarioID,
        .mapNodeConfigData = std::make_shared<KM_MapNodeConfigurationData>(
            *assets->mapNodeConfigurationDatabase->GetMapNodeConfigDataByID(scenario->config_id)),
        .starterDeck = commander->commanderDeckList.at(0).deck,
        .starterRelicList = std::vector{commander->commanderRelicList.at(0).relicData},
    });
}

void SkipGuidedRun() {
    GameData::Lables::SetNoviciateLable(GameData::Lables::TUTORIAL_OVER);
    GameData::Tutorial::SetWhereToGoTutorial(1);
}

// The scene's name alone is not enough: the new scene can be current while the fade is still
// running.
void AwaitSettled(Player& player, const char* scene) {
    player.AwaitScene(scene);
    player.Await("the end of the fade", [] { return !KM_ChangeScreen::Instance()->IsChanging(); });
}

}  // namespace

std::shared_ptr<KM_GlobalData> StoreSettledProfile() {
    const KM_SenceScripableDataSaver& shared = *KM_SenceScripableDataSaver::Instance();
    const auto profile =
        KM_SaveDataManager::CreateNewGlobalData(shared.commanderDatabase, shared.commanderSkinDatabase);
    // Saves the profile as it is now; whatever a caller changes later in the returned object is
    // not stored by this function.
    KM_SaveDataManager::SaveGlobalData(profile);
    SkipGuidedRun();
    return profile;
}

void BeginRun(Player& player, const std::string& commanderID, int seed, const std::string& scenarioID) {
    SkipGuidedRun();
    player.Step();
    KM_ChangeScreen::Instance()->ChangeScreen(KM_SceneNames::TITLE, false, false);
    // Gives the request a step to take effect. The game may already be on the title scene, and the
    // wait below could then be met by the old one.
    player.Step();
    AwaitSettled(player, KM_SceneNames::TITLE);
    player.Wait(1);
    // Fetched only after the title scene has settled, because the change of scene may replace the
    // menu.
    const Ref<KM_MainMenu> menu = KM_MainMenu::Instance();
    menu->LoadMods({}, {}, {});
    menu->LoadGameByGamedata(CreateRun(commanderID, seed, scenarioID));
    // The buff offer would otherwise cover the map after the first reward.
    GameData::BuffBonus::SetHasBuffBonusShow(true);
    // Comes after the run and the buff flag are set, since it is what leads on to the map.
    menu->StartGame();
    AwaitSettled(player, KM_SceneNames::WORLDMAP);
    player.AwaitObject("EventUI");
}

// Takes a commander, a seed and, if wanted, a scenario; with two words the default scenario in
// BeginRun's declaration applies. The seed is read as a float, which holds whole numbers exactly
// up to 16777216.
REGISTER_SCRIPT_STEP("run", [](Script& script, const Script::Words& words) {
    script.Game().options.scene = KM_SceneNames::INITSCENE;
    const int seed = static_cast<int>(words.Number(1));
    if (words.list.size() > 2) return BeginRun(script.Game().Start(), words[0], seed, words[2]);
    BeginRun(script.Game().Start(), words[0], seed);
});

REGISTER_SCRIPT_STEP("passage",
                     [](Script&, const Script::Words& words) { KM_WorldMap::Instance()->ShowPassage(words[0]); });

// Fights no battle: it records a won one and loads the map again. The result must be written
// before the scene change. The step returns without waiting for the map to settle.
REGISTER_SCRIPT_STEP("victory", [](Script&, const Script::Words&) {
    const Ref<KM_WorldMap> map = KM_WorldMap::Instance();
    map->persistents->battlePersistents().haveDoneBattle = true;
    map->persistents->battlePersistents().lastBattleResult = KM_BattlePersistents::BattleResult::WIN;
    KM_ChangeScreen::Instance()->ChangeScreen(KM_SceneNames::WORLDMAP, false, false);
});

REGISTER_SCRIPT_STEP("boss", [](Script& script, const Script::Words&) {
    const Ref<KM_WorldMap> map = KM_WorldMap::Instance();
    map->MoveToNode(map->mapNodeManager->FinalNode(), false, false, false, true);
    script.Hands().Step();
});

REGISTER_SCRIPT_STEP("next_sector", [](Script& script, const Script::Words&) {
    KM_WorldMap::Instance()->ChangeSector();
    // The scene before and after has the same name, so without this step the wait could be met by
    // the sector being left.
    script.Hands().Step();
    AwaitSettled(script.Hands(), KM_SceneNames::WORLDMAP);
});
