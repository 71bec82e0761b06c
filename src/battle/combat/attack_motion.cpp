/*
 * Steers projectiles in flight, either by setting the velocity of the body or by placing the
 * projectile itself along an arc. StartMotion must come first, since it fills in the
 * ProjectileFlight that later calls of UpdateMotion work on. Both motions set m_IsTargetReached
 * there on arrival and do not clear it.
 */
#include "battle/combat/attack_motion.h"

#include "battle/combat/projectile.h"
#include "engine/physics/body.h"

namespace {

constexpr float kArcHeightPerLength = 0.5f;

/// Sends it towards the point that lies this fraction of the way up its target.
void AimAtTarget(KM_Projectile& projectile, float heightFraction) {
    const Shot& shot = projectile.GetShot();
    // The shot must have a target here. A hitbox height of 2 and a fraction of 0.5 aim 1 above the
    // target's position.
    const Vec3 aim = shot.m_Target->GetPosition() + kUp * shot.m_Target->GetHitboxHeight() * heightFraction;
    projectile.Flight().m_TargetPosition = aim;
    projectile.MyRigidbody()->velocity = Normalized(aim - projectile.Position()) * shot.m_Speed;
    if (aim != projectile.Position()) projectile.Object()->LookAt(aim);
}

}  // namespace

REGISTER_TYPE(KM_SO_AttackMotion_RangedDirect);
REGISTER_TYPE(KM_SO_AttackMotion_RangedParabolic);

void KM_SO_AttackMotion_RangedDirect::StartMotion(KM_Projectile& projectile) {
    AimAtTarget(projectile, 1);
}

void KM_SO_AttackMotion_RangedDirect::UpdateMotion(KM_Projectile& projectile) {
    if (!projectile.IsInitialized()) return;
    const Shot& shot = projectile.GetShot();
    const bool homes = shot.m_IsHoming && shot.m_Target;
    if (homes) AimAtTarget(projectile, 0.5f);
    // A shot that homes on a corpse cannot strike it, and would circle it for ever.
    const bool circles = homes && shot.m_Target->IsDisabled(shot.m_SpawnerAllegiance);
    // A disabled target counts as reached from one step away, since a moving shot can jump past
    // the exact point: speed 20 at a step of 0.02 s gives 0.4. Other shots get a slack of 0 and
    // must stand exactly on the point.
    const float slack = circles ? shot.m_Speed * std::max(Time::Delta(), Time::kPhysicsStep) : 0;
    ProjectileFlight& flight = projectile.Flight();
    if (Distance(projectile.Position(), flight.m_TargetPosition) <= slack) flight.m_IsTargetReached = true;
}

void KM_SO_AttackMotion_RangedParabolic::StartMotion(KM_Projectile& projectile) {
    ProjectileFlight& flight = projectile.Flight();
    flight.m_OriginalPosition = projectile.Position();
    flight.m_TargetPosition = projectile.GetShot().m_Target->GetPosition();
    flight.m_DistanceToTarget = Distance(flight.m_OriginalPosition, flight.m_TargetPosition);
    flight.m_RealVectorWithoutArc = flight.m_OriginalPosition;
    flight.m_ArcHeight = flight.m_DistanceToTarget * kArcHeightPerLength;
    MoveParabolic(projectile);
}

void KM_SO_AttackMotion_RangedParabolic::UpdateMotion(KM_Projectile& projectile) {
    if (!projectile.IsInitialized()) return;
    if (const Shot& shot = projectile.GetShot(); shot.m_IsHoming && shot.m_Target) {
        ProjectileFlight& flight = projectile.Flight();
        // Only the end point and the length follow the target; the arc keeps the height it was
        // given at the start.
        flight.m_TargetPosition = shot.m_Target->GetPosition();
        flight.m_DistanceToTarget = Distance(flight.m_OriginalPosition, flight.m_TargetPosition);
    }
    MoveParabolic(projectile);
}

void KM_SO_AttackMotion_RangedParabolic::MoveParabolic(KM_Projectile& projectile) {
    ProjectileFlight& flight = projectile.Flight();
    // Steps along the line without the arc and stops at its end, so the remaining distance comes
    // down to 0 on arrival.
    const Vec3 base = MoveTowards(flight.m_RealVectorWithoutArc, flight.m_TargetPosition,
                                  projectile.GetShot().m_Speed * Time::Delta());
    const float travelled = Distance(base, flight.m_OriginalPosition);
    const float remaining = Distance(base, flight.m_TargetPosition);
    const float length = flight.m_DistanceToTarget;
    const float lineY = Lerp(flight.m_OriginalPosition.y, flight.m_TargetPosition.y, Ratio(travelled, length));
    flight.m_RealVectorWithoutArc = {base.x, lineY, base.z};

    // A parabola that is 0 at both ends and highest midway: length 10 and arc height 5 give 5 * 5
    // * 5 / 25 = 5 in the middle, and 8 * 2 * 5 / 25 = 3.2 after the first 2.
    const float rise = Ratio(remaining * travelled * flight.m_ArcHeight, length * length * 0.25f);
    const Vec3 next = flight.m_RealVectorWithoutArc + kUp * rise;
    // Turned before the move, while the next point still differs from the current one.
    if (next != projectile.Position()) projectile.Object()->LookAt(next);
    projectile.SetPosition(next);
    if (remaining <= 0) flight.m_IsTargetReached = true;
}
