/*
 * Builds a map as a mesh of box-shaped cells and edits its heights, paint and placed objects. Each
 * cell owns its vertices, so cells that meet at a corner hold separate copies there, which
 * VerticesTouching finds. Height edits change vertices alone: Refresh has to follow to bring top
 * triangles, wall texture coordinates, object positions and blends back in line.
 * ResplitTopsAround, AdjustWalls and UpdateBlends redo single parts of that for chosen cells.
 */
#include "battle/map/map_builder.h"

#include <numeric>

#include "battle/map/grid_helper.h"

namespace {

// Six faces of two triangles, three entries each. Cell 2 therefore starts at entry 72, which holds
// only while cells are added whole and in order.
constexpr int kTriangleEntriesPerCell = 36;

/// For each face, its vertices: corners 0 to 3 lie at the bottom, 4 to 7 above them at the top.
constexpr int kFaceCorners[6][4] = {{4, 5, 6, 7}, {0, 4, 7, 3}, {3, 7, 6, 2}, {0, 1, 2, 3}, {1, 5, 6, 2}, {0, 4, 5, 1}};
// The second row reverses both triangles of the first. The bottom lists its corners in the same
// order as the top, so it needs the reverse to face down.
constexpr int kWindings[2][6] = {{0, 1, 3, 3, 1, 2}, {0, 3, 1, 1, 3, 2}};

std::array<const std::vector<int>*, 4> WallsOf(const KM_GridData& cell) {
    return {&cell.m_FrontFaceVertexIndexes, &cell.m_RightFaceVertexIndexes, &cell.m_BackFaceVertexIndexes,
            &cell.m_LeftFaceVertexIndexes};
}

}  // namespace

MapBuilder::MapBuilder(int widthX, int widthZ, int gridSize) : MapBuilder(widthX, widthZ, gridSize, Paints{}) {}

MapBuilder::MapBuilder(int widthX, int widthZ, int gridSize, Paints paints) : m_Paints(std::move(paints)) {
    // Multiplied in 64 bits, because 70000 by 70000 would overflow an int and could slip under the
    // limit.
    if (widthX <= 0 || widthZ <= 0 || int64_t{widthX} * widthZ > KM_MapData::MaxCells) {
        throw std::invalid_argument(fmt::format("A map cannot be {} by {} cells", widthX, widthZ));
    }
    // Comes before the cells, since AddCell scales positions by the grid size.
    m_Map.SaveMapSettingData(gridSize, widthX, widthZ);
    for (int row = 0; row < widthZ; ++row) {
        // Columns run fastest, so a cell's index is row * widthX + column: column 2 of row 3 on a
        // map 5 wide is cell 17.
        for (int column = 0; column < widthX; ++column) AddCell(column, row);
    }
    // The blend data has to exist before Refresh updates it.
    m_Blend.GenerateGridMaskBlendData(widthX, widthZ);
    Refresh({});
}

MapBuilder::MapBuilder(KM_MapData map) : MapBuilder(std::move(map), Paints{}) {}

MapBuilder::MapBuilder(KM_MapData map, Paints paints)
    : m_Map(std::move(map)),
      m_Blend{m_Map.m_GridMaskBlendArray, m_Map.m_GridBlendUVForShader, m_Map.m_GridSideUVForShader,
              m_Map.m_GridTopUVForShader},
      m_Paints(std::move(paints)) {}

