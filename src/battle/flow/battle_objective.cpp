/*
 * Decides whether each kind of battle goal has been reached and which places the camera shows once
 * it has. Each objective keeps no progress of its own: it asks the battle scene, its runtime sets
 * or the player base manager afresh on every check. The completion animations all end in
 * Highlight, which passes world positions to the isometric camera.
 */
#include "battle/flow/battle_objective.h"

#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/flow/battle_scene_manager.h"
#include "battle/flow/player_base_manager.h"
#include "battle/map/isometric_camera.h"
#include "battle/units/unit_runtime_sets.h"
#include "core/shell/localizer.h"
#include "engine/render/sprite.h"

namespace {

void Highlight(KM_BattleSceneManager& battle, const std::vector<Vec3>& positions) {
    battle.IsometricCamera()->PlayCinematicCamera_HighlightPositions(positions);
}

class KM_SO_BO_DestroyEnemyBase final : public KM_SO_BattleObjective {
public:
    bool IsObjectiveCompleted(KM_BattleSceneManager& battle) override { return battle.IsEnemyBaseDestroyed(); }
    void PlayOjectiveCompletedAnim(KM_BattleSceneManager& battle) override {
        Highlight(battle, {battle.EnemyBase()->Position()});
    }
};

class KM_SO_BO_CaptureEnemyVillages final : public KM_SO_BattleObjective {
public:
    bool IsObjectiveCompleted(KM_BattleSceneManager& battle) override { return battle.IsEnemyVillagesCaptured(); }
    void PlayOjectiveCompletedAnim(KM_BattleSceneManager& battle) override {
        std::vector<Vec3> villages;
        // Looks through the player's set, because a captured village counts among the player's
        // buildings by then. Villages the player held in any other way are highlighted too.
        for (const Ref<KM_Building>& building : battle.RuntimeSetsDatabase()->playerBuildingRuntimeSets->Entities())
            if (building->BuildingType() == KM_BuildingType::VILLAGE) villages.push_back(building->Position());
        Highlight(battle, villages);
    }
};

class KM_SO_BO_KillBossUnit final : public KM_SO_BattleObjective {
public:
    bool IsObjectiveCompleted(KM_BattleSceneManager& battle) override {
        // One dead boss is enough, however many the battle has.
        return battle.RuntimeSetsDatabase()->enemyUnitRuntimeSets->BossUnitDeadCounter() > 0;
    }
    void PlayOjectiveCompletedAnim(KM_BattleSceneManager& battle) override {
        Highlight(battle, battle.RuntimeSetsDatabase()->enemyUnitRuntimeSets->DeadBossPositions());
    }
};

}  // namespace

REGISTER_TYPE(KM_SO_BO_DestroyEnemyBase);
REGISTER_TYPE(KM_SO_BO_CaptureEnemyVillages);
REGISTER_TYPE(KM_SO_BO_KillBossUnit);
REGISTER_TYPE(KM_SO_BO_SurviveForPeriod);

void KM_SO_BattleObjective::Describe(Fields& fields) {
    fields("m_ObjectiveID", m_ObjectiveID)("m_ObjectiveName", m_ObjectiveName)("m_ObjectiveDesc", m_ObjectiveDesc);
    fields("m_ObjectiveIcon", m_ObjectiveIcon)("m_LocalizationID", m_LocalizationID);
}

std::string KM_SO_BattleObjective::ObjectiveDesc() const {
    // An objective without a term shows its stored text silently; a term that has no translation
    // logs a warning first and then shows the same stored text.
    if (m_LocalizationID.empty()) return m_ObjectiveDesc;
    if (std::optional<std::string> text = KM_Localizer::FindTranslation_Term(m_LocalizationID)) return *text;
    Log::Warning("Battle Objective Localization key : {} not found", m_LocalizationID);
    return m_ObjectiveDesc;
}

KM_Objective::OBJECTIVE KM_Objective::GetObjectiveByID(std::string_view id) {
    // The match is exact and case-sensitive, so "survive" falls through to DESTROY_CASTLE.
    if (id == "KILL_VIP") return OBJECTIVE::KILL_VIP;
    if (id == "SURVIVE") return OBJECTIVE::SURVIVE;
    return OBJECTIVE::DESTROY_CASTLE;
}

void KM_SO_BO_SurviveForPeriod::Describe(Fields& fields) {
    // The base fields go first, so the ID, texts and icon are described along with the period.
    KM_SO_BattleObjective::Describe(fields);
    fields("m_SurvivePeriod", m_SurvivePeriod);
}

bool KM_SO_BO_SurviveForPeriod::IsObjectiveCompleted(KM_BattleSceneManager&) {
    // The bound is inclusive: with a period of 90 the objective holds from an elapsed time of 90
    // onwards, and a period of 0 holds at once.
    return KM_PlayerBaseManager::Instance()->BattleElapsedTime() >= m_SurvivePeriod;
}

void KM_SO_BO_SurviveForPeriod::PlayOjectiveCompletedAnim(KM_BattleSceneManager& battle) {
    Highlight(battle, {battle.PlayerBase()->Position()});
}
