/*
 * Turns the map's signpost records into objects, joins them with lanes and draws a line along each
 * lane. The public InitSignpost places the signposts, picks the one nearest the player base as the
 * start, then builds lanes and lines and marks the current route. Later turns of a signpost call
 * back to mark the route again. A separate part keeps a list of signposts with an active widget,
 * through which keys or a pad move a selection and turn the selected one.
 */
#include "battle/lanes/signpost_manager.h"

#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/lanes/signpost.h"
#include "battle/lanes/signpost_shortcut_manager.h"
#include "battle/lanes/signpost_ui.h"
#include "battle/lanes/waypoint.h"
#include "battle/lanes/waypoint_controller.h"
#include "battle/map/grid_helper.h"
#include "core/data_holders.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_grid.h"
#include "engine/physics/physics.h"
#include "engine/render/line_renderer.h"

namespace {

/// A route line takes the height of the ground this often.
constexpr float kDrapeStep = 1.25f;

/// Continues `points` to `to` over the ground.
void DrapeTo(std::vector<Vec3>& points, const Vec3& to) {
    // Laid over the ground between the path's corners: a straight stretch would cut through the terrain's steps.
    const Vec3 from = points.back();
    // A stretch of 5 units gives 4 steps of 1.25. One of 0.5 rounds to 0 steps and adds nothing,
    // so the division below never sees a zero; the next stretch then starts from the same point.
    const int steps = RoundToInt(Distance(from, to) / kDrapeStep);
    for (int step = 1; step <= steps; ++step) {
        Vec3 point = Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
        point.y = Physics::GroundHeight(point.x, point.z).value_or(point.y);
        points.push_back(point);
    }
}

/// The way that units walk the lane.
std::vector<Vec3> RouteOf(const KM_WaypointGroup& lane) {
    std::vector<Vec3> stops{lane.startPoint->Position()};
    for (const Ref<KM_Waypoint>& waypoint : lane.waypointList) stops.push_back(waypoint->Position());
    if (lane.endPoint) stops.push_back(lane.endPoint->Position());
    std::vector<Vec3> points{stops.front()};
    const NavGrid& grid = NavGrid::Active();
    for (int i = 1; i < Count(stops); ++i) {
        // A stop inside a building is approached head on, rather than by the open ground nearest to it.
        const bool isOpen = grid.IsWalkable(grid.NearestNode(stops[i]));
        // The search starts at the previous stop. If it yields no corners, the line gains nothing
        // here and the next leg is draped from the last point reached.
        for (const Vec3& corner : isOpen ? grid.FindPath(stops[i - 1], stops[i]) : std::vector{stops[i]})
            DrapeTo(points, corner);
    }
    return points;
}

}  // namespace

REGISTER_TYPE(KM_SignpostManager);

void KM_SignpostManager::Describe(Fields& fields) {
    fields.Required("signpostPrefab", signpostPrefab).Required("signpostHolder", signpostHolder);
    fields.Required("waypointHolder", waypointHolder).Required("waypointLinePrefab", waypointLinePrefab);
    fields.Required("m_WaypointLinesHolder", m_WaypointLinesHolder)("lineWidth", lineWidth)("pathOffset", pathOffset);
    fields("m_SignpostShortcutManager", m_SignpostShortcutManager);
    fields("isTesting", isTesting)("testSignpostsToSpawnData", testSignpostsToSpawnData);
}

void KM_SignpostManager::OnCreated() {
    const KM_SenceScripableDataSaver& holder = *KM_SenceScripableDataSaver::Instance();
    m_SignpostRuntimeSets = holder.m_SignpostRuntimeSets;
    m_BuildingRuntimeSets = holder.m_RuntimeSetsDatabase->playerBuildingRuntimeSets;
}

