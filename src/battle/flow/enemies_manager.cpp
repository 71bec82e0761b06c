/*
 * Runs the enemy's waves on two clocks: one counts towards the next squad, the other towards the
 * end of the running chunk. OnCreated takes army and pattern from the debugger or the battle
 * hand-off, and each frame then trains squads and moves through the chunks. Every change of chunk
 * derives the squad delay anew from the chunk's length and squad count. The health bar is fed in
 * the physics step and goes on when the waves have stopped.
 */
#include "battle/flow/enemies_manager.h"

#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/flow/battle_scene_debugger.h"
#include "battle/flow/enemy_army_data.h"
#include "battle/flow/enemy_spawn_pattern.h"
#include "battle/units/squad_manager.h"
#include "battle_ui/hud/base_health_ui.h"
#include "cards/data/global_stats_mod.h"
#include "core/data_holders.h"
#include "core/save/persistents.h"

namespace {

// Keeps a chunk's length above zero, and with it the squad delay, where 0 means that nothing is
// sent.
constexpr float kShortestChunk = 0.02f;
constexpr float kLongestChunk = 9999;
constexpr int kRedraws = 5;

}  // namespace

REGISTER_TYPE(KM_EnemiesManager);

void KM_EnemiesManager::Describe(Fields& fields) {
    fields("m_EnemyBaseUI", m_EnemyBaseUI);
}

void KM_EnemiesManager::OnCreated() {
    const KM_SenceScripableDataSaver& holder = *KM_SenceScripableDataSaver::Instance();
    m_BuildingRuntimeSets = holder.m_BuildingRuntimeSets;
    m_Persistents = holder.persistents;
    m_PlayerGlobalStatsMod = holder.m_PlayerGlobalStatsMod;
    m_EnemyGlobalStatsMod = holder.m_EnemyGlobalStatsMod;
    m_BattleSceneDebuger = holder.m_BattleSceneDebugger;

    const KM_SO_BattleSceneDebugger& debugger = *m_BattleSceneDebuger;
    if (debugger.m_Relic_DebugMode) {
        m_PlayerGlobalStatsMod->ResetData();
        m_EnemyGlobalStatsMod->ResetData();
    }
    const KM_BattlePersistents& handOff = m_Persistents->battlePersistents();
    m_CurrentArmyData = debugger.m_EnemyArmy_DebugMode ? debugger.m_EnemyArmy_Value : handOff.enemyArmyData;
    m_CurrentSpawnPattern =
        debugger.m_EnemySpawnPattern_DebugMode ? debugger.m_EnemySpawnPattern_Value : handOff.enemySpawnPattern;
    // Must stay after the stats mods and the pattern are set, since the delay is worked out from
    // all of them.
    if (m_CurrentSpawnPattern) UpdateSquadSpawnDelay();
}

void KM_EnemiesManager::OnFrame() {
    if (!m_CurrentArmyData || !m_CurrentSpawnPattern) return;
    // Training runs before the chunk moves on, so a squad due in the same frame is still drawn
    // from the chunk that is ending.
    UpdateTraining();
    UpdateChunk();
}

void KM_EnemiesManager::OnPhysicsStep() {
    const Ref<KM_Building> base = EnemyBase();
    if (!base || !m_EnemyBaseUI) return;
    const int maxHealth = base->IsDisabled() ? 0 : base->GetMaxHealth();
    m_EnemyBaseUI->UpdateHealth(static_cast<float>(base->GetCurrentHealth()), static_cast<float>(maxHealth));
}

Ref<KM_Building> KM_EnemiesManager::EnemyBase() {
    // Looked up again on each call until a base is found, then kept.
    if (!m_EnemyBase) m_EnemyBase = m_BuildingRuntimeSets->FirstOfType(KM_BuildingType::ENEMY_BASE);
    return m_EnemyBase;
}

const KM_EnemySpawnChunk& KM_EnemiesManager::RunningChunk() const {
    return m_CurrentSpawnPattern->EnemySpawnChunks().at(m_CurrentChunkIndex);
}

