// The conditions of the battle scene's graph.

#include "battle/flow/battle_stage.h"
#include "battle/map/isometric_camera.h"
#include "battle/map/map_manager.h"
#include "battle_ui/windows/battle_loading_ui.h"
#include "battle_ui/windows/battle_objective_ui.h"
#include "battle_ui/windows/battle_pause_ui.h"
#include "battle_ui/windows/battle_start_ui.h"
#include "core/save/persistents.h"
#include "progression/tutorial/battle_tutorial_ui.h"

namespace {

// A scene without the loading window counts as loaded, so the graph does not wait for something
// that will never report. The other window conditions here follow the same rule.
class KM_SO_IsLoadingCompleted final : public BattleCondition {
    bool Holds(KM_BattleSceneManager& battle) override {
        const Ref<KM_BattleLoadingUI> window = battle.BattleLoadingUI();
        return !window || window->IsLoadingCompleted();
    }
};
REGISTER_TYPE(KM_SO_IsLoadingCompleted);

/// Only a map from the level editor can lack one.
class IsBaseMissing final : public BattleCondition {
    // One absent base is enough for this to hold.
    bool Holds(KM_BattleSceneManager& battle) override { return !battle.PlayerBase() || !battle.EnemyBase(); }
};
REGISTER_TYPE(IsBaseMissing);

class KM_SO_IsCinematicCameraCompleted final : public BattleCondition {
    // Needs the camera to exist: unlike the windows, it is used without a check.
    bool Holds(KM_BattleSceneManager& battle) override { return !battle.IsometricCamera()->IsCinematicCameraPlaying(); }
};
REGISTER_TYPE(KM_SO_IsCinematicCameraCompleted);

class KM_SO_IsObjectiveUIAnimCompleted final : public BattleCondition {
    bool Holds(KM_BattleSceneManager& battle) override {
        // The window is tested first, so the animation is asked about only when there is one to
        // ask.
        return !battle.BattleObjectiveUI() || battle.BattleObjectiveUI()->IsAnimationCompleted();
    }
};
REGISTER_TYPE(KM_SO_IsObjectiveUIAnimCompleted);

class KM_SO_IsBattleStartAnimCompleted final : public BattleCondition {
    bool Holds(KM_BattleSceneManager& battle) override {
        return !battle.BattleStartUI() || battle.BattleStartUI()->IsAnimationCompleted();
    }
};
REGISTER_TYPE(KM_SO_IsBattleStartAnimCompleted);

// Derives from KM_SO_Condition directly, because its answer comes from the persistents alone and
// needs no battle manager.
class KM_SO_IsBattleHaveTutorial final : public KM_SO_Condition {
public:
    void Describe(Fields& fields) override { fields.Required("m_Persistents", m_Persistents)("m_Value", m_Value); }

private:
    bool IsConditionMeet(KM_StateController&) override {
        // Comparing with m_Value lets one type serve both branches: with m_Value false, it holds
        // when the tutorial flag is false too.
        return m_Persistents->battlePersistents().m_ShowTutorialInBattle == m_Value;
    }

    KM_SO_Persistents* m_Persistents = nullptr;
    bool m_Value = true;
};
REGISTER_TYPE(KM_SO_IsBattleHaveTutorial);

class KM_SO_IsTutorialFinished final : public BattleCondition {
    bool Holds(KM_BattleSceneManager& battle) override {
        // Finished means not active at this moment, so it also holds before the tutorial has been
        // shown. A graph has to run KM_SO_ShowTutorial before it waits on this.
        return !battle.BattleTutorialUI() || !battle.BattleTutorialUI()->IsActive();
    }
};
REGISTER_TYPE(KM_SO_IsTutorialFinished);

class KM_SO_IsBattlePaused final : public BattleCondition {
public:
    void Describe(Fields& fields) override { fields("m_Value", m_Value); }

private:
    // With the default of false this holds while the battle is running; an asset that waits for a
    // pause has to set m_Value to true.
    bool Holds(KM_BattleSceneManager& battle) override { return battle.IsPaused() == m_Value; }

    bool m_Value = false;
};
REGISTER_TYPE(KM_SO_IsBattlePaused);

class KM_SO_IsPauseUIClosed final : public BattleCondition {
    bool Holds(KM_BattleSceneManager& battle) override {
        // Waits for the window's own report that it is closed, not merely for the battle to stop
        // being paused.
        return !battle.BattlePauseUI() || battle.BattlePauseUI()->IsPauseUIClosed();
    }
};
REGISTER_TYPE(KM_SO_IsPauseUIClosed);

class KM_SO_IsWinConditonMeets final : public BattleCondition {
    // The rule itself lives in the battle manager; this only exposes it to transitions, as does
    // the lose condition below.
    bool Holds(KM_BattleSceneManager& battle) override { return battle.IsWinConditionMeets(); }
};
REGISTER_TYPE(KM_SO_IsWinConditonMeets);

class KM_SO_IsLoseConditionMeets final : public BattleCondition {
    bool Holds(KM_BattleSceneManager& battle) override { return battle.IsLoseConditionMeets(); }
};
REGISTER_TYPE(KM_SO_IsLoseConditionMeets);

class KM_SO_IsEnemyBaseDestroyed final : public BattleCondition {
    bool Holds(KM_BattleSceneManager& battle) override {
        // Logged on every evaluation, so a transition tested each frame repeats the message each
        // frame. The answer is still returned, and graphs that use this condition keep working.
        Log::Error("USING OBSOLETE CONDITION : KM_SO_IsEnemyBaseDestroyed");
        return battle.IsEnemyBaseDestroyed();
    }
};
REGISTER_TYPE(KM_SO_IsEnemyBaseDestroyed);

class KM_SO_IsPlayerBaseDestroyed final : public BattleCondition {
    bool Holds(KM_BattleSceneManager& battle) override {
        // Behaves like the enemy base variant: it logs each time it is asked and still answers.
        Log::Error("USING OBSOLETE CONDITION : KM_SO_IsPlayerBaseDestroyed");
        return battle.IsPlayerBaseDestroyed();
    }
};
REGISTER_TYPE(KM_SO_IsPlayerBaseDestroyed);

}  // namespace
