/*
 * Keeps a waypoint's cells and number, writes that number to its labels, and shows selection by
 * swapping the renderer's material.
 */
#include "editors/level/lanes/placed_waypoint.h"

#include "engine/render/mesh_renderer.h"
#include "engine/text/world_label.h"

namespace Kesh::Qyv::LevelEditor {

REGISTER_TYPE(KM_PlacedWaypoint);

void KM_PlacedWaypoint::Describe(Fields& fields) {
    fields("m_WaypointDisplayers", m_WaypointDisplayers).Required("m_Renderer", m_Renderer);
    fields.Required("m_DefMaterial", m_DefMaterial).Required("m_SelectedMaterial", m_SelectedMaterial);
}

void KM_PlacedWaypoint::Init(int waypointIndex, std::vector<int> gridIndexes) {
    m_GridIndexes = std::move(gridIndexes);
    // Setting the number through the updater keeps the stored index and the labels in step.
    UpdateWaypointsIndex(waypointIndex);
}

void KM_PlacedWaypoint::UpdateWaypointsIndex(int waypointIndex) {
    m_WaypointIndex = waypointIndex;
    for (const Ref<WorldLabel>& label : m_WaypointDisplayers) label->SetText(std::to_string(waypointIndex));
}

void KM_PlacedWaypoint::SetSelected(bool value) {
    m_Renderer->material = value ? m_SelectedMaterial : m_DefMaterial;
}

bool KM_PlacedWaypoint::IsSelectedLook() const {
    // Selection has no flag of its own: the material in use is the state.
    return m_Renderer->material == m_SelectedMaterial;
}

}  // namespace Kesh::Qyv::LevelEditor
