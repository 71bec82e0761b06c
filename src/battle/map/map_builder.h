#pragma once

#include "battle/map/blend_shader.h"

/// Edits a map record while keeping its mesh, flags and shader data in step. Needs no scene.
///
/// Cells and vertices are given by index. After a change of heights or paints, call `Refresh`.
class MapBuilder {
public:
    /// The tiles a map is painted with, and those a new one starts with.
    struct Paints {
        PaintPalette sides = PaintPalette::Sides();
        PaintPalette tops = PaintPalette::Tops();
        int sideTile = 0;
        int topTile = 0;
    };

    /// A flat map, painted with the first tiles. Throws for more cells than a map can hold.
    MapBuilder(int widthX, int widthZ, int gridSize);
    MapBuilder(int widthX, int widthZ, int gridSize, Paints paints);
    /// Carries on with a sound record.
    explicit MapBuilder(KM_MapData map);
    MapBuilder(KM_MapData map, Paints paints);

    const KM_MapData& Map() const { return m_Map; }
    KM_MapData& Map() { return m_Map; }
    std::vector<int> AllCells() const;

    /// No vertex goes below one cell size.
    void AdjustVertexHeight(int vertex, float change);
    /// Corners run (low x, low z), (low x, high z), (high x, high z), (high x, low z).
    void SetCornerHeights(int cell, const std::array<float, 4>& heights);
    /// Every top vertex, of any cell, that stands where one of the given ones does. Moving them all makes a slope.
    std::vector<int> VerticesTouching(const std::vector<int>& vertices) const;
    /// With `makeEqualFirst`, an uneven selection is only levelled up (or down) to one step beyond its extreme.
    void MoveVertices(const std::vector<int>& vertices, float step, bool makeEqualFirst);
    void Flatten(const std::vector<int>& vertices, float height);

    void PaintTop(int cell, int tile, int rotation);
    void PaintSides(int cell, int tile);

    /// Objects stand in the middle of their cells, on the lowest corner.
    void PlaceProp(std::string id, const std::vector<int>& cells, const Quat& rotation);
    void PlaceAddEntity(std::string id, const std::vector<int>& cells, const Quat& rotation, bool walkable);
    /// The same, keeping the record's own position.
    void PlaceProp(KM_PlacedPropsData record);
    void PlaceAddEntity(KM_PlacedAddEntityData record, bool walkable);
    Vec3 SeatOn(const std::vector<int>& cells) const;
    /// Marks the cells taken, and walkable or not.
    void Occupy(const std::vector<int>& cells, bool walkable);
    /// Every cell free and walkable again.
    void FreeAllCells();

    /// Brings triangles, wall paints, objects' heights and the shader data up to date around the edited cells.
    void Refresh(const std::vector<int>& editedCells);

    // The level editor's steps after an edit, each over the cells it is given and no others.
    /// Splits the tops of each cell's 3 x 3 block anew, by index arithmetic that pays no heed to the ends of rows.
    void ResplitTopsAround(const std::vector<int>& cells);
    /// The wall texture of each cell follows its heights.
    void AdjustWalls(const std::vector<int>& cells);
    /// The blend masks around these cells, and every cell's paint rectangles.
    void UpdateBlends(const std::vector<int>& cells);

private:
    void AddCell(int column, int row);
    void AdjustTris(int cell);
    void AdjustSideGridUV(int cell);
    void PaintFace(const std::vector<int>& face, const std::array<Vec2, 4>& corners);

    KM_MapData m_Map;
    Kesh::Qyv::LevelEditor::TerrainBlend m_Blend;
    Paints m_Paints;
};
