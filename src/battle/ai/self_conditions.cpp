// Conditions on a unit or a building itself, its leader and its lane.

#include "battle/ai/conditions.h"
#include "battle/buildings/building.h"
#include "battle/lanes/signpost.h"
#include "battle/lanes/waypoint.h"
#include "battle/lanes/waypoint_controller.h"

// m_Value starts out false, so unless it is set this holds for a unit that is alive.
class KM_SO_IsUnitDead final : public UnitFactCondition {
    bool IsTrueOf(const KM_Unit& unit) const override { return unit.IsDead(); }
};
REGISTER_TYPE(KM_SO_IsUnitDead);

class KM_SO_IsBuildingDisabled final : public FactCondition {
public:
    bool IsConditionMeet(KM_StateController& controller) override {
        const KM_Building* building = controller.AsBuilding();
        // A controller that is no building fails for either m_Value, so a false result does not
        // mean that the opposite holds.
        return building && building->IsDisabled() == m_Value;
    }
};
REGISTER_TYPE(KM_SO_IsBuildingDisabled);

/// A scene component, despite its name, and one that does nothing.
class KM_SO_IsHealthAtAmount final : public Component {};
REGISTER_TYPE(KM_SO_IsHealthAtAmount);

class KM_SO_HaveLeader final : public UnitFactCondition {
public:
    KM_SO_HaveLeader() : UnitFactCondition(true) {}

private:
    bool IsTrueOf(const KM_Unit& unit) const override { return unit.HaveLeader(); }
};
REGISTER_TYPE(KM_SO_HaveLeader);

// Holds for followers and loners by default, as m_Value starts out false here, unlike in
// KM_SO_HaveLeader.
class KM_SO_IsLeader final : public UnitFactCondition {
    bool IsTrueOf(const KM_Unit& unit) const override { return unit.IsLeader(); }
};
REGISTER_TYPE(KM_SO_IsLeader);

class KM_SO_IsLeaderChanged final : public UnitFactCondition {
public:
    KM_SO_IsLeaderChanged() : UnitFactCondition(true) {}

private:
    // No earlier leader is remembered: the fact tested is that the unit has none now. With the
    // same m_Value it gives a unit the opposite answer to KM_SO_HaveLeader.
    bool IsTrueOf(const KM_Unit& unit) const override { return !unit.HaveLeader(); }
};
REGISTER_TYPE(KM_SO_IsLeaderChanged);

class KM_SO_IsToFarFromLeader final : public UnitFactCondition {
public:
    KM_SO_IsToFarFromLeader() : UnitFactCondition(true) {}

private:
    bool IsTrueOf(const KM_Unit& unit) const override { return unit.IsToFarFromLeader(); }
};
REGISTER_TYPE(KM_SO_IsToFarFromLeader);

class KM_SO_IsWithinSquadZone final : public UnitCondition {
    static constexpr float kSquadZone = 1.5f;

    bool HoldsFor(KM_Unit& unit) const override {
        const Ref<KM_Unit> leader = unit.GetLeader();
        // A unit without a leader is in no squad zone; one at exactly 1.5 still is.
        return leader && Distance(unit.Position(), leader->Position()) <= kSquadZone;
    }
};
REGISTER_TYPE(KM_SO_IsWithinSquadZone);

/// The signpost that a player unit has only just left now points another way.
class KM_SO_IsSignpostDirectionChanged final : public UnitCondition {
public:
    void Describe(Fields& fields) override { fields("m_DistToCheck", m_DistToCheck); }

private:
    bool HoldsFor(KM_Unit& unit) const override {
        const LanePosition& place = unit.Lane();
        const KM_Signpost* signpost = place.m_LastSignpost.Get();
        // Only the player's units follow the lane that a signpost currently shows. Enemy leaders
        // draw theirs, so a difference would say nothing about them.
        if (unit.Allegiance() != KM_Allegiance::PLAYER || !signpost) return false;
        if (Distance(signpost->Position(), unit.Position()) >= m_DistToCheck) return false;
        // Compares the lane being walked with the one that the signpost offers now. If both are
        // empty, nothing has changed.
        if (place.m_CurrentWaypointGroup == signpost->WaypointController()->CurrentWaypointGroup()) return false;
        Log::Info("Signpost direction changed");
        return true;
    }

    // Matches kRerouteDistance in the lane scan, which puts the unit on the new lane and so ends
    // this condition. With a larger value it could hold at distances where the scan does not
    // reroute.
    float m_DistToCheck = 3;
};
REGISTER_TYPE(KM_SO_IsSignpostDirectionChanged);

/// Measured to the waypoint or, failing that, the signpost ahead. A unit with neither has no leash.
class KM_SO_IsTooFarFromLeash final : public UnitCondition {
public:
    void Describe(Fields& fields) override { fields("maxDistance", maxDistance); }

private:
    bool HoldsFor(KM_Unit& unit) const override {
        const LanePosition& place = unit.Lane();
        const KM_WaypointGroup* lane = place.m_CurrentWaypointGroup.get();
        const int index = place.m_CurrentWaypointGroupIndex;
        const Component* anchor = place.m_NextSignpost.Get();
        // An index outside the list stands for the signpost at the lane's entrance. With four
        // waypoints, 0 to 3 pick a waypoint, while -1 (walking forward) and 4 (walking backward)
        // leave the signpost ahead as the anchor.
        if (lane && index >= 0 && index < Count(lane->waypointList)) anchor = lane->waypointList[index].Get();
        return anchor && Distance(unit.Position(), anchor->Position()) > maxDistance;
    }

    // Left at 0, a unit is too far as soon as it is not exactly on its anchor.
    float maxDistance = 0;
};
REGISTER_TYPE(KM_SO_IsTooFarFromLeash);
