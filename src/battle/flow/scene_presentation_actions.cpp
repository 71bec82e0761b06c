// The actions of the battle scene's graph that the player sees and hears: windows, camera and music.

#include "battle/buildings/building_runtime_sets.h"
#include "battle/flow/battle_stage.h"
#include "battle/map/isometric_camera.h"
#include "battle/map/isometric_camera_controller.h"
#include "battle/map/map_manager.h"
#include "battle_ui/hud/battling_ui.h"
#include "battle_ui/windows/battle_end_ui.h"
#include "battle_ui/windows/battle_loading_ui.h"
#include "battle_ui/windows/battle_objective_ui.h"
#include "battle_ui/windows/battle_pause_ui.h"
#include "battle_ui/windows/battle_start_ui.h"
#include "core/save/persistents.h"
#include "core/shell/audio_manager.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/localizer.h"
#include "core/shell/windows_manager.h"
#include "frontend/confirmation_ui.h"
#include "progression/tutorial/battle_tutorial_ui.h"

namespace {

// Does nothing in a scene without the window. KM_SO_IsLoadingCompleted holds in that case, so the
// graph moves on.
class KM_SO_ShowBattleLoadingUI final : public BattleAction {
    void Start(KM_BattleSceneManager& battle) override {
        if (battle.BattleLoadingUI()) battle.BattleLoadingUI()->Show();
    }
};
REGISTER_TYPE(KM_SO_ShowBattleLoadingUI);

// Only starts the window; KM_SO_IsObjectiveUIAnimCompleted is the condition that waits for its
// animation.
class KM_SO_ShowBattleObjectiveUI final : public BattleAction {
    void Start(KM_BattleSceneManager& battle) override {
        if (battle.BattleObjectiveUI()) battle.BattleObjectiveUI()->Show();
    }
};
REGISTER_TYPE(KM_SO_ShowBattleObjectiveUI);

// Pairs with KM_SO_IsBattleStartAnimCompleted in the same way, and both accept a scene without the
// window.
class KM_SO_ShowBattleStartUI final : public BattleAction {
    void Start(KM_BattleSceneManager& battle) override {
        if (battle.BattleStartUI()) battle.BattleStartUI()->Show();
    }
};
REGISTER_TYPE(KM_SO_ShowBattleStartUI);

// KM_SO_IsTutorialFinished holds again once the window that is shown here is no longer active.
class KM_SO_ShowTutorial final : public BattleAction {
    void Start(KM_BattleSceneManager& battle) override {
        if (battle.BattleTutorialUI()) battle.BattleTutorialUI()->Show();
    }
};
REGISTER_TYPE(KM_SO_ShowTutorial);

class KM_SO_ShowBattleEndUI final : public BattleAction {
public:
    void Describe(Fields& fields) override { fields("m_IsPlayerWinning", m_IsPlayerWinning); }

private:
    void Start(KM_BattleSceneManager& battle) override {
        // The outcome comes from this asset's flag and is not asked of the battle.
        // KM_SO_SetPlayerBattleResult has a flag of its own, so the two assets in one ending must
        // be set alike.
        if (battle.BattleEndUI()) battle.BattleEndUI()->Show(m_IsPlayerWinning);
    }

    bool m_IsPlayerWinning = false;
};
REGISTER_TYPE(KM_SO_ShowBattleEndUI);

// One type both shows and hides the battle interface; left at its default, the asset hides it.
class KM_SO_SetBattleUI final : public BattleAction {
public:
    void Describe(Fields& fields) override { fields("m_Show", m_Show); }

private:
    void Start(KM_BattleSceneManager& battle) override {
        if (battle.BattlingUI()) battle.BattlingUI()->SetVisibility(m_Show, true);
    }

    bool m_Show = false;
};
REGISTER_TYPE(KM_SO_SetBattleUI);

class KM_SO_SetBattlePauseUI final : public BattleAction {
public:
    void Describe(Fields& fields) override { fields("m_Show", m_Show); }

private:
    void Start(KM_BattleSceneManager& battle) override {
        const Ref<KM_BattlePauseUI> window = battle.BattlePauseUI();
        if (!window) return;
        // Showing passes on what the pause was requested for, so the battle's pause state has to
        // be set before this action starts. Hiding needs no reason.
        if (m_Show)
            window->Show(battle.CurrentPauseState());
        else
            window->Hide();
    }

    bool m_Show = false;
};
REGISTER_TYPE(KM_SO_SetBattlePauseUI);

class ShowNotice final : public KM_SO_StateAction {
public:
    void Describe(Fields& fields) override { fields("m_Term", m_Term); }

private:
    void StartAction(KM_StateController&) override {
        // The callback ignores its argument, so any answer leads to KM_GameStateManager::Return.
        // It captures nothing and therefore does not depend on this action once StartAction has
        // ended.
        KM_WindowsManager::ConfirmationUI()->Show(
            KM_Localizer::GetTranslation_Term(m_Term), [](bool) { KM_GameStateManager::Return(); }, false);
    }

