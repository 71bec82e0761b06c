/*
 * Runs the world map: it prepares the run and its map, tracks which screen the player is in, and
 * moves the run on to the next sector or the game over scene. OnCreated fetches the databases,
 * OnFirstFrame makes sure that a run exists, and SetUpMap then restores or generates the nodes.
 * The state shown is worked out from two layers, a normal flow such as shop or event and a special
 * one, inventory or settings, laid over it. Scene changes go through LeaveFor, which lets only the
 * first one through.
 */
#include "campaign/world_map/world_map.h"

#include "campaign/events/event_ui.h"
#include "campaign/nodes/map_node_configuration_database.h"
#include "campaign/nodes/map_node_manager.h"
#include "campaign/scenarios/scenario_data_container.h"
#include "campaign/world_map/world_map_reward_ui.h"
#include "campaign/world_map/world_map_ui.h"
#include "campaign/world_map/world_map_view.h"
#include "cards/relics/relic_database.h"
#include "cards/relics/relic_persistents.h"
#include "content/text_content.h"
#include "core/data_holders.h"
#include "core/framework/timer_manager.h"
#include "core/save/save_data_container.h"
#include "core/save/save_data_manager.h"
#include "core/shell/audio_manager.h"
#include "core/shell/change_screen.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/loading_screen.h"
#include "core/shell/windows_manager.h"
#include "engine/data/terms.h"
#include "engine/ui/canvas.h"
#include "frontend/confirmation_ui.h"
#include "frontend/inventory/player_inventory_ui.h"
#include "frontend/settings/settings_ui.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/rewards/drafting_ui.h"

namespace {

using State = KM_GameStateManager::State;

/// Wraps at 32 bits, since the player may type any seed.
int SectorSeed(const KM_GameData& run) {
    // Sector 1 uses the run's seed itself and each later sector the next number: seed 100 gives
    // 102 in sector 3. The sum is unsigned because signed overflow is undefined.
    return static_cast<int>(static_cast<uint32_t>(run.randomSeed) + static_cast<uint32_t>(run.currentSectorNum - 1));
}

std::shared_ptr<KM_MapNodeConfigurationData> DefaultMapConfiguration() {
    const auto& presets =
        KM_SenceScripableDataSaver::Instance()->mapNodeConfigurationDatabase->m_PresetMapNodeConfigList;
    // A copy of the first preset, so that the run owns its settings apart from the shared asset.
    // An empty preset list makes at(0) throw.
    return std::make_shared<KM_MapNodeConfigurationData>(presets.at(0)->mapNodeConfigurationData);
}

/// A stored run's map settings within these bounds make a map of at most this many nodes, in little time.
constexpr int WIDEST_MAP = 64;
constexpr int TALLEST_MAP = 256;
constexpr int LARGEST_CHANCE = 1000000;

// Checks the settings before the map generator sees them, so that a damaged save cannot ask for a
// huge map. The node quotas are held to 64 * 256 = 16384, the most nodes that the size limits
// allow.
bool IsPlausible(const KM_MapNodeConfigurationData& config) {
    const int nodes = WIDEST_MAP * TALLEST_MAP;
    const auto fairChances = [](const std::vector<KM_MapNodeConfigurationData::NodeChances>& chances) {
        return std::ranges::all_of(
            chances, [](const auto& entry) { return entry.chances >= 0 && entry.chances <= LARGEST_CHANCE; });
    };
    return config.mapSizeX <= WIDEST_MAP && config.mapSizeY <= TALLEST_MAP &&
           std::ranges::all_of(
               config.randomNodeTypesToAssign,
               [&](const auto& quota) { return quota.minAmount <= nodes && quota.maxAmount <= nodes; }) &&
           std::ranges::all_of(config.nodeChancesAtY, [&](const auto& row) { return fairChances(row.nodeChances); }) &&
           fairChances(config.remainingRandomNodeChances);
}

}  // namespace

REGISTER_TYPE(KM_WorldMap);

void KM_WorldMap::Describe(Fields& fields) {
    MyTools_GenericSingleton::Describe(fields);
    fields.Required("mapNodeManager", mapNodeManager).Required("worldMapUI", worldMapUI).Required("m_View", m_View);
}

