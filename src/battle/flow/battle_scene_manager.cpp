/*
 * Sets up the battle scene, feeds it input and gives access to its bases. OnCreated takes the
 * shared assets from the data holder and readies the first state and enrage chunk; OnFirstFrame
 * then resets the clock, wires the pause buttons and picks the objectives before the base class
 * starts. Each frame reads the cheat keys, if enabled, ahead of the base class. Pausing and
 * winning by key are only recorded as flags here, for the state graph to act on.
 */
#include "battle/flow/battle_scene_manager.h"

#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/flow/battle_objective.h"
#include "battle/flow/battle_scene_debugger.h"
#include "battle/flow/enemies_manager.h"
#include "battle/flow/player_base_manager.h"
#include "battle/flow/state.h"
#include "battle/map/isometric_camera.h"
#include "battle/map/isometric_camera_controller.h"
#include "battle/map/map_manager.h"
#include "battle_ui/hud/battling_ui.h"
#include "battle_ui/hud/timer_ui.h"
#include "battle_ui/windows/battle_end_ui.h"
#include "battle_ui/windows/battle_loading_ui.h"
#include "battle_ui/windows/battle_objective_ui.h"
#include "battle_ui/windows/battle_pause_ui.h"
#include "battle_ui/windows/battle_start_ui.h"
#include "cards/spells/spell_manager.h"
#include "core/data_holders.h"
#include "core/framework/timer_manager.h"
#include "core/save/persistents.h"
#include "core/save/stored_values.h"
#include "core/shell/audio_manager.h"
#include "core/shell/change_screen.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/scene_names.h"
#include "engine/application.h"
#include "engine/input/input.h"
#include "engine/ui/ui.h"
#include "progression/tutorial/battle_tutorial_ui.h"
#include "services/statistics_tracker.h"

namespace {

struct RunningBattle {
    Ref<KM_BattleSceneManager> instance;
};

}  // namespace

REGISTER_TYPE(KM_BattleSceneManager);

Ref<KM_BattleSceneManager> KM_BattleSceneManager::Instance() {
    return Service<RunningBattle>().instance;
}

void KM_BattleSceneManager::Describe(Fields& fields) {
    KM_StateController::Describe(fields);
    // The required references are used without a check, such as the camera in OnFirstFrame. Those
    // described without Required may be empty and need a test before use.
    fields.Required("m_IsometricCamera", m_IsometricCamera);
    fields.Required("m_IsometricCameraController", m_IsometricCameraController);
    fields.Required("m_EnemiesManager", m_EnemiesManager).Required("m_MapManager", m_MapManager);
    fields("m_SpellManager", m_SpellManager);
    fields("m_BattlingUI", m_BattlingUI)("m_TimerUI", m_TimerUI)("m_cameraControlUI", m_cameraControlUI);
    fields("m_BattleLoadingUI", m_BattleLoadingUI)("m_BattleObjectiveUI", m_BattleObjectiveUI);
    fields("m_BattleStartUI", m_BattleStartUI)("m_BattleTutorialUI", m_BattleTutorialUI);
    fields("m_BattlePauseUI", m_BattlePauseUI)("m_BattleEndUI", m_BattleEndUI);
    fields("m_SettingButton", m_SettingButton)("m_InventoryButton", m_InventoryButton);
}

void KM_BattleSceneManager::OnCreated() {
    const KM_SenceScripableDataSaver& holder = *KM_SenceScripableDataSaver::Instance();
    // These pointers have to be filled before the lines below use the runtime sets, the initial
    // state and the enrage pattern.
    m_RuntimeSetsDatabase = holder.m_RuntimeSetsDatabase;
    m_InitialState = holder.m_InitialState;
    m_BattlingState = holder.m_BattlingState;
    m_BattlePausedState = holder.m_BattlePausedState;
    m_EnragePattern = holder.m_EnragePattern;
    m_Persistents = holder.persistents;
    m_PlayerResources = holder.m_PlayerResource;
    m_BattleSceneDebuger = holder.m_BattleSceneDebugger;

    Service<RunningBattle>().instance = this;
    m_RuntimeSetsDatabase->ResetAll();
    // Existing() may give nothing, in which case the playtime is simply not recorded.
    if (const Ref<KM_TimerManager> timers = KM_TimerManager::Existing()) timers->StartBattlePlaytimeRecording();
    m_CurrentState = m_InitialState;
    // Needs m_EnragePattern with at least one chunk; an empty pattern throws here.
    BeginEnrageChunk(0);
}

