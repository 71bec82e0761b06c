/*
 * Answers questions about the buildings in one set: by type, by side, within a range or touching a
 * circle. The queries filter m_EntityList afresh on each call, so a captured building is judged by
 * its present side and nothing has to be kept up to date.
 */
#include "battle/buildings/building_runtime_sets.h"

#include "battle/buildings/building.h"
#include "battle/units/set_queries.h"

namespace {

using Buildings = std::vector<Ref<KM_Building>>;

// The range itself is excluded. With the nearest point of the box 4 away and its centre 7 away, a
// range of 5 takes the building in.
Buildings WithinRange(const Buildings& buildings, const Vec3& pos, float range) {
    return EarliestFirst(buildings, [&](const KM_Building& building) {
        return Distance(pos, building.BuildingCollider()->ClosestPointOnBounds(pos)) < range;
    });
}

float Gap(const Vec3& pos, float radius, const KM_Building& building) {
    return GapToStructure(pos, radius, building, *building.BuildingCollider());
}

}  // namespace

REGISTER_TYPE(KM_SO_BuildingRuntimeSets);

Buildings KM_SO_BuildingRuntimeSets::GetBuildingsByType(KM_BuildingType type) const {
    return LatestFirst(m_EntityList, [&](const KM_Building& building) { return building.BuildingType() == type; });
}

int KM_SO_BuildingRuntimeSets::GetBuildingCountByType(KM_BuildingType type) const {
    // The leading :: looks the name up in the global namespace, so no member called Count can be
    // picked instead.
    return ::Count(GetBuildingsByType(type));
}

Buildings KM_SO_BuildingRuntimeSets::GetBuildingsByAllegiance(KM_Allegiance allegiance) const {
    return EarliestFirst(m_EntityList,
                         [&](const KM_Building& building) { return building.CurrentAllegiance() == allegiance; });
}

Ref<KM_Building> KM_SO_BuildingRuntimeSets::GetNearestBuildingByAlliances(const std::vector<KM_Allegiance>& allegiances,
                                                                          const Vec3& pos) const {
    // A side named twice adds its buildings twice, which lengthens the search but brings in no new
    // candidate.
    Buildings candidates;
    for (KM_Allegiance allegiance : allegiances)
        std::ranges::copy(GetBuildingsByAllegiance(allegiance), std::back_inserter(candidates));
    return NearestTo(pos, candidates);
}

Buildings KM_SO_BuildingRuntimeSets::GetBuildingsWithinRangeByAlliance(KM_Allegiance allegiance, const Vec3& pos,
                                                                       float range) const {
    return WithinRange(GetBuildingsByAllegiance(allegiance), pos, range);
}

Buildings KM_SO_BuildingRuntimeSets::GetBuildingsWithinRange(const Vec3& pos, float range) const {
    return WithinRange(m_EntityList, pos, range);
}

Buildings KM_SO_BuildingRuntimeSets::GetCollidedBuildingByRadius(const Vec3& pos, float colliderRadius) const {
    return EarliestFirst(m_EntityList, [&](const KM_Building& building) {
        // Touching counts, as a gap of 0 passes, and inactive buildings are left out, which the
        // tests above do not ask for.
        return building.IsActive() && Gap(pos, colliderRadius, building) <= 0;
    });
}

Ref<KM_Building> KM_SO_BuildingRuntimeSets::GetNearestCollidedBuildingByRadius(const Vec3& pos,
                                                                               float colliderRadius) const {
    // The least gap wins, so -0.5 goes before 0.
    return LeastBy(GetCollidedBuildingByRadius(pos, colliderRadius),
                   [&](const KM_Building& building) { return Gap(pos, colliderRadius, building); });
}
