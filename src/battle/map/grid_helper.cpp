/*
 * Converts between world points, grid coordinates and cell indexes, picks cells around a point,
 * and measures the heights of cell corners. Cells are numbered row by row along x, so an index is
 * x + z * width. Most functions work purely on their arguments; the point queries read the shared
 * current map, which must be set before they find a cell. Heights come from the vertex list
 * through each cell's corner indexes.
 */
#include "battle/map/grid_helper.h"

#include <numeric>

namespace Kesh::Qyv::LevelEditor {
namespace {

struct CurrentMap {
    std::shared_ptr<const KM_MapData> data;
};

// One height per index, repeats included; an index outside the vertex list throws.
std::vector<float> HeightsOf(const std::vector<Vec3>& vertices, const std::vector<int>& indexes) {
    std::vector<float> heights;
    for (const int index : indexes) heights.push_back(KM_GridHelper::GetVertexHeight(vertices, index));
    return heights;
}

}  // namespace

const KM_MapData* KM_GridHelper::CurrentMapData() {
    // The caller gets a bare pointer, and setting another map drops this holder's share, so don't
    // keep it across SetCurrentMapData.
    return Service<CurrentMap>().data.get();
}

void KM_GridHelper::SetCurrentMapData(std::shared_ptr<const KM_MapData> mapData) {
    Service<CurrentMap>().data = std::move(mapData);
}

const KM_GridData* KM_GridHelper::GetGridDataAtPoint(const Vec3& point) {
    const KM_MapData* map = CurrentMapData();
    if (!map) return nullptr;
    const int index = WorldPosToGridIndex(point, map->m_MapWidthX, map->m_GridSize);
    return index >= 0 && index < Count(map->m_GridDataList) ? &map->m_GridDataList[index] : nullptr;
}

float KM_GridHelper::GetGridHeightAtPoint(const Vec3& point) {
    const KM_GridData* cell = GetGridDataAtPoint(point);
    return cell ? GetAverageVertexHeight(HeightsOf(CurrentMapData()->m_Vertices, cell->m_TopFaceVertexIndexes)) : 0;
}

int KM_GridHelper::GridPosToIndex(int x, int z, int mapWidth) {
    return x + z * mapWidth;
}

int KM_GridHelper::WorldPosToGridIndex(const Vec3& worldPos, int mapWidthX, float gridSize) {
    // Floor rather than truncation puts x = -0.5 in column -1, not 0. With width 10 and cell size
    // 2, the point (5, 0, 7) is column 2, row 3, index 32.
    return TruncateToInt(std::floor(worldPos.x / gridSize) + mapWidthX * std::floor(worldPos.z / gridSize));
}

Vec2 KM_GridHelper::IndexToGridPos(int index, int mapWidth) {
    // Integer division gives the row: index 32 at width 10 is (2, 3). The y of the result is the
    // map's z.
    return Vec2(index % mapWidth, index / mapWidth);
}

Vec3 KM_GridHelper::IndexToWorldlPos(int index, int mapWidthX, int gridSize) {
    // The half step moves from the cell's corner to its centre: (2, 3) at size 2 becomes x = 5, z
    // = 7.
    const Vec2 centre = (IndexToGridPos(index, mapWidthX) + 0.5f) * static_cast<float>(gridSize);
    return {centre.x, 0, centre.y};
}

int KM_GridHelper::GetDistanceBetweenGrid(const Vec2& gridACoord, const Vec2& gridBCoord) {
    // Counts steps along the axes, not the straight line: (1, 2) to (4, 0) is 3 + 2 = 5.
    return RoundToInt(std::abs(gridACoord.x - gridBCoord.x) + std::abs(gridACoord.y - gridBCoord.y));
}

std::vector<int> KM_GridHelper::GetAdjacentGridIndexes(int gridIndex, int mapWidth, int mapHeight) {
    // Without these two checks, index - 1 or + 1 at a side edge would land in a neighbouring row.
    const bool hasLeft = gridIndex % mapWidth != 0;
    const bool hasRight = (gridIndex + 1) % mapWidth != 0;
    std::vector<int> cells;
    for (const int row : {gridIndex - mapWidth, gridIndex, gridIndex + mapWidth}) {
        if (hasLeft) cells.push_back(row - 1);
        cells.push_back(row);
        if (hasRight) cells.push_back(row + 1);
    }
    std::ranges::sort(cells);
    // Drops rows before the first and after the last. At width 4, cell 0 collects -4, -3, 0, 1, 4,
    // 5 and keeps 0, 1, 4, 5.
    std::erase_if(cells, [&](int cell) { return cell < 0 || cell >= mapWidth * mapHeight; });
    return cells;
}

std::vector<int> KM_GridHelper::GetNearbyGridIndex(int mapWidthX, int mapWidthZ, int gridSize, const Vec3& point,
                                                   float diameterX, float diameterZ) {
    // The point is in world units but the diameters are in cells. Around column 5, a diameter of 3
    // covers columns 4 to 6, while 2 covers 4 and 5, leaning to the lower side.
    const int firstColumn = FloorToInt(point.x / gridSize) - FloorToInt(diameterX * 0.5f);
    const int firstRow = FloorToInt(point.z / gridSize) - FloorToInt(diameterZ * 0.5f);
    // Counted from the uncut start, so a block over the edge is trimmed, not shifted: column 0
    // with diameter 3 runs from -1 to 1 and keeps 0 and 1.
    const int endColumn = std::min(firstColumn + CeilToInt(diameterX), mapWidthX);
    const int endRow = std::min(firstRow + CeilToInt(diameterZ), mapWidthZ);
    std::vector<int> cells;
    for (int row = std::max(firstRow, 0); row < endRow; ++row) {
        for (int column = std::max(firstColumn, 0); column < endColumn; ++column) {
            cells.push_back(GridPosToIndex(column, row, mapWidthX));
        }
    }
    return cells;
}

std::vector<int> KM_GridHelper::GetGridIndexesAtRadius(const Cells& cells, int mapWidthX, int gridSize,
                                                       const Vec3& midPoint, float radius) {
    std::vector<int> found;
    for (int index = 0; index < Count(cells); ++index) {
        const Vec3 offset = glm::abs(IndexToWorldlPos(index, mapWidthX, gridSize) - midPoint);
        // Height plays no part here, and a centre exactly at the radius counts.
        if (offset.x <= radius && offset.z <= radius) found.push_back(index);
    }
    return found;
}

std::vector<const KM_GridData*> KM_GridHelper::GetGridDatasAtRadius(const Cells& cells, int mapWidthX, int gridSize,
                                                                    const Vec3& midPoint, float radius) {
    std::vector<const KM_GridData*> found;
    for (int index = 0; index < Count(cells); ++index) {
        // The point's height counts, so raising it shrinks the circle of cells found. The pointers
        // refer into the caller's vector and die if it reallocates.
        if (Distance(IndexToWorldlPos(index, mapWidthX, gridSize), midPoint) <= radius) found.push_back(&cells[index]);
    }
    return found;
}

bool KM_GridHelper::IsGridsAvailable(const Cells& cells, const std::vector<int>& gridIndexes) {
    // True for an empty list; an index off the map throws.
    return std::ranges::all_of(gridIndexes, [&](int index) { return cells.at(index).m_IsAvailable; });
}

float KM_GridHelper::GetVertexHeight(const std::vector<Vec3>& vertices, int vertexIndex) {
    return vertices.at(vertexIndex).y;
}

float KM_GridHelper::GetAverageVertexHeight(const std::vector<float>& heights) {
    return Ratio(std::accumulate(heights.begin(), heights.end(), 0.f), Count(heights));
}

int KM_GridHelper::GetDifferentVertexIndex(const std::vector<float>& heights) {
    const float average = GetAverageVertexHeight(heights);
    // For heights 0, 0, 0, 1 the average is 0.25 and the last corner, 0.75 away, wins. Four equal
    // heights give 0.
    const auto farthest = std::ranges::max_element(heights, {}, [average](float y) { return std::abs(y - average); });
    return static_cast<int>(farthest - heights.begin());
}

bool KM_GridHelper::IsAllAtSameHeight(const std::vector<Vec3>& vertices, const std::vector<int>& vertexIndexes) {
    // Heights must match exactly, with no tolerance; an empty list also counts as level.
    return GetSortedVertexHeight(vertices, vertexIndexes).size() <= 1;
}

std::vector<float> KM_GridHelper::GetSortedVertexHeight(const std::vector<Vec3>& vertices,
                                                        const std::vector<int>& vertexIndexes) {
    std::vector<float> heights = HeightsOf(vertices, vertexIndexes);
    std::ranges::sort(heights);
    // Unique removes only adjacent repeats, hence the sort before it.
    heights.erase(std::unique(heights.begin(), heights.end()), heights.end());
    return heights;
}

float KM_GridHelper::GetLowestVertexHeight(const std::vector<Vec3>& vertices, const std::vector<int>& vertexIndexes) {
    // The minimum of an empty range is undefined, so no vertices means height 0.
    return vertexIndexes.empty() ? 0 : std::ranges::min(HeightsOf(vertices, vertexIndexes));
}

float KM_GridHelper::GetHighestVertexHeight(const std::vector<Vec3>& vertices, const std::vector<int>& vertexIndexes) {
    return vertexIndexes.empty() ? 0 : std::ranges::max(HeightsOf(vertices, vertexIndexes));
}

float KM_GridHelper::GetGridVerticesHeightDiff(const KM_GridData& cell, const std::vector<Vec3>& vertices) {
    return GetLowestVertexHeight(vertices, cell.m_TopFaceVertexIndexes) -
           GetHighestVertexHeight(vertices, cell.m_TopFaceVertexIndexes);
}

Vec3 KM_GridHelper::GetMidPosBetweenGrids(const Cells& cells, const std::vector<Vec3>& vertices, int mapWidth,
                                          int gridSize, const std::vector<int>& gridIndexes, KM_HeightType heightType) {
    // Also keeps the division by the cell count below from being by zero.
    if (gridIndexes.empty()) return Vec3(0);
    Vec3 middle(0);
    std::vector<int> corners;
    for (const int index : gridIndexes) {
        const std::vector<int>& top = cells.at(index).m_TopFaceVertexIndexes;
        corners.insert(corners.end(), top.begin(), top.end());
        middle += IndexToWorldlPos(index, mapWidth, gridSize);
    }
    middle /= static_cast<float>(gridIndexes.size());
    switch (heightType) {
        case KM_HeightType::LOWEST: middle.y = GetLowestVertexHeight(vertices, corners); break;
        case KM_HeightType::HIGHEST: middle.y = GetHighestVertexHeight(vertices, corners); break;
        // Averages the distinct heights, not the corners: 0, 0, 0, 2 gives 1, where a plain mean
        // would give 0.5.
        case KM_HeightType::AVERAGE: middle.y = GetAverageVertexHeight(GetSortedVertexHeight(vertices, corners)); break;
    }
    return middle;
}

std::vector<int> KM_GridHelper::GetGridTris(const std::vector<Vec3>& vertices) {
    // Needs at least four vertices, in order around the cell; fewer makes the height lookup throw.
    const int odd = GetDifferentVertexIndex(HeightsOf(vertices, {0, 1, 2, 3}));
    // The split joins the two neighbours of the odd corner, so three level corners share a flat
    // triangle. With corner 3 raised, the triangles are 3, 0, 2 on the slope and 2, 0, 1 on the
    // flat.
    return {odd, (odd + 1) % 4, (odd + 3) % 4, (odd + 3) % 4, (odd + 1) % 4, (odd + 2) % 4};
}

}  // namespace Kesh::Qyv::LevelEditor
