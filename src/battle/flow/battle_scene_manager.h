/*
 * Declares the controller that ties a battle together: states of its graph call it to test for
 * victory, run the clocks, pause and conclude. It owns the flow flags and enrage counters, while
 * the elapsed time and the bases come from other managers. Assets arrive in OnCreated and
 * objectives in OnFirstFrame, so neither may be relied on earlier. A pause travels in two steps:
 * TogglePause records a request, and the graph follows by changing state.
 */
#pragma once

#include "battle/flow/pause_states.h"
#include "battle/flow/state_controller.h"
#include "battle/map/map_fwd.h"

class Button;
class KM_BattleEndUI;
class KM_BattleLoadingUI;
class KM_BattleObjectiveUI;
class KM_BattlePauseUI;
class KM_BattleStartUI;
class KM_BattleTutorialUI;
class KM_BattlingUI;
class KM_Building;
class KM_EnemiesManager;
class KM_MapManager;
class KM_SO_BO_SurviveForPeriod;
class KM_SO_BattleObjective;
class KM_SO_BattleResources;
class KM_SO_BattleSceneDebugger;
class KM_SO_EnragePattern;
class KM_SO_Persistents;
class KM_SO_RuntimeSetsDatabase;
class KM_SO_State;
class KM_SpellManager;
class KM_TimerUI;

/// The root of the battle scene: runs its graph from loading to the result, and decides who has won.
///
/// Windows, bars and buttons are optional: the graph passes over a stage whose window the scene lacks.
class KM_BattleSceneManager final : public KM_StateController {
public:
    /// Empty outside a battle.
    static Ref<KM_BattleSceneManager> Instance();

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    // Passing the marker state m_RemainInState leaves the current state running.
    void ChangeToState(KM_SO_State* state) override;

    Ref<KM_IsometricCamera> IsometricCamera() const { return m_IsometricCamera; }
    Ref<KM_IsometricCameraController> IsometricCameraController() const { return m_IsometricCameraController; }
    Ref<KM_EnemiesManager> EnemiesManager() const { return m_EnemiesManager; }
    Ref<KM_SpellManager> SpellManager() const { return m_SpellManager; }
    Ref<KM_MapManager> MapManager() const { return m_MapManager; }
    Ref<KM_BattlingUI> BattlingUI() const { return m_BattlingUI; }
    Ref<KM_BattleLoadingUI> BattleLoadingUI() const { return m_BattleLoadingUI; }
    Ref<KM_BattleStartUI> BattleStartUI() const { return m_BattleStartUI; }
    Ref<KM_BattleEndUI> BattleEndUI() const { return m_BattleEndUI; }
    Ref<KM_BattlePauseUI> BattlePauseUI() const { return m_BattlePauseUI; }
    Ref<KM_BattleObjectiveUI> BattleObjectiveUI() const { return m_BattleObjectiveUI; }
    Ref<KM_BattleTutorialUI> BattleTutorialUI() const { return m_BattleTutorialUI; }
    Ref<SceneObject> CameraControlUI() const { return m_cameraControlUI; }
    Ref<Button> SettingButton() const { return m_SettingButton; }
    Ref<Button> InventoryButton() const { return m_InventoryButton; }
    KM_SO_RuntimeSetsDatabase* RuntimeSetsDatabase() const { return m_RuntimeSetsDatabase; }
    // Tells what has been requested, which may run ahead of the actual state until the graph has
    // followed.
    bool IsPaused() const { return m_IsPaused; }
    KM_PauseStates LastPauseState() const { return m_LastPauseState; }
    KM_PauseStates CurrentPauseState() const { return m_PauseState; }
    const std::vector<KM_SO_BattleObjective*>& BattleObjectives() const { return m_BattleObjectives; }

    /// Empty until the map has been built, and on a map without one.
    Ref<KM_Building> PlayerBase() const;
    Ref<KM_Building> EnemyBase() const;
    // Compares state assets by address. It is false while the battle is in its paused state.
    bool IsBattling() const { return m_CurrentState == m_BattlingState; }

    bool IsWinConditionMeets();
    bool IsLoseConditionMeets() const;
    bool IsEnemyBaseDestroyed() const;
    bool IsPlayerBaseDestroyed() const;
    bool IsEnemyVillagesCaptured() const;
    /// Write the result into the hand-off and the run; neither saves.
    void Win();
    void Lose();
    // Raises a flag and returns; no result is written by this call.
    void InstantWin() { m_InstantWin = true; }
    void InstantLose() { m_InstantLose = true; }
    void InstantMainMenu();
    /// Asks the player first.
    void PrepareSurrender();
    void SetBuildingManaGenerator(bool canGenerate);
    void PlayVictoryAnim();

