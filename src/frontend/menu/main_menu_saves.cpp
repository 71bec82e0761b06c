/*
 * Lists, loads and deletes stored runs for the main menu and loads the modules a run names before
 * it is played. A run goes from its slot through LoadModsFromSaveData, which may ask about missing
 * modules, to LoadMods and from there to ContinueRun, which fills the shared data holders and
 * starts play. Slots 1 to SAVE_DATA_SLOT make up the save list, and the slot after them holds the
 * run to continue. Questions are answered through callbacks, so what depends on an answer belongs
 * in the callback.
 */
#include "campaign/scenarios/scenario_data_container.h"
#include "campaign/scenarios/scenario_data_manager.h"
#include "cards/relics/relic_database.h"
#include "cards/relics/relic_persistents.h"
#include "content/loading/event_mod_manager.h"
#include "content/modules/modules_database.h"
#include "core/data_holders.h"
#include "core/game_parameters.h"
#include "core/save/save_data_container.h"
#include "core/save/save_data_manager.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/loading_screen.h"
#include "core/shell/localizer.h"
#include "core/shell/windows_manager.h"
#include "engine/application.h"
#include "engine/ui/interface.h"
#include "frontend/confirmation_ui.h"
#include "frontend/menu/main_menu.h"

namespace {

using GameState = KM_GameStateManager::State;

constexpr int kExpoSlot = 0;

std::shared_ptr<KM_GameData> LoadSlot(int slot) {
    return KM_SaveDataManager::LoadGameData(slot, false, Application::Options().version);
}

std::vector<KM_SO_Module*> Installed(const std::vector<KM_ModulePickerUI::ModuleData>& rows) {
    std::vector<KM_SO_Module*> modules;
    for (const auto& row : rows) {
        if (row.moduleExist) modules.push_back(row.module);
    }
    return modules;
}

}  // namespace

int KM_MainMenu::ContinueSlot() const {
    return m_Shared->gameParameters->SAVE_DATA_SLOT + 1;
}

// True when there is a stored run or else global data, which is read only if no run was found. The
// run's holders are filled here without loading its modules; ContinueRun fills them again once
// those are loaded.
bool KM_MainMenu::FirstStartGame() {
    const auto run = LoadSlot(ContinueSlot());
    if (run) LoadGameByGamedata(run);
    return run || KM_SaveDataManager::LoadGlobalData(false, "");
}

void KM_MainMenu::StartEnterGame() {
    if (const auto run = LoadSlot(ContinueSlot())) {
        LoadModsFromSaveData(run);
        return;
    }
    chosenSaveSlotIndex = ContinueSlot();
    LoadModsNewGame({}, {});
}

void KM_MainMenu::StartExpoNewGame() {
    chosenSaveSlotIndex = kExpoSlot;
    LoadModsNewGame({}, {});
}

void KM_MainMenu::LoadModsFromSaveData(std::shared_ptr<KM_GameData> gameData) {
    const SavedModules named = OnClickSaveSlotModButton(gameData);
    const std::vector<KM_SO_Module*> addOns = Installed(named.dlcModules);
    const std::vector<KM_SO_Module*> mods = Installed(named.modModules);
    // Keeps its own copies of the lists and a share in the run, because the answer may come after
    // this method has returned.
    const Action load = [this, addOns, mods, gameData] {
        LoadMods(addOns, mods, [this, gameData] { ContinueRun(gameData); });
    };
    // Installed drops modules that were not found. With three mods named and two found the sizes
    // differ, and the player decides whether to go on with those two.
    if (addOns.size() == named.dlcModules.size() && mods.size() == named.modModules.size())
        load();
    else
        ShowMissingModConfirmation(load);
}

void KM_MainMenu::ContinueRun(const std::shared_ptr<KM_GameData>& gameData) {
    LoadGameByGamedata(gameData);
    // A run whose scenario has gone with its module cannot be played, so the player is offered its deletion.
    if (m_Shared->m_ScenarioDataContainer->ScenarioData())
        StartGame();
    else
        OfferToDeleteUnplayableRun(gameData->saveDataName);
}

