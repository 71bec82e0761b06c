#pragma once

#include "battle/map/map_data.h"

namespace Kesh::Qyv::LevelEditor {

/// Arithmetic over the cells and vertices of a map.
class KM_GridHelper {
public:
    enum class KM_HeightType { LOWEST, HIGHEST, AVERAGE };
    using Cells = std::vector<KM_GridData>;

    /// The map that the point queries work on; null until one has been built.
    static const KM_MapData* CurrentMapData();
    static void SetCurrentMapData(std::shared_ptr<const KM_MapData> mapData);
    static const KM_GridData* GetGridDataAtPoint(const Vec3& point);
    /// The mean height of the cell's top; 0 off the map.
    static float GetGridHeightAtPoint(const Vec3& point);

    static int GridPosToIndex(int x, int z, int mapWidth);
    /// Unchecked: a point off the map gives another cell's index, or one out of range.
    static int WorldPosToGridIndex(const Vec3& worldPos, int mapWidthX, float gridSize);
    static Vec2 IndexToGridPos(int index, int mapWidth);
    /// The cell's centre at height 0.
    static Vec3 IndexToWorldlPos(int index, int mapWidthX, int gridSize);
    static int GetDistanceBetweenGrid(const Vec2& gridACoord, const Vec2& gridBCoord);

    /// The cell and its up to eight neighbours, ascending.
    static std::vector<int> GetAdjacentGridIndexes(int gridIndex, int mapWidth, int mapHeight);
    /// A block of cells around the point, row by row, cut at the map's edges.
    static std::vector<int> GetNearbyGridIndex(int mapWidthX, int mapWidthZ, int gridSize, const Vec3& point,
                                               float diameterX, float diameterZ);
    /// The cells whose centre lies in the square around the point.
    static std::vector<int> GetGridIndexesAtRadius(const Cells& cells, int mapWidthX, int gridSize,
                                                   const Vec3& midPoint, float radius);
    /// The cells whose centre, at height 0, lies in the sphere around the point.
    static std::vector<const KM_GridData*> GetGridDatasAtRadius(const Cells& cells, int mapWidthX, int gridSize,
                                                                const Vec3& midPoint, float radius);
    static bool IsGridsAvailable(const Cells& cells, const std::vector<int>& gridIndexes);

    static float GetVertexHeight(const std::vector<Vec3>& vertices, int vertexIndex);
    static float GetAverageVertexHeight(const std::vector<float>& heights);
    /// The position of the height farthest from the average; the first on ties.
    static int GetDifferentVertexIndex(const std::vector<float>& heights);
    static bool IsAllAtSameHeight(const std::vector<Vec3>& vertices, const std::vector<int>& vertexIndexes);
    /// Ascending, each height once.
    static std::vector<float> GetSortedVertexHeight(const std::vector<Vec3>& vertices,
                                                    const std::vector<int>& vertexIndexes);
    static float GetLowestVertexHeight(const std::vector<Vec3>& vertices, const std::vector<int>& vertexIndexes);
    static float GetHighestVertexHeight(const std::vector<Vec3>& vertices, const std::vector<int>& vertexIndexes);
    /// Lowest minus highest corner of the top: negative on a slope.
    static float GetGridVerticesHeightDiff(const KM_GridData& cell, const std::vector<Vec3>& vertices);
    static Vec3 GetMidPosBetweenGrids(const Cells& cells, const std::vector<Vec3>& vertices, int mapWidth, int gridSize,
                                      const std::vector<int>& gridIndexes, KM_HeightType heightType);
    /// Two triangles over the first four vertices, split between the neighbours of the odd corner.
    static std::vector<int> GetGridTris(const std::vector<Vec3>& vertices);
};

}  // namespace Kesh::Qyv::LevelEditor