void KM_EnemiesManager::UpdateTraining() {
    if (m_SquadTrainDelay == 0) return;
    if (m_SquadTrainDelayCounter < m_SquadTrainDelay) {
        m_SquadTrainDelayCounter += Time::Delta();
    } else if (KM_SO_SquadData* squad = GetSquadToSpawn()) {
        m_SquadTrainDelayCounter = 0;
        TrainSquad(squad, EnemyBase());
    } else {
        // The counter stays full here, so the next frame tries again.
        Log::Warning("Chunk {} of {} has no squad to send", m_CurrentChunkIndex, m_CurrentSpawnPattern->PaternId());
    }
}

void KM_EnemiesManager::UpdateChunk() {
    // The length is worked out each frame, so a modifier that changes in mid-chunk takes effect at
    // once, while the squad delay keeps its value until UpdateSquadSpawnDelay runs again.
    if (m_ChunkTimeCounter < GetChunkTimer()) {
        m_ChunkTimeCounter += Time::Delta();
        return;
    }
    // Four chunks with a loop start of 1 run as 0, 1, 2, 3, 1, 2, 3 and so on.
    if (++m_CurrentChunkIndex == Count(m_CurrentSpawnPattern->EnemySpawnChunks()))
        m_CurrentChunkIndex = m_CurrentSpawnPattern->LoopStartIndex();
    // Only the chunk's clock restarts. Time already waited for the next squad carries over into
    // the new chunk.
    m_ChunkTimeCounter = 0;
    UpdateSquadSpawnDelay();
}

float KM_EnemiesManager::GetChunkTimer() const {
    const float increase =
        m_PlayerGlobalStatsMod->IncreaseChunkTimeMod() + m_EnemyGlobalStatsMod->IncreaseChunkTimeMod();
    // The multipliers add up around 0, so without modifiers the pace is 1. A higher pace shortens
    // the chunk: 10 seconds with an increase of 2 and multipliers of 0.5 last 12 / 1.5 = 8
    // seconds.
    const float pace =
        m_PlayerGlobalStatsMod->MultiplyChunkTimeMod() + m_EnemyGlobalStatsMod->MultiplyChunkTimeMod() + 1;
    const float length = (RunningChunk().ChunkDuration() + increase) / pace;
    // Nothing over a pace of nothing would hold the waves in this chunk for good.
    if (std::isnan(length)) return kShortestChunk;
    // A positive length over a pace of 0 is infinite and ends up as the longest chunk.
    return Clamp(length, kShortestChunk, kLongestChunk);
}

void KM_EnemiesManager::UpdateSquadSpawnDelay() {
    const int chunkCount = Count(m_CurrentSpawnPattern->EnemySpawnChunks());
    // Catches an empty pattern and a loop start outside the list before RunningChunk would throw.
    // Clearing the pattern makes OnFrame return early from then on.
    if (m_CurrentChunkIndex < 0 || m_CurrentChunkIndex >= chunkCount) {
        Log::Info("m_CurrencChunkIndex : {}", m_CurrentChunkIndex);
        Log::Info("m_CurrentArmyData.SpawnPattern.EnemySpawnChunks.Count : {}", chunkCount);
        Log::Error("PROBLEMS WITH CHUNK INDEX");
        // No more waves.
        m_CurrentSpawnPattern = nullptr;
        return;
    }
    const int squads = RunningChunk().SquadToSpawn();
    // A chunk of 10 seconds with 3 squads sends one about every 3.3 seconds.
    m_SquadTrainDelay = squads > 0 ? GetChunkTimer() / static_cast<float>(squads) : 0;
}

KM_SO_SquadData* KM_EnemiesManager::GetSquadToSpawn() const {
    const std::vector<KM_SO_SquadData*>& squads = m_CurrentArmyData->SquadList();
    int index = RunningChunk().GetSquadToSpawnIndex();
    if (index < 0 || squads.empty()) return nullptr;
    // A pattern may weigh more squads than this army has: after the last redraw the first squad goes.
    for (int redraws = 1; index >= Count(squads); ++redraws) {
        // The chunk does not change between draws, so a redraw cannot give -1. The fifth redraw is
        // still drawn, but its result gives way to index 0.
        index = RunningChunk().GetSquadToSpawnIndex();
        if (redraws == kRedraws) index = 0;
    }
    return squads[index];
}

void KM_EnemiesManager::TrainSquad(KM_SO_SquadData* squad, Ref<KM_Building> building) {
    KM_SquadManager::Instance()->SpawnSquad(squad, building, building->Position());
}
