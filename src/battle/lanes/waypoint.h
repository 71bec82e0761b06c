#pragma once

#include "battle/units/entity.h"

class KM_Signpost;
class LineRenderer;

class KM_Waypoint final : public Component, public KM_ITargetable {
public:
    int waypointIndex = 0;

    Ref<SceneObject> GetTransform() const override;
    Vec3 GetPosition() const override;
    float GetHitboxHeight() const override { return 0; }
    bool IsDisabled(KM_Allegiance) const override { return false; }
};

/// A lane: the waypoints from one signpost to the next.
class KM_WaypointGroup {
public:
    /// Never empty once built.
    std::vector<Ref<KM_Waypoint>> waypointList;
    Ref<KM_Signpost> startPoint;
    /// Empty for a lane that ends nowhere.
    Ref<KM_Signpost> endPoint;
    Ref<SceneObject> directionMarker;

    /// Degrees about the up axis; nothing when its first step is diagonal.
    std::optional<float> Heading() const;
    /// Colours it as the chosen lane, or as any other.
    void SetAsTargetWaypoint();
    void UnsetAsTargetWaypoint();
    void AssignWaypointLine(Ref<LineRenderer> line) { m_WaypointLine = line; }
    void SetWaypointLineVisible(bool isVisible);

private:
    void Tint(const Color& color);

    Ref<LineRenderer> m_WaypointLine;
};
