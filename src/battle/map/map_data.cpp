/*
 * Lists the fields of the map records, replaces their parts whole and tests whether a finished
 * record holds together. A cell stores no coordinates, only indexes into the map's `m_Vertices`,
 * so its corner and edge lookups mean something only beside that map. The `Save...` methods take
 * lists over unchecked, so a record may be out of step between two calls. `FindFault` judges it
 * once all parts are in.
 */
#include "battle/map/map_data.h"

namespace Kesh::Qyv::LevelEditor {
namespace {

constexpr int kLargestGridSize = 1000;

// Side faces list their upper two vertices in places 1 and 2, an order that must hold wherever
// faces are filled. A face with fewer than three entries throws `std::out_of_range`.
std::vector<int> UpperEdge(const std::vector<int>& face) {
    return {face.at(1), face.at(2)};
}

// An empty list passes, so callers that need entries test for them separately. Negative indexes
// fail as well.
bool AllBelow(const std::vector<int>& indexes, int count) {
    return std::ranges::all_of(indexes, [count](int index) { return index >= 0 && index < count; });
}

// One test serves all three coordinates: NaN and infinity both survive addition, and opposite
// infinities add up to NaN.
bool IsFinite(const Vec3& point) {
    return std::isfinite(point.x + point.y + point.z);
}

// The top list needs twelve entries: four of the top face and two for each of the four sides.
// Paint indexes have only a lower limit here, as no palette is at hand to compare them with.
bool IsSoundCell(const KM_GridData& cell, int vertexCount) {
    const std::array faces{&cell.m_TopFaceVertexIndexes,   &cell.m_FrontFaceVertexIndexes,
                           &cell.m_RightFaceVertexIndexes, &cell.m_BottomFaceVertexIndexes,
                           &cell.m_BackFaceVertexIndexes,  &cell.m_LeftFaceVertexIndexes};
    return std::ranges::all_of(faces, [&](auto* face) { return face->size() == 4 && AllBelow(*face, vertexCount); }) &&
           cell.m_TopVertexIndexes.size() == 12 && AllBelow(cell.m_TopVertexIndexes, vertexCount) &&
           cell.m_TopPaintRotation >= 0 && cell.m_TopPaintRotation < 4 && cell.m_TopPaintIndex >= 0 &&
           cell.m_SidePaintIndex >= 0;
}

// Stricter than the test for props: the signpost and each waypoint of its lanes must cover at
// least one cell. A signpost without lanes, or a lane without waypoints, still passes, because
// `all_of` over nothing is true.
bool IsSoundSignpost(const KM_PlacedSignpostData& signpost, int cellCount) {
    const auto onMap = [cellCount](const std::vector<int>& cells) {
        return !cells.empty() && AllBelow(cells, cellCount);
    };
    for (const KM_DirectionData& lane : signpost.m_DirectionDataList) {
        if (!std::ranges::all_of(lane.m_WaypointList, onMap, &KM_DirectionData::KM_WaypointData::m_GridIndexes))
            return false;
    }
    return onMap(signpost.m_SignpostGridIndexesPos);
}

}  // namespace

void KM_GridData::Describe(Fields& fields) {
    fields("m_GridIndex", m_GridIndex)("m_IsAvailable", m_IsAvailable)("m_IsWalkable", m_IsWalkable);
    fields("m_TopVertexIndexes", m_TopVertexIndexes)("m_TopFaceVertexIndexes", m_TopFaceVertexIndexes);
    fields("m_FrontFaceVertexIndexes", m_FrontFaceVertexIndexes)("m_RightFaceVertexIndexes", m_RightFaceVertexIndexes);
    fields("m_BottomFaceVertexIndexes", m_BottomFaceVertexIndexes)("m_BackFaceVertexIndexes", m_BackFaceVertexIndexes);
    fields("m_LeftFaceVertexIndexes", m_LeftFaceVertexIndexes)("m_TopPaintIndex", m_TopPaintIndex);
    fields("m_TopPaintRotation", m_TopPaintRotation)("m_SidePaintIndex", m_SidePaintIndex);
}

KM_GridData KM_GridData::FromSource(const KM_GridData& dataSource) {
    KM_GridData cell(dataSource.m_GridIndex);
    cell.m_IsAvailable = dataSource.m_IsAvailable;
    cell.m_TopVertexIndexes = dataSource.m_TopVertexIndexes;
    cell.m_TopFaceVertexIndexes = dataSource.m_TopFaceVertexIndexes;
    cell.m_FrontFaceVertexIndexes = dataSource.m_FrontFaceVertexIndexes;
    cell.m_RightFaceVertexIndexes = dataSource.m_RightFaceVertexIndexes;
    cell.m_BottomFaceVertexIndexes = dataSource.m_BottomFaceVertexIndexes;
    cell.m_BackFaceVertexIndexes = dataSource.m_BackFaceVertexIndexes;
    cell.m_LeftFaceVertexIndexes = dataSource.m_LeftFaceVertexIndexes;
    return cell;
}

// Keeps the order of `m_TopFaceVertexIndexes`. An index outside `vertices` throws through `at`.
std::vector<Vec3> KM_GridData::TopCorners(const std::vector<Vec3>& vertices) const {
    std::vector<Vec3> corners;
    for (const int index : m_TopFaceVertexIndexes) corners.push_back(vertices.at(index));
    return corners;
}

std::vector<int> KM_GridData::GetLeftTopVertexIndexes() const {
    return UpperEdge(m_LeftFaceVertexIndexes);
}

std::vector<int> KM_GridData::GetRightTopVertexIndexes() const {
    return UpperEdge(m_RightFaceVertexIndexes);
}

std::vector<int> KM_GridData::GetFrontTopVertexIndexes() const {
    return UpperEdge(m_FrontFaceVertexIndexes);
}

std::vector<int> KM_GridData::GetBackTopVertexIndexes() const {
    return UpperEdge(m_BackFaceVertexIndexes);
}

void KM_PlacedPropsData::Describe(Fields& fields) {
    fields("m_ID", m_ID)("m_PlacedGridIndex", m_PlacedGridIndex);
    fields("m_PropPosition", m_PropPosition)("m_PropRotation", m_PropRotation);
}

void KM_PlacedAddEntityData::Describe(Fields& fields) {
    fields("m_ID", m_ID)("m_PlacedGridIndex", m_PlacedGridIndex);
    fields("m_AddEntityPos", m_AddEntityPos)("m_AddEntityRotation", m_AddEntityRotation);
}

void KM_MapData::Describe(Fields& fields) {
    fields("historyNumb", historyNumb)("m_MapName", m_MapName)("m_MapTier", m_MapTier)("m_GridSize", m_GridSize);
    fields("m_MapWidthX", m_MapWidthX)("m_MapWidthZ", m_MapWidthZ)("m_GridDataList", m_GridDataList);
    fields("m_Vertices", m_Vertices)("m_Triangles", m_Triangles)("m_UVList", m_UVList);
    fields("m_GridMaskBlendArray", m_GridMaskBlendArray)("m_GridBlendUVForShader", m_GridBlendUVForShader);
    fields("m_GridSideUVForShader", m_GridSideUVForShader)("m_GridTopUVForShader", m_GridTopUVForShader);
    fields("m_PlacedProps", m_PlacedProps)("m_PlacedAddEntities", m_PlacedAddEntities);
    fields("m_PlacedSignPostDataList", m_PlacedSignPostDataList)("m_TextureDataID", m_TextureDataID);
}

// Returns the first fault met, and the order counts: size limits come before the products built on
// them, and list lengths before the loop that indexes `m_GridDataList` unchecked.
std::string KM_MapData::FindFault() const {
    if (m_GridSize <= 0 || m_GridSize > kLargestGridSize) return "its cell size is out of range";
    // The product is taken in 64 bits because 65536 x 65536 does not fit an `int`. Once it is
    // known to be at most `MaxCells`, the `int` products below cannot overflow.
    if (m_MapWidthX <= 0 || m_MapWidthZ <= 0 || int64_t{m_MapWidthX} * m_MapWidthZ > MaxCells) {
        return fmt::format("it must have 1 to {} cells", MaxCells);
    }
    const int cells = m_MapWidthX * m_MapWidthZ;
    const int vertices = Count(m_Vertices);
    // Six faces of four vertices make 24 per cell, and two triangles per face make 36 indexes. An
    // 11 x 9 map thus needs 99 cells, 2376 vertices and 3564 triangle indexes.
    if (Count(m_GridDataList) != cells || vertices != cells * 24 || Count(m_UVList) != vertices ||
        Count(m_Triangles) != cells * 36) {
        return "its lists do not match its size";
    }
    // These lists have the length of the largest map, whatever the size of this one: 99 cells
    // still take 128 entries.
    if (Count(m_GridMaskBlendArray) != MaxCells || Count(m_GridBlendUVForShader) != MaxCells ||
        Count(m_GridSideUVForShader) != MaxCells || Count(m_GridTopUVForShader) != MaxCells) {
        return "its paint lists have the wrong length";
    }
    if (!AllBelow(m_Triangles, vertices) || !std::ranges::all_of(m_Vertices, IsFinite)) return "its mesh is damaged";
    for (int index = 0; index < cells; ++index) {
        const KM_GridData& cell = m_GridDataList[index];
        // A cell's stored index must equal its place in the list, so that both ways of naming a
        // cell agree.
        if (cell.m_GridIndex != index || !IsSoundCell(cell, vertices)) return fmt::format("cell {} is damaged", index);
    }
    const auto onMap = [cells](const auto& placed) { return AllBelow(placed.m_PlacedGridIndex, cells); };
    if (!std::ranges::all_of(m_PlacedProps, onMap) || !std::ranges::all_of(m_PlacedAddEntities, onMap)) {
        return "an object stands off the map";
    }
    for (const KM_PlacedSignpostData& signpost : m_PlacedSignPostDataList) {
        if (!IsSoundSignpost(signpost, cells)) return "a lane runs off the map";
    }
    return {};
}

// Changes the numbers only. When the number of cells changes, the cell and mesh lists must be
// replaced too before `FindFault` accepts the record.
void KM_MapData::SaveMapSettingData(int gridSize, int mapWidthX, int mapWidthZ) {
    m_GridSize = gridSize;
    m_MapWidthX = mapWidthX;
    m_MapWidthZ = mapWidthZ;
}

void KM_MapData::SaveGridData(std::vector<KM_GridData> gridDataList) {
    // The record keeps its own cells, so that an undo step brings back the flags and paints it was taken with.
    m_GridDataList = std::move(gridDataList);
}

void KM_MapData::SaveMeshData(std::vector<Vec3> vertices, std::vector<int> triangles, std::vector<Vec2> uvList) {
    m_Vertices = std::move(vertices);
    m_Triangles = std::move(triangles);
    m_UVList = std::move(uvList);
}

// Each list must have `MaxCells` entries, not one per cell of the map, or `FindFault` turns the
// record down.
void KM_MapData::SaveBlendShaderData(std::vector<float> gridMaskBlendArray, std::vector<Vec4> gridBlendUVForShader,
                                     std::vector<Vec4> gridSideUVForShader, std::vector<Vec4> gridTopUVForShader) {
    m_GridMaskBlendArray = std::move(gridMaskBlendArray);
    m_GridBlendUVForShader = std::move(gridBlendUVForShader);
    m_GridSideUVForShader = std::move(gridSideUVForShader);
    m_GridTopUVForShader = std::move(gridTopUVForShader);
}

void KM_MapData::SavePropsData(std::vector<KM_PlacedPropsData> props) {
    m_PlacedProps = std::move(props);
}

void KM_MapData::SaveAddEntitiesData(std::vector<KM_PlacedAddEntityData> addEntityList) {
    m_PlacedAddEntities = std::move(addEntityList);
}

void KM_MapData::SaveAIEditorData(std::vector<KM_PlacedSignpostData> placedSignpostList) {
    m_PlacedSignPostDataList = std::move(placedSignpostList);
}

void KM_MapData::SaveTextureData(std::string textureDataID) {
    m_TextureDataID = std::move(textureDataID);
}

}  // namespace Kesh::Qyv::LevelEditor
