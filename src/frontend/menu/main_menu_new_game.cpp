/*
 * Takes a new run from the chosen modules to the world map. LoadModsNewGame loads the modules and
 * opens the commander selection; NewGame turns the choices made there into a run, makes it current
 * and saves it; StartGame builds the card and relic pools and changes the scene. The steps hand
 * over through members: LoadMods leaves the module names, the selection window holds the choices,
 * and CreateRun collects both. StartGame reads the current run, so one has to be set before it is
 * called.
 */
#include "battle_ui/previews/skeletal_model_viewer.h"
#include "campaign/nodes/map_node_configuration_database.h"
#include "campaign/scenarios/scenario.h"
#include "campaign/scenarios/scenario_selection_ui.h"
#include "cards/data/squad_database.h"
#include "cards/relics/relic_database.h"
#include "content/loading/event_mod_manager.h"
#include "content/loading/json_manager.h"
#include "content/modules/module.h"
#include "content/modules/modules_database.h"
#include "core/data_holders.h"
#include "core/save/save_data_container.h"
#include "core/save/save_data_manager.h"
#include "core/save/stored_values.h"
#include "core/shell/change_screen.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/loading_screen.h"
#include "core/shell/localizer.h"
#include "core/shell/ui_manager.h"
#include "core/shell/windows_manager.h"
#include "engine/data/numbers.h"
#include "engine/ui/text_field.h"
#include "frontend/menu/main_menu.h"
#include "frontend/menu/main_menu_ui.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/buffs/buff_bonus_control.h"
#include "progression/commanders/commander_data.h"
#include "progression/commanders/commander_database.h"
#include "progression/selection/ascension_selector.h"
#include "progression/selection/commander_selection_ui.h"
#include "progression/tutorial/novice_manager.h"

namespace {

using RunConfiguration = KM_SaveDataManager::SaveDataConfiguration;

std::vector<std::string> NamesOf(const std::vector<KM_SO_Module*>& modules) {
    std::vector<std::string> names;
    for (const KM_SO_Module* module : modules) names.push_back(module->modName);
    return names;
}

/// What the ids name; unknown ones are skipped.
template <class Lookup>
auto FindAll(const std::vector<std::string>& ids, Lookup lookup) {
    // The element type is taken from the lookup without running it, so an empty id list is fine.
    // Order and repeats are kept: with b unknown, the ids a, b, c give a and c.
    std::vector<decltype(lookup(ids.front()))> found;
    for (const std::string& id : ids) {
        if (auto* entry = lookup(id)) found.push_back(entry);
    }
    return found;
}

void ConfigureScenario(RunConfiguration& run, const KM_Scenario& scenario,
                       const KM_SO_MapNodeConfigurationDatabase& maps) {
    run.scenarioID = scenario.scenario_id;
    run.gameMode = scenario.gameMode;
    run.scenarioSectorDataCount = scenario.GetSectorAmount();
    run.scenarioTitleTextContent = std::make_shared<KM_TextContent>();
    // The run gets the title's texts themselves, not just the key, so they travel with it.
    run.scenarioTitleTextContent->AddContentBulk(
        KM_Localizer::GetAllTextContentFromPoolAll(scenario.title.m_TranslationKey, scenario.title.m_TranslationType));
    // The run gets its own copy, apart from the shared database. An unknown id leaves the field as
    // it was.
    if (const KM_MapNodeConfigurationData* map = maps.GetMapNodeConfigDataByID(scenario.config_id))
        run.mapNodeConfigData = std::make_shared<KM_MapNodeConfigurationData>(*map);
}

// A commander has to be chosen before this is called.
void ConfigureCommander(RunConfiguration& run, const KM_CommanderSelectionUI& selection,
                        const KM_AscensionSelector& ascension) {
    const KM_SO_CommanderData& commander = *selection.ChosenCommanderData();
    run.commanderID = commander.commanderID;
    run.commanderSkinID = selection.ChosenSkinID();
    run.starterDeck = selection.ChosenDeckData();
    run.ascensionLevel = ascension.GetSelectedAscensionLevel();

    RelicList relics = ascension.GetSelecetedRelics();
    // The chosen relic goes in front: C, with A and B from the ascension, gives C, A, B. Without
    // one, the ascension's relics stand alone.
    if (selection.ChosenRelicData()) relics.insert(relics.begin(), selection.ChosenRelicData());
    run.starterRelicList = relics;

    for (const auto& draft : commander.GetCommanderUnlockableDraftList()) {
        // At commander level 3, drafts of levels 1 to 3 are unlocked and one of level 4 is passed
        // over. Skipping instead of stopping means that the list need not be sorted by level.
        if (draft.level > selection.currentCommanderLevel) continue;
        std::ranges::copy(draft.cardDataList, std::back_inserter(run.unlockedCardList));
        std::ranges::copy(draft.relicDataList, std::back_inserter(run.unlockedRelicList));
    }
}

}  // namespace

