#pragma once

#include "battle/map/map_fwd.h"
#include "core/framework/min_max.h"
#include "core/framework/object_pooler.h"
#include "engine/engine.h"
#include "engine/physics/collider.h"

class Camera;
class Label;
class Material;
class Mesh;
class MapBuilder;
class MapScenery;
class KM_SO_ModelData;
class KM_SO_ThemeData;

namespace Kesh::Qyv::LevelEditor {

class KM_BrushButtonsUI;
class KM_BrushIntensityUI;
class KM_GridPaintTextureSelector;
class KM_ModelViewerManager;
class KM_PlacedAddEntity;
class KM_PlacedProp;

/// The grid editor's brushes. The digit keys pick them, but 2 is extrude and 3 flatten.
enum class KM_BrushMode {
    NONE = 0,
    SLOPE = 1,
    FLATTEN = 2,
    EXTRUDE = 3,
    PAINT = 4,
    PLACE_PROPS = 5,
    DELETE_PROPS = 6,
    PLACE_ADD_ENTITIES = 7,
    DELETE_SPAWN_POINT = 8,
};

/// The terrain editor. A map is a rectangle of square cells, each a box of 24 vertices in one mesh whose tops the
/// brushes raise, lower, flatten and paint, and on which props and entities stand. The map itself is kept by the
/// battle's map builder, so that the editor and the battle share one set of terrain, paint and blend rules.
///
/// Cell index = row * MapWidthX() + column; columns run along x, rows along z, from the origin.
class KM_GridManager final : public Component {
public:
    static constexpr int kVertexesPerCell = 24;
    static constexpr int kTrianglesPerCell = 36;
    static constexpr int kTopVertexesPerCell = 12;

    KM_GridManager();
    ~KM_GridManager() override;

    void Describe(Fields& fields) override;
    void OnCreated() override;

    // Generation and snapshots.

    /// Called once by the level editor manager.
    void Init();
    /// A new flat map of that size, recorded as one snapshot. Refuses, with a line in the log and no change, a size
    /// below 1 or above the cells a map can hold.
    bool RegenerateGrid(int mapWidthX, int mapWidthZ);
    /// Pushes vertices, triangles and UVs into the shown mesh and the collider.
    void UpdateGridMesh();
    /// Re-splits the tops around the selected cells.
    void AdjustTris();
    /// Stretches the wall paint of the cells over their heights.
    void AdjustSideGridUV(const std::vector<int>& gridIndexes);
    void SaveGridData(KM_MapData& mapData) const;
    /// Makes a snapshot or a loaded map the editor's state. Records nothing.
    void ApplyMapChanges(const KM_MapData& mapData);
    /// Unchecked: a point off the map gives another cell's index, or one out of range.
    int GetGridIndexFromPoint(const Vec3& point) const;
    std::vector<Vec3> GetVerticePosByIndex(const std::vector<int>& indexes) const;

    /// The map being edited; no cells until a grid was made or applied.
    const KM_MapData& Map() const;
    const std::vector<KM_GridData>& GridDataList() const;
    const std::vector<Vec3>& Vertices() const;
    int GridSize() const;
    int MapWidthX() const;
    int MapWidthZ() const;
    bool HasGrid() const;
    LayerMask GridLayerMask() const { return m_GridLayerMask; }
    /// Where the pointer meets the terrain, unless it is over the interface.
    std::optional<Vec3> PointerHit() const;

    // Brushes, input and markers.