void KM_WorldMap::OnCreated() {
    MyTools_GenericSingleton::OnCreated();
    InitDataBase();
}

void KM_WorldMap::InitDataBase() {
    const auto assets = KM_SenceScripableDataSaver::Instance();
    squadDatabase = assets->squadDatabase;
    spellDatabase = assets->spellDatabase;
    utilityDatabase = assets->utilityDatabase;
    relicDatabase = assets->relicDatabase;
    commanderDatabase = assets->commanderDatabase;
    commanderSkinDatabase = assets->commanderSkinDatabase;
    bossDatabase = assets->bossDatabase;
    enemyArmyDataDatabase = assets->enemyArmyDataDatabase;
    battleDatabase = assets->battleDatabase;
    persistents = assets->persistents;
    m_PlayerGlobalStatsMod = assets->m_PlayerGlobalStatsMod;
    m_EnemyGlobalStatsMod = assets->m_EnemyGlobalStatsMod;
    scenarioDataContainer = assets->m_ScenarioDataContainer;
    playerRelicPersistents = assets->m_PlayerRelicPersistents;
    enemyRelicPersistents = assets->m_EnemyRelicPersistents;
    gameParameters = assets->gameParameters;
    rewardResultManager = assets->rewardResultManager;
    nodeTierManager = assets->nodeTierManager;
    m_InitiateGameDataManager = assets->initiateGameDataManager;
}

void KM_WorldMap::OnFirstFrame() {
    KM_WindowsManager::Instance()->CloseWindows();
    // Made before the map, which needs a run to be drawn into and stored in.
    if (!KM_SaveDataContainer::Instance()->IsGameDataAssigned()) CreateDeveloperRun();
    // SetUpMap is handed over as a callback, so the interface decides when in its own set-up the
    // map is made.
    worldMapUI->Init([this] { SetUpMap(); });
    KM_AudioManager::Instance()->PlayWorldMapBgm();
    KM_GameStateManager::Enter(State::NODE_SELECT);
}

/// For opening the scene by itself. Its slot is not the one that the menu continues.
void KM_WorldMap::CreateDeveloperRun() {
    KM_SaveDataContainer::Instance()->AssignGameData(KM_SaveDataManager::CreateNewSaveData({
        .gameMode = KM_GameMode::CAMPAIGN,
        .scenarioSectorDataCount = 1,
        .initiateGameDataManager = m_InitiateGameDataManager,
        .seed = SectorSeed(KM_GameData()),  // The sector seed of a record that holds nothing yet.
        // A run cannot be made without a commander, who gives its health, souls and deck.
        .commanderID = KM_SaveDataManager::FIRST_COMMANDER_ID,
        .scenarioTitleTextContent = std::make_shared<KM_TextContent>(),
    }));
}

void KM_WorldMap::SetUpMap() {
    KM_GameData& run = Run();
    // The last battle's enemy relics are dropped unended only when the next battle begins, and some of them work on the
    // player's side, such as one that slows the player's units for a while: whatever they still do ends here.
    if (enemyRelicPersistents) enemyRelicPersistents->EndActiveRelics();
    playerRelicPersistents->ResetRelicsCounter();
    playerRelicPersistents->UpdateActiveRelics();
    SetHealth();
    // Checked before mapNodeManager->Init reads the settings. Damaged ones are dropped, which
    // leaves the pointer null, so the next step fills in the default just as for a run that has
    // none.
    if (run.mapNodeConfigurationData && !IsPlausible(*run.mapNodeConfigurationData)) {
        Log::Warning("The stored map settings of the run are damaged; the usual ones are used");
        run.mapNodeConfigurationData.reset();
    }
    if (!run.mapNodeConfigurationData) run.mapNodeConfigurationData = DefaultMapConfiguration();
    mapNodeManager->Init(*run.mapNodeConfigurationData);
    currentSeed = SectorSeed(run);

    const auto records = run.GetNodeData();
    // A stored map counts only for the sector it was made in. After ChangeSector the run's sector
    // number has moved on while mapDataSectorNum still names the old sector, so a new map is
    // generated.
    const bool restored = records && !records->empty() && run.currentSectorNum == run.mapDataSectorNum;
    if (restored) {
        mapNodeManager->GenerateNodeArrayFromSavedata(*records);
        currentNode = mapNodeManager->NodeAt(run.lastNodePosition);
    } else {
        mapNodeManager->GenerateNodeArrayInit(currentSeed);
        // The seed makes the same map again, so a damaged stored one costs nothing.
        if (!records && run.currentNodeDataList) {
            Log::Warning("The stored map of sector {} is damaged; it is made again", run.currentSectorNum);
            currentNode = mapNodeManager->NodeAt(run.lastNodePosition);
        }
        // Stored in the run first, so that the save that follows already holds the new map.
        run.SaveNodeData(mapNodeManager->nodeArray, run.currentSectorNum);
        SaveGame();
    }
    m_View->Draw(GetRandomBiome(), currentSeed);
    // currentNode is set here after a regenerated map only if the last position was found on it.
    // Otherwise the sector starts from its first node.
    if (restored || currentNode) return GoToLastNode();
    KM_LoadingScreen::Instance()->HideLoadingInterface(false);
    EnterStartingNode(true);
}

