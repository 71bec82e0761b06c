#pragma once

#include "core/framework/min_max.h"
#include "engine/engine.h"

/// A stretch of a spawn pattern: so many squads at even intervals, each drawn from the army by weight.
class KM_EnemySpawnChunk {
public:
    KM_EnemySpawnChunk() = default;
    KM_EnemySpawnChunk(int squadToSpawn, float chunkDuration, const std::vector<int>& weights);
    void Describe(Fields& fields);
    int SquadToSpawn() const { return m_SquadToSpawn; }
    const std::vector<KM_WeightRandom>& SquadSpawnWeights() const { return m_SquadSpawnWeights; }
    float ChunkDuration() const { return m_ChunkDuration; }
    void SetChunkDuration(float value) { m_ChunkDuration = value; }

    /// Rebuilds the ranges and the total from the weights.
    void ReCalculateWeight();
    /// A position in the army's squad list, or -1 when the chunk sends nothing.
    int GetSquadToSpawnIndex() const;

private:
    int m_SquadToSpawn = 3;
    std::vector<KM_WeightRandom> m_SquadSpawnWeights;
    int m_TotalWeight = 0;
    float m_ChunkDuration = 10;
};

/// The waves of a battle. After the last chunk it goes on at the loop start.
class KM_SO_EnemySpawnPattern final : public Asset {
public:
    void Describe(Fields& fields) override;
    void InitializeData(std::string id, std::string name, int loopStartIndex, std::vector<KM_EnemySpawnChunk> chunks);
    const std::string& PaternId() const { return m_PaternId; }
    const std::string& PaternName() const { return m_PaternName; }
    int LoopStartIndex() const { return m_LoopStartIndex; }
    const std::vector<KM_EnemySpawnChunk>& EnemySpawnChunks() const { return m_EnemySpawnChunks; }

private:
    std::string m_PaternId;
    std::string m_PaternName;
    int m_LoopStartIndex = 0;
    std::vector<KM_EnemySpawnChunk> m_EnemySpawnChunks;
};
