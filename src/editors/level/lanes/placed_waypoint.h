#pragma once

#include "engine/engine.h"

class Material;
class MeshRenderer;
class WorldLabel;

namespace Kesh::Qyv::LevelEditor {

/// A stop of a lane in the level editor: one cell, and its number along the lane.
class KM_PlacedWaypoint final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Keeps the cells and shows the number.
    void Init(int waypointIndex, std::vector<int> gridIndexes);
    void UpdateWaypointsIndex(int waypointIndex);
    /// Exactly these cells, in this order.
    bool InGridIndexes(const std::vector<int>& gridIndexes) const { return m_GridIndexes == gridIndexes; }
    void SetSelected(bool value);

    int WaypointIndex() const { return m_WaypointIndex; }
    const std::vector<int>& GridIndexes() const { return m_GridIndexes; }
    bool IsSelectedLook() const;

private:
    int m_WaypointIndex = 0;
    std::vector<Ref<WorldLabel>> m_WaypointDisplayers;
    std::vector<int> m_GridIndexes;
    Ref<MeshRenderer> m_Renderer;
    Material* m_DefMaterial = nullptr;
    Material* m_SelectedMaterial = nullptr;
};

}  // namespace Kesh::Qyv::LevelEditor

using Kesh::Qyv::LevelEditor::KM_PlacedWaypoint;