    std::string m_Term;
};
REGISTER_TYPE(ShowNotice);

class KM_SO_DisableController final : public KM_SO_StateAction {
    // Only enters the state. This action has no counterpart step that returns from it, so the flow
    // that uses it has to arrange that elsewhere.
    void StartAction(KM_StateController&) override { KM_GameStateManager::Enter(KM_GameStateManager::State::TWEENING); }
};
REGISTER_TYPE(KM_SO_DisableController);

class KM_SO_SetCameraController final : public BattleAction {
public:
    void Describe(Fields& fields) override { fields("m_Value", m_Value); }

private:
    void Start(KM_BattleSceneManager& battle) override {
        // Requires the camera controller to exist, as there is no check before the call.
        battle.IsometricCameraController()->SetCameraControl(m_Value);
    }

    bool m_Value = false;
};
REGISTER_TYPE(KM_SO_SetCameraController);

// Both building sets are required, because the shot is composed from the bases and villages
// registered in them.
class KM_SO_PlayCinematicCamera final : public BattleAction {
public:
    void Describe(Fields& fields) override {
        fields.Required("m_PlayerBuildingRuntimeSets", m_PlayerBuildingRuntimeSets)
            .Required("m_EnemyBuildingRuntimeSets", m_EnemyBuildingRuntimeSets);
    }

private:
    void Start(KM_BattleSceneManager& battle) override {
        // Runs after the map is built, since the bases are looked up by type at this moment. The
        // villages are taken from the enemy's set alone, so one in the player's set is not passed
        // to the camera.
        battle.IsometricCamera()->PlayCinematicCamera_BattleStart(
            battle.MapManager()->GetMidPos(), m_PlayerBuildingRuntimeSets->FirstOfType(KM_BuildingType::PLAYER_BASE),
            m_EnemyBuildingRuntimeSets->FirstOfType(KM_BuildingType::ENEMY_BASE),
            m_EnemyBuildingRuntimeSets->GetBuildingsByType(KM_BuildingType::VILLAGE));
    }

    KM_SO_BuildingRuntimeSets* m_PlayerBuildingRuntimeSets = nullptr;
    KM_SO_BuildingRuntimeSets* m_EnemyBuildingRuntimeSets = nullptr;
};
REGISTER_TYPE(KM_SO_PlayCinematicCamera);

class KM_SO_PlayVictoryCamera final : public BattleAction {
    // The battle manager runs the sequence; this action neither waits for it nor learns when it
    // ends.
    void Start(KM_BattleSceneManager& battle) override { battle.PlayVictoryAnim(); }
};
REGISTER_TYPE(KM_SO_PlayVictoryCamera);

class KM_SO_PlayBattleMusic final : public KM_SO_StateAction {
public:
    void Describe(Fields& fields) override { fields.Required("m_Persistents", m_Persistents); }

private:
    void StartAction(KM_StateController&) override {
        // Existing() may yield nothing, and then the battle simply goes on without music.
        const Ref<KM_AudioManager> audio = KM_AudioManager::Existing();
        if (!audio) return;
        // The track follows the event that led to the battle, so lastEventType must be written
        // before this state starts.
        switch (m_Persistents->eventPersistents().lastEventType) {
            case KM_EventPersistents::EVENTTYPE::BOSS_BATTLE: return audio->PlayBossBattleBgm();
            case KM_EventPersistents::EVENTTYPE::ELITE_BATTLE: return audio->PlayEliteBattleBgm();
            // Takes normal battles and every event type without a track of its own.
            default: return audio->PlayNormalBattleBgm();
        }
    }

    KM_SO_Persistents* m_Persistents = nullptr;
};
REGISTER_TYPE(KM_SO_PlayBattleMusic);

class KM_SO_PlayBattleAmbient final : public KM_SO_StateAction {
    void StartAction(KM_StateController&) override {
        // Starts separately from the music, so a graph can use either one without the other.
        if (const Ref<KM_AudioManager> audio = KM_AudioManager::Existing()) audio->PlayBattleAmbient();
    }
};
REGISTER_TYPE(KM_SO_PlayBattleAmbient);

class KM_SO_StopMusic final : public KM_SO_StateAction {
    void StartAction(KM_StateController&) override {
        // Stops the music only; the ambience started by KM_SO_PlayBattleAmbient gets no call here.
        if (const Ref<KM_AudioManager> audio = KM_AudioManager::Existing()) audio->StopBgm();
    }
};
REGISTER_TYPE(KM_SO_StopMusic);

}  // namespace
