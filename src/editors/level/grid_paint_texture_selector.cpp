/*
 * Builds the row of paintable atlas tiles and tells which one is chosen. Init cuts the atlas into
 * tile rectangles, spawns one toggle for each tile it offers and stores the same rectangles in the
 * palette, so one index serves both lists. The chosen index is cached, and the toggles are scanned
 * again when the cached tile is no longer on.
 */
#include "editors/level/grid_paint_texture_selector.h"

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"

namespace Kesh::Qyv::LevelEditor {

void KM_GridPaint::Describe(Fields& fields) {
    fields.Required("m_RawImage", m_RawImage).Required("m_Toggle", m_Toggle);
}

void KM_GridPaintTextureSelector::Describe(Fields& fields) {
    fields("m_PaintType", m_PaintType).Required("m_LevelTexture", m_LevelTexture);
    fields("m_TextureAtlasWidth", m_TextureAtlasWidth)("m_TextureAtlasHeight", m_TextureAtlasHeight);
    fields("m_TextureGridSize", m_TextureGridSize);
    fields("m_TextureStartCoordinate", m_TextureStartCoordinate)("m_TextureEndCoordinate", m_TextureEndCoordinate);
    fields.Required("m_GridPaintPrefab", m_GridPaintPrefab).Required("m_GridPaintsHolder", m_GridPaintsHolder);
    fields.Required("m_ToggelGroup", m_ToggelGroup)("m_CurrentActiveGridPaintIndex", m_CurrentActiveGridPaintIndex);
}

void KM_GridPaintTextureSelector::Init() {
    // An atlas under half a tile across (or down) still counts one tile, or every tile's rectangle would divide by 0.
    const int across = std::max(RoundToInt(m_TextureAtlasWidth / m_TextureGridSize), 1);
    const int down = std::max(RoundToInt(m_TextureAtlasHeight / m_TextureGridSize), 1);
    m_Palette = PaintPalette{.tiles = {}, .atlasSize = Vec2(m_TextureAtlasWidth, m_TextureAtlasHeight)};
    // Side paints use the start row alone, while top paints run down to the end row.
    const int lastRow = m_PaintType == PaintType::SIDE ? TruncateToInt(m_TextureStartCoordinate.y)
                                                       : TruncateToInt(m_TextureEndCoordinate.y);
    // Column by column: with x and y both from 0 to 1 and no clear tile, (0,0), (0,1), (1,0),
    // (1,1) get indexes 0 to 3.
    for (int x = TruncateToInt(m_TextureStartCoordinate.x); x <= TruncateToInt(m_TextureEndCoordinate.x); ++x) {
        for (int y = TruncateToInt(m_TextureStartCoordinate.y); y <= lastRow; ++y) {
            const Color corner = m_LevelTexture->PixelAt(RoundToInt(m_TextureGridSize * static_cast<float>(x)),
                                                         RoundToInt(m_TextureGridSize * static_cast<float>(y)));
            if (corner.a <= 0) continue;
            // With the default 256 by 128 atlas and 64 texel tiles there are 4 across and 2 down,
            // so tile (1,1) gets the rectangle 0.25, 0.5, 0.25, 0.5.
            const Rect tile{static_cast<float>(x) / across, static_cast<float>(y) / down, 1.f / across, 1.f / down};
            const Ref<SceneObject> copy = Instantiate(m_GridPaintPrefab, m_GridPaintsHolder);
            const Ref<KM_GridPaint> paint = copy->GetComponent<KM_GridPaint>();
            // Copies join the group switched off, whatever the prefab's state, so that the tile
            // turned on after the loop is the one chosen.
            paint->Toggle()->SetIsOnWithoutNotify(false);
            paint->Toggle()->SetGroup(m_ToggelGroup);
            paint->RawImage()->texture = m_LevelTexture;
            paint->RawImage()->uvRect = tile;
            copy->SetActive(true);
            // Pushed together with the palette's tile; skipping one of the two would shift the
            // indexes the builder paints with.
            m_SpawnedGridPaints.push_back(paint);
            m_Palette.tiles.push_back(tile);
        }
    }
    // An index outside the spawned tiles gives an empty reference, and then no tile starts chosen.
    if (const Ref<KM_GridPaint> first = GetGridPaintByIndex(m_CurrentActiveGridPaintIndex)) {
        first->Toggle()->SetIsOn(true);
    }
}

void KM_GridPaintTextureSelector::ShowTextureSelector() {
    Object()->SetActive(true);
}

void KM_GridPaintTextureSelector::HideTextureSelector() {
    Object()->SetActive(false);
}

std::array<Vec2, 4> KM_GridPaintTextureSelector::GetSelectedTextureUVCoord(int rot) {
    return m_Palette.GetTextureUVCoords(RefreshActiveGridPaintIndex(), rot);
}

int KM_GridPaintTextureSelector::GetActiveGridPaintIndex() {
    // Trusts the cached index while its toggle is on, which spares the scan; otherwise the user
    // has chosen another tile or none.
    if (const Ref<KM_GridPaint> paint = GetGridPaintByIndex(m_CurrentActiveGridPaintIndex);
        paint && paint->Toggle()->IsOn()) {
        return m_CurrentActiveGridPaintIndex;
    }
    return RefreshActiveGridPaintIndex();
}

Ref<KM_GridPaint> KM_GridPaintTextureSelector::GetActiveGridPaint() {
    return GetGridPaintByIndex(RefreshActiveGridPaintIndex());
}

Ref<KM_GridPaint> KM_GridPaintTextureSelector::GetGridPaintByIndex(int index) const {
    // Accepts -1 from RefreshActiveGridPaintIndex and answers it with an empty reference.
    return index >= 0 && index < Count(m_SpawnedGridPaints) ? m_SpawnedGridPaints[index] : Ref<KM_GridPaint>();
}

int KM_GridPaintTextureSelector::RefreshActiveGridPaintIndex() {
    m_CurrentActiveGridPaintIndex = -1;
    for (int index = 0; index < Count(m_SpawnedGridPaints); ++index) {
        if (m_SpawnedGridPaints[index]->Toggle()->IsOn()) {
            m_CurrentActiveGridPaintIndex = index;
            break;
        }
    }
    return m_CurrentActiveGridPaintIndex;
}

void KM_GridPaintTextureSelector::UpdatePaintTexture(Texture* newTexture) {
    m_LevelTexture = newTexture;
    // Rectangles and palette stay as Init cut them, so the new atlas needs the same tile layout.
    // Tiles are not tested again for a clear corner.
    for (const Ref<KM_GridPaint>& paint : m_SpawnedGridPaints) paint->RawImage()->texture = newTexture;
}

REGISTER_TYPE(KM_GridPaint);
REGISTER_TYPE(KM_GridPaintTextureSelector);

}  // namespace Kesh::Qyv::LevelEditor