    /// Only a request: the graph turns it into its paused state. Ignored before and after the fighting.
    void TogglePause(bool value, KM_PauseStates kind);
    // Freezes time at once and fades the sound at the same moment; DoPauseBattle fades first and
    // freezes afterwards.
    void PauseBattle();
    void ResumeBattle();
    Routine DoPauseBattle();
    // Adds one frame's time per call, so it must run exactly once in each frame that should count.
    void UpdateBattleTimer();

    // Also takes off one frame's time per call. Calling it twice in a frame would make the enrage
    // come twice as fast.
    void CountdownEnrageTimer();
    // This and EndCurrentEnrageEffects work on the chunk at the current index and form a pair:
    // what was started has to be ended before the index moves.
    void ExecuteCurrentEnrageEffects();
    void EndCurrentEnrageEffects();

private:
    void BindButtons();
    void ChooseObjectives();
    void ReadCheatKeys();
    void Conclude(bool won);
    void ReportFeats(bool won) const;
    void Surrender();
    // Moves the current kind into the last kind before storing the new one, even when the request
    // is a release.
    void SetPauseRequest(bool isPaused, KM_PauseStates kind);
    // Sets the index and refills both counters together, so they always describe the same chunk.
    // The index must lie within the pattern.
    void BeginEnrageChunk(int index);
    /// Moves to the next chunk; false once a pattern that does not loop has run out.
    bool EndEnragePeriod();

    Ref<KM_IsometricCamera> m_IsometricCamera;
    Ref<KM_IsometricCameraController> m_IsometricCameraController;
    Ref<KM_EnemiesManager> m_EnemiesManager;
    Ref<KM_SpellManager> m_SpellManager;
    Ref<KM_MapManager> m_MapManager;
    Ref<KM_BattlingUI> m_BattlingUI;
    Ref<KM_BattleLoadingUI> m_BattleLoadingUI;
    Ref<KM_BattleStartUI> m_BattleStartUI;
    Ref<KM_BattleEndUI> m_BattleEndUI;
    Ref<KM_BattlePauseUI> m_BattlePauseUI;
    Ref<KM_BattleObjectiveUI> m_BattleObjectiveUI;
    Ref<KM_BattleTutorialUI> m_BattleTutorialUI;
    // May be empty, so each use is guarded; the clocks and effects run on without it.
    Ref<KM_TimerUI> m_TimerUI;
    Ref<SceneObject> m_cameraControlUI;
    Ref<Button> m_SettingButton;
    Ref<Button> m_InventoryButton;

    // This and the pointers below it are null until OnCreated copies them from the data holder.
    // They are shared assets, and changes made through them are seen by other users.
    KM_SO_RuntimeSetsDatabase* m_RuntimeSetsDatabase = nullptr;
    KM_SO_State* m_InitialState = nullptr;
    // Together with m_BattlePausedState this marks the only states in which TogglePause accepts a
    // request.
    KM_SO_State* m_BattlingState = nullptr;
    KM_SO_State* m_BattlePausedState = nullptr;
    KM_SO_EnragePattern* m_EnragePattern = nullptr;
    KM_SO_Persistents* m_Persistents = nullptr;
    KM_SO_BattleResources* m_PlayerResources = nullptr;
    KM_SO_BattleSceneDebugger* m_BattleSceneDebuger = nullptr;

    bool m_IsPaused = false;
    // The kind in force before the current one. A release reads it to tell whether to go back to
    // the pause menu or end the pause.
    KM_PauseStates m_LastPauseState = KM_PauseStates::NONE;
    KM_PauseStates m_PauseState = KM_PauseStates::NONE;
    bool m_InstantWin = false;
    bool m_InstantLose = false;
    int m_CurrentEnragePatternIndex = 0;
    // Seconds left before the current chunk's effects start; m_EnragingTimeCounter stands still
    // until this has run down.
    float m_TimeToEnrageCounter = 0;
    float m_EnragingTimeCounter = 0;
    // True between starting and ending a chunk's effects, so they start once per chunk and end
    // only if they were started.
    bool m_EnrageEffectInvoked = false;
    std::vector<KM_SO_BattleObjective*> m_BattleObjectives;
    // Points to an entry of m_BattleObjectives, so it has to be looked up again whenever that list
    // is replaced.
    KM_SO_BO_SurviveForPeriod* m_BO_Survive = nullptr;
};