KM_GameData& KM_WorldMap::Run() {
    return KM_SaveDataContainer::Run();
}

// Gives an empty scenario when none is loaded, so that callers need no null check. It is static
// because a reference to it is returned.
const KM_Scenario& KM_WorldMap::Scenario() const {
    static const KM_Scenario none;
    const auto scenario = scenarioDataContainer->ScenarioData();
    return scenario ? *scenario : none;
}

int KM_WorldMap::NodeSeed(int seedOffset) const {
    // Needs a current node; SetUpMap must have placed the player first.
    return currentNode->nodeData->ReturnRandomSeed(0, seedOffset);
}

int KM_WorldMap::GetCurrentSectorNum() const {
    return Run().currentSectorNum;
}

int KM_WorldMap::GetCurrentSectorScenarioDataIndex() const {
    return Run().currentSectorDataIndex;
}

void KM_WorldMap::ChangeNormalState(NormalFlowState newState) {
    // An open event holds the flow: a request for the world becomes one for the event, and this
    // also skips the reward check below.
    if (newState == NormalFlowState::WORLD && worldMapUI->m_eventUI) newState = NormalFlowState::EVENT;
    // While the rewards are still showing, neither state variable changes. The request is tried
    // again at the end of the frame, by when a closing window has had time to go.
    if (newState == NormalFlowState::WORLD && worldMapUI->rewardUI->Object()->IsActive()) {
        StartRoutine(ReturnToWorldAfterRewards());
        return;
    }
    previousNormalState = std::exchange(currentNormalState, newState);
    ControllerCheckNormalState();
}

Routine KM_WorldMap::ReturnToWorldAfterRewards() {
    co_await WaitEndOfFrame();
    // Tried once only: if the rewards are still open, the request is dropped and the flow stays as
    // it was.
    if (!worldMapUI->rewardUI->Object()->IsActive()) ChangeNormalState(NormalFlowState::WORLD);
}

void KM_WorldMap::ControllerCheckNormalState() {
    // The order is the priority. Shop and rest win over any open window, drafting wins over the
    // rewards beneath it, and the event or node selection remains when nothing else applies.
    if (currentNormalState == NormalFlowState::SHOP) return KM_GameStateManager::Enter(State::SHOP_WORLD_MAP);
    if (currentNormalState == NormalFlowState::REST) return KM_GameStateManager::Enter(State::RESTING);
    if (worldMapUI->draftingUI->Object()->IsActive()) return KM_GameStateManager::Enter(State::DRAFTING);
    if (worldMapUI->rewardUI->Object()->IsActive()) return KM_GameStateManager::Enter(State::REWARD_WORLD_MAP);
    KM_GameStateManager::Enter(currentNormalState == NormalFlowState::EVENT ? State::DIALOGUE : State::NODE_SELECT);
}

void KM_WorldMap::ChangeSpecialState(SpecialFlowState newState) {
    previousSpecialState = std::exchange(currentSpecialState, newState);
    // With nothing laid over it, the game state is worked out afresh from the normal flow, which
    // may have changed while the inventory or settings were open.
    if (newState == SpecialFlowState::NONE) return ControllerCheckNormalState();
    KM_GameStateManager::Enter(newState == SpecialFlowState::INVENTORY ? State::INVENTORY_WORLD_MAP
                                                                       : State::SETTING_WORLD_MAP);
}

