/*
 * Gives waypoints a position to be targeted by, and lanes a heading, a colour and a line that can
 * be hidden. A lane's direction comes from its marker's local position, and its colour goes to the
 * waypoints and the marker's parts alike.
 */
#include "battle/lanes/waypoint.h"

#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"

namespace {

constexpr Color kChosenLane{0, 1, 0, 1};
/// Cell centres averaged in another order differ in their last bits, so a step along an axis strays this far off it.
constexpr float kAxisTolerance = 0.001f;

}  // namespace

REGISTER_TYPE(KM_Waypoint);

Ref<SceneObject> KM_Waypoint::GetTransform() const {
    return Object();
}

Vec3 KM_Waypoint::GetPosition() const {
    return Position();
}

std::optional<float> KM_WaypointGroup::Heading() const {
    const Vec3 step = directionMarker->LocalPosition();
    const bool alongX = std::abs(step.x) > kAxisTolerance, alongZ = std::abs(step.z) > kAxisTolerance;
    // Equal flags mean a diagonal step or none at all. A step of (2, 0, 0.0005) counts as along x
    // and gives 90; (2, 0, 2) gives nothing.
    if (alongX == alongZ) return std::nullopt;
    if (alongX) return step.x > 0 ? 90.f : 270.f;
    return step.z > 0 ? 0.f : 180.f;
}

void KM_WaypointGroup::SetAsTargetWaypoint() {
    Tint(kChosenLane);
}

void KM_WaypointGroup::UnsetAsTargetWaypoint() {
    Tint(Color::White());
}

void KM_WaypointGroup::Tint(const Color& color) {
    for (const Ref<KM_Waypoint>& waypoint : waypointList) waypoint->GetComponent<MeshRenderer>()->color = color;
    for (const Ref<MeshRenderer>& part : directionMarker->GetComponentsInChildren<MeshRenderer>()) part->color = color;
}

void KM_WaypointGroup::SetWaypointLineVisible(bool isVisible) {
    if (m_WaypointLine)
        m_WaypointLine->SetEnabled(isVisible);
    else
        Log::Warning("SetWaypointLineVisible : waypointline is null");
}