    /// One frame of input, while the grid editor is active and editing is on.
    void UpdateDefault();
    void ChangeBrushMode(KM_BrushMode brushMode);
    KM_BrushMode BrushMode() const { return m_BrushMode; }
    void _SlopeBrush() { ChangeBrushMode(KM_BrushMode::SLOPE); }
    void _FlattenBrush() { ChangeBrushMode(KM_BrushMode::FLATTEN); }
    void _ExtrudeBrush() { ChangeBrushMode(KM_BrushMode::EXTRUDE); }
    void _PaintBrush() { ChangeBrushMode(KM_BrushMode::PAINT); }
    void _PlacePropsBrush() { ChangeBrushMode(KM_BrushMode::PLACE_PROPS); }
    void _DeletePropBrush() { ChangeBrushMode(KM_BrushMode::DELETE_PROPS); }
    void _PlaceSpawnPointBrush() { ChangeBrushMode(KM_BrushMode::PLACE_ADD_ENTITIES); }
    void _DeleteSpawnPointBrush() { ChangeBrushMode(KM_BrushMode::DELETE_SPAWN_POINT); }
    void SetGridManagerUI(bool show);
    void IncreaseBrushSize();
    void DecreaseBrushSize();
    float BrushSize() const { return m_BrushSize; }
    /// Also selects the cells, in `HighlightedGridIndex`.
    std::vector<int> GetNearbyVertexIndexes(const Vec3& point, float brushSize);
    void ShowVertexMarker(const std::vector<int>& vertexIndexes);
    void ShowGridMarker(const std::vector<int>& gridIndexes);
    void ClearVertexMarker();
    void ClearGridMarker();
    void ChangeVertexMarkerColor(const Color& color);
    void ChangeActiveGridMarkerColor(const Color& color);
    const std::vector<int>& HighlightedVertexIndexes() const { return m_HighlightedVertexIndexes; }
    const std::vector<int>& HighlightedGridIndex() const { return m_HighlightedGridIndex; }
    const std::vector<Ref<SceneObject>>& ActiveVertexMarker() const { return m_ActiveVertexMarker; }
    const std::vector<Ref<KM_GridMarker>>& ActiveGridMarker() const { return m_ActiveGridMarker; }

    // Paint and themes.

    void PaintTopGrids();
    void PaintSideGrids();
    /// -1 turns one way, anything else the other.
    void RotatePaint(int direction);
    int PaintRotation() const { return m_PaintRotation; }
    /// With `updateProps` it asks whether to swap the objects for the theme's own, and records a snapshot.
    void ChangeMapTheme(KM_SO_ThemeData* themeData, bool updateProps);
    void UpdatePropsToMatchTheme(const KM_SO_ThemeData& currentTheme);
    void UpdateAdditionalEntitiesToMatchTheme(const KM_SO_ThemeData& currentTheme);
    const std::string& CurrentMapThemeID() const { return m_CurrentMapThemeID; }
    KM_SO_ThemeDatabase* ThemeDatabase() const { return m_ThemeDatabase; }
    Ref<KM_GridPaintTextureSelector> TopGridPaints() const { return m_TopGridPaints; }
    Ref<KM_GridPaintTextureSelector> SideGridPaints() const { return m_SideGridPaints; }

    // Props and additional entities.

    void PlaceProp(Ref<SceneObject> prefab, const std::string& ID, const std::vector<int>& placedGridIndex,
                   const Vec3& position, const Quat& rotation);
    void PlaceAddEntity(Ref<SceneObject> prefab, const std::string& ID, const std::vector<int>& placedGridIndex,
                        const Vec3& position, const Quat& rotation);
    void DeletePropsOnSelectedGrids(const std::vector<int>& selectedGridIndexes, bool saveChanges);
    void DeleteAddEntityOnSelectedGrid(const std::vector<int>& selectedGridIndexes, bool saveChanges);
    Ref<KM_PlacedProp> GetPropAtGridIndex(int gridIndex) const;
    Ref<KM_PlacedAddEntity> GetAddEntityAtGridIndex(int gridIndex) const;
    Ref<SceneObject> GetPropPrefab(Ref<SceneObject> prefab, Ref<SceneObject> parent, int amount);
    void ChangeGridAvailability(const std::vector<int>& gridIndexList, bool status);
    void ChangeGridWalkability(const std::vector<int>& gridIndexList, bool status);
    void ResetGridAvailability();
    void ResetGridWalkability();
    void ClearPropList();
    void ClearAddEntities();
    void LoadPropsPlacement(const std::vector<KM_PlacedPropsData>& records);
    void LoadAddEntitiesPlacement(const std::vector<KM_PlacedAddEntityData>& records);
    void UpdatePropAtGridIndex(int gridIndex);
    void UpdatePropAtGridList(const std::vector<int>& gridIndexes);
    void RotatePropToPlace(int direction);
    void RotateAddEntityToPlace(int direction);
    const std::vector<Ref<KM_PlacedProp>>& PlacedPropList() const { return m_PlacedPropList; }
    const std::vector<Ref<KM_PlacedAddEntity>>& PlacedAddEntityList() const { return m_PlacedAddEntityList; }
    Ref<SceneObject> PropToPlace() const { return m_PropToPlace; }
    Ref<SceneObject> AddEntityToPlace() const { return m_AddEntityToPlace; }

