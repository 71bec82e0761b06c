/*
 * Brings up the menu scene and gets the shared state ready for a run. OnFirstFrame settles a
 * tutorial that was left early and clones the menu window; Init then loads the profile, drops the
 * run held in memory, wires the buttons and imports the mods. Stored tutorial labels carry a
 * newcomer's progress from one visit to the next. The buttons are fitted to the stored data last,
 * and modules chosen in the picker go on to LoadModsNewGame.
 */
#include "frontend/menu/main_menu.h"

#include "battle_ui/previews/skeletal_model_viewer.h"
#include "campaign/nodes/map_node_configuration_database.h"
#include "campaign/scenarios/scenario_data_container.h"
#include "cards/data/global_stats_mod.h"
#include "cards/relics/relic_persistents.h"
#include "content/images/image_database.h"
#include "content/loading/event_mod_manager.h"
#include "content/modules/module.h"
#include "content/modules/modules_database.h"
#include "core/data_holders.h"
#include "core/game_parameters.h"
#include "core/save/persistents.h"
#include "core/save/save_data_container.h"
#include "core/save/save_data_manager.h"
#include "core/save/stored_values.h"
#include "core/shell/audio_manager.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/loading_screen.h"
#include "core/shell/localizer.h"
#include "core/shell/settings.h"
#include "core/shell/ui_manager.h"
#include "core/shell/windows_manager.h"
#include "engine/application.h"
#include "engine/data/strings.h"
#include "engine/ui/ui.h"
#include "frontend/confirmation_ui.h"
#include "frontend/menu/header_ui.h"
#include "frontend/menu/main_menu_buttons.h"
#include "frontend/menu/main_menu_ui.h"
#include "frontend/menu/menu_actions.h"
#include "progression/almanac/almanac_manager.h"
#include "progression/selection/commander_selection_ui.h"
#include "progression/tutorial/novice_manager.h"
#include "services/statistics_tracker_type.h"

REGISTER_TYPE(KM_MainMenu);

namespace {

using GameState = KM_GameStateManager::State;
using Lables = GameData::Lables;

constexpr int kTutorialSlot = 1;
constexpr int kWelcomeDiamonds = 50;

}  // namespace

void KM_MainMenu::Describe(Fields& fields) {
    MyTools_GenericSingleton::Describe(fields);
    fields("showDisclaimer", showDisclaimer);
    fields.Required("eventModManager", eventModManager).Required("almanacManager", almanacManager);
}

void KM_MainMenu::OnCreated() {
    MyTools_GenericSingleton::OnCreated();
    IninDataBase();
}

void KM_MainMenu::IninDataBase() {
    m_Shared = KM_SenceScripableDataSaver::Instance();
}

void KM_MainMenu::OnFirstFrame() {
    // Has to precede InitUI: GreetNewPlayer, reached from there, marks a newcomer's tutorial as
    // running, and settling after that would end it before it began.
    SettleFirstLaunch();
    // Earlier windows are closed before the menu's own is cloned, or it would be closed with them.
    KM_WindowsManager::Instance()->CloseWindows();
    InitUI();
}

// The selection window hangs under the menu window, but its animation viewer was cloned without
// that parent and has to be destroyed on its own.
void KM_MainMenu::OnDestroyed() {
    // The window layer outlives scenes.
    if (commanderSelectionUI && commanderSelectionUI->AnimationViewer)
        Destroy(commanderSelectionUI->AnimationViewer->Object());
    if (mainMenuUI) Destroy(mainMenuUI->Object());
}

