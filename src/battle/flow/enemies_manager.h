#pragma once

#include "engine/engine.h"

class KM_BaseHealthUI;
class KM_Building;
class KM_EnemySpawnChunk;
class KM_SO_BattleSceneDebugger;
class KM_SO_BuildingRuntimeSets;
class KM_SO_EnemyArmyData;
class KM_SO_EnemySpawnPattern;
class KM_SO_GlobalStatsMod;
class KM_SO_Persistents;
class KM_SO_SquadData;

/// Sends the enemy's waves out of its base and feeds that base's health bar, while it is enabled.
class KM_EnemiesManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    /// Empty until the map has been built.
    Ref<KM_Building> EnemyBase();
    /// The length of the running chunk in seconds, with both sides' modifiers.
    float GetChunkTimer() const;
    void UpdateSquadSpawnDelay();
    KM_SO_SquadData* GetSquadToSpawn() const;
    void TrainSquad(KM_SO_SquadData* squad, Ref<KM_Building> building);

private:
    const KM_EnemySpawnChunk& RunningChunk() const;
    void UpdateTraining();
    void UpdateChunk();

    KM_SO_BuildingRuntimeSets* m_BuildingRuntimeSets = nullptr;
    Ref<KM_Building> m_EnemyBase;
    Ref<KM_BaseHealthUI> m_EnemyBaseUI;
    KM_SO_EnemyArmyData* m_CurrentArmyData = nullptr;
    KM_SO_EnemySpawnPattern* m_CurrentSpawnPattern = nullptr;
    KM_SO_Persistents* m_Persistents = nullptr;
    KM_SO_GlobalStatsMod* m_PlayerGlobalStatsMod = nullptr;
    KM_SO_GlobalStatsMod* m_EnemyGlobalStatsMod = nullptr;
    KM_SO_BattleSceneDebugger* m_BattleSceneDebuger = nullptr;

    int m_CurrentChunkIndex = 0;
    float m_ChunkTimeCounter = 0;
    /// Seconds between two squads of the running chunk; 0 sends none.
    float m_SquadTrainDelay = 0;
    float m_SquadTrainDelayCounter = 0;
};
