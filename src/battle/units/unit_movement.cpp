/*
 * Keeps a path agent heading for a target that may itself be moving. MoveToTarget only stores the
 * target; its position is read again each frame and whenever the agent raises onSearchPath.
 */
#include "battle/units/unit_movement.h"

#include "battle/units/unit.h"
#include "engine/navigation/nav_agent.h"

REGISTER_TYPE(KM_UnitMovement);

Vec3 KM_UnitMovement::GetAdjustedPosition(int siblingIndex, int totalSiblings, const Vec3& startPos, float distance) {
    // Among 4 siblings, index 1 gets 360 / 4 * 1 = 90 degrees, a quarter turn from index 0.
    const float angle = Ratio(360, static_cast<float>(totalSiblings)) * static_cast<float>(siblingIndex);
    return startPos + ApplyRotToVector(kForward, angle) * distance;
}

Vec3 KM_UnitMovement::ApplyRotToVector(const Vec3& vector, float angle) {
    return AngleAxis(angle, kUp) * vector;
}

void KM_UnitMovement::Describe(Fields& fields) {
    fields.Required("m_PathAgent", m_PathAgent)("m_DistanceWithOthers", m_DistanceWithOthers);
}

void KM_UnitMovement::OnCreated() {
    m_PathAgent->onSearchPath.Add(this, &KM_UnitMovement::UpdateDestination);
}

void KM_UnitMovement::OnFrame() {
    UpdateDestination();
}

void KM_UnitMovement::UpdateMoveSpeed(const KM_Unit& unit) {
    m_PathAgent->maxSpeed = unit.GetMoveSpeed();
}

void KM_UnitMovement::MoveToTarget(const KM_Unit& unit, Ref<SceneObject> target, bool adjustTargetPos) {
    m_AdjustTargetPos = adjustTargetPos;
    m_TargetTransform = target;
    UpdateMoveSpeed(unit);
}

void KM_UnitMovement::StopMovement() {
    // The target is kept, and UpdateDestination goes on refreshing the destination, so
    // ContinueMovement resumes towards where the target is by then.
    m_PathAgent->canMove = false;
    m_PathAgent->canSearch = false;
}

void KM_UnitMovement::ContinueMovement() {
    m_PathAgent->canMove = true;
    m_PathAgent->canSearch = true;
}

void KM_UnitMovement::UpdateDestination() {
    // Forgetting the target leaves the agent its last destination; halting it takes StopMovement.
    if (!m_TargetTransform) return;
    Vec3 destination = m_TargetTransform->Position();
    // The parent's children share the ring, so places shift when the number of children changes.
    const Ref<SceneObject> squad = Object()->Parent();
    if (m_AdjustTargetPos && squad)
        destination =
            GetAdjustedPosition(Object()->SiblingIndex(), squad->ChildCount(), destination, m_DistanceWithOthers);
    m_PathAgent->SetDestination(destination);
}
