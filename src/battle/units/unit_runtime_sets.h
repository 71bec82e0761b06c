#pragma once

#include "battle/units/allegiance.h"
#include "battle/units/runtime_sets.h"

class KM_Unit;

/// The units of one side, corpses included. Queries list the latest to join first, and it wins their ties.
class KM_SO_UnitRuntimeSets final : public KM_SO_RuntimeSets<KM_Unit> {
public:
    struct Sighting {
        Vec3 position;
        float hitboxRadius;
        KM_Unit* unit;
    };

    void Describe(Fields& fields) override;
    void Reset() override;
    void Add(Ref<KM_Unit> unit) override;
    KM_Allegiance UnitAllegiance() const { return m_UnitAllegiance; }
    int BossUnitDeadCounter() const { return m_BossUnitDeadCounter; }
    void SetBossUnitDeadCounter(int value) { m_BossUnitDeadCounter = value; }
    std::vector<Vec3>& DeadBossPositions() { return m_DeadBossPositions; }
    const std::vector<Vec3>& DeadBossPositions() const { return m_DeadBossPositions; }

    /// Among the living.
    Ref<KM_Unit> GetNearestUnit(const Vec3& pos) const;
    /// Strictly nearer than `range`, dead or alive.
    std::vector<Ref<KM_Unit>> GetUnitsWithinRange(const Vec3& pos, float range, bool checkIfTargetable) const;
    /// Strictly inside the ground rectangle, earliest first.
    std::vector<Ref<KM_Unit>> GetUnitsWithinArea(const Vec3& startPos, const Vec3& endPos) const;
    /// The living whose hitbox touches the sphere.
    std::vector<Ref<KM_Unit>> GetCollidedUnitsByRadius(const Vec3& pos, float colliderRadius) const;
    /// The deepest overlap, by Sightings.
    Ref<KM_Unit> GetNearestCollidedUnitByRadius(const Vec3& pos, float colliderRadius) const;
    /// Counts the living.
    int GetAmountOfUnitsInBattle() const;
    /// Where the units stood when first asked in this frame, the latest to join first. Every unit and projectile
    /// searches these each frame, which is far quicker than visiting the units.
    const std::vector<Sighting>& Sightings() const;

private:
    KM_Allegiance m_UnitAllegiance = KM_Allegiance::PLAYER;
    int m_BossUnitDeadCounter = 0;
    std::vector<Vec3> m_DeadBossPositions;
    mutable std::vector<Sighting> m_Sightings;
    mutable std::pair<int64_t, int> m_SightedFrameAndRevision{-1, 0};
};
