// How a battle is won, lost or given up, and what is recorded of it.

#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/flow/battle_objective.h"
#include "battle/flow/battle_resources.h"
#include "battle/flow/battle_scene_manager.h"
#include "battle/flow/player_base_manager.h"
#include "battle/map/isometric_camera.h"
#include "core/save/persistents.h"
#include "core/save/save_data_container.h"
#include "core/save/stored_values.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/localizer.h"
#include "core/shell/windows_manager.h"
#include "frontend/confirmation_ui.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/commanders/commander_data.h"
#include "progression/tutorial/novice_battle_control.h"
#include "services/analytics_manager.h"

namespace {

using enum KM_AchievementEnum;

// The achievements tied to one commander, found by the id that the commander's data carries.
struct CommanderFeats {
    const char* commanderID;
    KM_AchievementEnum win, eliteWin, loss;
};

// A commander without a row here earns no achievement of its own, but its battles still count for
// the time stat and the general winning feats.
constexpr CommanderFeats kCommanderFeats[] = {
    {"commander_knight", WIN_BATTLE_KNIGHT, WIN_BATTLE_ELLITE_KNIGHT, LOSE_BATTLE_KNIGHT},
    {"commander_doll", WIN_BATTLE_DOLL, WIN_BATTLE_ELLITE_DOLL, LOSE_BATTLE_DOLL},
    {"commander_succubus", WIN_BATTLE_SUCCUBUS, WIN_BATTLE_ELLITE_SUCCUBUS, LOSE_BATTLE_SUCCUBUS},
};

int VillagesHeld(const KM_SO_RuntimeSetsDatabase& sets) {
    return sets.playerBuildingRuntimeSets->GetBuildingCountByType(KM_BuildingType::VILLAGE);
}

// Without an analytics manager nothing is recorded and the battle concludes as usual.
void RecordAnalytics(const KM_GameData& run, int remainingHealth, int villages) {
    const Ref<KM_AnalyticsManager> analytics = KM_AnalyticsManager::Existing();
    if (!analytics) return;
    KM_AnalyticsManager::BattleAnalytics& record = analytics->battleAnalytics;
    record.remainingHealth = remainingHealth;
    record.villageConquered_Count = static_cast<float>(villages);
    record.startingDeckName = run.m_ChosenStartingDeckName;
    record.startingRelicID = run.m_ChosenStartingRelicID;
    record.commanderID = run.commanderID;
}

}  // namespace

bool KM_BattleSceneManager::IsWinConditionMeets() {
    if (m_InstantWin) return true;
    // This check must come first: all_of holds for an empty list, so a battle without objectives
    // would count as won at once. With objectives, a destroyed enemy base does not win unless an
    // objective asks for it.
    if (m_BattleObjectives.empty()) return IsEnemyBaseDestroyed();
    return std::ranges::all_of(m_BattleObjectives, [this](KM_SO_BattleObjective* objective) {
        return objective->IsObjectiveCompleted(*this);
    });
}

// Giving up sets m_InstantLose, so a surrender is noticed through the same condition as a lost
// base.
bool KM_BattleSceneManager::IsLoseConditionMeets() const {
    return m_InstantLose || IsPlayerBaseDestroyed();
}

bool KM_BattleSceneManager::IsEnemyBaseDestroyed() const {
    return EnemyBase()->IsDisabled();
}

bool KM_BattleSceneManager::IsPlayerBaseDestroyed() const {
    return PlayerBase()->IsDisabled();
}

// Looks only at what the enemy holds now, so it is also true when the enemy never had a village.
bool KM_BattleSceneManager::IsEnemyVillagesCaptured() const {
    return m_RuntimeSetsDatabase->enemyBuildingRuntimeSets->GetBuildingCountByType(KM_BuildingType::VILLAGE) == 0;
}

void KM_BattleSceneManager::Win() {
    Conclude(true);
}

void KM_BattleSceneManager::Lose() {
    Conclude(false);
}

