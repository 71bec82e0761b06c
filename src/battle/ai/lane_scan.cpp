// How a unit finds its way along the lanes: forward for the player's side, backward for the enemy's.

#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/flow/state.h"
#include "battle/lanes/signpost.h"
#include "battle/lanes/signpost_runtime_sets.h"
#include "battle/lanes/waypoint.h"
#include "battle/lanes/waypoint_controller.h"
#include "battle/units/unit.h"
#include "battle/units/walk_length.h"
#include "core/data_holders.h"

namespace {

using Lane = KM_WaypointController::Lane;

constexpr float kArrivalDistance = 1.5f;
/// Player units this near to the signpost they came from follow it when it is turned.
constexpr float kRerouteDistance = 3;

/// The side is read from the tag, which changes with the unit's side.
bool WalksForward(const KM_Unit& unit) {
    return unit.Object()->Tag() == KM_Unit::PLAYER_TAG;
}

/// A unit of neither side's tag takes no lane and has no waypoint ahead.
bool WalksLanes(const KM_Unit& unit) {
    return WalksForward(unit) || unit.Object()->Tag() == KM_Unit::ENEMY_TAG;
}

bool HasArrived(const KM_Unit& unit, const Vec3& place) {
    const Vec3 way = place - unit.Position();
    return Length({way.x, 0, way.z}) < kArrivalDistance;
}

/// The index that stands for the signpost at which the unit enters `lane`.
int EntranceIndex(const KM_Unit& unit, const Lane& lane) {
    return WalksForward(unit) || !lane ? -1 : Count(lane->waypointList);
}

/// Without a lane the unit has nothing ahead of it.
void TakeLane(KM_Unit& unit, Ref<KM_Signpost> from, Lane lane) {
    LanePosition& place = unit.Lane();
    place.m_LastSignpost = from;
    place.m_NextSignpost = !lane ? nullptr : WalksForward(unit) ? lane->endPoint : lane->startPoint;
    place.m_CurrentWaypointGroupIndex = EntranceIndex(unit, lane);
    place.m_NextWaypoint = nullptr;
    place.m_CurrentWaypointGroup = std::move(lane);
}

Lane LaneOfferedBy(const KM_Signpost& signpost, const KM_Unit& unit) {
    const KM_WaypointController& lanes = *signpost.WaypointController();
    return WalksForward(unit) ? lanes.CurrentWaypointGroup() : lanes.GetRandomEnemyWaypointGroup();
}

/// At a signpost: the player's choice, or for an enemy leader a draw. Enemy squads keep together: a follower takes
/// whatever lane its leader walks.
Lane LaneChosenAt(const KM_Signpost& signpost, const KM_Unit& unit) {
    if (WalksForward(unit) || unit.IsLeader()) return LaneOfferedBy(signpost, unit);
    return unit.GetLeader()->Lane().m_CurrentWaypointGroup;
}

Ref<KM_Building> OpposingBase(const KM_Unit& unit) {
    const KM_SO_RuntimeSetsDatabase& sets = *KM_SenceScripableDataSaver::Instance()->m_RuntimeSetsDatabase;
    const auto bases = WalksForward(unit)
                           ? sets.enemyBuildingRuntimeSets->GetBuildingsByType(KM_BuildingType::ENEMY_BASE)
                           : sets.playerBuildingRuntimeSets->GetBuildingsByType(KM_BuildingType::PLAYER_BASE);
    return bases.empty() ? nullptr : bases.front();
}

}  // namespace

/// Notices arrivals, picks the next lane at a signpost, and puts new or displaced units on a lane.
class KM_SO_ScanNextSignpostAndWaypoint final : public KM_SO_StateAction {
public:
    void Describe(Fields& fields) override { fields.Required("m_SignpostRuntimeSets", m_SignpostRuntimeSets); }

