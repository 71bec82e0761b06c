#include "battle/flow/enemy_spawn_pattern.h"

REGISTER_TYPE(KM_SO_EnemySpawnPattern);

void KM_EnemySpawnChunk::Describe(Fields& fields) {
    fields("m_SquadToSpawn", m_SquadToSpawn);
    fields("m_SquadSpawnWeights", m_SquadSpawnWeights);
    fields("m_TotalWeight", m_TotalWeight);
    fields("m_ChunkDuration", m_ChunkDuration);
}

void KM_SO_EnemySpawnPattern::Describe(Fields& fields) {
    fields("m_PaternId", m_PaternId);
    fields("m_PaternName", m_PaternName);
    fields("m_LoopStartIndex", m_LoopStartIndex);
    fields("m_EnemySpawnChunks", m_EnemySpawnChunks);
}
