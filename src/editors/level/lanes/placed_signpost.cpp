/*
 * Keeps a signpost's saved record apart from its live arms, which own the lanes while they are
 * edited. Init starts a fresh record, and edits to the lanes then reach only the arms.
 * UpdateDirectionsData copies them into the record, so Data() shows lanes as of its last call. The
 * centre's material is the only store of the current look, and the arms share one line renderer.
 */
#include "editors/level/lanes/placed_signpost.h"

#include "editors/level/lanes/placed_signpost_direction.h"
#include "editors/level/lanes/placed_waypoint.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"

namespace Kesh::Qyv::LevelEditor {

REGISTER_TYPE(KM_PlacedSignpost);

void KM_PlacedSignpost::Describe(Fields& fields) {
    fields("m_SignPostDirectionList", m_SignPostDirectionList).Required("m_CenterRenderer", m_CenterRenderer);
    fields.Required("m_DefMaterial", m_DefMaterial).Required("m_SelectedMaterial", m_SelectedMaterial);
    fields.Required("m_AsNextSignpostMaterial", m_AsNextSignpostMaterial).Required("m_LineRenderer", m_LineRenderer);
}

void KM_PlacedSignpost::Init(std::string ID, std::vector<int> placedGridIndexes, const Vec3& angle) {
    // A pooled signpost comes back with the looks it had when it was hidden.
    SetSelected(false, nullptr);
    SetVisualAsNextSignpost(false);
    m_Data = KM_PlacedSignpostData{std::move(ID), std::move(placedGridIndexes), {}, angle};
}

void KM_PlacedSignpost::SetSelected(bool value, Ref<KM_PlacedSignpostDirection> signpostDirection) {
    // The old arm is released before the new one is taken, so selecting the same arm again leaves
    // it selected.
    if (m_CurrentSignpostDirection) m_CurrentSignpostDirection->SetSelected(false, m_LineRenderer);
    m_CenterRenderer->material = value ? m_SelectedMaterial : m_DefMaterial;
    if (!value) signpostDirection = nullptr;
    if (signpostDirection) signpostDirection->SetSelected(true, m_LineRenderer);
    m_CurrentSignpostDirection = signpostDirection;
}

// Passing false gives the plain look even to a selected signpost, so clear this mark before
// selecting.
void KM_PlacedSignpost::SetVisualAsNextSignpost(bool value) {
    m_CenterRenderer->material = value ? m_AsNextSignpostMaterial : m_DefMaterial;
}

void KM_PlacedSignpost::RefreshSignpostReference() {
    for (const Ref<KM_PlacedSignpostDirection>& direction : m_SignPostDirectionList) {
        // Walks a copy, so removals from the arm cannot disturb the loop.
        const std::vector<Ref<KM_PlacedWaypoint>> lane = direction->WaypointList();
        for (auto waypoint = lane.rbegin(); waypoint != lane.rend(); ++waypoint) {
            if (!*waypoint || !(*waypoint)->IsActiveSelf()) direction->RemoveWaypoint(*waypoint, m_LineRenderer);
        }
        // With waypoints 0, 1, 2, 3 and 1 hidden, the remaining three become 0, 1, 2.
        for (int k = 0; k < Count(direction->WaypointList()); ++k)
            direction->WaypointList()[k]->UpdateWaypointsIndex(k);
    }
}

// Hidden waypoints are not filtered out here; RefreshSignpostReference does that. An arm with no
// waypoints still gets an entry.
void KM_PlacedSignpost::UpdateDirectionsData() {
    m_Data.m_DirectionDataList.clear();
    for (const Ref<KM_PlacedSignpostDirection>& direction : m_SignPostDirectionList) {
        KM_DirectionData& record = m_Data.m_DirectionDataList.emplace_back();
        record.m_ID = direction->ID();
        for (const Ref<KM_PlacedWaypoint>& waypoint : direction->WaypointList())
            record.m_WaypointList.push_back({waypoint->GridIndexes()});
        // The link is stored as the next signpost's cells, and stays at its default when the arm
        // leads nowhere.
        if (const Ref<KM_PlacedSignpost> next = direction->NextSignpost())
            record.m_NextSignpostGridIndexes = next->PlacedGridIndexes();
    }
}

void KM_PlacedSignpost::ClearReference() {
    for (const Ref<KM_PlacedSignpostDirection>& direction : m_SignPostDirectionList) direction->ClearReference();
}

Ref<KM_PlacedSignpostDirection> KM_PlacedSignpost::GetDirectionByID(const std::string& ID) const {
    const auto found = std::ranges::find_if(m_SignPostDirectionList, [&](const auto& arm) { return arm->ID() == ID; });
    return found == m_SignPostDirectionList.end() ? nullptr : *found;
}

// Compares material pointers, and any unknown material counts as 0.
int KM_PlacedSignpost::CenterLook() const {
    const Material* shown = m_CenterRenderer->material;
    return shown == m_SelectedMaterial ? 1 : shown == m_AsNextSignpostMaterial ? 2 : 0;
}

}  // namespace Kesh::Qyv::LevelEditor
