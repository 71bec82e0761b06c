#pragma once

#include "core/framework/singleton.h"

class KM_AlmanacManager;
class KM_AscensionSelector;
class KM_CommanderSelectionUI;
class KM_EventModManager;
class KM_GameData;
class KM_MainMenuUI;
class KM_SO_Module;
class KM_ScenarioSelectionUI;

/// Runs the menu scene and is the way into every run, new or continued.
class KM_MainMenu final : public MyTools_GenericSingleton<KM_MainMenu> {
public:
    void Describe(Fields& fields) override;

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
    Ref<KM_AscensionSelector> m_AscensionSelector;
};