void MapBuilder::AddCell(int column, int row) {
    KM_GridData& cell = m_Map.m_GridDataList.emplace_back(Count(m_Map.m_GridDataList));
    // This order has to match the rows of kFaceCorners, and its halves the two windings. The top
    // must stay first, as AdjustTris overwrites the first six entries of a cell.
    const std::array faces{&cell.m_TopFaceVertexIndexes,   &cell.m_FrontFaceVertexIndexes,
                           &cell.m_RightFaceVertexIndexes, &cell.m_BottomFaceVertexIndexes,
                           &cell.m_BackFaceVertexIndexes,  &cell.m_LeftFaceVertexIndexes};
    for (int face = 0; face < Count(faces); ++face) {
        const int first = Count(m_Map.m_Vertices);
        for (const int entry : kWindings[face / 3]) m_Map.m_Triangles.push_back(first + entry);
        for (const int corner : kFaceCorners[face]) {
            const int vertex = Count(m_Map.m_Vertices);
            // Corners 0 to 3 go round the square as (0,0), (0,1), (1,1), (1,0) in x and z. Corner
            // 6 has plan 2 and height 1, so in column 3, row 1, at grid size 10, it lies at (40,
            // 10, 20).
            const int plan = corner % 4;
            const Vec3 position(column + plan / 2, corner / 4, row + (plan == 1 || plan == 2));
            m_Map.m_Vertices.push_back(position * static_cast<float>(m_Map.m_GridSize));
            faces[face]->push_back(vertex);
            // Collects 12 vertices: four from the top face, then two from each wall. The walls'
            // upper edges have to move with the top or gaps would open.
            if (corner >= 4) cell.m_TopVertexIndexes.push_back(vertex);
        }
        // PaintFace writes by vertex index, so the list has to grow first.
        m_Map.m_UVList.resize(m_Map.m_Vertices.size());
        const bool top = face == 0;
        PaintFace(
            *faces[face],
            (top ? m_Paints.tops : m_Paints.sides).GetTextureUVCoords(top ? m_Paints.topTile : m_Paints.sideTile, 0));
    }
    cell.m_TopPaintIndex = m_Paints.topTile;
    cell.m_SidePaintIndex = m_Paints.sideTile;
}

std::vector<int> MapBuilder::AllCells() const {
    std::vector<int> cells(m_Map.m_GridDataList.size());
    std::iota(cells.begin(), cells.end(), 0);
    return cells;
}

void MapBuilder::AdjustVertexHeight(int vertex, float change) {
    float& height = m_Map.m_Vertices.at(vertex).y;
    // A cell never sinks below one grid size here: at size 10, a height of 12 lowered by 5 stops
    // at 10.
    height = std::max<float>(height + change, m_Map.m_GridSize);
}

void MapBuilder::SetCornerHeights(int cell, const std::array<float, 4>& heights) {
    const KM_GridData& data = m_Map.m_GridDataList.at(cell);
    // Taken before the loop, so changed heights cannot disturb the matching. Each corner has three
    // vertices in the cell, found by equal x and z; neighbouring cells stay as they are.
    const std::vector<Vec3> corners = data.TopCorners(m_Map.m_Vertices);
    for (const int vertex : data.m_TopVertexIndexes) {
        Vec3& position = m_Map.m_Vertices[vertex];
        for (int corner = 0; corner < 4; ++corner) {
            if (corners[corner].x == position.x && corners[corner].z == position.z) position.y = heights[corner];
        }
    }
}

// Compares whole positions, height included, so a neighbour at another level is not found. Where
// four level cells meet, one given vertex yields 12: three from each cell, itself among them.
std::vector<int> MapBuilder::VerticesTouching(const std::vector<int>& vertices) const {
    std::vector<int> touching;
    for (const KM_GridData& cell : m_Map.m_GridDataList) {
        std::ranges::copy_if(cell.m_TopVertexIndexes, std::back_inserter(touching), [&](int own) {
            return std::ranges::any_of(vertices,
                                       [&](int given) { return m_Map.m_Vertices.at(given) == m_Map.m_Vertices[own]; });
        });
    }
    return touching;
}