    void StartAction(KM_StateController& controller) override {
        KM_Unit* unit = controller.AsUnit();
        if (!unit) return;
        const LanePosition& place = unit->Lane();
        // A lane that ends nowhere has no next signpost either, but it is still walked to its end.
        if (place.m_NextSignpost || place.m_CurrentWaypointGroup)
            WalkOn(*unit);
        else
            JoinNearestLane(*unit);
        if (WalksForward(*unit)) FollowLastSignpost(*unit);
    }

private:
    void JoinNearestLane(KM_Unit& unit) const {
        const auto nearest = m_SignpostRuntimeSets->GetUnitNearestWaypointInfo(unit.Position(), unit.Object()->Tag());
        if (!nearest.signpost || !WalksLanes(unit)) return;
        if (!unit.IsSummonedUnit() || !nearest.waypointGroup) {
            // Only the lane changes: the waypoint ahead stays what it was.
            const Ref<KM_Waypoint> ahead = unit.Lane().m_NextWaypoint;
            TakeLane(unit, nearest.signpost, LaneOfferedBy(*nearest.signpost, unit));
            unit.Lane().m_NextWaypoint = ahead;
            return;
        }
        TakeLane(unit, nearest.signpost, nearest.waypointGroup);
        LanePosition& place = unit.Lane();
        const int entrance = place.m_CurrentWaypointGroupIndex;
        const int first = entrance + (WalksForward(unit) ? 1 : -1);
        place.m_CurrentWaypointGroupIndex = first;
        const Ref<KM_Waypoint> ahead = GetNextWaypoint(unit);
        const bool signpostFirst = !ahead || Distance(unit.Position(), nearest.signpost->Position()) <
                                                 Distance(unit.Position(), ahead->Position());
        place.m_CurrentWaypointGroupIndex = signpostFirst ? entrance : first;
        place.m_NextWaypoint = signpostFirst ? nullptr : ahead;
    }

    static void WalkOn(KM_Unit& unit) {
        LanePosition& place = unit.Lane();
        if (const Ref<KM_Signpost> signpost = place.m_NextSignpost;
            signpost && HasArrived(unit, signpost->Position())) {
            if (WalksLanes(unit))
                TakeLane(unit, signpost, LaneChosenAt(*signpost, unit));
            else
                place.m_LastSignpost = signpost;
        }
        place.m_NextWaypoint = GetNextWaypoint(unit);
    }

    static void FollowLastSignpost(KM_Unit& unit) {
        const Ref<KM_Signpost> signpost = unit.Lane().m_LastSignpost;
        if (!signpost || Distance(unit.Position(), signpost->Position()) >= kRerouteDistance) return;
        TakeLane(unit, signpost, LaneOfferedBy(*signpost, unit));
        unit.Lane().m_NextWaypoint = GetNextWaypoint(unit);
    }

    /// May advance the unit's index, but never takes it back. Empty when a signpost comes next.
    static Ref<KM_Waypoint> GetNextWaypoint(KM_Unit& unit) {
        if (!WalksLanes(unit)) {
            Log::Error("Only can be used for player unit or enemy unit");
            return nullptr;
        }
        LanePosition& place = unit.Lane();
        if (!place.m_CurrentWaypointGroup) return nullptr;
        const auto& waypoints = place.m_CurrentWaypointGroup->waypointList;
        const bool forward = WalksForward(unit);
        int& index = place.m_CurrentWaypointGroupIndex;
        if (forward ? index >= Count(waypoints) - 1 : index <= 0) return nullptr;

        const bool atEntrance = index < 0 || index >= Count(waypoints);
        if (HasArrived(unit, atEntrance ? place.m_LastSignpost->Position() : waypoints[index]->Position()))
            index = atEntrance ? (forward ? 0 : Count(waypoints) - 1) : index + (forward ? 1 : -1);
        else if (atEntrance)
            return nullptr;

        // Unlike the search for a lane, any length counts here, even that of a waypoint out of reach.
        ShortestWalk walk(unit.Position(), std::numeric_limits<float>::infinity());
        int nearest = index;
        for (int k = 0; k < Count(waypoints); ++k)
            if (walk.IsBeatenBy(waypoints[k]->Position())) nearest = k;
        index = forward ? std::max(index, nearest) : std::min(index, nearest);
        return waypoints[index];
    }

    KM_SO_SignpostRuntimeSets* m_SignpostRuntimeSets = nullptr;
};
REGISTER_TYPE(KM_SO_ScanNextSignpostAndWaypoint);

/// Targets what the lane scan found ahead or, where the lanes give out, the opposing base, so that no unit idles there.
class KM_SO_AssignSignpostOrWaypointAsTarget final : public KM_SO_StateAction {
public:
    void StartAction(KM_StateController& controller) override {
        if (KM_Unit* unit = controller.AsUnit()) unit->ChangeCurrentTarget(TargetOf(*unit));
    }

private:
    static EntityRef<KM_ITargetable> TargetOf(KM_Unit& unit) {
        const LanePosition& place = unit.Lane();
        if (place.m_NextWaypoint) return place.m_NextWaypoint;
        const Lane& lane = place.m_CurrentWaypointGroup;
        if (lane && place.m_CurrentWaypointGroupIndex == EntranceIndex(unit, lane)) return place.m_LastSignpost;
        if (place.m_NextSignpost) return place.m_NextSignpost;
        return OpposingBase(unit);
    }
};
REGISTER_TYPE(KM_SO_AssignSignpostOrWaypointAsTarget);