// A newcomer starts from 0 diamonds. A tutorial still marked as running is closed here and the
// gift is paid, so a balance of 0 becomes 50. The stored 1 keeps GreetNewPlayer from showing its
// welcome message afterwards.
void KM_MainMenu::SettleFirstLaunch() {
    ObservableSecureInt32& diamonds = GameData::Resources::Diamond();
    if (Lables::NoviciateLable() == Lables::TUTORIAL_NOT_STARTED) diamonds.SetValue(0);
    if (!Lables::IsTutorialRunning()) return;

    // The guided run was left before its end, and is not offered again.
    if (KM_SaveDataManager::LoadGameData(kTutorialSlot, false, ""))
        KM_SaveDataManager::DeleteGameDataByIndex(kTutorialSlot);
    Lables::SetNoviciateLable(Lables::TUTORIAL_OVER);
    GameData::Tutorial::SetWhereToGoTutorial(1);
    diamonds.SetValue(diamonds.Value() + kWelcomeDiamonds);
}

void KM_MainMenu::InitUI() {
    mainMenuUI = KM_WindowsManager::Instance()->CloneWindow<KM_MainMenuUI>(KM_WindowType::MainMenuPrefab::MainMenuUI);
    if (!mainMenuUI) return;
    KM_UiManager::SetEdge(mainMenuUI->Object());
    mainMenuUI->m_loadingScreenUI = KM_WindowsManager::LoadingScreen();
    Init();
    mainMenuUI->m_loadingScreenUI->HideLoadingInterface(false);
}

void KM_MainMenu::Init() {
    // The flag lives in the shared database, not in this object, so the reset is skipped on later
    // visits to the menu.
    if (!std::exchange(m_Shared->imageDatabase->isInitialized, true))
        m_Shared->imageDatabase->ResetStaticImageDatabase();
    m_Shared->mapNodeConfigurationDatabase->ResetMapNodeConfigPool();
    m_Shared->mapNodeConfigurationDatabase->AddPresetMapNodeConfigsToConfigList();
    // The profile is kept if it is already loaded. The run is not: it is unloaded next, and
    // RefreshButtons looks for a stored one again.
    if (!KM_SaveDataContainer::Instance()->IsGlobalDataLoaded()) LoadGlobalGameData();
    KM_SaveDataContainer::Instance()->UnloadGameData();
    m_Shared->so_settings->InitSettings();
    KM_AudioManager::Instance()->PlayMainMenuBgm();
    GreetNewPlayer();

    const KM_MainMenuButtons& buttons = *mainMenuUI->mainMenuButtons;
    buttons.newGameButton->onClick.Add(this, [this] {
        StartEnterGame();
        MenuActions::Report(StatisticsTrackerType::TapStart);
    });
    buttons.modsButton->onClick.Add(this, &KM_MainMenu::ShowModulePicker);
    buttons.exitButton->onClick.Add(this, &KM_MainMenu::ExitGame);

    eventModManager->ClearDatabases();
    eventModManager->ImportModulesFromModsFolder();

    bool& seenDisclaimer = Service<KM_StaticParameters>().HasSeenEarlyAccessDisclaimer;
    if (showDisclaimer && !seenDisclaimer)
        seenDisclaimer = true;
    else
        KM_GameStateManager::Enter(GameState::MAIN_MENU);

    ResetPersistents();
    RefreshButtons();
}

// Marking the tutorial as running lets SettleFirstLaunch notice on a later visit that it was left
// early. The second branch shows its message once, because it then stores 1; it adds no diamonds
// itself.
void KM_MainMenu::GreetNewPlayer() {
    if (Lables::NoviciateLable() == Lables::TUTORIAL_NOT_STARTED) {
        Lables::SetNoviciateLable(Lables::TUTORIAL_RUNNING);
        const Ref<Button> newGame = mainMenuUI->mainMenuButtons->newGameButton;
        if (const auto novice = mainMenuUI->GetComponentInChildren<NoviceManager>()) novice->SetBtnHightLight(newGame);
        newGame->onClick.Add(this, [] { MenuActions::Report("tutorial_1"); });
    } else if (Lables::NoviciateLable() == Lables::TUTORIAL_OVER && GameData::Tutorial::WhereToGoTutorial() == 0) {
        const std::string message = KM_Localizer::GetTranslation_Term("Tutorial Text/ingame_tutorialtext_6");
        KM_WindowsManager::ConfirmationUI()->Show(FillIn(message, {std::to_string(kWelcomeDiamonds)}), {}, false);
        GameData::Tutorial::SetWhereToGoTutorial(1);
        MenuActions::Report("tutorial_11");
    }
}

