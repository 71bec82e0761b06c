#pragma once

#include "battle/lanes/placed_signpost_data.h"
#include "engine/engine.h"

class LineRenderer;
class Material;
class MeshRenderer;

namespace Kesh::Qyv::LevelEditor {

class KM_PlacedSignpostDirection;

/// A signpost placed in the level editor. It holds the record that the map stores for it, and draws the lane of its
/// selected arm as one polyline.
class KM_PlacedSignpost final : public Component {
public:
    void Describe(Fields& fields) override;

    /// A new record of that model, on those cells, with no lanes. `angle` is in Euler degrees.
    void Init(std::string ID, std::vector<int> placedGridIndexes, const Vec3& angle);
    /// Selecting it selects `signpostDirection` too; deselecting ignores it.
    void SetSelected(bool value, Ref<KM_PlacedSignpostDirection> signpostDirection);
    /// The look of the signpost that the selected lane leads to.
    void SetVisualAsNextSignpost(bool value);
    /// Drops the waypoints that were hidden and numbers the rest again from 0.
    void RefreshSignpostReference();
    /// Rewrites the record's lanes from the arms, before the record goes into a snapshot.
    void UpdateDirectionsData();
    /// Empties every lane.
    void ClearReference();
    /// None when the model has no such arm.
    Ref<KM_PlacedSignpostDirection> GetDirectionByID(const std::string& ID) const;

    const KM_PlacedSignpostData& Data() const { return m_Data; }
    const std::string& ID() const { return m_Data.m_ID; }
    const std::vector<int>& PlacedGridIndexes() const { return m_Data.m_SignpostGridIndexesPos; }
    const std::vector<Ref<KM_PlacedSignpostDirection>>& SignPostDirectionList() const {
        return m_SignPostDirectionList;
    }
    Ref<KM_PlacedSignpostDirection> CurrentSignpostDirection() const { return m_CurrentSignpostDirection; }
    Ref<::LineRenderer> LineRenderer() const { return m_LineRenderer; }
    void SetLineRenderer(Ref<::LineRenderer> line) { m_LineRenderer = line; }
    /// Which of its three looks the centre shows: 0 plain, 1 selected, 2 the next signpost of a selected lane.
    int CenterLook() const;

private:
    KM_PlacedSignpostData m_Data;
    std::vector<Ref<KM_PlacedSignpostDirection>> m_SignPostDirectionList;
    Ref<KM_PlacedSignpostDirection> m_CurrentSignpostDirection;
    Ref<MeshRenderer> m_CenterRenderer;
    Material* m_DefMaterial = nullptr;
    Material* m_SelectedMaterial = nullptr;
    Material* m_AsNextSignpostMaterial = nullptr;
    Ref<::LineRenderer> m_LineRenderer;
};

}  // namespace Kesh::Qyv::LevelEditor

using Kesh::Qyv::LevelEditor::KM_PlacedSignpost;