void KM_WorldMap::SetIsMovingToNode(bool isMove) {
    // Counts overlapping moves: after two starts and one end the count is 1 and the flag stays
    // true. The floor of 0 keeps an extra end from cancelling the next start.
    showUiCount = std::max(0, showUiCount + (isMove ? 1 : -1));
    isMovingToNode = showUiCount > 0;
}

void KM_WorldMap::AddSessionPlayTime() {
    const auto timer = KM_TimerManager::Instance();
    if (!timer) return;
    Run().m_PlayTime += timer->playTimeSession;
    // Recording restarts as soon as its time is added, so that the next save does not count the
    // same seconds twice.
    timer->StartSessionPlaytimeRecording();
}

void KM_WorldMap::SaveGame() {
    // Comes before the save, so that the stored run includes the time played up to now.
    AddSessionPlayTime();
    KM_SaveDataManager::SaveGameData(KM_SaveDataContainer::Instance()->gameData);
}

void KM_WorldMap::LeaveFor(const char* sceneName) {
    // The flag is set by the same step that tests it, so a second request is ignored, even for
    // another scene.
    if (!std::exchange(isChangingScreen, true)) KM_ChangeScreen::Instance()->ChangeScreen(sceneName);
}

void KM_WorldMap::EndSector() {
    const KM_GameData& run = Run();
    if (run.gameMode == KM_GameMode::CAMPAIGN)
        KM_AchievementManager::SetStat(KM_Ach_StatEnum::FINISH_SECTOR_NUM, run.currentSectorNum, true);
    const std::string passage = Scenario().GetSectorEndEventID(run.currentSectorDataIndex);
    // Without a closing passage the sector changes at once; otherwise the passage is shown first.
    if (passage.empty()) return ChangeSector();
    Log::Info("{}", passage);
    // Set before the passage opens, so that whatever reads the last event type during it finds the
    // sector's end.
    persistents->eventPersistents().lastEventType = EventType::END_SECTOR_EVENT;
    ShowPassage(passage);
}

void KM_WorldMap::ChangeSector() {
    // A second call while the scene changes would pass over a whole sector.
    if (isChangingScreen) return;
    KM_GameData& run = Run();
    const bool isEndless = run.gameMode == KM_GameMode::ENDLESS;
    // Endless runs pass the index of a random sector; a campaign passes -1 and moves on through
    // its sectors in order.
    run.ChangeSector(isEndless ? GetRandomScenarioDataIndex() : -1);
    // Sector indices start at 1, so a campaign of 3 sectors is won when the index reaches 4. The
    // sector number is then taken back by one, so that the game over scene sees the last sector
    // played, not one that does not exist.
    if (!isEndless && run.currentSectorDataIndex > Scenario().GetSectorAmount()) {
        --run.currentSectorNum;
        run.isCampaignWin = true;
        if (const auto timer = KM_TimerManager::Instance()) {
            timer->StopSessionPlaytimeRecording();
            // This path does not go through SaveGame, so the remaining session time is added here,
            // after the recording has stopped.
            run.m_PlayTime += timer->playTimeSession;
        }
        KM_LoadingScreen::Instance()->ShowLoadingInterface();
        return LeaveFor(KM_SceneNames::GAMEOVER);
    }
    worldMapUI->ChangeSectorName();
    // Saved before leaving, so that the stored run is already in the new sector when the world map
    // scene loads again.
    SaveGame();
    LeaveFor(KM_SceneNames::WORLDMAP);
}

int KM_WorldMap::GetRandomScenarioDataIndex() const {
    // The upper bound is exclusive: 3 sectors give 1 to 3. A generator of its own, seeded by the
    // sector, gives the same answer on every call within a sector and leaves the shared random
    // sequence untouched.
    return RandomGenerator(currentSeed).Range(1, Scenario().GetSectorAmount() + 1);
}

void KM_WorldMap::GameOverLose() {
    KM_GameStateManager::Enter(State::TWEENING);
    Run().isCampaignWin = false;
    KM_LoadingScreen::Instance()->ShowLoadingInterface();
    LeaveFor(KM_SceneNames::GAMEOVER);
}

