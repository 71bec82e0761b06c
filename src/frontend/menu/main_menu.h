#pragma once

#include "content/widgets/module_picker_ui.h"
#include "core/framework/singleton.h"

class KM_AlmanacManager;
class KM_AscensionSelector;
class KM_CommanderSelectionUI;
class KM_EventModManager;
class KM_GameData;
class KM_MainMenuUI;
class KM_SO_Module;
class KM_ScenarioSelectionUI;
class KM_SenceScripableDataSaver;
struct KM_Scenario;

/// Runs the menu scene and is the way into every run, new or continued.
class KM_MainMenu final : public MyTools_GenericSingleton<KM_MainMenu> {
public:
    struct SavedModules {
        std::vector<KM_ModulePickerUI::ModuleData> dlcModules;
        std::vector<KM_ModulePickerUI::ModuleData> modModules;
    };

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    void LoadGlobalGameData();
    /// Resets everything that an earlier run left in the shared assets.
    void ResetPersistents();
    /// Whether a run or a profile is stored. A stored run is made current.
    bool FirstStartGame();

    /// The New Game button: continues the stored run, or else begins a new one.
    void StartEnterGame();
    void StartExpoNewGame();
    /// Loads the modules, then opens the commander selection.
    void LoadModsNewGame(std::vector<KM_SO_Module*> dlcModules, std::vector<KM_SO_Module*> modModules);
    /// Loads the modules that the run names, then continues it.
    void LoadModsFromSaveData(std::shared_ptr<KM_GameData> gameData);
    /// The base module is always loaded, before the others.
    void LoadMods(std::vector<KM_SO_Module*> dlcModules, std::vector<KM_SO_Module*> modModules, Action after);

    void ShowCommanderSelectionUI();
    void SelectCommanderToggle();
    void CancelPickCommander();
    /// Builds, saves and starts a run from what the selection screen shows.
    void NewGame();
    /// Builds the pools of the current run and goes to the world map.
    void StartGame();
    /// Makes the run current, with its relics and its scenario.
    void LoadGameByGamedata(std::shared_ptr<KM_GameData> gameData);
    void LoadGameDataByIndex(int index);

    /// The runs of the numbered slots; null for an empty one.
    std::vector<std::shared_ptr<KM_GameData>> AssignSaveToSaveSlots() const;
    /// Asks first. Position 0 is slot 1.
    void OnClickDeleteSave(int position);
    void ShowVersionConfirmation(std::shared_ptr<KM_GameData> gameData);
    void ShowMissingModConfirmation(Action action);
    /// The modules that a run names, installed or not.
    SavedModules OnClickSaveSlotModButton(const std::shared_ptr<KM_GameData>& gameData) const;
    void BackSaveSlot();

    void ExitGame();
    /// Runs the action at the end of the frame.
    Routine DelayedFunction(Action action);

    Ref<KM_AscensionSelector> AscensionSelector() const { return m_AscensionSelector; }
    void SetAscensionSelector(Ref<KM_AscensionSelector> selector) { m_AscensionSelector = selector; }

    Ref<KM_MainMenuUI> mainMenuUI;
    Ref<KM_CommanderSelectionUI> commanderSelectionUI;
    Ref<KM_ScenarioSelectionUI> scenarioSelectionUI;
    Ref<KM_EventModManager> eventModManager;
    Ref<KM_AlmanacManager> almanacManager;

private:
    void IninDataBase();
    void SettleFirstLaunch();
    void InitUI();
    void Init();
    void GreetNewPlayer();
    /// Makes the buttons fit what is stored.
    void RefreshButtons();
    void ShowModulePicker();

    int ContinueSlot() const;
    void ContinueRun(const std::shared_ptr<KM_GameData>& gameData);
    void OfferToDeleteUnplayableRun(const std::string& saveDataName);
    std::shared_ptr<KM_GameData> CreateRun(int seed, const KM_Scenario& scenario) const;
    /// A yes-or-no question after which a refusal returns to the save slots.
    void AskAboutSave(const char* term, Action onYes);

    Ref<KM_SenceScripableDataSaver> m_Shared;
    Ref<KM_ModulePickerUI> m_ModulePicker;
    bool showDisclaimer = false;
    int chosenSaveSlotIndex = -1;
    /// The modules loaded for the run, without the base game.
    std::vector<std::string> currentSelectedDLCModulesList;
    std::vector<std::string> currentSelectedModModulesList;
    Ref<KM_AscensionSelector> m_AscensionSelector;
};