    // Height brushes.

    void AdjustSelectedVertexHeight(bool positiveDirection, bool slope, bool makeEqualFirst);
    /// Never below one cell size.
    void AdjustVertexHeight(int vertexIndex, float heightChange);
    std::vector<int> GetVertexIndexesForSlopeBrush(std::vector<int>& affectedGridIndexes) const;
    void IncreaseSelectedVertexHeight(bool makeEqualFirst) { AdjustSelectedVertexHeight(true, true, makeEqualFirst); }
    void DecreaseSelectedVertexHeight(bool makeEqualFirst) { AdjustSelectedVertexHeight(false, true, makeEqualFirst); }
    void ExtrudeSelectedVertices(bool makeEqualFirst) { AdjustSelectedVertexHeight(true, false, makeEqualFirst); }
    void IntrudeSelectedVertices(bool makeEqualFirst) { AdjustSelectedVertexHeight(false, false, makeEqualFirst); }
    /// The top vertexes inside the rectangle the two span on x and z; also selects their cells.
    std::vector<int> GetVerticesIndexBetweenTwoPoints(int pointA, int pointB);
    void FlattenSelectedVertex();
    void ApplyFlatten();
    bool IsFlattenRefSelected() const { return m_IsFlattenRefSelected; }

private:
    // grid_manager.cpp
    MapBuilder& Builder();
    const MapBuilder& Builder() const;
    void RefreshShader();
    /// After a change of heights: the tops around the selected cells, the walls of the affected ones, the objects
    /// near the selection, the blends and the mesh, then one snapshot.
    void FinishHeightEdit(const std::vector<int>& affectedCells);
    /// After painting the selected cells: their walls, the blends and the mesh, then one snapshot.
    void FinishPaint();
    void RecordSnapshot();
    /// Points the camera at a map of a new size and keeps it over the map.
    void FrameCamera();
    void DressScenery();
    /// A record of the map's size alone, for what is shown before the first map.
    KM_MapData Outline() const;
    // grid_brushes.cpp
    /// The middle of the cell under the point, which a point past the map's far edges still belongs to.
    Vec3 CellCentreUnder(const Vec3& point) const;
    void SelectForHeightBrush(const Vec3& point, bool slope);
    void SelectForFlatten(const Vec3& point);
    void SelectForPaint(const Vec3& point);
    void SelectForPlacing(const Vec3& point, bool props);
    void SelectForDeleting(const Vec3& point, bool props);
    void ReadBrushKeys();
    /// One rotation step of the paint or of the preview in hand, by the brush.
    void RotateBrush(int step);
    void ShowBrushPanels();
    // grid_props.cpp
    void DescribeViewers(Fields& fields);
    void InitViewers();
    /// Moves the placed objects to where the map's records now seat them.
    void SyncPlacedObjects();
    /// Forgets the preview when its pool hands it out to be placed.
    void ReleasePreview(const Ref<SceneObject>& object);
    /// Marks the cells of every placed object, and frees the rest.
    void RecomputeCellFlags();

