/*
 * Turns a chunk's squad weights into adjoining number ranges and draws a squad position by rolling
 * a number across them. The ranges must be built before the first draw, which the constructor with
 * weights does itself.
 */
#include "battle/flow/enemy_spawn_pattern.h"

REGISTER_TYPE(KM_SO_EnemySpawnPattern);

KM_EnemySpawnChunk::KM_EnemySpawnChunk(int squadToSpawn, float chunkDuration, const std::vector<int>& weights)
    : m_SquadToSpawn(squadToSpawn), m_ChunkDuration(chunkDuration) {
    // The ranges start out as placeholders, and ReCalculateWeight gives them their real bounds.
    for (const int weight : weights) m_SquadSpawnWeights.emplace_back(weight, KM_MinMax());
    ReCalculateWeight();
}

void KM_EnemySpawnChunk::Describe(Fields& fields) {
    fields("m_SquadToSpawn", m_SquadToSpawn)("m_ChunkDuration", m_ChunkDuration);
    fields("m_SquadSpawnWeights", m_SquadSpawnWeights)("m_TotalWeight", m_TotalWeight);
}

void KM_EnemySpawnChunk::ReCalculateWeight() {
    m_TotalWeight = 0;
    for (KM_WeightRandom& entry : m_SquadSpawnWeights) {
        // Each range starts where the one before it ended: weights 3, 0 and 5 give 0 to 3, 3 to 3
        // and 3 to 8, so a roll of 4 picks index 2.
        const float start = static_cast<float>(m_TotalWeight);
        m_TotalWeight += entry.Weight();
        entry = KM_WeightRandom(entry.Weight(), KM_MinMax(start, static_cast<float>(m_TotalWeight)));
    }
}

int KM_EnemySpawnChunk::GetSquadToSpawnIndex() const {
    // The end comes from the last range, not from m_TotalWeight, so changed weights count only
    // after ReCalculateWeight.
    const int end = m_SquadSpawnWeights.empty() ? 0 : TruncateToInt(m_SquadSpawnWeights.back().WeightRange().maxValue);
    // Returns before the roll, so a chunk that sends nothing takes no number from the shared
    // generator.
    if (end == 0 || m_SquadToSpawn == 0) return -1;

    // The shared generator, which the run's seed starts, so that one seed sends the same waves.
    const int roll = Random::Range(0, end);
    for (int i = 0; i < Count(m_SquadSpawnWeights); ++i)
        if (m_SquadSpawnWeights[i].IsValueInRange(roll)) return i;
    return 0;
}

void KM_SO_EnemySpawnPattern::Describe(Fields& fields) {
    fields("m_PaternId", m_PaternId)("m_PaternName", m_PaternName);
    fields("m_LoopStartIndex", m_LoopStartIndex)("m_EnemySpawnChunks", m_EnemySpawnChunks);
}

void KM_SO_EnemySpawnPattern::InitializeData(std::string id, std::string name, int loopStartIndex,
                                             std::vector<KM_EnemySpawnChunk> chunks) {
    m_PaternId = std::move(id);
    m_PaternName = std::move(name);
    m_LoopStartIndex = loopStartIndex;
    m_EnemySpawnChunks = std::move(chunks);
}
