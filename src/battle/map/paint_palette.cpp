/*
 * Cuts a terrain atlas of four by two equal tiles into texture rectangles and converts between
 * tiles, turned corners and texels.
 */
#include "battle/map/paint_palette.h"

namespace {

constexpr int kColumns = 4;
constexpr int kRows = 2;
constexpr int kTileTexels = 64;

PaintPalette AtlasRow(int row) {
    PaintPalette palette{.tiles = {}, .atlasSize = Vec2(kColumns, kRows) * static_cast<float>(kTileTexels)};
    // A tile is 0.25 wide and 0.5 high, so column 2 of row 1 starts at (0.5, 0.5).
    const Vec2 tile = 1.f / Vec2(kColumns, kRows);
    for (int column = 0; column < kColumns; ++column)
        palette.tiles.push_back({column * tile.x, row * tile.y, tile.x, tile.y});
    return palette;
}

}  // namespace

PaintPalette PaintPalette::Sides() {
    return AtlasRow(0);
}

PaintPalette PaintPalette::Tops() {
    return AtlasRow(1);
}

std::array<Vec2, 4> PaintPalette::GetTextureUVCoords(const Rect& tile, int rot) {
    const std::array corners{tile.Min(), Vec2(tile.x, tile.Max().y), tile.Max(), Vec2(tile.Max().x, tile.y)};
    std::array<Vec2, 4> turned;
    // With `rot` 1, corner 0 lands in slot 1 and corner 3 wraps to slot 0.
    for (int corner = 0; corner < 4; ++corner) turned[(corner + rot) & 3] = corners[corner];
    return turned;
}

std::array<Vec2, 4> PaintPalette::GetTextureUVCoords(int index, int rot) const {
    // An index out of range takes the nearest tile, but an empty palette throws.
    return GetTextureUVCoords(tiles.at(Clamp(index, 0, Count(tiles) - 1)), rot);
}

Vec2 PaintPalette::ConvertUVtoTextureCoord(const Vec2& uvCoord) const {
    return uvCoord * atlasSize;
}
