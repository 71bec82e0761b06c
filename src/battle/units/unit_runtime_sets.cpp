/*
 * Finds units of one side by place and state. The list queries and the nearest-unit search filter
 * the set's entries when called, while the nearest-collision search runs over a snapshot shared by
 * its callers in the same frame. Positions in that snapshot can be older than the units' own, so
 * whether a unit still lives is asked of the unit itself.
 */
#include "battle/units/unit_runtime_sets.h"

#include "battle/units/set_queries.h"
#include "battle/units/unit.h"
#include "progression/achievements/achievement_manager.h"

namespace {

bool IsLiving(const KM_Unit& unit) {
    return unit.IsActive() && !unit.IsDead();
}

// The bounds may come in either order, so an area can be given by any two opposite corners. Both
// ends are excluded, and equal bounds contain nothing.
bool IsBetween(float value, float a, float b) {
    return std::min(a, b) < value && value < std::max(a, b);
}

}  // namespace

REGISTER_TYPE(KM_SO_UnitRuntimeSets);

void KM_SO_UnitRuntimeSets::Describe(Fields& fields) {
    fields("m_UnitAllegiance", m_UnitAllegiance);
}

void KM_SO_UnitRuntimeSets::Reset() {
    Clear();
    m_BossUnitDeadCounter = 0;
    m_DeadBossPositions.clear();
}

void KM_SO_UnitRuntimeSets::Add(Ref<KM_Unit> unit) {
    // Joins first, so that the count reported below includes the newcomer.
    KM_SO_RuntimeSets::Add(unit);
    if (m_UnitAllegiance == KM_Allegiance::PLAYER)
        KM_AchievementManager::SetStat(KM_Ach_StatEnum::UNITS_IN_BATTLE, Count(), true);
}

Ref<KM_Unit> KM_SO_UnitRuntimeSets::GetNearestUnit(const Vec3& pos) const {
    return NearestTo(pos, LatestFirst(m_EntityList, IsLiving));
}

std::vector<Ref<KM_Unit>> KM_SO_UnitRuntimeSets::GetUnitsWithinRange(const Vec3& pos, float range,
                                                                     bool checkIfTargetable) const {
    return LatestFirst(m_EntityList, [&](const KM_Unit& unit) {
        // The target check applies only on request; without it, units that cannot be targeted are
        // listed too.
        return (unit.Targetable() || !checkIfTargetable) && Distance(pos, unit.Position()) < range;
    });
}

std::vector<Ref<KM_Unit>> KM_SO_UnitRuntimeSets::GetUnitsWithinArea(const Vec3& startPos, const Vec3& endPos) const {
    return EarliestFirst(m_EntityList, [&](const KM_Unit& unit) {
        const Vec3 position = unit.Position();
        return IsBetween(position.x, startPos.x, endPos.x) && IsBetween(position.z, startPos.z, endPos.z);
    });
}

std::vector<Ref<KM_Unit>> KM_SO_UnitRuntimeSets::GetCollidedUnitsByRadius(const Vec3& pos, float colliderRadius) const {
    return LatestFirst(m_EntityList, [&](const KM_Unit& unit) {
        return IsLiving(unit) && Distance(pos, unit.Position()) <= unit.HitboxRadius() + colliderRadius;
    });
}

Ref<KM_Unit> KM_SO_UnitRuntimeSets::GetNearestCollidedUnitByRadius(const Vec3& pos, float colliderRadius) const {
    KM_Unit* deepest = nullptr;
    float leastGap = std::numeric_limits<float>::max();
    for (const Sighting& seen : Sightings()) {
        const float reach = seen.hitboxRadius + colliderRadius;
        // The distance is never less than its x part, so this cheap test discards far units before
        // the full distance is computed.
        if (std::abs(seen.position.x - pos.x) > reach) continue;
        // Negative when the two overlap: reaches of 0.5 and 0.3 at a distance of 0.6 give -0.2.
        // The lowest gap is the deepest overlap, and on a tie the unit seen first stays.
        const float gap = Distance(pos, seen.position) - reach;
        // Life is checked last and on the unit itself, as it may have died since the snapshot was
        // taken.
        if (gap > 0 || gap >= leastGap || !IsLiving(*seen.unit)) continue;
        leastGap = gap;
        deepest = seen.unit;
    }
    return deepest;
}

int KM_SO_UnitRuntimeSets::GetAmountOfUnitsInBattle() const {
    // Unlike IsLiving, this does not ask whether the unit is active.
    return static_cast<int>(
        std::ranges::count_if(m_EntityList, [](const Ref<KM_Unit>& unit) { return unit && !unit->IsDead(); }));
}

const std::vector<KM_SO_UnitRuntimeSets::Sighting>& KM_SO_UnitRuntimeSets::Sightings() const {
    // The snapshot is rebuilt when the frame or m_Revision changes; movement within a frame goes
    // unnoticed. A rebuild refills the same vector, so callers should not hold the reference
    // beyond their search.
    const std::pair now{Time::FrameCount(), m_Revision};
    if (now == m_SightedFrameAndRevision) return m_Sightings;
    m_SightedFrameAndRevision = now;
    m_Sightings.clear();
    for (auto entry = m_EntityList.rbegin(); entry != m_EntityList.rend(); ++entry)
        if (KM_Unit* unit = entry->Get()) m_Sightings.push_back({unit->Position(), unit->HitboxRadius(), unit});
    return m_Sightings;
}
