#pragma once

#include "battle/map/map_fwd.h"
#include "engine/engine.h"

class Material;

namespace Kesh::Qyv::LevelEditor {

/// A tint that hovers just over the top of one cell.
class KM_GridMarker final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Textured when `uvCoord` is not empty. Leaves the marker hidden.
    void InitGridMarker(std::vector<Vec3> vertices, const std::vector<Vec2>& uvCoord, int atGridIndex);
    std::vector<int> GetCalculatedTris() const;
    void ShowGridMarker(bool show);
    void ChangeMarkerColor(const Color& color);
    const std::vector<Vec3>& Vertices() const { return m_Vertices; }
    int AtGridIndex() const { return m_AtGridIndex; }

private:
    Material* m_TexturedMat = nullptr;
    Material* m_PlainMat = nullptr;
    float m_VerticalOffset = 0.01f;

    std::vector<Vec3> m_Vertices;
    int m_AtGridIndex = -1;
};

}  // namespace Kesh::Qyv::LevelEditor
