/*
 * Hands the terrain shader its per-cell arrays, textures and map sizes. Init fills the global
 * arrays with blank data, and UpdateShaderVariables replaces them with a map's own, then paints
 * the cell tops into a picture. ChangeTexture swaps the atlas and normal map and has that picture
 * painted anew.
 */
#include "battle/map/blend_shader.h"

#include "battle/map/terrain_surface.h"
#include "engine/render/ground_picture.h"
#include "engine/render/material.h"

namespace Kesh::Qyv::LevelEditor {
namespace {

constexpr int kAlbedoGridPixelSize = 64;
/// Of the tops painted once from above: as fine as the paint itself, and little memory on a phone.
constexpr int kBakedTexelsPerCell = kAlbedoGridPixelSize;
/// Every GL ES 3.0 device takes textures this wide.
constexpr int kLargestBakedSide = 2048;
constexpr const char* kBakedTops = "_BakedTops";

// These go to the global parameters, not to one material, so the last map published replaces the
// one before.
void Publish(const std::vector<float>& codes, const std::vector<Vec4>& masks, const std::vector<Vec4>& sides,
             const std::vector<Vec4>& tops) {
    ShaderParameters& globals = Material::Globals();
    globals.SetFloatArray("GridMaskBlendArray", codes);
    globals.SetVectorArray("GridBlendUVForShader", masks);
    globals.SetVectorArray("GridSideUVForShader", sides);
    globals.SetVectorArray("GridTopUVForShader", tops);
}

}  // namespace

void KM_BlendShader::ChangeTexture(Material& meshMaterial, Texture* mapTexture, Texture* mapNormal) {
    meshMaterial.SetTexture("_TextureAtlas", mapTexture);
    meshMaterial.SetTexture("_NormalMap", mapNormal);
    // The baked tops hold the look of the old textures until repainted. The cast gives null when
    // the material has no baked picture yet, and nothing is repainted.
    if (auto* tops = dynamic_cast<GroundPicture*>(meshMaterial.GetTexture(kBakedTops))) tops->Repaint(meshMaterial);
}

void KM_BlendShader::Init() {
    std::vector<Vec4> maskTiles{TerrainBlend::IndexToRectCoord(0, 4, 32)};
    // Entry 0 is the 32-pixel rectangle above, so 64-pixel tile n lands at n + 1, 17 entries in
    // all.
    for (int tile = 0; tile < 16; ++tile) maskTiles.push_back(TerrainBlend::IndexToRectCoord(tile, 4, 64));
    Material::Globals().SetVectorArray("MaskGridArray", maskTiles);
    const TerrainBlend blank;
    Publish(blank.m_GridMaskBlendArray, blank.m_GridMaskBlendUVForShader, blank.m_GridSideUVForShader,
            blank.m_GridTopUVForShader);
}

void KM_BlendShader::UpdateShaderVariables(Material& material, const KM_MapData& map) {
    material.SetFloat("_MapWidthX", map.m_MapWidthX);
    material.SetFloat("_MapWidthZ", map.m_MapWidthZ);
    material.SetFloat("_GridSize", map.m_GridSize);
    material.SetFloat("_GridPixelSize", kAlbedoGridPixelSize);
    Publish(map.m_GridMaskBlendArray, map.m_GridBlendUVForShader, map.m_GridSideUVForShader, map.m_GridTopUVForShader);
    const TerrainSurface surface(map);
    // The material is handed a bare pointer; this member keeps the texture alive.
    m_GroundMarks = std::make_shared<Texture>(surface.GroundMarks());
    material.SetTexture("_GroundMarks", m_GroundMarks.get());

    const IVec2 cells(map.m_MapWidthX, map.m_MapWidthZ);
    // The longer side sets the detail for both. A map of 100 by 50 cells gets min(64, 2048 / 100)
    // = 20 texels per cell, a picture of 2000 by 1000. The 1 prevents a division by zero on an
    // empty map.
    const IVec2 texels = cells * std::min(kBakedTexelsPerCell, kLargestBakedSide / std::max({cells.x, cells.y, 1}));
    // A picture of the right size is kept and painted over.
    if (!m_BakedTops || m_BakedTops->Width() != texels.x || m_BakedTops->Height() != texels.y) {
        m_BakedTops = std::make_shared<GroundPicture>(texels.x, texels.y);
    }
    material.SetTexture(kBakedTops, m_BakedTops.get());
    // Comes last because it is given the material, whose sizes and ground marks are set above.
    m_BakedTops->Paint(surface.BuildMesh(), material, Vec2(0), map.WorldSize());
}

REGISTER_TYPE(KM_BlendShader);

}  // namespace Kesh::Qyv::LevelEditor
