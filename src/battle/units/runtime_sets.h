#pragma once

#include "battle/units/allegiance.h"

class KM_LandMineController;
class KM_SO_BuildingRuntimeSets;
class KM_SO_DestructibleRuntimeSets;
class KM_SO_UnitRuntimeSets;
class KM_Squad;
class KM_Unit;

/// The live entities of one kind, in the order they joined. Entities add and remove themselves.
template <class T>
class KM_SO_RuntimeSets : public Asset {
public:
    virtual void Reset() { Clear(); }
    virtual void Add(Ref<T> entity) {
        if (!Containts(entity)) m_EntityList.push_back(entity);
        ++m_Revision;
    }
    void Remove(Ref<T> entity) {
        std::erase(m_EntityList, entity);
        ++m_Revision;
    }
    void Clear() {
        m_EntityList.clear();
        ++m_Revision;
    }

    int Count() const { return static_cast<int>(m_EntityList.size()); }
    Ref<T> GetObject(int index) const { return m_EntityList.at(index); }
    bool Containts(Ref<T> entity) const { return std::ranges::find(m_EntityList, entity) != m_EntityList.end(); }
    /// Copy it before a loop in which entities may join or leave.
    const std::vector<Ref<T>>& Entities() const { return m_EntityList; }

protected:
    std::vector<Ref<T>> m_EntityList;
    /// Changes whenever an entity joins or leaves.
    int m_Revision = 0;
};

class KM_SO_SquadRuntimeSets final : public KM_SO_RuntimeSets<KM_Squad> {
public:
    Ref<KM_Squad> GetUnitSquad(Ref<KM_Unit> unit) const;
};

class KM_SO_LandMineRuntimeSets final : public KM_SO_RuntimeSets<KM_LandMineController> {};

/// The sets that attacks and scans look up by side.
class KM_SO_RuntimeSetsDatabase final : public Asset {
public:
    KM_SO_UnitRuntimeSets* playerUnitRuntimeSets = nullptr;
    KM_SO_UnitRuntimeSets* enemyUnitRuntimeSets = nullptr;
    KM_SO_BuildingRuntimeSets* playerBuildingRuntimeSets = nullptr;
    KM_SO_BuildingRuntimeSets* enemyBuildingRuntimeSets = nullptr;
    KM_SO_BuildingRuntimeSets* neutralBuildingRuntimeSets = nullptr;
    KM_SO_DestructibleRuntimeSets* destructibleRuntimeSets = nullptr;

    void Describe(Fields& fields) override;
    void ResetAll();
    /// Null for a side that has no such set.
    KM_SO_UnitRuntimeSets* UnitsOf(KM_Allegiance side) const;
    KM_SO_BuildingRuntimeSets* BuildingsOf(KM_Allegiance side) const;
};
