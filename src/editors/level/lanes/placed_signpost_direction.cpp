/*
 * Holds one lane as a list of waypoints and an optional next signpost, and draws it as a single
 * polyline. Adding, removing or linking changes the stored references first and then rebuilds the
 * whole line from them. ClearReference takes no renderer and leaves the old line as it was, as do
 * changes through the header's mutable list and SetNextSignpost; the line follows those only once
 * UpdateLineRenderer next runs.
 */
#include "editors/level/lanes/placed_signpost_direction.h"

#include "editors/level/lanes/placed_signpost.h"
#include "editors/level/lanes/placed_waypoint.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"

namespace Kesh::Qyv::LevelEditor {

REGISTER_TYPE(KM_PlacedSignpostDirection);

void KM_PlacedSignpostDirection::Describe(Fields& fields) {
    fields.Required("m_ID", m_ID).Required("m_Renderer", m_Renderer);
    fields.Required("m_DefMaterial", m_DefMaterial).Required("m_SelectedMaterial", m_SelectedMaterial);
}

void KM_PlacedSignpostDirection::SetSelected(bool value, Ref<LineRenderer> lineRenderer) {
    m_Renderer->material = value ? m_SelectedMaterial : m_DefMaterial;
    lineRenderer->SetActive(value);
    for (const Ref<KM_PlacedWaypoint>& waypoint : m_WaypointList) waypoint->SetSelected(value);
    if (m_NextSignpost) m_NextSignpost->SetVisualAsNextSignpost(value);
    // The signpost's arms share one polyline, which may still hold another arm's points, so
    // selecting rebuilds it.
    if (value) UpdateLineRenderer(lineRenderer);
}

void KM_PlacedSignpostDirection::AddWaypoint(Ref<KM_PlacedWaypoint> waypoint, Ref<LineRenderer> lineRenderer) {
    m_WaypointList.push_back(waypoint);
    UpdateLineRenderer(lineRenderer);
}

void KM_PlacedSignpostDirection::RemoveWaypoint(Ref<KM_PlacedWaypoint> waypoint, Ref<LineRenderer> lineRenderer) {
    // Erases each equal entry; a waypoint that is not in the lane leaves the list unchanged.
    std::erase(m_WaypointList, waypoint);
    UpdateLineRenderer(lineRenderer);
}

void KM_PlacedSignpostDirection::AssignNextSignPost(Ref<KM_PlacedSignpost> nextSignpost,
                                                    Ref<LineRenderer> lineRenderer) {
    m_NextSignpost = nextSignpost;
    UpdateLineRenderer(lineRenderer);
}

void KM_PlacedSignpostDirection::ClearReference() {
    for (const Ref<KM_PlacedWaypoint>& waypoint : m_WaypointList) {
        if (waypoint) waypoint->SetActive(false);
    }
    m_WaypointList.clear();
    m_NextSignpost = nullptr;
}

void KM_PlacedSignpostDirection::UpdateLineRenderer(Ref<LineRenderer> lineRenderer) {
    // An arm with two waypoints and a next signpost gives four points, an empty lane just the
    // arm's own.
    std::vector<Vec3> points{Position()};
    for (const Ref<KM_PlacedWaypoint>& waypoint : m_WaypointList) points.push_back(waypoint->Position());
    if (m_NextSignpost) points.push_back(m_NextSignpost->Position());
    // The line is drawn in world space, whatever the signpost's turn.
    lineRenderer->Object()->SetPosition(Vec3(0));
    lineRenderer->Object()->SetRotation(kNoRotation);
    lineRenderer->points = std::move(points);
}

bool KM_PlacedSignpostDirection::IsSelectedLook() const {
    return m_Renderer->material == m_SelectedMaterial;
}

}  // namespace Kesh::Qyv::LevelEditor
