#pragma once

#include "engine/engine.h"

class LineRenderer;
class Material;
class MeshRenderer;

namespace Kesh::Qyv::LevelEditor {

class KM_PlacedSignpost;
class KM_PlacedWaypoint;

/// One arm of a signpost in the level editor, and the lane that leaves by it: its waypoints in order and, maybe, the
/// signpost that it leads to. `lineRenderer` is always the owning signpost's polyline.
class KM_PlacedSignpostDirection final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetSelected(bool value, Ref<LineRenderer> lineRenderer);
    /// At the lane's end.
    void AddWaypoint(Ref<KM_PlacedWaypoint> waypoint, Ref<LineRenderer> lineRenderer);
    void RemoveWaypoint(Ref<KM_PlacedWaypoint> waypoint, Ref<LineRenderer> lineRenderer);
    /// None clears the link.
    void AssignNextSignPost(Ref<KM_PlacedSignpost> nextSignpost, Ref<LineRenderer> lineRenderer);
    /// Hides the lane's waypoints, which go back to their pool, and forgets them and the next signpost.
    void ClearReference();
    /// From this arm through the waypoints to the next signpost.
    void UpdateLineRenderer(Ref<LineRenderer> lineRenderer);

    const std::string& ID() const { return m_ID; }
    void SetID(std::string id) { m_ID = std::move(id); }
    const std::vector<Ref<KM_PlacedWaypoint>>& WaypointList() const { return m_WaypointList; }
    std::vector<Ref<KM_PlacedWaypoint>>& WaypointList() { return m_WaypointList; }
    Ref<KM_PlacedSignpost> NextSignpost() const { return m_NextSignpost; }
    void SetNextSignpost(Ref<KM_PlacedSignpost> signpost) { m_NextSignpost = signpost; }
    bool IsSelectedLook() const;

private:
    std::string m_ID;
    std::vector<Ref<KM_PlacedWaypoint>> m_WaypointList;
    Ref<KM_PlacedSignpost> m_NextSignpost;
    Ref<MeshRenderer> m_Renderer;
    Material* m_DefMaterial = nullptr;
    Material* m_SelectedMaterial = nullptr;
};

}  // namespace Kesh::Qyv::LevelEditor

using Kesh::Qyv::LevelEditor::KM_PlacedSignpostDirection;
