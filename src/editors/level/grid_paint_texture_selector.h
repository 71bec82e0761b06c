#pragma once

#include "battle/map/paint_palette.h"
#include "engine/engine.h"

class Image;
class Texture;
class Toggle;
class ToggleGroup;

namespace Kesh::Qyv::LevelEditor {

/// One tile of a paint palette: the atlas seen through the tile's rectangle, and its toggle.
class KM_GridPaint final : public Component {
public:
    void Describe(Fields& fields) override;
    Ref<Image> RawImage() const { return m_RawImage; }
    Ref<::Toggle> Toggle() const { return m_Toggle; }

private:
    Ref<Image> m_RawImage;
    Ref<::Toggle> m_Toggle;
};

/// The tiles of the terrain atlas that tops, or walls, can be painted with, one exclusive toggle each. Tiles whose
/// lower-left texel is clear are left out, and the later ones close up.
class KM_GridPaintTextureSelector final : public Component {
public:
    enum class PaintType { TOP = 0, SIDE = 1 };

    void Describe(Fields& fields) override;

    void Init();
    void ShowTextureSelector();
    void HideTextureSelector();
    PaintType GetPaintType() const { return m_PaintType; }
    /// The chosen tile's corners, turned by `rot` quarter turns.
    std::array<Vec2, 4> GetSelectedTextureUVCoord(int rot);
    int GetActiveGridPaintIndex();
    Ref<KM_GridPaint> GetActiveGridPaint();
    Ref<KM_GridPaint> GetGridPaintByIndex(int index) const;
    /// The first tile whose toggle is on, or -1.
    int RefreshActiveGridPaintIndex();
    void UpdatePaintTexture(Texture* newTexture);
    /// The offered tiles in spawn order, as the map builder paints with them.
    const PaintPalette& Palette() const { return m_Palette; }
    const std::vector<Ref<KM_GridPaint>>& SpawnedGridPaints() const { return m_SpawnedGridPaints; }

private:
    PaintType m_PaintType = PaintType::TOP;
    Texture* m_LevelTexture = nullptr;
    float m_TextureAtlasWidth = 256;
    float m_TextureAtlasHeight = 128;
    float m_TextureGridSize = 64;
    Vec2 m_TextureStartCoordinate{0};
    Vec2 m_TextureEndCoordinate{0};
    Ref<SceneObject> m_GridPaintPrefab;
    Ref<SceneObject> m_GridPaintsHolder;
    std::vector<Ref<KM_GridPaint>> m_SpawnedGridPaints;
    Ref<ToggleGroup> m_ToggelGroup;
    int m_CurrentActiveGridPaintIndex = 0;
    PaintPalette m_Palette;
};

}  // namespace Kesh::Qyv::LevelEditor

using Kesh::Qyv::LevelEditor::KM_GridPaint;
using Kesh::Qyv::LevelEditor::KM_GridPaintTextureSelector;
