/*
 * Keeps the lanes of a signpost in two lists by unit tag and tracks which player lane is chosen.
 * Lanes are added first; Init then selects the one at the current index, and ChangeCurrentWaypoint
 * steps on from there. Both go through SetCurrentWaypoint, which recolours the lanes and turns the
 * signpost.
 */
#include "battle/lanes/waypoint_controller.h"

#include "battle/lanes/waypoint.h"
#include "battle/units/unit.h"
#include "services/analytics_manager.h"

REGISTER_TYPE(KM_WaypointController);

void KM_WaypointController::Describe(Fields& fields) {
    fields.Required("signpostObject", signpostObject);
}

void KM_WaypointController::Init() {
    if (!playerDirectionWaypointList.empty()) SetCurrentWaypoint(playerDirectionWaypointList[currentWaypointIndex]);
}

void KM_WaypointController::SetCurrentWaypoint(Lane targetWaypointGroup) {
    currentWaypointGroup = std::move(targetWaypointGroup);
    // Clears every player lane, the new one included, so the chosen colour must be set after this
    // loop.
    for (const Lane& lane : playerDirectionWaypointList) lane->UnsetAsTargetWaypoint();
    currentWaypointGroup->SetAsTargetWaypoint();
    // A lane without a heading leaves the signpost facing as it did.
    if (const std::optional<float> heading = currentWaypointGroup->Heading()) {
        const Vec3 angles = signpostObject->Euler();
        signpostObject->SetEuler({angles.x, *heading, angles.z});
    }
}

void KM_WaypointController::ChangeCurrentWaypoint() {
    // A signpost that no lane leaves has nothing to turn to, and no count to wrap around.
    if (playerDirectionWaypointList.empty()) return;
    if (const Ref<KM_AnalyticsManager> analytics = KM_AnalyticsManager::Existing())
        ++analytics->battleAnalytics.laneSwitch_Count;
    // Wraps at the end: with three lanes, index 2 goes on to 0.
    currentWaypointIndex = (currentWaypointIndex + 1) % Count(playerDirectionWaypointList);
    SetCurrentWaypoint(playerDirectionWaypointList[currentWaypointIndex]);
}

void KM_WaypointController::AddWaypointGroup(const std::string& tag, Lane waypointGroup) {
    if (tag == KM_Unit::PLAYER_TAG)
        playerDirectionWaypointList.push_back(std::move(waypointGroup));
    else if (tag == KM_Unit::ENEMY_TAG)
        enemyDirectionWaypointList.push_back(std::move(waypointGroup));
}

KM_WaypointController::Lane KM_WaypointController::GetRandomEnemyWaypointGroup() const {
    const int pick = Random::Range(0, Count(enemyDirectionWaypointList));
    // With no lanes the bound is 0, so this test returns null instead of reading an empty list.
    return pick < Count(enemyDirectionWaypointList) ? enemyDirectionWaypointList[pick] : nullptr;
}
