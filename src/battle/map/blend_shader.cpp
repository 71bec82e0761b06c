#include "battle/map/blend_shader.h"

#include "battle/map/terrain_surface.h"
#include "engine/render/material.h"

namespace Kesh::Qyv::LevelEditor {
namespace {

constexpr int kAlbedoGridPixelSize = 64;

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
}

void KM_BlendShader::Init() {
    std::vector<Vec4> maskTiles{TerrainBlend::IndexToRectCoord(0, 4, 32)};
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
    m_GroundMarks = std::make_shared<Texture>(TerrainSurface(map).GroundMarks());
    material.SetTexture("_GroundMarks", m_GroundMarks.get());
}

REGISTER_TYPE(KM_BlendShader);

}  // namespace Kesh::Qyv::LevelEditor
