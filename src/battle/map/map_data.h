#pragma once

#include "battle/lanes/placed_signpost_data.h"
#include "battle/map/map_fwd.h"

namespace Kesh::Qyv::LevelEditor {

/// One cell of a map. It owns 24 vertices: four each for its top, front (-z), right, bottom, back and left faces.
struct KM_GridData {
    int m_GridIndex = 0;
    /// Free for placing something on.
    bool m_IsAvailable = true;
    bool m_IsWalkable = true;
    /// The top face's four, then the upper two of each side.
    std::vector<int> m_TopVertexIndexes;
    std::vector<int> m_TopFaceVertexIndexes;
    std::vector<int> m_FrontFaceVertexIndexes;
    std::vector<int> m_RightFaceVertexIndexes;
    std::vector<int> m_BottomFaceVertexIndexes;
    std::vector<int> m_BackFaceVertexIndexes;
    std::vector<int> m_LeftFaceVertexIndexes;
    int m_TopPaintIndex = 0;
    /// Quarter turns.
    int m_TopPaintRotation = 0;
    int m_SidePaintIndex = 0;

    KM_GridData() = default;
    explicit KM_GridData(int index) : m_GridIndex(index) {}
    /// A new cell over the vertices of `dataSource`, with its index and availability, but walkable and unpainted.
    static KM_GridData FromSource(const KM_GridData& dataSource);
    void Describe(Fields& fields);
    /// The corners of its top face.
    std::vector<Vec3> TopCorners(const std::vector<Vec3>& vertices) const;

    /// The upper edge of a side face.
    std::vector<int> GetLeftTopVertexIndexes() const;
    std::vector<int> GetRightTopVertexIndexes() const;
    std::vector<int> GetFrontTopVertexIndexes() const;
    std::vector<int> GetBackTopVertexIndexes() const;
};

struct KM_PlacedPropsData {
    std::string m_ID;
    std::vector<int> m_PlacedGridIndex;
    Vec3 m_PropPosition{0};
    Quat m_PropRotation{1, 0, 0, 0};

    void Describe(Fields& fields);
};

/// A placed building ("BuildingID_...") or destructible ("Destructible_...").
struct KM_PlacedAddEntityData {
    std::string m_ID;
    std::vector<int> m_PlacedGridIndex;
    Vec3 m_AddEntityPos{0};
    Quat m_AddEntityRotation{1, 0, 0, 0};

    void Describe(Fields& fields);
    /// The text before the first "_" of the id: "BuildingID" or "Destructible" for what a map spawns.
    std::string Kind() const { return m_ID.substr(0, m_ID.find('_')); }
};

/// A whole battle map. It lies in positive x and z; cell i is column i % m_MapWidthX of row i / m_MapWidthX.
struct KM_MapData {
    static constexpr int MaxCells = 128;

    /// The level editor's snapshot number.
    int historyNumb = 0;
    std::string m_MapName;
    int m_MapTier = 0;
    /// The edge of one cell, in world units.
    int m_GridSize = 0;
    int m_MapWidthX = 0;
    int m_MapWidthZ = 0;
    std::vector<KM_GridData> m_GridDataList;
    std::vector<Vec3> m_Vertices;
    std::vector<int> m_Triangles;
    std::vector<Vec2> m_UVList;
    /// The terrain shader's data: MaxCells entries each.
    std::vector<float> m_GridMaskBlendArray;
    std::vector<Vec4> m_GridBlendUVForShader;
    std::vector<Vec4> m_GridSideUVForShader;
    std::vector<Vec4> m_GridTopUVForShader;
    std::vector<KM_PlacedPropsData> m_PlacedProps;
    std::vector<KM_PlacedAddEntityData> m_PlacedAddEntities;
    std::vector<KM_PlacedSignpostData> m_PlacedSignPostDataList;
    /// The name of its theme.
    std::string m_TextureDataID;

    void Describe(Fields& fields);
    /// What makes the record unsafe to build, or an empty text.
    std::string FindFault() const;
    /// Its extent along x and z, in world units.
    Vec2 WorldSize() const { return Vec2(m_MapWidthX * m_GridSize, m_MapWidthZ * m_GridSize); }

    void SaveMapSettingData(int gridSize, int mapWidthX, int mapWidthZ);
    void SaveGridData(std::vector<KM_GridData> gridDataList);
    void SaveMeshData(std::vector<Vec3> vertices, std::vector<int> triangles, std::vector<Vec2> uvList);
    void SaveBlendShaderData(std::vector<float> gridMaskBlendArray, std::vector<Vec4> gridBlendUVForShader,
                             std::vector<Vec4> gridSideUVForShader, std::vector<Vec4> gridTopUVForShader);
    void SavePropsData(std::vector<KM_PlacedPropsData> props);
    void SaveAddEntitiesData(std::vector<KM_PlacedAddEntityData> addEntityList);
    void SaveAIEditorData(std::vector<KM_PlacedSignpostData> placedSignpostList);
    void SaveTextureData(std::string textureDataID);
};

}  // namespace Kesh::Qyv::LevelEditor
