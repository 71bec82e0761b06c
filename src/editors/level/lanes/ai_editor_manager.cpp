/*
 * Edits signposts, their lanes and the waypoints along those lanes, in a mode for placing,
 * deleting or editing. UpdateDefault casts a ray from the pointer and hands what it meets to the
 * handlers of the current mode, which record a snapshot after a click. A signpost owns its lanes,
 * and a lane holds its waypoints and the signpost it leads to. ApplyMapChanges clears this and
 * rebuilds it over several frames: signposts, then waypoints, then links. SaveAIMapData finishes
 * such a rebuild before it gathers the records.
 */
#include "editors/level/lanes/ai_editor_manager.h"

#include "battle/map/grid_helper.h"
#include "battle/map/model_data.h"
#include "editors/level/grid_manager.h"
#include "editors/level/lanes/placed_signpost.h"
#include "editors/level/lanes/placed_signpost_direction.h"
#include "editors/level/lanes/placed_waypoint.h"
#include "editors/level/level_editor_manager.h"
#include "editors/level/models/model_viewer_manager.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"
#include "engine/ui/interface.h"
#include "engine/ui/selectable.h"

namespace Kesh::Qyv::LevelEditor {
namespace {

constexpr float kTurnSeconds = 0.15f;
constexpr float kQuarterTurn = 90;

// Gives an empty optional when nothing on the layers is met, which callers test before they use
// the hit.
std::optional<RaycastHit> Cast(const Ray& ray, LayerMask layers) {
    return Physics::Raycast(ray, Physics::kUnbounded, layers, true);
}

Ref<KM_PlacedSignpost> SignpostOf(const RaycastHit& hit) {
    // The collider may sit on a part of the signpost, such as its centre or an arm, so the search
    // goes up through the parents.
    return hit.collider->GetComponentInParent<KM_PlacedSignpost>();
}

}  // namespace

REGISTER_TYPE(KM_AIEditorManager);

void KM_AIEditorManager::Describe(Fields& fields) {
    fields.Required("m_SignpostHolder", m_SignpostHolder).Required("m_WaypointsHolder", m_WaypointsHolder);
    fields("m_SignpostCenterLayerMask", m_SignpostCenterLayerMask);
    fields("m_SignpostDirectionLayerMask", m_SignpostDirectionLayerMask);
    fields.Required("m_WaypointsPrefab", m_WaypointsPrefab)
        .Required("m_SignpostViewerManager", m_SignpostViewerManager);
    fields.Required("m_PlaceSignpostButton", m_PlaceSignpostButton);
    fields.Required("m_DeleteSignPostButton", m_DeleteSignPostButton);
    fields.Required("m_EditSignPostButton", m_EditSignPostButton)("m_ToolPanel", m_ToolPanel);
    // Hints are paired with the tools by index in ShowChosenTool, so they must be listed as place,
    // delete, edit. A shorter list leaves the later tools without a hint.
    fields("m_ToolHints", m_ToolHints)("m_GridLayerMask", m_GridLayerMask);
    fields("m_ValidCellColor", m_ValidCellColor)("m_InvalidCellColor", m_InvalidCellColor);
}

void KM_AIEditorManager::OnCreated() {
    m_MainCamera = Camera::Main();
    // The buttons do nothing but switch the mode; what a switch must reset is kept in
    // ChangeAIEditorMode.
    m_PlaceSignpostButton->onClick.Add(this, [this] { ChangeAIEditorMode(KM_AIEditorMode::PLACE_SIGNPOST); });
    m_DeleteSignPostButton->onClick.Add(this, [this] { ChangeAIEditorMode(KM_AIEditorMode::DELETE_SIGNPOST); });
    m_EditSignPostButton->onClick.Add(this, [this] { ChangeAIEditorMode(KM_AIEditorMode::EDIT_SIGNPOST); });
}

void KM_AIEditorManager::Init() {
    // A mask set on this component wins; the grid's own mask fills in when none is set.
    if (!m_GridLayerMask) m_GridLayerMask = Grid().GridLayerMask();
    // Must come before the mode change, which shows this viewer.
    m_SignpostViewerManager->Init();
    ChangeAIEditorMode(KM_AIEditorMode::PLACE_SIGNPOST);
}

// Puts away whatever the old mode had in hand before the new one starts: the ghost, the palette,
// the cell markers and the selected signpost. Choosing the current mode again resets it in the
// same way.
void KM_AIEditorManager::ChangeAIEditorMode(KM_AIEditorMode aIEditorMode) {
    m_AiEditorMode = aIEditorMode;
    // Drops a selection that waits for a rebuild, which would otherwise come back in a mode the
    // user has since left.
    m_Reselect.reset();
    if (m_SignpostToPlace) m_SignpostToPlace->SetActive(false);
    m_SignpostViewerManager->HideUI();
    ClearFootprint();
    if (m_CurrentSignpost) m_CurrentSignpost->SetSelected(false, nullptr);
    m_CurrentSignpost = nullptr;
    if (aIEditorMode == KM_AIEditorMode::PLACE_SIGNPOST) {
        m_SignpostViewerManager->ShowUI();
        // The ghost was hidden, not released, so it returns with its model and turn.
        if (m_SignpostToPlace) m_SignpostToPlace->SetActive(true);
    }
    ShowChosenTool();
}

void KM_AIEditorManager::ShowChosenTool() {
    const std::array<std::pair<Ref<Button>, KM_AIEditorMode>, 3> tools{
        {{m_PlaceSignpostButton, KM_AIEditorMode::PLACE_SIGNPOST},
         {m_DeleteSignPostButton, KM_AIEditorMode::DELETE_SIGNPOST},
         {m_EditSignPostButton, KM_AIEditorMode::EDIT_SIGNPOST}}};
    for (int i = 0; i < Count(tools); ++i) {
        const auto& [button, mode] = tools[i];
        // A button without a child of this name simply shows no mark.
        if (const Ref<SceneObject> chosen = button->Object()->Find("Chosen")) chosen->SetActive(mode == m_AiEditorMode);
        if (i < Count(m_ToolHints)) m_ToolHints[i]->SetActive(mode == m_AiEditorMode);
    }
}

void KM_AIEditorManager::UpdateDefault() {
    // No input during a rebuild's few frames: a click could put a second signpost where one is coming back.
    if (IsRebuilding()) return;
    // The camera may come alive after this component.
    if (!m_MainCamera) m_MainCamera = Camera::Main();
    const bool overInterface = Ui::IsPointerOverInterface();
    const Ray ray = m_MainCamera->ScreenPointToRay(Input::PointerPosition());
    switch (m_AiEditorMode) {
        case KM_AIEditorMode::PLACE_SIGNPOST:
            // The pointer must be off the interface to place a signpost, but the turn keys below
            // work in either case.
            if (!overInterface) {
                if (const auto hit = Cast(ray, m_GridLayerMask)) SelectGridToPlaceSignpost(hit->point);
            }
            if (Input::Pressed(Key::Space) || Input::Pressed(Key::RightBracket)) RotateSignpostToPlace(1);
            if (Input::Pressed(Key::LeftBracket)) RotateSignpostToPlace(-1);
            break;
        case KM_AIEditorMode::DELETE_SIGNPOST:
            if (overInterface) break;
            // A signpost stands taller than its cell: a click on it takes it away, not what lies behind it.
            if (const auto post = Cast(ray, m_SignpostCenterLayerMask | m_SignpostDirectionLayerMask);
                post && Input::Pressed(Key::MouseLeft) && SignpostOf(*post)) {
                // The signpost's whole footprint is passed, because the lookup compares complete
                // cell lists.
                DeleteSignpostOnSelectedGrids(SignpostOf(*post)->PlacedGridIndexes());
            } else if (const auto hit = Cast(ray, m_GridLayerMask)) {
                SelectGridToDeleteSignpost(hit->point);
            }
            break;
        case KM_AIEditorMode::EDIT_SIGNPOST:
            if (!overInterface) EditSignposts(ray);
            break;
        case KM_AIEditorMode::NONE: break;
    }
}

// Left click on an arm chooses that lane, and right click on a signpost's centre makes it the end
// of the lane in hand. On the ground, left click adds a waypoint and right click removes one.
// Ground clicks are handled first, while the lane in hand is still the one the user saw.
void KM_AIEditorManager::EditSignposts(const Ray& ray) {
    const auto centre = Cast(ray, m_SignpostCenterLayerMask);
    const auto arm = Cast(ray, m_SignpostDirectionLayerMask);
    const bool linking = centre && Input::Pressed(Key::MouseRight);
    const bool choosing = arm && Input::Pressed(Key::MouseLeft);
    // A click meant for a signpost is not also one on the ground behind it: choosing another arm would add a stray
    // waypoint to the lane in hand, and linking could lift one of its waypoints.
    if (const auto hit = Cast(ray, m_GridLayerMask);
        hit && m_CurrentSignpost && m_CurrentSignpost->CurrentSignpostDirection()) {
        if (!choosing) SelectGridToPlaceWaypoints(hit->point);
        if (!linking) SelectGridToDeleteWaypoints(hit->point);
    }
    if (linking) {
        const Ref<KM_PlacedSignpost> target = SignpostOf(*centre);
        // A link needs a chosen lane and a target other than the signpost the lane starts from.
        if (target && target != m_CurrentSignpost && m_CurrentSignpost &&
            m_CurrentSignpost->CurrentSignpostDirection()) {
            const Ref<KM_PlacedSignpostDirection> lane = m_CurrentSignpost->CurrentSignpostDirection();
            // The signpost that the lane led to before is no longer its end.
            if (const Ref<KM_PlacedSignpost> before = lane->NextSignpost(); before && before != target)
                before->SetVisualAsNextSignpost(false);
            lane->AssignNextSignPost(target, m_CurrentSignpost->LineRenderer());
            target->SetVisualAsNextSignpost(true);
        }
        RecordSnapshot();
    }
    if (choosing) {
        const Ref<KM_PlacedSignpost> found = SignpostOf(*arm);
        // Deselected before the new choice is made, since `found` may be the same signpost with
        // another arm.
        if (m_CurrentSignpost) m_CurrentSignpost->SetSelected(false, nullptr);
        m_CurrentSignpost = nullptr;
        if (found) {
            found->SetSelected(true, arm->collider->GetComponentInParent<KM_PlacedSignpostDirection>());
            m_CurrentSignpost = found;
        }
        RecordSnapshot();
    }
}

// Shows the ghost and the cell markers under the pointer and places a signpost on a click. The
// ghost's turn and m_IsSignpostRotated must agree, or the footprint would not match what is seen.
void KM_AIEditorManager::SelectGridToPlaceSignpost(const Vec3& hitpoint) {
    const KM_SO_ModelData* model = m_SignpostViewerManager->SelectedData();
    if (!model) return;
    const int sizeX = m_IsSignpostRotated ? model->SizeZ() : model->SizeX();
    const int sizeZ = m_IsSignpostRotated ? model->SizeX() : model->SizeZ();
    const KM_GridManager& grid = Grid();
    const std::vector<int> cells =
        KM_GridHelper::GetNearbyGridIndex(grid.MapWidthX(), grid.MapWidthZ(), grid.GridSize(), hitpoint, sizeX, sizeZ);
    if (cells.empty()) return;
    const bool isFree = KM_GridHelper::IsGridsAvailable(grid.GridDataList(), cells);
    // Fewer cells than the model needs means that it does not fit here. For a 2 by 2 model, 2
    // cells are too few and 4 are whole.
    const bool isWhole = Count(cells) == model->SizeX() * model->SizeZ();
    // Signposts are looked up in their own list, as a check apart from the availability of the
    // cells.
    const bool isTaken = static_cast<bool>(GetSignpostAtGridIndexes(cells));
    // The grid editor's cell markers tell, as they do for props, whether a click would place it.
    const Ref<KM_GridManager> editor = KM_LevelEditorManager::Instance()->GridManager();
    editor->ShowGridMarker(cells);
    editor->ChangeActiveGridMarkerColor(isFree && isWhole && !isTaken ? m_ValidCellColor : m_InvalidCellColor);
    // Over a standing signpost the ghost stays where it last was, rather than covering it.
    if (isTaken) return;
    const Vec3 position = HighestMidPos(cells);

    if (!m_SignpostToPlace) {
        m_SignpostToPlace = GetPooledObject(model->Prefab(), m_SignpostHolder, 1);
        m_SignpostToPlace->SetActive(true);
    } else if (m_SignpostToPlace->Name() != model->Prefab()->Name()) {
        // The new model takes over the turn of the old ghost, so that it still fits
        // m_IsSignpostRotated.
        const Quat turned = m_SignpostToPlace->Rotation();
        m_SignpostToPlace->SetActive(false);
        m_SignpostToPlace = GetPooledObject(model->Prefab(), m_SignpostHolder, 1);
        m_SignpostToPlace->SetRotation(turned);
        m_SignpostToPlace->SetActive(true);
    }
    m_SignpostToPlace->SetPosition(position);

    if (isFree && isWhole && Input::Pressed(Key::MouseLeft)) {
        // The ghost is active and not free in the pool, so it stays the ghost and another copy is
        // placed.
        PlaceSignpost(model->Prefab(), model->ID(), cells, m_SignpostToPlace->Position(),
                      m_SignpostToPlace->Rotation());
        RecordSnapshot();
    }
}

void KM_AIEditorManager::RotateSignpostToPlace(int direction) {
    // Each quarter turn swaps the sides of the footprint at once, while the ghost turns over 0.15
    // seconds.
    m_IsSignpostRotated = !m_IsSignpostRotated;
    if (m_SignpostToPlace) Tween::RotateBy(m_SignpostToPlace, Vec3(0, direction * kQuarterTurn, 0), kTurnSeconds);
}

// Serves both clicks and rebuilds, so it records no snapshot itself. The caller must have checked
// the cells, and gets the signpost back to attach its lanes' waypoints.
Ref<KM_PlacedSignpost> KM_AIEditorManager::PlaceSignpost(Ref<SceneObject> prefab, const std::string& ID,
                                                         const std::vector<int>& placedGridIndexes, const Vec3& pos,
                                                         const Quat& rot) {
    const Ref<SceneObject> copy = GetPooledObject(prefab, m_SignpostHolder, 1);
    // A hidden ghost is a free copy of its pool; once placed it is a signpost, and the next ghost is another copy.
    if (copy == m_SignpostToPlace) m_SignpostToPlace = nullptr;
    copy->SetPosition(pos);
    copy->SetRotation(rot);
    copy->SetActive(true);
    // Unlike a prop, the prefab must already carry this component, as nothing adds it here.
    const Ref<KM_PlacedSignpost> signpost = copy->GetComponent<KM_PlacedSignpost>();
    signpost->Init(ID, placedGridIndexes, ToEuler(rot));
    m_SignpostList.push_back(signpost);
    return signpost;
}

// Takes a free copy if there is one and fills the pool otherwise. `amount` must be at least 1,
// since the second request counts on a copy being there.
Ref<SceneObject> KM_AIEditorManager::GetPooledObject(Ref<SceneObject> prefab, Ref<SceneObject> parent, int amount) {
    Ref<SceneObject> copy = m_PoolerManager.GetPooledObject(prefab);
    if (!copy) {
        m_PoolerManager.PoolObject(prefab, parent, amount);
        copy = m_PoolerManager.GetPooledObject(prefab);
    }
    // A reused copy may hang under another parent, and the holders are what shows or hides the
    // nodes.
    if (copy->Parent() != parent) copy->SetParent(parent);
    return copy;
}

void KM_AIEditorManager::SelectGridToDeleteSignpost(const Vec3& hitpoint) {
    // A ground click gives a single cell, which matches a signpost whose footprint is exactly that
    // cell.
    const std::vector<int> cells = CellUnder(hitpoint);
    if (!cells.empty() && Input::Pressed(Key::MouseLeft)) DeleteSignpostOnSelectedGrids(cells);
}

void KM_AIEditorManager::DeleteSignpostOnSelectedGrids(const std::vector<int>& selectedGridIndexes) {
    if (const Ref<KM_PlacedSignpost> found = GetSignpostAtGridIndexes(selectedGridIndexes)) {
        found->ClearReference();
        // Lanes that led here would otherwise follow the pooled object to wherever it is placed next.
        for (const Ref<KM_PlacedSignpost>& other : m_SignpostList) {
            for (const Ref<KM_PlacedSignpostDirection>& lane : other->SignPostDirectionList()) {
                if (lane->NextSignpost() == found) lane->AssignNextSignPost(nullptr, other->LineRenderer());
            }
        }
        found->SetActive(false);
        // Erased after the loop, because removing it while the list is being walked would upset
        // the iteration. Until then its own lanes are checked too.
        std::erase(m_SignpostList, found);
    }
    RecordSnapshot();
}

// Needs a signpost and a chosen lane in hand, which EditSignposts checks before the call, as it
// does for SelectGridToDeleteWaypoints.
void KM_AIEditorManager::SelectGridToPlaceWaypoints(const Vec3& hitpoint) {
    const std::vector<int> cells = CellUnder(hitpoint);
    if (cells.empty() || !Input::Pressed(Key::MouseLeft)) return;
    // A cell takes one waypoint at most by clicking, whichever lane it belongs to, and none where
    // a signpost has that cell as its footprint.
    if (!GetWaypointInGridIndexes(cells) && !GetSignpostAtGridIndexes(cells)) {
        PlaceWaypoint(m_WaypointsPrefab, cells, HighestMidPos(cells), m_CurrentSignpost,
                      m_CurrentSignpost->CurrentSignpostDirection(), true);
    }
    RecordSnapshot();
}

void KM_AIEditorManager::PlaceWaypoint(Ref<SceneObject> prefab, const std::vector<int>& placedGridIndexes,
                                       const Vec3& pos, Ref<KM_PlacedSignpost> signpost,
                                       Ref<KM_PlacedSignpostDirection> signpostDirection, bool setSelected) {
    if (!signpost || !signpostDirection) return;
    const Ref<SceneObject> copy = GetPooledObject(prefab, m_WaypointsHolder, 1);
    copy->SetPosition(pos);
    copy->SetActive(true);
    const Ref<KM_PlacedWaypoint> waypoint = copy->GetComponent<KM_PlacedWaypoint>();
    // The number is the lane's length before the waypoint is added: the first gets 0 and the third
    // gets 2. AddWaypoint must therefore come after Init.
    waypoint->Init(Count(signpostDirection->WaypointList()), placedGridIndexes);
    // A clicked waypoint belongs to the lane in hand and shows as selected; a rebuilt one starts
    // unselected.
    waypoint->SetSelected(setSelected);
    signpostDirection->AddWaypoint(waypoint, signpost->LineRenderer());
}

void KM_AIEditorManager::SelectGridToDeleteWaypoints(const Vec3& hitpoint) {
    const std::vector<int> cells = CellUnder(hitpoint);
    if (cells.empty() || !Input::Pressed(Key::MouseRight)) return;
    const Ref<KM_PlacedWaypoint> found = GetWaypointInGridIndexes(cells);
    const auto& lane = m_CurrentSignpost->CurrentSignpostDirection()->WaypointList();
    // The lookup searches the lanes of all signposts, so this keeps a click from removing a
    // waypoint of a lane that is not in hand.
    if (found && std::ranges::find(lane, found) != lane.end()) {
        // Hidden before the refresh, which is not told which waypoint went.
        found->SetActive(false);
        m_CurrentSignpost->RefreshSignpostReference();
    }
    RecordSnapshot();
}

// Compares the complete list, order included: a signpost on cells 4 and 5 is found by {4, 5}, but
// not by {4} or {5, 4}. An empty list finds nothing, which lets a lane without an end be looked up
// like any other.
Ref<KM_PlacedSignpost> KM_AIEditorManager::GetSignpostAtGridIndexes(const std::vector<int>& gridIndexes) const {
    if (gridIndexes.empty()) return nullptr;
    const auto found = std::ranges::find_if(m_SignpostList, [&](const Ref<KM_PlacedSignpost>& signpost) {
        return signpost->PlacedGridIndexes() == gridIndexes;
    });
    return found == m_SignpostList.end() ? nullptr : *found;
}

// Walks signposts, lanes and waypoints in order and gives the first match, or null.
Ref<KM_PlacedWaypoint> KM_AIEditorManager::GetWaypointInGridIndexes(const std::vector<int>& gridIndexes) const {
    for (const Ref<KM_PlacedSignpost>& signpost : m_SignpostList) {
        for (const Ref<KM_PlacedSignpostDirection>& lane : signpost->SignPostDirectionList()) {
            for (const Ref<KM_PlacedWaypoint>& waypoint : lane->WaypointList()) {
                if (waypoint->InGridIndexes(gridIndexes)) return waypoint;
            }
        }
    }
    return nullptr;
}

void KM_AIEditorManager::SetAIEditorUI(bool show) {
    if (show) {
        m_SignpostViewerManager->ShowUI();
    } else {
        m_SignpostViewerManager->HideUI();
        // The markers belong to the grid editor, so they are cleared when this editor steps aside.
        ClearFootprint();
    }
    for (const Ref<Button>& button : {m_PlaceSignpostButton, m_DeleteSignPostButton, m_EditSignPostButton})
        button->SetActive(show);
    if (m_ToolPanel) m_ToolPanel->SetActive(show);
}

void KM_AIEditorManager::SetAIEditorNodesVisibility(bool show) {
    m_SignpostHolder->SetActive(show);
    m_WaypointsHolder->SetActive(show);
    // The ground may have been reshaped while the nodes were hidden, so their heights are worked
    // out again.
    if (show) UpdatePlacedAINodesPosY();
}

// Cells are what a node is tied to; its position follows from them. All of a signpost's nodes are
// moved before its line is drawn, or the line would run through the old heights.
void KM_AIEditorManager::UpdatePlacedAINodesPosY() {
    for (const Ref<KM_PlacedSignpost>& signpost : m_SignpostList) {
        signpost->SetPosition(HighestMidPos(signpost->PlacedGridIndexes()));
        for (const Ref<KM_PlacedSignpostDirection>& lane : signpost->SignPostDirectionList()) {
            for (const Ref<KM_PlacedWaypoint>& waypoint : lane->WaypointList())
                waypoint->SetPosition(HighestMidPos(waypoint->GridIndexes()));
        }
        // The lanes of a signpost share its one line renderer, so just the current lane is drawn.
        if (const Ref<KM_PlacedSignpostDirection> lane = signpost->CurrentSignpostDirection())
            lane->UpdateLineRenderer(signpost->LineRenderer());
    }
}

void KM_AIEditorManager::SaveAIMapData(KM_MapData& mapData) {
    // Without this, saving in the middle of a rebuild would write a list with signposts, waypoints
    // or links left out.
    FinishRebuild();
    std::vector<KM_PlacedSignpostData> records;
    for (const Ref<KM_PlacedSignpost>& signpost : m_SignpostList) {
        // Brings the lanes' records up to date before Data() is read.
        signpost->UpdateDirectionsData();
        records.push_back(signpost->Data());
    }
    mapData.SaveAIEditorData(std::move(records));
}

// Replaces all nodes with those of the given map. The lane in hand is remembered by its signpost's
// cells and its direction ID, because the objects themselves go back to the pool.
void KM_AIEditorManager::ApplyMapChanges(const KM_MapData& mapData, bool recordWhenDone) {
    // Starts from a selection still waiting from an earlier rebuild, and a lane in hand now takes
    // its place.
    std::optional<Selection> reselect = m_Reselect;
    if (m_CurrentSignpost && m_CurrentSignpost->CurrentSignpostDirection())
        reselect =
            Selection{m_CurrentSignpost->PlacedGridIndexes(), m_CurrentSignpost->CurrentSignpostDirection()->ID()};
    ClearLastPlacement();
    // Set after ClearLastPlacement, which resets it along with the rest of the rebuild's state.
    m_Reselect = reselect;
    // A copy, since the rebuild reads it over later frames, when the caller's map may have
    // changed.
    m_RebuildData = mapData.m_PlacedSignPostDataList;
    m_RebuildStep = RebuildStep::Signposts;
    m_RecordWhenRebuilt = recordWhenDone;
    m_Rebuild = StartRoutine(DoLoadSavedPlacement());
}

void KM_AIEditorManager::ClearLastPlacement() {
    // Stopped first, so that no step of an old rebuild can place signposts after the clearing.
    m_Rebuild.Stop();
    m_Reselect.reset();
    m_RebuildStep = RebuildStep::Done;
    m_RecordWhenRebuilt = false;
    RemoveSignposts();
}

// Hides the signposts for reuse from the pool. The selected one is deselected first, so that its
// copy does not come back looking chosen.
void KM_AIEditorManager::RemoveSignposts() {
    if (m_CurrentSignpost) m_CurrentSignpost->SetSelected(false, nullptr);
    m_CurrentSignpost = nullptr;
    for (const Ref<KM_PlacedSignpost>& signpost : m_SignpostList) {
        signpost->ClearReference();
        signpost->SetActive(false);
    }
    m_SignpostList.clear();
}

// Waits a frame before each step, so signposts, waypoints and links come on three successive
// frames. FinishRebuild may run the steps during a wait, and then the next pass finds Done and
// leaves the loop.
Routine KM_AIEditorManager::DoLoadSavedPlacement() {
    while (IsRebuilding()) {
        co_await WaitFrame();
        switch (m_RebuildStep) {
            case RebuildStep::Signposts: RebuildSignposts(); break;
            case RebuildStep::Waypoints: RebuildWaypoints(); break;
            case RebuildStep::Links: RebuildLinks(); break;
            case RebuildStep::Done: break;
        }
    }
    // The flag is cleared before the snapshot is taken, so one rebuild records once.
    if (std::exchange(m_RecordWhenRebuilt, false)) RecordSnapshot();
}

// Runs the remaining steps at once and in the same order. With the step at Done no step is run.
void KM_AIEditorManager::FinishRebuild() {
    while (m_RebuildStep == RebuildStep::Signposts || m_RebuildStep == RebuildStep::Waypoints) {
        m_RebuildStep == RebuildStep::Signposts ? RebuildSignposts() : RebuildWaypoints();
    }
    if (m_RebuildStep == RebuildStep::Links) RebuildLinks();
    // A rebuild that ends with a snapshot records it on its next frame, outside the snapshot that finished it.
    if (!m_RecordWhenRebuilt) m_Rebuild.Stop();
}

// Fills m_Rebuilt side by side with m_RebuildData. If the second of three records cannot be
// placed, the list holds a signpost, an empty entry and a signpost, and the later steps still
// match by index.
void KM_AIEditorManager::RebuildSignposts() {
    m_Rebuilt.clear();
    for (const KM_PlacedSignpostData& record : m_RebuildData) {
        const KM_SO_ModelData* model = m_SignpostViewerManager->GetModelSOByID(record.m_ID);
        if (!model || !IsOnGrid(record.m_SignpostGridIndexesPos)) {
            Log::Warning("CANNOT FIND : {}", record.m_ID);
            m_Rebuilt.emplace_back();
            continue;
        }
        m_Rebuilt.push_back(PlaceSignpost(model->Prefab(), model->ID(), record.m_SignpostGridIndexesPos,
                                          HighestMidPos(record.m_SignpostGridIndexesPos),
                                          FromEuler(record.m_WorldAngle)));
    }
    m_RebuildStep = RebuildStep::Waypoints;
}

void KM_AIEditorManager::RebuildWaypoints() {
    for (int i = 0; i < Count(m_RebuildData); ++i) {
        if (!m_Rebuilt[i]) continue;
        for (const KM_DirectionData& record : m_RebuildData[i].m_DirectionDataList) {
            // Lanes are matched by ID, and a record whose ID the signpost does not have is passed
            // over.
            const Ref<KM_PlacedSignpostDirection> lane = m_Rebuilt[i]->GetDirectionByID(record.m_ID);
            if (!lane) continue;
            for (const KM_DirectionData::KM_WaypointData& waypoint : record.m_WaypointList) {
                // Dropping a waypoint leaves no gap, as PlaceWaypoint numbers by the lane's
                // length: of three with the middle one off the grid, the others get 0 and 1.
                if (!IsOnGrid(waypoint.m_GridIndexes)) continue;
                PlaceWaypoint(m_WaypointsPrefab, waypoint.m_GridIndexes, HighestMidPos(waypoint.m_GridIndexes),
                              m_Rebuilt[i], lane, false);
            }
        }
    }
    m_RebuildStep = RebuildStep::Links;
}

// Comes last because a lane may lead to a signpost further down the list, which must stand before
// it can be found.
void KM_AIEditorManager::RebuildLinks() {
    for (int i = 0; i < Count(m_RebuildData); ++i) {
        if (!m_Rebuilt[i]) continue;
        const auto& records = m_RebuildData[i].m_DirectionDataList;
        const auto& lanes = m_Rebuilt[i]->SignPostDirectionList();
        if (records.size() < lanes.size())
            Log::Warning("Signpost {} has {} of its {} lanes", m_Rebuilt[i]->ID(), records.size(), lanes.size());
        // Links are matched by index, unlike waypoints. With 2 records for 3 lanes, the third lane
        // is left alone.
        for (int j = 0; j < Count(lanes) && j < Count(records); ++j) {
            // Cells that match no signpost give null, and the lane then has no end.
            lanes[j]->AssignNextSignPost(GetSignpostAtGridIndexes(records[j].m_NextSignpostGridIndexes),
                                         m_Rebuilt[i]->LineRenderer());
        }
    }
    m_RebuildStep = RebuildStep::Done;
    m_RebuildData.clear();
    m_Rebuilt.clear();
    if (m_Reselect) {
        const Ref<KM_PlacedSignpost> signpost = GetSignpostAtGridIndexes(m_Reselect->cells);
        const auto lane = signpost ? signpost->GetDirectionByID(m_Reselect->direction) : nullptr;
        // Kept for a later rebuild while the lane is not on the map, as after undoing its signpost.
        if (lane) {
            signpost->SetSelected(true, lane);
            m_CurrentSignpost = signpost;
            m_Reselect.reset();
        }
    }
}

void KM_AIEditorManager::ClearFootprint() {
    // Editor may be absent here, and then there are no markers to clear.
    if (const Ref<KM_LevelEditorManager> editor = KM_LevelEditorManager::Existing())
        editor->GridManager()->ClearGridMarker();
}

const KM_GridManager& KM_AIEditorManager::Grid() const {
    // Needs a living editor with a grid manager, as both are dereferenced.
    return *KM_LevelEditorManager::Instance()->GridManager();
}

// Tells whether saved cells can be used on the present grid. With 100 cells, index 99 passes and
// 100 does not; an empty list fails, since it gives no place to stand.
bool KM_AIEditorManager::IsOnGrid(const std::vector<int>& cells) const {
    const int count = Count(Grid().GridDataList());
    return !cells.empty() && std::ranges::all_of(cells, [count](int cell) { return cell >= 0 && cell < count; });
}

std::vector<int> KM_AIEditorManager::CellUnder(const Vec3& point) const {
    const KM_GridManager& grid = Grid();
    // A footprint of 1 by 1; callers treat an empty result as no cell to act on.
    return KM_GridHelper::GetNearbyGridIndex(grid.MapWidthX(), grid.MapWidthZ(), grid.GridSize(), point, 1, 1);
}

// Uses the highest ground of the footprint, so that on uneven cells a node is not seated by the
// lower ones.
Vec3 KM_AIEditorManager::HighestMidPos(const std::vector<int>& cells) const {
    const KM_GridManager& grid = Grid();
    return KM_GridHelper::GetMidPosBetweenGrids(grid.GridDataList(), grid.Vertices(), grid.MapWidthX(), grid.GridSize(),
                                                cells, KM_GridHelper::KM_HeightType::HIGHEST);
}

void KM_AIEditorManager::RecordSnapshot() {
    KM_LevelEditorManager::Instance()->SaveMapChanges();
}

}  // namespace Kesh::Qyv::LevelEditor