    Ref<SceneObject> m_MeshFilter;
    int m_GridSize = 60;
    int m_MapWidthX = 10;
    int m_MapWidthZ = 10;
    LayerMask m_GridLayerMask = kAllLayers;
    Ref<KM_BlendShader> m_BlendShaderScript;
    /// The editor's own mesh, "Level Mesh", shown by the terrain's renderer.
    std::unique_ptr<Mesh> m_Mesh;
    Material* m_Material = nullptr;
    /// Cells, vertices, triangles, UVs, blend data and the placed objects' records.
    std::unique_ptr<MapBuilder> m_Builder;
    std::vector<Ref<KM_PlacedProp>> m_PlacedPropList;
    std::vector<Ref<KM_PlacedAddEntity>> m_PlacedAddEntityList;
    KM_MinMax m_BrushSizeLimit{1, 6};
    float m_BrushSize = 1;
    KM_BrushMode m_BrushMode = KM_BrushMode::NONE;
    Ref<SceneObject> m_BrushModeHolder;
    Ref<Label> m_BrushModeText;
    Color m_DefMarkerColor{1, 1, 1, 1};
    Color m_MarkerFlattenColor{1, 1, 1, 1};
    Color m_MarkerExtrudeColor{1, 1, 1, 1};
    Color m_MarkerPaintColor{1, 1, 1, 1};
    Ref<SceneObject> m_VertexMarkerPrefab;
    Ref<SceneObject> m_VertexMakerHolder;
    KM_ObjectPooler m_VertexMarkerPooler;
    std::vector<Ref<SceneObject>> m_ActiveVertexMarker;
    std::vector<int> m_HighlightedVertexIndexes;
    Ref<SceneObject> m_GridMarkerPrefab;
    Ref<SceneObject> m_GridMakerHolder;
    Color m_ValidGridMarkerColor{0, 1, 0, 0.35f};
    Color m_InvalidGridMarkerColor{1, 0, 0, 0.4f};
    KM_ObjectPooler m_GridMarkerPooler;
    std::vector<Ref<KM_GridMarker>> m_ActiveGridMarker;
    std::vector<int> m_HighlightedGridIndex;
    Ref<KM_BrushButtonsUI> m_BrushUI;
    Ref<KM_BrushIntensityUI> m_BrushIntesityUI;
    bool m_IsFlattenRefSelected = false;
    int m_VertexIndexForFlattenRef = 0;
    Ref<KM_GridPaintTextureSelector> m_TopGridPaints;
    Ref<KM_GridPaintTextureSelector> m_SideGridPaints;
    int m_PaintRotation = 0;
    Ref<SceneObject> m_PlacedPropsHolder;
    Ref<SceneObject> m_PropToPlace;
    KM_ObjectPoolerManager m_PlacedPropsPooler;
    Ref<KM_ModelViewerManager> m_PropsViewerManager;
    bool m_IsPropRotated = false;
    Ref<SceneObject> m_AddEntityHolder;
    Ref<SceneObject> m_AddEntityToPlace;
    Ref<SceneObject> m_AddEnityToPlaceTransform;
    Ref<KM_ModelViewerManager> m_AddEntityViewerManager;
    bool m_IsAddEnityRotated = false;
    Ref<Camera> m_MainCamera;
    /// The country around the map, dressed for its theme.
    Ref<MapScenery> m_Scenery;
    /// Shows the tile a paint stroke would lay; it takes the theme's atlas.
    Material* m_PaintPreviewMaterial = nullptr;
    KM_SO_ThemeDatabase* m_ThemeDatabase = nullptr;
    std::string m_CurrentMapThemeID;
    bool m_IsInitialised = false;
};

}  // namespace Kesh::Qyv::LevelEditor

using Kesh::Qyv::LevelEditor::KM_BrushMode;
using Kesh::Qyv::LevelEditor::KM_GridManager;