void MapBuilder::MoveVertices(const std::vector<int>& vertices, float step, bool makeEqualFirst) {
    const std::vector<float> heights = KM_GridHelper::GetSortedVertexHeight(m_Map.m_Vertices, vertices);
    if (!makeEqualFirst || heights.size() <= 1) {
        // An index listed twice moves twice here, so the list should hold each vertex once.
        for (const int vertex : vertices) AdjustVertexHeight(vertex, step);
        return;
    }
    const float level = (step > 0 ? heights.front() : heights.back()) + step;
    for (const int vertex : vertices) {
        const float change = level - m_Map.m_Vertices[vertex].y;
        // Only vertices that reach the level by moving in the step's direction are moved. With
        // step 3 and level 13, one at 10 rises by 3 and one at 15 stays.
        if (change * step > 0) AdjustVertexHeight(vertex, change);
    }
}

void MapBuilder::Flatten(const std::vector<int>& vertices, float height) {
    for (const int vertex : vertices) m_Map.m_Vertices.at(vertex).y = height;
}

void MapBuilder::PaintFace(const std::vector<int>& face, const std::array<Vec2, 4>& corners) {
    // The face has to list its four vertices in the order of the texture corners.
    for (int corner = 0; corner < 4; ++corner) m_Map.m_UVList[face[corner]] = corners[corner];
}

void MapBuilder::PaintTop(int cell, int tile, int rotation) {
    KM_GridData& data = m_Map.m_GridDataList.at(cell);
    data.m_TopPaintIndex = tile;
    data.m_TopPaintRotation = rotation;
    PaintFace(data.m_TopFaceVertexIndexes, m_Paints.tops.GetTextureUVCoords(tile, rotation));
}

void MapBuilder::PaintSides(int cell, int tile) {
    KM_GridData& data = m_Map.m_GridDataList.at(cell);
    data.m_SidePaintIndex = tile;
    // Writes the plain tile corners; AdjustSideGridUV has to run afterwards to fit them to the
    // wall's height.
    for (const auto* wall : WallsOf(data)) PaintFace(*wall, m_Paints.sides.GetTextureUVCoords(tile, 0));
}

Vec3 MapBuilder::SeatOn(const std::vector<int>& cells) const {
    return KM_GridHelper::GetMidPosBetweenGrids(m_Map.m_GridDataList, m_Map.m_Vertices, m_Map.m_MapWidthX,
                                                m_Map.m_GridSize, cells, KM_GridHelper::KM_HeightType::LOWEST);
}

void MapBuilder::Occupy(const std::vector<int>& cells, bool walkable) {
    for (const int cell : cells) {
        m_Map.m_GridDataList.at(cell).m_IsAvailable = false;
        m_Map.m_GridDataList[cell].m_IsWalkable = walkable;
    }
}

void MapBuilder::PlaceProp(std::string id, const std::vector<int>& cells, const Quat& rotation) {
    // Comes first because it throws on a cell outside the map, in which case no prop is recorded.
    Occupy(cells, false);
    m_Map.m_PlacedProps.push_back({std::move(id), cells, SeatOn(cells), rotation});
}

void MapBuilder::PlaceAddEntity(std::string id, const std::vector<int>& cells, const Quat& rotation, bool walkable) {
    Occupy(cells, walkable);
    m_Map.m_PlacedAddEntities.push_back({std::move(id), cells, SeatOn(cells), rotation});
}

void MapBuilder::PlaceProp(KM_PlacedPropsData record) {
    // Reads the cells before the record is moved away. The record keeps its own position until the
    // next Refresh.
    Occupy(record.m_PlacedGridIndex, false);
    m_Map.m_PlacedProps.push_back(std::move(record));
}

void MapBuilder::PlaceAddEntity(KM_PlacedAddEntityData record, bool walkable) {
    Occupy(record.m_PlacedGridIndex, walkable);
    m_Map.m_PlacedAddEntities.push_back(std::move(record));
}

void MapBuilder::FreeAllCells() {
    // Only the flags are reset; the lists of placed objects stay.
    for (KM_GridData& cell : m_Map.m_GridDataList) cell.m_IsAvailable = cell.m_IsWalkable = true;
}

