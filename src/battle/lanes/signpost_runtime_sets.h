#pragma once

#include "battle/units/runtime_sets.h"

class KM_Signpost;
class KM_Waypoint;
class KM_WaypointGroup;

class KM_SO_SignpostRuntimeSets final : public KM_SO_RuntimeSets<KM_Signpost> {
public:
    /// The nearest signpost and, regardless of it, the nearest waypoint, both by the length of the walk.
    struct NearestWaypointInfo {
        int waypointIndex = -1;
        Ref<KM_Waypoint> waypoint;
        std::shared_ptr<KM_WaypointGroup> waypointGroup;
        Ref<KM_Signpost> signpost;
    };

    std::vector<Ref<KM_Signpost>> GetSignpostList() const { return m_EntityList; }
    Ref<KM_Signpost> GetNearestSignpost(const Vec3& pos) const;
    /// The signpost on exactly these cells, in this order.
    Ref<KM_Signpost> GetSignpostWithGridIndex(const std::vector<int>& gridIndexes) const;
    NearestWaypointInfo GetUnitNearestWaypointInfo(const Vec3& currentPos, const std::string& unitTag) const;
};
