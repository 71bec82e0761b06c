/*
 * Builds the lanes that leave a signpost and handles the turns that pick among them. AddDirection
 * registers a lane with the waypoint controllers at its ends. SignpostAction, reached by a click
 * or a direct call, advances the controller's choice, locks the signpost and starts the widget's
 * timer; the callback given to the widget unlocks it. The widget arrives separately through
 * SetWorldUI, so code that uses it has to allow for its absence.
 */
#include "battle/lanes/signpost.h"

#include "battle/lanes/signpost_ui.h"
#include "battle/lanes/waypoint.h"
#include "battle/lanes/waypoint_controller.h"
#include "battle/map/grid_helper.h"
#include "battle/units/unit.h"
#include "core/game_parameters.h"
#include "core/shell/audio_manager.h"
#include "engine/audio/audio.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/text/world_label.h"
#include "progression/achievements/achievement_manager.h"

namespace {

constexpr float kMarkerHeight = 4;
/// How long, in real time, a signpost that offers no choice keeps its widget.
constexpr float kDisabledWidgetSeconds = 0.3f;

}  // namespace

REGISTER_TYPE(KM_Signpost);

void KM_Signpost::Describe(Fields& fields) {
    fields.Required("waypointController", waypointController).Required("waypointPrefabs", waypointPrefabs);
    fields.Required("waypointDirectionMarkerPrefabs", waypointDirectionMarkerPrefabs);
    fields.Required("signpostRenderer", signpostRenderer).Required("signpostCollider", signpostCollider);
    fields.Required("textMesh", textMesh).Required("m_GameParameter", m_GameParameter)("m_TurnSfx", m_TurnSfx);
}

void KM_Signpost::OnLateFrame() {
    if (m_SignpostUI) m_SignpostUI->UpdatePosition(Position(), 1);
}

// Dropping the widget makes HaveWorldUI false, and the hover and frame handlers then do nothing.
void KM_Signpost::OnDisabled() {
    m_SignpostUI = nullptr;
}

void KM_Signpost::OnPointerEnter(const PointerEvent&) {
    if (m_SignpostUI) m_SignpostUI->MouseHoverEvent();
}

void KM_Signpost::OnPointerExit(const PointerEvent&) {
    if (m_SignpostUI) m_SignpostUI->MouseUnhoverEvent();
}

void KM_Signpost::OnPointerClick(const PointerEvent&) {
    SignpostAction();
}

void KM_Signpost::SetSignpostNumber(int number) {
    signpostNumber = number;
    textMesh->SetText(std::to_string(number));
}

void KM_Signpost::InitWaypointController() {
    waypointController->Init();
}

// Needs at least one waypoint: the marker stands over the first one, and at(0) throws on an empty
// lane.
void KM_Signpost::AddDirection(const std::vector<KM_DirectionData::KM_WaypointData>& waypointDataList,
                               Ref<KM_Signpost> endPoint, Ref<SceneObject> directionGroup, const KM_MapData& mapData) {
    const auto lane = std::make_shared<KM_WaypointGroup>();
    for (const KM_DirectionData::KM_WaypointData& record : waypointDataList) {
        const Ref<KM_Waypoint> waypoint = Instantiate(waypointPrefabs, directionGroup)->GetComponent<KM_Waypoint>();
        // The count before the push is the waypoint's own place in the lane: 0 for the first, 1
        // for the second.
        waypoint->waypointIndex = Count(lane->waypointList);
        waypoint->Object()->SetName("Waypoint_" + std::to_string(waypoint->waypointIndex));
        waypoint->SetPosition(KM_GridHelper::GetMidPosBetweenGrids(
            mapData.m_GridDataList, mapData.m_Vertices, mapData.m_MapWidthX, mapData.m_GridSize, record.m_GridIndexes,
            KM_GridHelper::KM_HeightType::AVERAGE));
        lane->waypointList.push_back(waypoint);
    }
    lane->directionMarker = Instantiate(waypointDirectionMarkerPrefabs, Object());
    lane->directionMarker->SetPosition(lane->waypointList.at(0)->Position() + kUp * kMarkerHeight);
    // Only the y angle is set, so the marker turns about the vertical axis; a lane without a
    // heading leaves it at 0.
    lane->directionMarker->SetLocalEuler({0, lane->Heading().value_or(0), 0});
    lane->startPoint = this;
    lane->endPoint = endPoint;
    waypointController->AddWaypointGroup(KM_Unit::PLAYER_TAG, lane);
    // Both ends share the same lane object. Enemies walk it backward from the end point, so its
    // waypoints aren't built twice.
    if (endPoint) endPoint->waypointController->AddWaypointGroup(KM_Unit::ENEMY_TAG, lane);
}

void KM_Signpost::SignpostAction() {
    if (!m_CanBeControlled) return;
    waypointController->ChangeCurrentWaypoint();
    // Only the widget's timer lifts a lock, so one that has no widget yet stays open rather than locked for good.
    if (m_SignpostUI) {
        m_CanBeControlled = false;
        m_SignpostUI->ShowTimer();
    }
    // Runs after the controller has changed its waypoint, so the callback works with the new
    // choice.
    if (_onClickAction) _onClickAction();
    if (const Ref<KM_AudioManager> audio = KM_AudioManager::Existing()) audio->PlaySfx(m_TurnSfx);
    KM_AchievementManager::SetAchievement(KM_AchievementEnum::CHANGE_SIGNPOST_DIR);
}

// Takes the signpost out of play at once, but only the renderer and collider go off: lanes still
// pass through it, and the routine has yet to hide the widget.
void KM_Signpost::DisabledSignpost() {
    m_CanBeControlled = false;
    signpostRenderer->SetEnabled(false);
    signpostCollider->SetEnabled(false);
    StartRoutine(HideWidgetOfDisabled());
}

Routine KM_Signpost::HideWidgetOfDisabled() {
    co_await WaitRealSeconds(kDisabledWidgetSeconds);
    // Set even when there is no widget yet, so that SetWorldUI can hide one that comes later.
    m_IsWidgetWithdrawn = true;
    if (m_SignpostUI) m_SignpostUI->Hide();
}

Ref<SceneObject> KM_Signpost::GetTransform() const {
    return Object();
}

Vec3 KM_Signpost::GetPosition() const {
    return Position();
}

float KM_Signpost::GetHitboxHeight() const {
    return signpostCollider->WorldBounds().size.y;
}

void KM_Signpost::SetWorldUI(Ref<KM_WorldObjectUI> widget) {
    m_SignpostUI = widget.As<KM_SignpostUI>();
    m_SignpostUI->SetActive(true);
    // The callback may be called after this signpost is gone, hence the check of the captured
    // reference.
    m_SignpostUI->Init(static_cast<float>(m_GameParameter->SIGNPOST_CONTROL_DELAY), [self = Ref(this)] {
        if (self) self->m_CanBeControlled = true;
    });
    // A widget handed over after the signpost was taken out of play would offer a turn it cannot make.
    if (m_IsWidgetWithdrawn) m_SignpostUI->Hide();
}

std::string KM_Signpost::GetObjectName() const {
    return Name();
}
