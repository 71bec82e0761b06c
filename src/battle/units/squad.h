#pragma once

#include "battle/units/stat.h"
#include "core/framework/object_pooler.h"

class KM_Building;
class KM_SO_SquadData;
class KM_SO_SquadRuntimeSets;
class KM_SO_UnitData;
class KM_Unit;
class PhysicsMaterial;

/// The units of one card or wave, following one leader. Goes back to its pool when the last of them has decayed.
class KM_Squad final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnFrame() override;

    /// Spawns the members, one each frame. `spawner` may be empty.
    void Init(KM_SO_SquadData* squadData, int gridSpawnIndex, Ref<KM_Building> spawner, StatList increaseStatsMod,
              StatList multiplyStatsMod, bool isSummoned);
    /// The first unit still alive and on its side.
    Ref<KM_Unit> GetNewLeader() const;
    void AssignSquadLeader(Ref<KM_Unit> leader);
    bool IsUnitInSquad(Ref<KM_Unit> unit) const;
    bool IsAllUnitNotActive() const;
    Ref<KM_Unit> CurrentLeader() const { return m_CurrentLeader; }
    const std::vector<Ref<KM_Unit>>& UnitList() const { return m_UnitList; }

private:
    /// What every unit of one spawn is given.
    struct Muster {
        int gridSpawnIndex = 0;
        Ref<KM_Building> spawner;
        StatList increaseStatsMod;
        StatList multiplyStatsMod;
        bool isSummoned = false;
    };

    Routine SpawnMembers(KM_SO_SquadData* squadData, Muster muster);
    void SpawnUnit(KM_SO_UnitData* unitData, int index, int unitCount, const Muster& muster);

    KM_SO_SquadRuntimeSets* m_SquadRuntimeSets = nullptr;
    PhysicsMaterial* m_LeaderPhysicMaterial = nullptr;
    PhysicsMaterial* m_DefPhysicMaterial = nullptr;
    Ref<SceneObject> m_UnitPrefab;

    KM_ObjectPooler m_UnitPooler;
    Ref<KM_Unit> m_CurrentLeader;
    std::vector<Ref<KM_Unit>> m_UnitList;
};