void MapBuilder::AdjustTris(int cell) {
    const KM_GridData& data = m_Map.m_GridDataList[cell];
    int entry = cell * kTriangleEntriesPerCell;
    for (const int corner : KM_GridHelper::GetGridTris(data.TopCorners(m_Map.m_Vertices))) {
        // Relies on the first four top vertices being the top face's own, in corner order. The
        // wall triangles keep their entries.
        m_Map.m_Triangles[entry++] = data.m_TopVertexIndexes[corner];
    }
}

void MapBuilder::AdjustSideGridUV(int cell) {
    const Rect& tile = m_Paints.sides.tiles.front();
    for (const auto* wall : WallsOf(m_Map.m_GridDataList[cell])) {
        for (const int vertex : *wall) {
            // One grid size of height spans one tile. With a tile at 0 of height 0.25 and grid
            // size 10, a vertex at 10 gets 0.25 and one at 20 gets 0.5.
            m_Map.m_UVList[vertex].y = tile.y + tile.height / m_Map.m_GridSize * m_Map.m_Vertices[vertex].y;
        }
    }
}

void MapBuilder::Refresh(const std::vector<int>& editedCells) {
    // Covers the whole map whatever was edited; the given cells only narrow the blend update.
    for (const int cell : AllCells()) {
        AdjustTris(cell);
        AdjustSideGridUV(cell);
    }
    for (KM_PlacedPropsData& prop : m_Map.m_PlacedProps) prop.m_PropPosition = SeatOn(prop.m_PlacedGridIndex);
    for (KM_PlacedAddEntityData& entity : m_Map.m_PlacedAddEntities)
        entity.m_AddEntityPos = SeatOn(entity.m_PlacedGridIndex);
    UpdateBlends(editedCells);
}

void MapBuilder::ResplitTopsAround(const std::vector<int>& cells) {
    const int count = Count(m_Map.m_GridDataList);
    const int w = m_Map.m_MapWidthX;
    for (const int s : cells) {
        const int block[] = {s - w - 1, s - w, s - w + 1, s - 1, s, s + 1, s + w - 1, s + w, s + w + 1};
        // Keeps the block inside the map, as AdjustTris does not check its index. The first five
        // entries can only fall below 0 and the last four only pass the end. On a map 5 wide, cell
        // 0 gives 0 five times, then 1, 4, 5 and 6; splitting a cell again changes nothing.
        for (int i = 0; i < 9; ++i) AdjustTris(i < 5 ? std::max(block[i], 0) : std::min(block[i], count - 1));
    }
}

void MapBuilder::AdjustWalls(const std::vector<int>& cells) {
    for (const int cell : cells) AdjustSideGridUV(cell);
}

void MapBuilder::UpdateBlends(const std::vector<int>& editedCells) {
    const auto& cells = m_Map.m_GridDataList;
    if (editedCells.size() < cells.size()) {
        m_Blend.UpdateGridMaskBlend(cells, m_Map.m_Vertices, m_Map.m_MapWidthX, m_Map.m_MapWidthZ, editedCells);
    } else {
        // Corner bits only read the neighbours' side bits, so two sweeps settle a whole map.
        for (int step = 0; step < 2 * Count(cells); ++step) {
            m_Blend.ChangeGridMaskBlendData(cells, m_Map.m_Vertices, m_Map.m_MapWidthX, m_Map.m_MapWidthZ,
                                            step % Count(cells));
        }
    }
    // The shader coordinates follow from the masks, so they are fetched after the update, and the
    // map then receives both.
    m_Blend.FetchUVsForShader(cells, m_Paints.sides, m_Paints.tops);
    m_Map.SaveBlendShaderData(m_Blend.m_GridMaskBlendArray, m_Blend.m_GridMaskBlendUVForShader,
                              m_Blend.m_GridSideUVForShader, m_Blend.m_GridTopUVForShader);
}
