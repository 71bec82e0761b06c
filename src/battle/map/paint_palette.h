#pragma once

#include "engine/engine.h"

/// The tiles of the terrain atlas that tops, or sides, can be painted with.
struct PaintPalette {
    /// In texture coordinates.
    std::vector<Rect> tiles;
    /// In texels.
    Vec2 atlasSize{0};

    /// The shipped atlases have one row of side tiles and, above it, one of top tiles.
    static PaintPalette Sides();
    static PaintPalette Tops();

    /// The tile's corners, turned by `rot` quarter turns.
    static std::array<Vec2, 4> GetTextureUVCoords(const Rect& tile, int rot);
    std::array<Vec2, 4> GetTextureUVCoords(int index, int rot) const;
    Vec2 ConvertUVtoTextureCoord(const Vec2& uvCoord) const;
};
