#pragma once

#include "engine/engine.h"

class KM_Signpost;
class KM_Waypoint;
class KM_WaypointGroup;

/// Where a unit is along the lanes. Player units walk a lane forward, enemy units backward.
struct LanePosition {
    std::shared_ptr<KM_WaypointGroup> m_CurrentWaypointGroup;
    /// The waypoint it walks to. One before the first (-1) or, for enemies, one past the last means the last signpost.
    int m_CurrentWaypointGroupIndex = 0;
    Ref<KM_Waypoint> m_NextWaypoint;
    Ref<KM_Signpost> m_NextSignpost;
    Ref<KM_Signpost> m_LastSignpost;
};