void KM_MainMenu::RefreshButtons() {
    // Must come before the next line: Init has unloaded the run, and FirstStartGame makes a stored
    // one current again. The other way round, a stored run would go unseen and the button would
    // offer a new game.
    const bool hasPlayed = FirstStartGame();
    const bool hasRun = KM_SaveDataContainer::Instance()->IsGameDataAssigned();
    const KM_MainMenuButtons& buttons = *mainMenuUI->mainMenuButtons;
    buttons.shopButton->SetInteractable(hasPlayed);
    mainMenuUI->diamondUI->DiamondsButton()->SetInteractable(hasPlayed);
    buttons.newGameButton->GetComponentInChildren<Label>()->SetTerm(hasRun ? "MainMenu/continue" : "MainMenu/new_game");
    // A stored run already names its modules, so mods are offered only without one, and only if
    // there are some.
    buttons.modsButton->SetActive(!hasRun && !m_Shared->moduleDatabase->modModuleList.empty());
}

void KM_MainMenu::LoadGlobalGameData() {
    auto profile = KM_SaveDataManager::LoadGlobalData(false, Application::Options().version);
    // Without a stored profile a new one is built from the commander and skin databases.
    if (!profile)
        profile = KM_SaveDataManager::CreateNewGlobalData(m_Shared->commanderDatabase, m_Shared->commanderSkinDatabase);
    KM_SaveDataContainer::Instance()->AssignGlobalData(profile);
}

// Belongs before a run is made current, since the relics and the scenario that LoadGameByGamedata
// brings in are among what is cleared here.
void KM_MainMenu::ResetPersistents() {
    m_Shared->persistents->ResetPersistents();
    m_Shared->m_PlayerRelicPersistents->Reset();
    m_Shared->m_EnemyRelicPersistents->Reset();
    m_Shared->m_PlayerGlobalStatsMod->ResetData();
    m_Shared->m_EnemyGlobalStatsMod->ResetData();
    m_Shared->m_ScenarioDataContainer->Reset();
}

void KM_MainMenu::ShowModulePicker() {
    if (!m_ModulePicker)
        m_ModulePicker =
            KM_WindowsManager::Instance()->CloneWindow<KM_ModulePickerUI>("ModulePickerUI", mainMenuUI->Object());
    if (!m_ModulePicker) return;
    const auto rowsOf = [](const std::vector<KM_SO_Module*>& modules) {
        std::vector<KM_ModulePickerUI::ModuleData> rows;
        for (KM_SO_Module* module : modules) rows.push_back({module, module->modName, true});
        return rows;
    };
    // Set before the picker opens, because its callback leads on to CreateRun, which gives the run
    // this slot.
    chosenSaveSlotIndex = ContinueSlot();
    m_ModulePicker->ShowModulePicker([menu = Ref<KM_MainMenu>(this)](auto dlcModules, auto modModules) {
        menu->LoadModsNewGame(std::move(dlcModules), std::move(modModules));
    });
    const KM_SO_ModulesDatabase& modules = *m_Shared->moduleDatabase;
    m_ModulePicker->ShowModuleList(rowsOf(modules.dlcModuleList), rowsOf(modules.modModuleList), true, true);
}

void KM_MainMenu::ExitGame() {
    KM_WindowsManager::ConfirmationUI()->Show(
        KM_Localizer::GetTranslation_Term("GeneralUI/confirmationtext"),
        [](bool yes) {
            if (yes) Application::Quit();
        },
        true);
}

Routine KM_MainMenu::DelayedFunction(Action action) {
    co_await WaitEndOfFrame();
    // An empty action still waits for the end of the frame, then does nothing.
    if (!action) co_return;
    action();
    Log::Info("BURP");
}
