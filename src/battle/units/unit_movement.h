#pragma once

#include "engine/engine.h"

class KM_Unit;
class NavAgent;

/// Steers a unit's agent towards a target, spreading a squad on a ring around it.
class KM_UnitMovement final : public Component {
public:
    /// Place `siblingIndex` of `totalSiblings` on a ring around `startPos`, clockwise from +z.
    static Vec3 GetAdjustedPosition(int siblingIndex, int totalSiblings, const Vec3& startPos, float distance);
    /// Turns about the up axis, in degrees.
    static Vec3 ApplyRotToVector(const Vec3& vector, float angle);

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;

    void UpdateMoveSpeed(const KM_Unit& unit);
    void MoveToTarget(const KM_Unit& unit, Ref<SceneObject> target, bool adjustTargetPos);
    void ForgetTarget() { m_TargetTransform = nullptr; }
    void StopMovement();
    void ContinueMovement();
    Ref<NavAgent> PathAgent() const { return m_PathAgent; }

private:
    void UpdateDestination();

    Ref<NavAgent> m_PathAgent;
    float m_DistanceWithOthers = 0;
    Ref<SceneObject> m_TargetTransform;
    bool m_AdjustTargetPos = false;
};