// Either answer leads back to the main menu, but only a yes deletes the run. The name is copied
// into the callback, as the argument may be gone by then.
void KM_MainMenu::OfferToDeleteUnplayableRun(const std::string& saveDataName) {
    KM_LoadingScreen::Instance()->HideLoadingInterface(false);
    const auto answered = [this, saveDataName](bool yes) {
        KM_GameStateManager::Enter(GameState::MAIN_MENU);
        if (!yes) return;
        KM_SaveDataManager::DeleteGameDataByName(saveDataName);
        KM_SaveDataContainer::Instance()->UnloadGameData();
        ResetPersistents();
        RefreshButtons();
    };
    KM_WindowsManager::ConfirmationUI()->Show(KM_Localizer::GetTranslation_Term("MainMenu/scenario_missing"), this,
                                              answered, true);
}

void KM_MainMenu::LoadGameByGamedata(std::shared_ptr<KM_GameData> gameData) {
    KM_SaveDataContainer::Instance()->AssignGameData(gameData);

    // A module's relics are unknown until it is loaded, so the holder is filled anew each time to keep their order.
    KM_SO_RelicPersistents& relics = *m_Shared->m_PlayerRelicPersistents;
    relics.Reset();
    for (const KM_RelicSaveData& saved : gameData->m_RelicSaveData) {
        relics.AddRelic(m_Shared->relicDatabase->GetRelicDataByID_Player(saved.m_RelicID), false);
    }
    // Assigned whatever the lookup finds, because ContinueRun tests this holder next and a
    // scenario left from an earlier run would pass that test.
    m_Shared->m_ScenarioDataContainer->AssignScenario(
        ScenarioDataManager::Instance()->GetScenarioFromPool_All(gameData->currentScenarioID));
}

// Takes a slot number, not a position in the list. Without a run in that slot the current data
// stays as it is.
void KM_MainMenu::LoadGameDataByIndex(int index) {
    if (const auto run = LoadSlot(index)) LoadGameByGamedata(run);
}

// With SAVE_DATA_SLOT at 3, slots 1, 2 and 3 become positions 0, 1 and 2, and slot 4, the one to
// continue, is left out. An empty slot keeps its place as null; otherwise OnClickDeleteSave, which
// adds one to a position, would reach the wrong slot.
std::vector<std::shared_ptr<KM_GameData>> KM_MainMenu::AssignSaveToSaveSlots() const {
    std::vector<std::shared_ptr<KM_GameData>> runs;
    for (int slot = 1; slot < ContinueSlot(); ++slot) runs.push_back(LoadSlot(slot));
    return runs;
}

// A module that is not found still gets a row, with its ID and a null pointer, so that it can be
// counted. Without a run both lists are empty.
KM_MainMenu::SavedModules KM_MainMenu::OnClickSaveSlotModButton(const std::shared_ptr<KM_GameData>& gameData) const {
    SavedModules named;
    if (!gameData) return named;
    for (const std::string& id : gameData->GetDLCModuleList()) {
        KM_SO_Module* module = m_Shared->moduleDatabase->GetModuleByID_Base(id);
        named.dlcModules.push_back({module, id, module != nullptr});
    }
    for (const std::string& id : gameData->GetModModuleList()) {
        KM_SO_Module* module = m_Shared->moduleDatabase->GetModuleByID_Mod(id);
        named.modModules.push_back({module, id, module != nullptr});
    }
    return named;
}

// A no returns to the save list, whatever the question, while onYes has to choose for itself where
// a yes leads.
void KM_MainMenu::AskAboutSave(const char* term, Action onYes) {
    const auto answered = [onYes = std::move(onYes)](bool yes) {
        if (yes)
            onYes();
        else
            KM_GameStateManager::Enter(GameState::SELECT_SAVE_DATA);
    };
    KM_WindowsManager::ConfirmationUI()->Show(KM_Localizer::GetTranslation_Term(term), this, answered, true);
}

void KM_MainMenu::OnClickDeleteSave(int position) {
    AskAboutSave("GeneralUI/confirmationtext", [position] {
        KM_SaveDataManager::DeleteGameDataByIndex(position + 1);
        KM_GameStateManager::Enter(GameState::SELECT_SAVE_DATA);
    });
}

// A yes can bring up a second question, as LoadModsFromSaveData still checks for missing modules.
void KM_MainMenu::ShowVersionConfirmation(std::shared_ptr<KM_GameData> gameData) {
    AskAboutSave("GeneralUI/saveconfirmtext", [this, gameData] { LoadModsFromSaveData(gameData); });
}

void KM_MainMenu::ShowMissingModConfirmation(Action action) {
    AskAboutSave("GeneralUI/modMissing", std::move(action));
}

void KM_MainMenu::BackSaveSlot() {
    Ui::ClearSelection();
    KM_GameStateManager::Enter(GameState::MAIN_MENU);
}