// The single end for both outcomes: it hands the result to the persistents, writes the run's
// health, then reports analytics and achievements. Enrage effects end last, after ReportFeats has
// read m_EnrageEffectInvoked.
void KM_BattleSceneManager::Conclude(bool won) {
    using BattleResult = KM_BattlePersistents::BattleResult;
    KM_BattlePersistents& handOff = m_Persistents->battlePersistents();
    handOff.haveDoneBattle = true;
    handOff.lastBattleResult = won ? BattleResult::WIN : BattleResult::LOSE;

    KM_GameData& run = KM_SaveDataContainer::Run();
    // A loss writes 0 whatever the base has left, so surrendering with 40 health also leaves the
    // run at 0.
    const int health = won ? PlayerBase()->GetCurrentHealth() : 0;
    run.SetHealth(health);
    // Both conditions test these flags before anything else, so a flag left set would go on
    // reporting a result.
    m_InstantWin = m_InstantLose = false;

    RecordAnalytics(run, health, VillagesHeld(*m_RuntimeSetsDatabase));
    ReportFeats(won);
    if (won && GameData::Lables::IsTutorialRunning())
        if (const Ref<NoviceBattleControl> guide = NoviceBattleControl::Instance())
            guide->SendStatisticsEvent("tutorial_10");
    // An effect such as the spawn rate change takes back what it added to the shared stats only
    // when it is ended.
    if (m_EnrageEffectInvoked) EndCurrentEnrageEffects();
}

// Without a commander nothing is reported, not even the battle time. A loss reports the
// commander's loss and the time, then stops before the winning feats.
void KM_BattleSceneManager::ReportFeats(bool won) const {
    const KM_SO_CommanderData* commander = m_Persistents->ChoosenCommanderData();
    if (!commander) return;

    const bool isElite =
        m_Persistents->eventPersistents().lastEventType == KM_EventPersistents::EVENTTYPE::ELITE_BATTLE;
    // Elite matters only for a win: losing an elite battle sets the same achievement as losing a
    // common one.
    for (const CommanderFeats& feats : kCommanderFeats)
        if (commander->commanderID == feats.commanderID)
            KM_AchievementManager::SetAchievement(!won ? feats.loss : isElite ? feats.eliteWin : feats.win);

    const float seconds = KM_PlayerBaseManager::Instance()->BattleElapsedTime();
    // Whole seconds only: a battle of 89.9 seconds is reported as 89.
    KM_AchievementManager::SetStat(KM_Ach_StatEnum::BATTLE_FOR_SECONDS, TruncateToInt(seconds), true);
    if (!won) return;

    // Each row is judged by itself, so one win can earn several. Only the two time rows exclude
    // each other: 89.5 seconds earns the first, exactly 90 the second, and 180 neither.
    const std::pair<bool, KM_AchievementEnum> winningFeats[] = {
        {m_EnrageEffectInvoked, WIN_BATTLE_AFTER_REINFORCEMENT},
        {VillagesHeld(*m_RuntimeSetsDatabase) == 0, WIN_BATTLE_NO_VILLAGE_CAPTURED},
        {seconds < 90, WIN_BATTLE_UNDER_90s},
        {seconds >= 90 && seconds < 180, WIN_BATTLE_UNDER_180s},
        {!m_PlayerResources->MaxManaReached(), WIN_BATTLE_NO_100_MANA},
    };
    for (const auto& [earned, feat] : winningFeats)
        if (earned) KM_AchievementManager::SetAchievement(feat);
}

// Only asks the question. A yes goes on to Surrender, a no hands back to the game state manager.
void KM_BattleSceneManager::PrepareSurrender() {
    const auto onAnswer = [this](bool yes) { yes ? Surrender() : KM_GameStateManager::Return(); };
    KM_WindowsManager::ConfirmationUI()->Show(KM_Localizer::GetTranslation_Term("GeneralUI/confirmationtext"), this,
                                              onAnswer, true);
}

void KM_BattleSceneManager::Surrender() {
    // Outright: closing the settings the usual way could lead back to the pause menu, where the loss would wait.
    SetPauseRequest(false, KM_PauseStates::NONE);
    // Lose is not called here: the flag makes IsLoseConditionMeets true, and isSurrendered marks
    // the run as given up rather than beaten.
    m_InstantLose = true;
    KM_SaveDataContainer::Run().isSurrendered = true;
}

void KM_BattleSceneManager::PlayVictoryAnim() {
    // The same test as in IsWinConditionMeets, so the camera shows the enemy base when that was
    // the goal. With several objectives only the first one plays its animation.
    if (m_BattleObjectives.empty())
        m_IsometricCamera->PlayCinematicCamera_HighlightPositions({EnemyBase()->Position()});
    else
        m_BattleObjectives.front()->PlayOjectiveCompletedAnim(*this);
}
