/*
 * Searches the set of placed signposts by distance, by cells, and for the nearest waypoint, with
 * its lane, that a unit of a given side can walk to. Nothing here changes the set.
 */
#include "battle/lanes/signpost_runtime_sets.h"

#include "battle/lanes/signpost.h"
#include "battle/lanes/waypoint.h"
#include "battle/lanes/waypoint_controller.h"
#include "battle/units/set_queries.h"
#include "battle/units/unit.h"
#include "battle/units/walk_length.h"

REGISTER_TYPE(KM_SO_SignpostRuntimeSets);

Ref<KM_Signpost> KM_SO_SignpostRuntimeSets::GetNearestSignpost(const Vec3& pos) const {
    return NearestTo(pos, m_EntityList);
}

Ref<KM_Signpost> KM_SO_SignpostRuntimeSets::GetSignpostWithGridIndex(const std::vector<int>& gridIndexes) const {
    if (gridIndexes.empty()) {
        Log::Info("gridIndexes == null");
        return nullptr;
    }
    // Cells are compared as whole lists, order included: {4, 5} doesn't match {5, 4}.
    for (const Ref<KM_Signpost>& signpost : m_EntityList)
        if (signpost && signpost->SignpostGridIndexes() == gridIndexes) return signpost;
    return nullptr;
}

KM_SO_SignpostRuntimeSets::NearestWaypointInfo KM_SO_SignpostRuntimeSets::GetUnitNearestWaypointInfo(
    const Vec3& currentPos, const std::string& unitTag) const {
    const bool isPlayer = unitTag == KM_Unit::PLAYER_TAG;
    NearestWaypointInfo nearest;
    // Signpost and waypoint are measured separately, so the nearest waypoint may lie on a lane of
    // another signpost than the nearest one.
    ShortestWalk toSignpost(currentPos), toWaypoint(currentPos);
    for (const Ref<KM_Signpost>& signpost : m_EntityList) {
        if (toSignpost.IsBeatenBy(signpost->Position())) nearest.signpost = signpost;
        // A unit with another tag still gets its nearest signpost, but no waypoint.
        if (!isPlayer && unitTag != KM_Unit::ENEMY_TAG) continue;
        const KM_WaypointController& lanes = *signpost->WaypointController();
        for (const auto& lane : isPlayer ? lanes.PlayerDirectionWaypointList() : lanes.EnemyDirectionWaypointList()) {
            for (const Ref<KM_Waypoint>& waypoint : lane->waypointList) {
                if (!toWaypoint.IsBeatenBy(waypoint->Position())) continue;
                // The three fields are written together, so index and group always belong to the
                // waypoint.
                nearest.waypointIndex = waypoint->waypointIndex;
                nearest.waypoint = waypoint;
                nearest.waypointGroup = lane;
            }
        }
    }
    return nearest;
}