void KM_MainMenu::LoadMods(std::vector<KM_SO_Module*> dlcModules, std::vector<KM_SO_Module*> modModules, Action after) {
    // An earlier load may have been backed out of.
    eventModManager->ClearDatabases();
    eventModManager->jsonManager->ClearContentJsonNode();
    m_Shared->moduleDatabase->ResetLoadedModuleList();
    // Names are taken before the base module goes in front: with A and B chosen, the run lists A,
    // B while base, A, B are loaded.
    currentSelectedDLCModulesList = NamesOf(dlcModules);
    currentSelectedModModulesList = NamesOf(modModules);
    dlcModules.insert(dlcModules.begin(), m_Shared->moduleDatabase->basegameModule);

    // Stays up when the loading ends; the follow-up action has to take it down, as the one in
    // LoadModsNewGame does.
    mainMenuUI->m_loadingScreenUI->ShowLoadingInterface();
    eventModManager->SetActive(true);
    eventModManager->LoadModules_Base(dlcModules, true, true, true, false);
    // The manager stays active until this call's action runs. The text pool is filled before the
    // follow-up, which may need those texts for a screen or a run.
    eventModManager->LoadModules_Mod(modModules, true, true, true, false, [this, after = std::move(after)] {
        eventModManager->SetActive(false);
        KM_Localizer::PopulateTextContentPool();
        if (after) after();
    });
    if (!modModules.empty()) KM_AchievementManager::SetAchievement(KM_AchievementEnum::LOAD_MOD);
}

void KM_MainMenu::LoadModsNewGame(std::vector<KM_SO_Module*> dlcModules, std::vector<KM_SO_Module*> modModules) {
    LoadMods(std::move(dlcModules), std::move(modModules), [this] {
        mainMenuUI->m_loadingScreenUI->HideLoadingInterface(false);
        ShowCommanderSelectionUI();
    });
}

void KM_MainMenu::ShowCommanderSelectionUI() {
    mainMenuUI->m_loadingScreenUI->ShowLoadingInterface();
    const Ref<KM_WindowsManager> windows = KM_WindowsManager::Instance();
    commanderSelectionUI = windows->CloneWindow<KM_CommanderSelectionUI>(
        KM_WindowType::MainMenuPrefab::CommanderSelectionUI, mainMenuUI->Object());
    if (!commanderSelectionUI) return;
    // Left last, above the module picker that may have opened it; the guide's mask is drawn on top by its own order.
    KM_UiManager::SetEdge(commanderSelectionUI->Object());
    // Cloned without a parent, unlike the selection window, which is why OnDestroyed removes it
    // separately.
    commanderSelectionUI->AnimationViewer =
        windows->CloneWindow<KM_SkeletalModelViewer>(KM_WindowType::CommderPrefab::SkeletalModelViewer);
    if (!commanderSelectionUI->AnimationViewer) return;

    scenarioSelectionUI = commanderSelectionUI->scenarioSelectionUI;
    commanderSelectionUI->InitCommander(m_Shared->commanderDatabase->GetAllCommanderData());
    scenarioSelectionUI->Init();
    scenarioSelectionUI->RandomizeSeed();
    commanderSelectionUI->SetCommanderButtonNavigation();
    SelectCommanderToggle();
    // The guide's mask, while it is up, stays in front of the selection.
    if (const auto novice = mainMenuUI->GetComponentInChildren<NoviceManager>(); novice && novice->IsGuiding())
        novice->Object()->SetAsLastSibling();
    mainMenuUI->m_loadingScreenUI->HideLoadingInterface(false);
}