void KM_SignpostManager::OnFrame() {
    // Set by the first selection, so the keys do nothing until a signpost has been selected.
    if (!signpostSelectedFlag) return;
    if (Input::Pressed(Key::Z) || Input::Pressed(Key::PadLeftShoulder)) ChangeControllerSignpostIdx(false);
    if (Input::Pressed(Key::X) || Input::Pressed(Key::PadRightShoulder)) ChangeControllerSignpostIdx(true);
    if (Input::Pressed(Key::C) || Input::Pressed(Key::PadNorth)) InvokeSignpost();
}

void KM_SignpostManager::OnDisabled() {
    m_SignpostRuntimeSets->Reset();
}

void KM_SignpostManager::InitSignpost(const KM_MapData& mapData) {
    m_PlacedSignpostDataList = isTesting ? testSignpostsToSpawnData : mapData.m_PlacedSignPostDataList;
    if (!isTesting && m_PlacedSignpostDataList.empty()) {
        Log::Info("No signpost on map!");
        return;
    }
    // All signposts have to exist before lanes are built: a lane from signpost 0 may lead to
    // signpost 3, which is looked up by its cells.
    for (int i = 0; i < Count(m_PlacedSignpostDataList); ++i) PlaceSignpost(i, mapData);
    // The first player base decides the start. Without one the start stays empty, and the tracing
    // hides all lines and shows none.
    const auto bases = m_BuildingRuntimeSets->GetBuildingsByType(KM_BuildingType::PLAYER_BASE);
    if (bases.empty())
        Log::Error("Player Base Not Found!");
    else
        startingSignpost = m_SignpostRuntimeSets->GetNearestSignpost(bases.front()->Position());
    InitPlacedSignposts(mapData);
}

void KM_SignpostManager::PlaceSignpost(int number, const KM_MapData& mapData) {
    const std::vector<int>& cells = m_PlacedSignpostDataList[number].m_SignpostGridIndexesPos;
    const Ref<KM_Signpost> signpost = Instantiate(signpostPrefab, signpostHolder)->GetComponent<KM_Signpost>();
    signpost->Object()->SetName("Signpost_" + std::to_string(number));
    signpost->SetPosition(KM_GridHelper::GetMidPosBetweenGrids(mapData.m_GridDataList, mapData.m_Vertices,
                                                               mapData.m_MapWidthX, mapData.m_GridSize, cells,
                                                               KM_GridHelper::KM_HeightType::HIGHEST));
    signpost->SetSignpostGridIndexes(cells);
    signpost->SetSignpostNumber(number);
    m_SignpostRuntimeSets->Add(signpost);
}

void KM_SignpostManager::InitPlacedSignposts(const KM_MapData& mapData) {
    for (const KM_PlacedSignpostData& record : m_PlacedSignpostDataList) {
        const Ref<KM_Signpost> start = m_SignpostRuntimeSets->GetSignpostWithGridIndex(record.m_SignpostGridIndexesPos);
        if (!start) continue;
        for (const KM_DirectionData& direction : record.m_DirectionDataList) {
            // A lane that ends nowhere has no cells, for which the lookup returns null; the lane
            // is then built without an end point.
            const auto end = m_SignpostRuntimeSets->GetSignpostWithGridIndex(direction.m_NextSignpostGridIndexes);
            const std::string name = "FROM " + std::to_string(start->SignpostNumber()) +
                                     (end ? " TO " + std::to_string(end->SignpostNumber()) : "TOLast Target");
            const Ref<SceneObject> group = SceneObject::Create(name, waypointHolder);
            // AddDirection reads the first waypoint, so a record without waypoints is skipped and
            // leaves just its empty group.
            if (!direction.m_WaypointList.empty()) start->AddDirection(direction.m_WaypointList, end, group, mapData);
        }
        // The lanes leaving this signpost are complete here, which the count in InitSignpost
        // relies on. Lanes arriving from later records are still to be added, as enemy lanes.
        InitSignpost(*start);
    }
    TraceWaypointRouteFromStartToFinish();
}

