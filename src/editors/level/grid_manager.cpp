/*
 * Owns the edited map's life cycle: it creates or replaces the builder holding the map, and passes
 * the result on to the renderer, collider, shader, camera and scenery. Init prepares the mesh,
 * material and collider once, and a builder appears only when a grid is generated or a stored map
 * applied. Until then, readers get an empty map, while edits through Builder throw. Edits end in
 * one of the Finish methods, which update derived data, then the mesh, then the snapshot. Applying
 * a map replaces the state without recording one itself.
 */
#include "editors/level/grid_manager.h"

#include "battle/map/blend_shader.h"
#include "battle/map/grid_helper.h"
#include "battle/map/isometric_camera.h"
#include "battle/map/map_builder.h"
#include "battle/map/map_scenery.h"
#include "battle/map/terrain_surface.h"
#include "battle/map/theme_data.h"
#include "editors/level/brush_buttons_ui.h"
#include "editors/level/brush_intensity_ui.h"
#include "editors/level/grid_paint_texture_selector.h"
#include "editors/level/level_editor_manager.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/label.h"

namespace Kesh::Qyv::LevelEditor {
namespace {

constexpr const char* kMeshName = "Level Mesh";

struct EmptyMap {
    KM_MapData map;
};

// Returns a reference to a kept object, so Map can hand out a reference even before a builder
// exists.
const KM_MapData& NoMap() {
    return Service<EmptyMap>().map;
}

/// The palettes' tiles, and the chosen ones for a new map.
MapBuilder::Paints PaintsOf(KM_GridPaintTextureSelector& sides, KM_GridPaintTextureSelector& tops) {
    MapBuilder::Paints paints;
    // An empty palette leaves the default of Paints in place.
    if (!sides.Palette().tiles.empty()) paints.sides = sides.Palette();
    if (!tops.Palette().tiles.empty()) paints.tops = tops.Palette();
    // A negative index, such as -1, becomes tile 0.
    paints.sideTile = std::max(sides.GetActiveGridPaintIndex(), 0);
    paints.topTile = std::max(tops.GetActiveGridPaintIndex(), 0);
    return paints;
}

}  // namespace

// Constructor and destructor are defined here because the header only forward-declares Mesh and
// MapBuilder, and the unique_ptr members need the complete types to destroy them.
KM_GridManager::KM_GridManager() = default;
KM_GridManager::~KM_GridManager() = default;

void KM_GridManager::Describe(Fields& fields) {
    fields("m_MeshFilter", m_MeshFilter)("m_GridSize", m_GridSize)("m_MapWidthX", m_MapWidthX);
    fields("m_MapWidthZ", m_MapWidthZ)("m_GridLayerMask", m_GridLayerMask);
    fields.Required("m_BlendShaderScript", m_BlendShaderScript);
    fields("m_BrushSizeLimit", m_BrushSizeLimit)("m_BrushSize", m_BrushSize);
    fields.Required("m_BrushModeHolder", m_BrushModeHolder).Required("m_BrushModeText", m_BrushModeText);
    fields("m_DefMarkerColor", m_DefMarkerColor)("m_MarkerFlattenColor", m_MarkerFlattenColor);
    fields("m_MarkerExtrudeColor", m_MarkerExtrudeColor)("m_MarkerPaintColor", m_MarkerPaintColor);
    fields.Required("m_VertexMarkerPrefab", m_VertexMarkerPrefab).Required("m_VertexMakerHolder", m_VertexMakerHolder);
    fields.Required("m_GridMarkerPrefab", m_GridMarkerPrefab).Required("m_GridMakerHolder", m_GridMakerHolder);
    fields("m_ValidGridMarkerColor", m_ValidGridMarkerColor)("m_InvalidGridMarkerColor", m_InvalidGridMarkerColor);
    fields.Required("m_BrushUI", m_BrushUI).Required("m_BrushIntesityUI", m_BrushIntesityUI);
    fields.Required("m_TopGridPaints", m_TopGridPaints).Required("m_SideGridPaints", m_SideGridPaints);
    fields.Required("m_PlacedPropsHolder", m_PlacedPropsHolder).Required("m_AddEntityHolder", m_AddEntityHolder);
    fields("m_PaintPreviewMaterial", m_PaintPreviewMaterial)("m_Scenery", m_Scenery);
    fields.Required("m_ThemeDatabase", m_ThemeDatabase);
    DescribeViewers(fields);
}

// Takes the first theme as the current one, so that Init has a theme to look up. An empty theme
// database stops creation with an exception.
void KM_GridManager::OnCreated() {
    if (!m_MeshFilter) m_MeshFilter = Object();
    m_BlendShaderScript->Init();
    if (m_ThemeDatabase->DataList().empty()) throw std::runtime_error("The level editor needs a map theme");
    m_CurrentMapThemeID = m_ThemeDatabase->DataList().front()->ThemeName();
}

void KM_GridManager::Init() {
    if (m_IsInitialised) return;
    m_IsInitialised = true;
    m_MainCamera = Camera::Main();
    m_Mesh = std::make_unique<Mesh>();
    m_Mesh->SetName(kMeshName);
    // The renderer gets a plain pointer while m_Mesh keeps ownership, so the mesh must live as
    // long as the renderer shows it.
    m_MeshFilter->GetComponent<MeshRenderer>()->mesh = m_Mesh.get();
    m_Material = &m_MeshFilter->GetComponent<MeshRenderer>()->OwnMaterial();
    // UpdateGridMesh fetches this collider without creating it, so it has to be added before the
    // first update.
    m_MeshFilter->GetOrAddComponent<MeshCollider>();
    // One marker per cell, counted from the size set at this moment: 100 for a map of 10 by 10.
    m_VertexMarkerPooler.PoolObject(m_VertexMarkerPrefab, m_VertexMakerHolder, m_MapWidthX * m_MapWidthZ);
    m_GridMarkerPooler.PoolObject(m_GridMarkerPrefab, m_GridMakerHolder, m_MapWidthX * m_MapWidthZ);
    InitViewers();
    ChangeBrushMode(KM_BrushMode::SLOPE);
    m_BrushUI->Init();
    m_BrushIntesityUI->Init();
    m_TopGridPaints->Init();
    m_SideGridPaints->Init();
    if (KM_SO_ThemeData* theme = m_ThemeDatabase->GetDataByName(m_CurrentMapThemeID)) ChangeMapTheme(theme, false);
    FrameCamera();
}

// For code that needs a map to change. Code that merely reads goes through Map, which yields an
// empty one instead of throwing.
MapBuilder& KM_GridManager::Builder() {
    if (!m_Builder) throw std::logic_error("The level editor has no map yet");
    return *m_Builder;
}

const MapBuilder& KM_GridManager::Builder() const {
    if (!m_Builder) throw std::logic_error("The level editor has no map yet");
    return *m_Builder;
}

const KM_MapData& KM_GridManager::Map() const {
    return m_Builder ? m_Builder->Map() : NoMap();
}

const std::vector<KM_GridData>& KM_GridManager::GridDataList() const {
    return Map().m_GridDataList;
}

const std::vector<Vec3>& KM_GridManager::Vertices() const {
    return Map().m_Vertices;
}

int KM_GridManager::GridSize() const {
    return m_GridSize;
}

int KM_GridManager::MapWidthX() const {
    return m_MapWidthX;
}

int KM_GridManager::MapWidthZ() const {
    return m_MapWidthZ;
}

bool KM_GridManager::HasGrid() const {
    return m_Builder && !m_Builder->Map().m_GridDataList.empty();
}

bool KM_GridManager::RegenerateGrid(int mapWidthX, int mapWidthZ) {
    // A map without cells is refused rather than built empty: every load refuses such a record as damaged, so it
    // would be saved as "Data saved!" and never open again.
    if (mapWidthX < 1 || mapWidthZ < 1 || int64_t{mapWidthX} * mapWidthZ > KM_MapData::MaxCells) {
        Log::Warning("A map must have 1 to {} cells, not {} by {}", KM_MapData::MaxCells, mapWidthX, mapWidthZ);
        return false;
    }
    m_MapWidthX = mapWidthX;
    m_MapWidthZ = mapWidthZ;
    // The placed objects are cleared while the old builder is still in place; the new map starts
    // without them.
    ClearPropList();
    ClearAddEntities();
    m_Builder =
        std::make_unique<MapBuilder>(mapWidthX, mapWidthZ, m_GridSize, PaintsOf(*m_SideGridPaints, *m_TopGridPaints));
    // Highlighted indexes belong to the old map. Cell 95 of a 10 by 10 map does not exist in one
    // of 5 by 5.
    m_HighlightedGridIndex.clear();
    m_HighlightedVertexIndexes.clear();
    ClearVertexMarker();
    ClearGridMarker();
    UpdateGridMesh();
    FrameCamera();
    DressScenery();
    // Comes last so that the snapshot is taken of the finished map.
    RecordSnapshot();
    return true;
}

// Does nothing until both the map and the mesh exist. The shown mesh and the collider are filled
// from the same map together; otherwise pointer hits would land on old heights.
void KM_GridManager::UpdateGridMesh() {
    if (!m_Builder || !m_Mesh) return;
    const KM_MapData& map = m_Builder->Map();
    m_Mesh->SetData(TerrainSurface(map).BuildMesh());
    m_MeshFilter->GetComponent<MeshCollider>()->SetMesh(map.m_Vertices, map.m_Triangles);
    RefreshShader();
}

void KM_GridManager::RefreshShader() {
    if (m_Builder && m_Material) m_BlendShaderScript->UpdateShaderVariables(*m_Material, m_Builder->Map());
}

void KM_GridManager::AdjustTris() {
    if (m_Builder) m_Builder->ResplitTopsAround(m_HighlightedGridIndex);
}

void KM_GridManager::AdjustSideGridUV(const std::vector<int>& gridIndexes) {
    if (m_Builder) m_Builder->AdjustWalls(gridIndexes);
}

// Without a builder this writes the size settings and theme with empty lists.
void KM_GridManager::SaveGridData(KM_MapData& mapData) const {
    const KM_MapData& map = Map();
    mapData.SaveMapSettingData(m_GridSize, m_MapWidthX, m_MapWidthZ);
    mapData.SaveGridData(map.m_GridDataList);
    mapData.SaveMeshData(map.m_Vertices, map.m_Triangles, map.m_UVList);
    mapData.SaveBlendShaderData(map.m_GridMaskBlendArray, map.m_GridBlendUVForShader, map.m_GridSideUVForShader,
                                map.m_GridTopUVForShader);
    mapData.SavePropsData(map.m_PlacedProps);
    mapData.SaveAddEntitiesData(map.m_PlacedAddEntities);
    mapData.SaveTextureData(m_CurrentMapThemeID);
}

// The record is still read after the old builder is destroyed, so it must not be the reference
// that Map returns.
void KM_GridManager::ApplyMapChanges(const KM_MapData& mapData) {
    // Has to be worked out before the members below take the new values, or the sizes would always
    // compare equal.
    const bool resized = !HasGrid() || mapData.m_MapWidthX != m_MapWidthX || mapData.m_MapWidthZ != m_MapWidthZ ||
                         mapData.m_GridSize != m_GridSize;
    m_MapWidthX = mapData.m_MapWidthX;
    m_MapWidthZ = mapData.m_MapWidthZ;
    m_GridSize = mapData.m_GridSize;
    // The builder receives a copy stripped of its objects, and the two load calls below bring
    // props and entities back from the original record.
    KM_MapData terrain = mapData;
    terrain.m_PlacedProps.clear();
    terrain.m_PlacedAddEntities.clear();
    terrain.m_PlacedSignPostDataList.clear();
    m_Builder = std::make_unique<MapBuilder>(std::move(terrain), PaintsOf(*m_SideGridPaints, *m_TopGridPaints));
    // Comes before the loading, so cells start out free and flags saved with the record do not
    // linger.
    m_Builder->FreeAllCells();
    m_HighlightedGridIndex.clear();
    m_HighlightedVertexIndexes.clear();
    ClearVertexMarker();
    ClearGridMarker();
    LoadPropsPlacement(mapData.m_PlacedProps);
    LoadAddEntitiesPlacement(mapData.m_PlacedAddEntities);
    UpdateGridMesh();
    // A snapshot of the same size leaves the view where the user had it.
    if (resized) FrameCamera();
    // An unknown theme ID keeps the current theme. The scenery then needs dressing again only if
    // the map's extent has changed.
    if (KM_SO_ThemeData* theme = m_ThemeDatabase->GetDataByName(mapData.m_TextureDataID)) {
        ChangeMapTheme(theme, false);
    } else if (resized) {
        DressScenery();
    }
}

KM_MapData KM_GridManager::Outline() const {
    KM_MapData outline;
    outline.SaveMapSettingData(m_GridSize, m_MapWidthX, m_MapWidthZ);
    return outline;
}

// Works before the first map too, using the configured size. For a world size of 600 by 600 and
// cells of 60, the camera looks at x 300, height 60, z 300; the y of the size is the extent along
// z.
void KM_GridManager::FrameCamera() {
    const Ref<KM_IsometricCamera> camera = KM_IsometricCamera::Instance();
    if (!camera) return;
    const Vec2 size = (HasGrid() ? Map() : Outline()).WorldSize();
    camera->SetCameraPosLimiter(0, 0, size.x, size.y);
    camera->LookAt({size.x / 2, static_cast<float>(m_GridSize), size.y / 2});
}

void KM_GridManager::DressScenery() {
    const KM_SO_ThemeData* theme = m_ThemeDatabase->GetDataByName(m_CurrentMapThemeID);
    // Before the first map the country is dressed round where it will lie.
    if (m_Scenery && theme) m_Scenery->Dress(HasGrid() ? Map() : Outline(), theme->Scenery());
}

int KM_GridManager::GetGridIndexFromPoint(const Vec3& point) const {
    // With cells of 60 and a width of 10, the point x 130, z 75 gives column 2 and row 1, so index
    // 12. The division by the cell size must come before the multiplication by the width, since it
    // drops the remainder. Truncation goes towards zero, so x -30 still counts as column 0, and x
    // 610 gives column 10, which is the first cell of the next row.
    return TruncateToInt(point.x) / m_GridSize + TruncateToInt(point.z) / m_GridSize * m_MapWidthX;
}

std::vector<Vec3> KM_GridManager::GetVerticePosByIndex(const std::vector<int>& indexes) const {
    std::vector<Vec3> positions;
    // An index outside the vertex list throws.
    for (const int index : indexes) positions.push_back(Vertices().at(index));
    return positions;
}

void KM_GridManager::RecordSnapshot() {
    // Without a level editor manager nothing is recorded.
    if (const Ref<KM_LevelEditorManager> manager = KM_LevelEditorManager::Instance()) manager->SaveMapChanges();
}

// Walls are adjusted for all affected cells, since a slope also moves neighbours' vertices; the
// other steps start from the selection. The blends must be ready before UpdateGridMesh, which also
// sends the map's data to the shader. The snapshot comes last, so it includes every adjustment.
void KM_GridManager::FinishHeightEdit(const std::vector<int>& affectedCells) {
    AdjustTris();
    AdjustSideGridUV(affectedCells);
    UpdatePropAtGridList(m_HighlightedGridIndex);
    Builder().UpdateBlends(m_HighlightedGridIndex);
    UpdateGridMesh();
    RecordSnapshot();
}

// Painting leaves heights alone, so the tops are not split again and the props stay where they
// are.
void KM_GridManager::FinishPaint() {
    AdjustSideGridUV(m_HighlightedGridIndex);
    Builder().UpdateBlends(m_HighlightedGridIndex);
    UpdateGridMesh();
    RecordSnapshot();
}

REGISTER_TYPE(KM_GridManager);

}  // namespace Kesh::Qyv::LevelEditor