void KM_WorldMap::PrepareSurrender() {
    // Ignored while the scene is leaving or has not finished loading in.
    if (isChangingScreen || !finishLoadingIn) return;
    const auto onAnswer = [this](bool yes) {
        if (!yes) return KM_GameStateManager::Return();
        if (worldMapUI->m_settingUI) worldMapUI->m_settingUI->DisableNavigationButtons();
        // Marked before GameOverLose starts the scene change, so that the run carries it into the
        // game over scene.
        Run().isSurrendered = true;
        GameOverLose();
    };
    KM_WindowsManager::ConfirmationUI()->Show(Terms::Get("GeneralUI/confirmationtext"), this, onAnswer, true);
}

void KM_WorldMap::ShowSettingMenu() {
    const Ref<KM_SettingsUI> settings = worldMapUI->SettingsWindow();
    if (!settings) return;
    // Asking for the settings while they are open acts as a step back, so the same button opens
    // and leaves them.
    if (currentSpecialState == SpecialFlowState::SETTING && settings->Object()->IsActive()) return settings->Back();
    ChangeSpecialState(SpecialFlowState::SETTING);
    settings->Object()->SetAsLastSibling();
    settings->SetActive(true);
}

void KM_WorldMap::CloseSettingMenu() {
    // Returns to what the settings were laid over: opened from the inventory, the previous state
    // is INVENTORY and that comes back; opened from the map, it is NONE.
    ChangeSpecialState(previousSpecialState);
}

void KM_WorldMap::OpenInventory() {
    if (currentSpecialState == SpecialFlowState::INVENTORY) return CloseInventory();
    // The state changes inside the callback, which InitInventory skips if the window fails to
    // open, so the game is not left in an inventory state without an inventory.
    InitInventory([this] {
        ChangeSpecialState(SpecialFlowState::INVENTORY);
        worldMapUI->m_playerInventoryUI->StartBrowsing(KM_PlayerInventoryUI::State::DECK);
    });
}

void KM_WorldMap::CloseInventory() {
    ChangeSpecialState(SpecialFlowState::NONE);
    // The reference is emptied before the window is hidden, so if hiding it leads back here
    // through the quit action, nothing is hidden twice.
    if (const auto inventory = std::exchange(worldMapUI->m_playerInventoryUI, {})) inventory->HideInventoryUI();
    ReturnFromInventory();
}

void KM_WorldMap::InitInventory(Action act) {
    const auto inventory =
        worldMapUI->OpenWindow<KM_PlayerInventoryUI>(KM_WindowType::CommderPrefab::PlayerInventoryUI);
    if (!inventory) return;
    worldMapUI->m_playerInventoryUI = inventory;
    inventory->Init();
    inventory->m_canvasMain = worldMapUI->Object()->GetComponentInParent<Canvas>();

    Cards cards;
    std::vector<KM_InventoryMiscData> cardRecords;
    // Cards and records are filled in step, so that the same index in both lists means the same
    // deck entry.
    for (const DeckEntry& entry : Deck()) {
        cards.push_back(entry.card);
        cardRecords.push_back(entry.record->inventoryMiscData);
    }
    inventory->AssignDeck(cards, cardRecords);

    Relics relics;
    std::vector<KM_InventoryMiscData> relicRecords;
    for (const KM_RelicSaveData& record : Run().m_RelicSaveData) {
        // A relic that the database does not find is left out of both lists, which keeps their
        // indices matched.
        if (KM_SO_RelicData* relic = relicDatabase->GetRelicDataByID_Player(record.m_RelicID)) {
            relics.push_back(relic);
            relicRecords.push_back(record.inventoryMiscData);
        }
    }
    inventory->AssignRelic(relics, relicRecords);

    // The quit action is set before the window is shown, so the player cannot close it without
    // CloseInventory running.
    inventory->DelegateOnQuitAction([this] { CloseInventory(); });
    inventory->ShowInventoryUI();
    if (act) act();
}

void KM_WorldMap::ShowBuffBonus() {
    if (!isChangingScreen) worldMapUI->ShowBuffBonus();
}
