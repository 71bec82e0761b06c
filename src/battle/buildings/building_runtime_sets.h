#pragma once

#include "battle/buildings/building_type.h"
#include "battle/units/allegiance.h"
#include "battle/units/runtime_sets.h"

class KM_Building;

/// The buildings of one side, fallen ones included. Ranges are measured to a building's box, not its centre.
class KM_SO_BuildingRuntimeSets final : public KM_SO_RuntimeSets<KM_Building> {
public:
    /// The latest to join first.
    std::vector<Ref<KM_Building>> GetBuildingsByType(KM_BuildingType type) const;
    /// The first of those, or empty.
    Ref<KM_Building> FirstOfType(KM_BuildingType type) const {
        const std::vector<Ref<KM_Building>> buildings = GetBuildingsByType(type);
        return buildings.empty() ? Ref<KM_Building>() : buildings.front();
    }
    int GetBuildingCountByType(KM_BuildingType type) const;
    std::vector<Ref<KM_Building>> GetBuildingsByAllegiance(KM_Allegiance allegiance) const;
    Ref<KM_Building> GetNearestBuildingByAlliances(const std::vector<KM_Allegiance>& allegiances,
                                                   const Vec3& pos) const;
    std::vector<Ref<KM_Building>> GetBuildingsWithinRangeByAlliance(KM_Allegiance allegiance, const Vec3& pos,
                                                                    float range) const;
    std::vector<Ref<KM_Building>> GetBuildingsWithinRange(const Vec3& pos, float range) const;
    std::vector<Ref<KM_Building>> GetCollidedBuildingByRadius(const Vec3& pos, float colliderRadius) const;
    Ref<KM_Building> GetNearestCollidedBuildingByRadius(const Vec3& pos, float colliderRadius) const;
};