void KM_BattleSceneManager::OnFirstFrame() {
    // The elapsed time lives in KM_PlayerBaseManager, so it is reset there; survival objectives
    // measure against it.
    KM_PlayerBaseManager::Instance()->SetBattleElapsedTime(0);
    BindButtons();
    if (GameData::Lables::IsTutorialRunning()) StatisticsTracker::Instance()->SendStatisticsEvent("tutorial_5", "1");
    ChooseObjectives();
    m_IsometricCamera->AdjustSaturation(0);
    // The base class comes last, when the clock, buttons and objectives are in place.
    KM_StateController::OnFirstFrame();
}

void KM_BattleSceneManager::OnFrame() {
    // Keys are read first, so a win or loss flag raised by F11 or F10 is already visible to the
    // base class in the same frame.
    if (Application::Options().cheats) ReadCheatKeys();
    KM_StateController::OnFrame();
}

void KM_BattleSceneManager::ChangeToState(KM_SO_State* state) {
    // m_RemainInState is a marker meaning no change; entering it would take the battle out of its
    // current state.
    if (state != m_RemainInState) EnterState(state);
}

void KM_BattleSceneManager::BindButtons() {
    const auto bindPause = [this](Ref<Button> button, KM_PauseStates kind, KM_GameStateManager::State screen) {
        if (!button) return;
        // Decided once, on the first frame; nothing here enables the buttons again if the tutorial
        // ends later.
        button->SetInteractable(!GameData::Lables::IsTutorialRunning());
        button->onClick.Add(this, [this, kind, screen] {
            KM_AudioManager::Instance()->PlayGenericButton();
            TogglePause(true, kind);
            // A refused pause opens no window, and the state of one would leave the back key nothing to do.
            if (m_IsPaused) KM_GameStateManager::Enter(screen);
        });
    };
    bindPause(m_SettingButton, KM_PauseStates::SETTING, KM_GameStateManager::State::SETTINGS_IN_GAME);
    bindPause(m_InventoryButton, KM_PauseStates::INVENTORY, KM_GameStateManager::State::INVENTORY_IN_GAME);
}

void KM_BattleSceneManager::ChooseObjectives() {
    // The debug list wins over the stored one even when it is empty.
    m_BattleObjectives = m_BattleSceneDebuger->m_Objective_DebugMode
                             ? m_BattleSceneDebuger->m_ObjectiveList
                             : m_Persistents->battlePersistents().battleObjectives;
    // Only the first survival objective is kept, so with two of them the timer shows the period of
    // the first. Without one this is null and the timer shows the enrage text instead.
    m_BO_Survive = KM_SO_BattleObjective::GetObjectiveByType<KM_SO_BO_SurviveForPeriod>(m_BattleObjectives);
    if (!m_TimerUI) return;
    m_TimerUI->ShowSurviveText(m_BO_Survive != nullptr);
    m_TimerUI->ShowEnrageText(m_BO_Survive == nullptr);
}

void KM_BattleSceneManager::ReadCheatKeys() {
    // F10 and F11 only raise flags, while F12 leaves the battle at once. The checks are
    // independent, so keys pressed in the same frame all take effect.
    if (Input::Pressed(Key::F10)) InstantLose();
    if (Input::Pressed(Key::F11)) InstantWin();
    if (Input::Pressed(Key::F12)) InstantMainMenu();
}

void KM_BattleSceneManager::InstantMainMenu() {
    // Tweens are stopped before the screen changes, so that none goes on driving objects of the
    // scene being left.
    Tween::KillAll();
    KM_ChangeScreen::Instance()->ChangeScreen(KM_SceneNames::MAINMENU);
}

Ref<KM_Building> KM_BattleSceneManager::PlayerBase() const {
    return KM_PlayerBaseManager::Instance()->PlayerBase();
}

Ref<KM_Building> KM_BattleSceneManager::EnemyBase() const {
    return m_EnemiesManager->EnemyBase();
}

void KM_BattleSceneManager::SetBuildingManaGenerator(bool canGenerate) {
    const KM_SO_RuntimeSetsDatabase& sets = *m_RuntimeSetsDatabase;
    // Reaches the buildings that are in the three sets at this moment; one that joins a set later
    // is not touched by this call.
    for (const KM_SO_BuildingRuntimeSets* set :
         {sets.enemyBuildingRuntimeSets, sets.playerBuildingRuntimeSets, sets.neutralBuildingRuntimeSets})
        for (const Ref<KM_Building>& building : set->Entities()) building->SetManaGeneratorStatus(canGenerate);
}
