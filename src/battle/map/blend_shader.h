#pragma once

#include "battle/map/map_data.h"
#include "battle/map/paint_palette.h"

class GroundPicture;
class Material;
class Texture;

namespace Kesh::Qyv::LevelEditor {

/// What the terrain shader knows of each cell, and how that is worked out. Needs no scene.
///
/// A blend code has a bit for each side and corner at which the cell's top meets another height. Rectangles are
/// (x0, x1, y0, y1) in texels.
struct TerrainBlend {
    std::vector<float> m_GridMaskBlendArray = std::vector<float>(KM_MapData::MaxCells);
    std::vector<Vec4> m_GridMaskBlendUVForShader = std::vector<Vec4>(KM_MapData::MaxCells, Vec4(0));
    std::vector<Vec4> m_GridSideUVForShader = std::vector<Vec4>(KM_MapData::MaxCells, Vec4(0));
    std::vector<Vec4> m_GridTopUVForShader = std::vector<Vec4>(KM_MapData::MaxCells, Vec4(0));

    static Vec4 IndexToRectCoord(int index, int tilesAcross, int tilePixels);

    /// The codes of a new, flat map.
    void GenerateGridMaskBlendData(int mapWidthX, int mapWidthZ);
    /// Recomputes every cell within two steps of an edited one. Codes read their neighbours', so the order matters.
    void UpdateGridMaskBlend(const std::vector<KM_GridData>& cells, const std::vector<Vec3>& vertices, int mapWidthX,
                             int mapWidthZ, const std::vector<int>& editedCells);
    void ChangeGridMaskBlendData(const std::vector<KM_GridData>& cells, const std::vector<Vec3>& vertices,
                                 int mapWidthX, int mapWidthZ, int gridIndex);
    /// Takes the side and top rectangles from the cells' paints.
    void FetchUVsForShader(const std::vector<KM_GridData>& cells, const PaintPalette& sidePaints,
                           const PaintPalette& topPaints);
};

/// Feeds the terrain shader.
class KM_BlendShader final : public Component {
public:
    static void ChangeTexture(Material& meshMaterial, Texture* mapTexture, Texture* mapNormal);

    void Init();
    /// Publishes what the map has stored, and where its lanes have worn the ground.
    void UpdateShaderVariables(Material& material, const KM_MapData& map);

private:
    std::shared_ptr<Texture> m_GroundMarks;
    /// All that the tops show but their light, painted once for the terrain shader.
    std::shared_ptr<GroundPicture> m_BakedTops;
};

}  // namespace Kesh::Qyv::LevelEditor