void KM_MainMenu::SelectCommanderToggle() {
    KM_GameStateManager::Enter(KM_GameStateManager::State::SELECT_COMMANDER);
}

void KM_MainMenu::CancelPickCommander() {
    BackSaveSlot();
    // The member is emptied as the window is taken out, so a second cancel finds nothing to hide.
    if (const auto selection = std::exchange(commanderSelectionUI, {})) selection->Hide();
}

void KM_MainMenu::NewGame() {
    const std::optional<int> seed = ParseInt(scenarioSelectionUI->seedInputField->Text());
    const std::shared_ptr<KM_Scenario> scenario = scenarioSelectionUI->currentSelectedScenario;
    // A seed text that is not a number, or a missing scenario, ends the call before anything is
    // built or saved.
    if (!seed || !scenario) return;

    const std::shared_ptr<KM_GameData> run = CreateRun(*seed, *scenario);
    // The order matters: StartGame reads the current run, and the extra health has to be added
    // before the save to be stored with it.
    LoadGameByGamedata(run);
    run->AddMaxHealth(KM_BuffBonusControl::EffectValue(KM_SO_BuffBonusType::MoreHp));
    KM_SaveDataManager::SaveGameData(run);
    StartGame();
}

// Needs the selection window and the ascension selector to be set. The slot and the module names
// were left in members by earlier steps, such as ShowModulePicker and LoadMods.
std::shared_ptr<KM_GameData> KM_MainMenu::CreateRun(int seed, const KM_Scenario& scenario) const {
    RunConfiguration run;
    run.saveDataIndex = chosenSaveSlotIndex;
    run.seed = seed;
    run.initiateGameDataManager = m_Shared->initiateGameDataManager;
    run.showTutorial = GameData::Tutorial::HasTutorial();
    run.dlcModuleIDList = currentSelectedDLCModulesList;
    run.modModuleIDList = currentSelectedModModulesList;
    ConfigureScenario(run, scenario, *m_Shared->mapNodeConfigurationDatabase);
    ConfigureCommander(run, *commanderSelectionUI, *m_AscensionSelector);
    return KM_SaveDataManager::CreateNewSaveData(run);
}

void KM_MainMenu::StartGame() {
    mainMenuUI->m_loadingScreenUI->ShowLoadingInterface();
    const KM_GameData& run = KM_SaveDataContainer::Run();
    // Squads, spells and utility cards share this through their common database type. The run
    // holds only ids, so the modules that define the cards must be loaded by now; an id that is
    // not found is left out of the pool.
    const auto buildPools = [&run](KM_SO_CardDatabase& cards, const std::vector<std::string>& unlocked) {
        cards.InitInGamePool(run.commanderID,
                             FindAll(unlocked, [&](const std::string& id) { return cards.GetCardDataById(id); }));
    };
    buildPools(*m_Shared->squadDatabase, run.m_UnlockedDraftableSquadCardId);
    buildPools(*m_Shared->spellDatabase, run.m_UnlockedDraftableSpellCardId);
    buildPools(*m_Shared->utilityDatabase, run.m_UnlockedDraftableUtilityCardId);
    KM_SO_RelicDatabase& relics = *m_Shared->relicDatabase;
    relics.InitInGamePool(run.commanderID, FindAll(run.m_UnlockedDraftableRelicCardId, [&](const std::string& id) {
                              return relics.GetRelicDataByID_Player(id);
                          }));

    // Asked for only after all four pools are built from the run.
    KM_ChangeScreen::Instance()->ChangeScreen(KM_SceneNames::WORLDMAP, true, true);
    Log::Info("Original Savedata Version : {}", run.originalVersionNumber);
    Log::Info("Savedata Version : {}", run.versionNumber);
    KM_AchievementManager::SetAchievement(KM_AchievementEnum::START_GAME);
}