void KM_SignpostManager::InitSignpost(KM_Signpost& signpost) {
    DrawLineBetweenWaypoints(signpost);
    if (signpost.WaypointController()->PlayerDirectionWaypointList().size() < 2)
        signpost.DisabledSignpost();
    else if (m_SignpostShortcutManager)
        m_SignpostShortcutManager->SpawnSignpostShortcut(signpost);
    signpost.InitWaypointController();
    // A turn can change the route well beyond this signpost, so the whole route is traced again.
    signpost.Init([self = Ref(this)] { self->TraceWaypointRouteFromStartToFinish(); });
}

void KM_SignpostManager::DrawLineBetweenWaypoints(const KM_Signpost& signpost) {
    // Player lanes are enough: the enemy list at the far end holds the same lane objects, and
    // drawing both would double the lines.
    for (const auto& lane : signpost.WaypointController()->PlayerDirectionWaypointList()) {
        const auto line = Instantiate(waypointLinePrefab, m_WaypointLinesHolder)->GetComponent<LineRenderer>();
        line->width = lineWidth;
        line->points = RouteOf(*lane);
        // Added after draping, since DrapeTo sets heights to the ground's and would undo an offset
        // made earlier.
        for (Vec3& point : line->points) point += pathOffset;
        lane->AssignWaypointLine(line);
        m_SpawnedLines.push_back(line->Object());
    }
}

void KM_SignpostManager::TraceWaypointRouteFromStartToFinish() {
    for (const Ref<KM_Signpost>& signpost : m_SignpostRuntimeSets->Entities()) {
        for (const auto& lane : signpost->WaypointController()->PlayerDirectionWaypointList())
            lane->SetWaypointLineVisible(false);
    }
    // A route with more lanes than there are signposts is going round in a circle.
    Ref<KM_Signpost> signpost = startingSignpost;
    // With 3 signposts in a ring, 0 to 1 to 2 to 0, the third lane leads back to the start and the
    // count stops the walk there.
    for (int lanes = 0; signpost && lanes < m_SignpostRuntimeSets->Count(); ++lanes) {
        const auto& lane = signpost->WaypointController()->CurrentWaypointGroup();
        if (!lane) break;
        lane->SetWaypointLineVisible(true);
        signpost = lane->endPoint;
    }
}

void KM_SignpostManager::SetWaypointLinesVisibility(bool value) {
    for (const Ref<SceneObject>& line : m_SpawnedLines) line->SetActive(value);
}

bool KM_SignpostManager::CheckSignpostList() {
    // Filled once and then kept, so an index keeps its meaning. While no widget is active the list
    // stays empty, and the next call looks again.
    if (allSignPostList.empty()) {
        for (const Ref<KM_Signpost>& signpost : m_SignpostRuntimeSets->Entities())
            if (signpost->SignpostUI() && signpost->SignpostUI()->IsSignpostActive())
                allSignPostList.push_back(signpost);
    }
    return !allSignPostList.empty();
}

// Expects an index within the list. The pass over all entries also takes the icon from the one
// selected before.
void KM_SignpostManager::Select(int index) {
    signpostControllerIdx = index;
    signpostSelectedFlag = true;
    for (int i = 0; i < Count(allSignPostList); ++i)
        allSignPostList[i]->SignpostUI()->ToggleControllerIconParent(i == index);
}

void KM_SignpostManager::SelectFirstSignpost() {
    if (CheckSignpostList()) Select(0);
}

void KM_SignpostManager::ChangeControllerSignpostIdx(bool up) {
    if (!CheckSignpostList()) return;
    const int count = Count(allSignPostList);
    // Adding count - 1 steps back without going negative: with 3 entries, down from 0 gives (0 +
    // 2) % 3 = 2, and up from 2 gives 3 % 3 = 0.
    Select((signpostControllerIdx + (up ? 1 : count - 1)) % count);
}

// Takes the same path as a click, so a locked signpost ignores it. Before the first selection the
// index is 0.
void KM_SignpostManager::InvokeSignpost() {
    if (CheckSignpostList()) allSignPostList[signpostControllerIdx]->SignpostAction();
}
