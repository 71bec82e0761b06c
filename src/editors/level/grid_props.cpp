/*
 * Previews, places, deletes and reloads props and additional entities on the editor grid. Both
 * kinds are held twice, as a list of scene objects here and as a list of records in the builder's
 * map, and the two are paired by index, so additions and removals must reach both alike. Hovering
 * moves a pooled preview, and a click places a pooled copy in the preview's pose. Deleting hides
 * the object and recomputes the cell flags from what remains. When the ground changes, new
 * positions are written to the records first and copied from there to the objects.
 */
#include "battle/map/grid_helper.h"
#include "battle/map/map_builder.h"
#include "battle/map/model_data.h"
#include "editors/level/grid_manager.h"
#include "editors/level/models/model_viewer_manager.h"
#include "editors/level/models/placed_objects.h"
#include "engine/input/input.h"
#include "engine/tween/tween.h"

namespace Kesh::Qyv::LevelEditor {
namespace {

constexpr float kPreviewTurnSeconds = 0.15f;
constexpr float kQuarterTurn = 90;

// Gives the position in the list, not the object, because the delete methods use the same position
// to erase the map's record. The result is -1 when nothing stands on the cell.
template <class Placed>
int FirstAt(const std::vector<Ref<Placed>>& placed, int gridIndex) {
    for (int index = 0; index < Count(placed); ++index) {
        if (placed[index]->IsAtGridIndex(gridIndex)) return index;
    }
    return -1;
}

}  // namespace

void KM_GridManager::DescribeViewers(Fields& fields) {
    fields("m_PropsViewerManager", m_PropsViewerManager)("m_AddEntityViewerManager", m_AddEntityViewerManager);
}

void KM_GridManager::InitViewers() {
    for (const Ref<KM_ModelViewerManager>& viewer : {m_PropsViewerManager, m_AddEntityViewerManager}) {
        // Either palette may be absent, and the methods that use them allow for that.
        if (!viewer) continue;
        viewer->Init();
        viewer->HideUI();
    }
}

// Runs the hover for one kind of object: finds the footprint under the point, moves the preview
// there, colours the markers and places a copy on a click. Props and entities differ in palette,
// turn flag, preview and holder, which are picked by `props`.
void KM_GridManager::SelectForPlacing(const Vec3& point, bool props) {
    const Ref<KM_ModelViewerManager>& viewer = props ? m_PropsViewerManager : m_AddEntityViewerManager;
    const KM_SO_ModelData* model = viewer ? viewer->SelectedData() : nullptr;
    const bool rotated = props ? m_IsPropRotated : m_IsAddEnityRotated;
    // A quarter turn swaps the sides, so a model of 2 by 3 cells covers 3 by 2 when rotated. With
    // no model chosen a single cell is used.
    const int sizeX = model ? (rotated ? model->SizeZ() : model->SizeX()) : 1;
    const int sizeZ = model ? (rotated ? model->SizeX() : model->SizeZ()) : 1;
    std::vector<int> footprint =
        KM_GridHelper::GetNearbyGridIndex(m_MapWidthX, m_MapWidthZ, m_GridSize, CellCentreUnder(point), sizeX, sizeZ);
    // Stored even when no model is chosen, since painting works on the highlighted cells too.
    m_HighlightedGridIndex = footprint;
    if (!model || footprint.empty()) return;
    ShowGridMarker(footprint);
    const Vec3 position = Builder().SeatOn(footprint);

    Ref<SceneObject>& preview = props ? m_PropToPlace : m_AddEntityToPlace;
    const Ref<SceneObject>& holder = props ? m_PlacedPropsHolder : m_AddEntityHolder;
    // The preview is known by its name, so this relies on pooled copies bearing the name of their
    // prefab. Moving on with the same model keeps the same copy.
    if (!preview || preview->Name() != model->Prefab()->Name()) {
        // A copy fresh from the pool may still bear a deleted object's turn, which its footprint knows nothing of.
        const Quat turned = preview ? preview->Rotation() : kNoRotation;
        if (preview) preview->SetActive(false);
        preview = GetPropPrefab(model->Prefab(), holder, 1);
        preview->SetRotation(props || !m_AddEnityToPlaceTransform ? turned : preview->Rotation());
        preview->SetActive(true);
        if (!props) m_AddEnityToPlaceTransform = preview;
    }
    preview->SetPosition(position);

    // A footprint can hold fewer cells than the model needs: a 2 by 3 model needs 6, so 4 cells
    // mark it invalid. The product is the same in either turn, so the rotated sizes are not
    // needed.
    const bool fits = Count(footprint) >= model->SizeX() * model->SizeZ();
    if (!fits || !KM_GridHelper::IsGridsAvailable(GridDataList(), footprint)) {
        ChangeActiveGridMarkerColor(m_InvalidGridMarkerColor);
        return;
    }
    ChangeActiveGridMarkerColor(m_ValidGridMarkerColor);
    if (!Input::Pressed(Key::MouseLeft)) return;
    if (props) {
        // The copy takes the preview's own pose, so it stands where the preview was shown.
        PlaceProp(model->Prefab(), model->ID(), footprint, preview->Position(), preview->Rotation());
    } else {
        PlaceAddEntity(model->Prefab(), model->ID(), footprint, preview->Position(), preview->Rotation());
    }
    RecordSnapshot();
}

Ref<SceneObject> KM_GridManager::GetPropPrefab(Ref<SceneObject> prefab, Ref<SceneObject> parent, int amount) {
    // The pool is filled just when it counts none for this prefab. `parent` therefore matters for
    // new copies, not for those already pooled.
    if (m_PlacedPropsPooler.GetPoolCount(prefab) == 0) m_PlacedPropsPooler.PoolObject(prefab, parent, amount);
    return m_PlacedPropsPooler.GetPooledObject(prefab);
}

void KM_GridManager::ReleasePreview(const Ref<SceneObject>& object) {
    // A preview put away by a brush change is free in its pool; once placed, the next hover takes a new one.
    if (object == m_PropToPlace) m_PropToPlace = nullptr;
    // Both entity references go together, because SelectForPlacing treats a preview as the first
    // one while m_AddEnityToPlaceTransform is empty.
    if (object == m_AddEntityToPlace) m_AddEntityToPlace = m_AddEnityToPlaceTransform = nullptr;
}

// Adds the object here and its record through the builder in one go, which keeps the two lists
// paired. No snapshot is recorded, so that loading and theme changes can place many objects and
// leave recording to their caller.
void KM_GridManager::PlaceProp(Ref<SceneObject> prefab, const std::string& ID, const std::vector<int>& placedGridIndex,
                               const Vec3& position, const Quat& rotation) {
    const Ref<SceneObject> object = GetPropPrefab(prefab, m_PlacedPropsHolder, 1);
    ReleasePreview(object);
    object->SetPosition(position);
    object->SetRotation(rotation);
    object->SetActive(true);
    // A copy from the pool may bear the component from an earlier placement; Init then gives it
    // the new ID, cells and pose.
    const Ref<KM_PlacedProp> placed = object->GetOrAddComponent<KM_PlacedProp>();
    placed->Init(ID, placedGridIndex, position, rotation);
    m_PlacedPropList.push_back(placed);
    Builder().PlaceProp(placed->Data());
}

void KM_GridManager::PlaceAddEntity(Ref<SceneObject> prefab, const std::string& ID,
                                    const std::vector<int>& placedGridIndex, const Vec3& position,
                                    const Quat& rotation) {
    const Ref<SceneObject> object = GetPropPrefab(prefab, m_AddEntityHolder, 1);
    ReleasePreview(object);
    object->SetPosition(position);
    object->SetRotation(rotation);
    object->SetActive(true);
    const Ref<KM_PlacedAddEntity> placed = object->GetOrAddComponent<KM_PlacedAddEntity>();
    placed->Init(ID, placedGridIndex, position, rotation);
    m_PlacedAddEntityList.push_back(placed);
    // Entities tell the builder whether units may walk over them. Props carry no such choice and
    // are occupied with false in RecomputeCellFlags.
    Builder().PlaceAddEntity(placed->Data(), placed->IsWalkable());
}

void KM_GridManager::DeletePropsOnSelectedGrids(const std::vector<int>& selectedGridIndexes, bool saveChanges) {
    // Builder() needs a grid, so without one there is nothing to delete.
    if (!HasGrid()) return;
    std::vector<KM_PlacedPropsData>& records = Builder().Map().m_PlacedProps;
    for (const int cell : selectedGridIndexes) {
        // Looked up anew for each cell, as erasing shifts the indexes. A prop on cells 5 and 6 is
        // removed at 5; the search for 6 then gives -1 and is skipped, unless another prop stands
        // there.
        const int found = FirstAt(m_PlacedPropList, cell);
        if (found < 0) continue;
        m_PlacedPropList[found]->Object()->SetActive(false);
        m_PlacedPropList.erase(m_PlacedPropList.begin() + found);
        // The same index as in the object list; leaving this out would pair the later objects with
        // the wrong records.
        records.erase(records.begin() + found);
    }
    // Cells under a surviving building stay taken, so units never walk through what still stands.
    RecomputeCellFlags();
    // Callers that go on to place a replacement pass false, so that the state between the two
    // steps is not recorded.
    if (saveChanges) RecordSnapshot();
}

void KM_GridManager::DeleteAddEntityOnSelectedGrid(const std::vector<int>& selectedGridIndexes, bool saveChanges) {
    if (!HasGrid()) return;
    std::vector<KM_PlacedAddEntityData>& records = Builder().Map().m_PlacedAddEntities;
    for (const int cell : selectedGridIndexes) {
        const int found = FirstAt(m_PlacedAddEntityList, cell);
        if (found < 0) continue;
        m_PlacedAddEntityList[found]->Object()->SetActive(false);
        m_PlacedAddEntityList.erase(m_PlacedAddEntityList.begin() + found);
        records.erase(records.begin() + found);
    }
    // Props are counted again too, because both kinds of object share one set of cell flags.
    RecomputeCellFlags();
    if (saveChanges) RecordSnapshot();
}

void KM_GridManager::RecomputeCellFlags() {
    MapBuilder& builder = Builder();
    // Starts from a free grid and lets the survivors take their cells again. Freeing just the
    // deleted footprint would also release a cell that another object still covers.
    builder.FreeAllCells();
    for (const Ref<KM_PlacedProp>& prop : m_PlacedPropList) builder.Occupy(prop->GetPlacedGridIndexes(), false);
    for (const Ref<KM_PlacedAddEntity>& entity : m_PlacedAddEntityList) {
        builder.Occupy(entity->GetPlacedGridIndexes(), entity->IsWalkable());
    }
}

Ref<KM_PlacedProp> KM_GridManager::GetPropAtGridIndex(int gridIndex) const {
    const int found = FirstAt(m_PlacedPropList, gridIndex);
    return found < 0 ? Ref<KM_PlacedProp>() : m_PlacedPropList[found];
}

Ref<KM_PlacedAddEntity> KM_GridManager::GetAddEntityAtGridIndex(int gridIndex) const {
    const int found = FirstAt(m_PlacedAddEntityList, gridIndex);
    return found < 0 ? Ref<KM_PlacedAddEntity>() : m_PlacedAddEntityList[found];
}

void KM_GridManager::ChangeGridAvailability(const std::vector<int>& gridIndexList, bool status) {
    // Changes the flag alone: no object is moved and no snapshot is recorded.
    for (const int cell : gridIndexList) Builder().Map().m_GridDataList.at(cell).m_IsAvailable = status;
}

void KM_GridManager::ChangeGridWalkability(const std::vector<int>& gridIndexList, bool status) {
    for (const int cell : gridIndexList) Builder().Map().m_GridDataList.at(cell).m_IsWalkable = status;
}

void KM_GridManager::ResetGridAvailability() {
    for (KM_GridData& cell : Builder().Map().m_GridDataList) cell.m_IsAvailable = true;
}

void KM_GridManager::ResetGridWalkability() {
    for (KM_GridData& cell : Builder().Map().m_GridDataList) cell.m_IsWalkable = true;
}

void KM_GridManager::ClearPropList() {
    for (const Ref<KM_PlacedProp>& prop : m_PlacedPropList) {
        if (prop) prop->Object()->SetActive(false);
    }
    m_PlacedPropList.clear();
    // Tests m_Builder itself, so the lists can be cleared before a builder exists. Cell flags are
    // left as they are.
    if (m_Builder) m_Builder->Map().m_PlacedProps.clear();
}

void KM_GridManager::ClearAddEntities() {
    for (const Ref<KM_PlacedAddEntity>& entity : m_PlacedAddEntityList) {
        if (entity) entity->Object()->SetActive(false);
    }
    m_PlacedAddEntityList.clear();
    if (m_Builder) m_Builder->Map().m_PlacedAddEntities.clear();
}

void KM_GridManager::LoadPropsPlacement(const std::vector<KM_PlacedPropsData>& records) {
    // `records` must not be the map's own list, since this call empties that one before the loop
    // reads it.
    ClearPropList();
    for (const KM_PlacedPropsData& record : records) {
        const KM_SO_ModelData* model =
            m_PropsViewerManager ? m_PropsViewerManager->GetModelSOByID(record.m_ID) : nullptr;
        // An unknown ID drops that record from both lists, so they stay paired even though they
        // end up shorter than `records`.
        if (!model) {
            Log::Warning("CANNOT FIND : {}", record.m_ID);
            continue;
        }
        PlaceProp(model->Prefab(), model->ID(), record.m_PlacedGridIndex, record.m_PropPosition, record.m_PropRotation);
    }
}

void KM_GridManager::LoadAddEntitiesPlacement(const std::vector<KM_PlacedAddEntityData>& records) {
    // As with props, pass a copy of the records and not the map's own list, which is emptied here.
    ClearAddEntities();
    for (const KM_PlacedAddEntityData& record : records) {
        const KM_SO_ModelData* model =
            m_AddEntityViewerManager ? m_AddEntityViewerManager->GetModelSOByID(record.m_ID) : nullptr;
        if (!model) {
            Log::Warning("CANNOT FIND : {}", record.m_ID);
            continue;
        }
        PlaceAddEntity(model->Prefab(), model->ID(), record.m_PlacedGridIndex, record.m_AddEntityPos,
                       record.m_AddEntityRotation);
    }
}

// Seats the objects near a cell again after its ground has changed. An object is near when any
// cell of its footprint is among the adjacent ones, and it is then seated on its whole footprint.
void KM_GridManager::UpdatePropAtGridIndex(int gridIndex) {
    if (!HasGrid()) return;
    const std::vector<int> around = KM_GridHelper::GetAdjacentGridIndexes(gridIndex, m_MapWidthX, m_MapWidthZ);
    KM_MapData& map = Builder().Map();
    for (KM_PlacedPropsData& prop : map.m_PlacedProps) {
        const bool near = std::ranges::any_of(around, [&](int cell) {
            return std::ranges::find(prop.m_PlacedGridIndex, cell) != prop.m_PlacedGridIndex.end();
        });
        if (near) prop.m_PropPosition = Builder().SeatOn(prop.m_PlacedGridIndex);
    }
    for (KM_PlacedAddEntityData& entity : map.m_PlacedAddEntities) {
        const bool near = std::ranges::any_of(around, [&](int cell) {
            return std::ranges::find(entity.m_PlacedGridIndex, cell) != entity.m_PlacedGridIndex.end();
        });
        if (near) entity.m_AddEntityPos = Builder().SeatOn(entity.m_PlacedGridIndex);
    }
    // The loops above changed records alone; this brings the scene objects after them.
    SyncPlacedObjects();
}

void KM_GridManager::UpdatePropAtGridList(const std::vector<int>& gridIndexes) {
    for (const int cell : gridIndexes) UpdatePropAtGridIndex(cell);
}

void KM_GridManager::SyncPlacedObjects() {
    if (!m_Builder) return;
    const KM_MapData& map = m_Builder->Map();
    // The records lead and the objects follow. Stopping at the shorter list keeps both indexes in
    // range. Position is applied to the object, while its rotation stays as it was placed.
    for (int index = 0; index < Count(m_PlacedPropList) && index < Count(map.m_PlacedProps); ++index) {
        m_PlacedPropList[index]->Data() = map.m_PlacedProps[index];
        m_PlacedPropList[index]->Object()->SetPosition(map.m_PlacedProps[index].m_PropPosition);
    }
    for (int index = 0; index < Count(m_PlacedAddEntityList) && index < Count(map.m_PlacedAddEntities); ++index) {
        m_PlacedAddEntityList[index]->Data() = map.m_PlacedAddEntities[index];
        m_PlacedAddEntityList[index]->Object()->SetPosition(map.m_PlacedAddEntities[index].m_AddEntityPos);
    }
}

void KM_GridManager::RotatePropToPlace(int direction) {
    // Flips for either direction, since a quarter turn swaps the sides whichever way it goes, and
    // a second one swaps them back. The footprint changes at once, while the preview takes 0.15
    // seconds to turn.
    m_IsPropRotated = !m_IsPropRotated;
    if (m_PropToPlace) Tween::RotateBy(m_PropToPlace, Vec3(0, direction * kQuarterTurn, 0), kPreviewTurnSeconds);
}

void KM_GridManager::RotateAddEntityToPlace(int direction) {
    m_IsAddEnityRotated = !m_IsAddEnityRotated;
    if (m_AddEntityToPlace) {
        Tween::RotateBy(m_AddEntityToPlace, Vec3(0, direction * kQuarterTurn, 0), kPreviewTurnSeconds);
    }
}

}  // namespace Kesh::Qyv::LevelEditor
