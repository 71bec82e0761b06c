#include "battle/combat/projectile.h"

#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/buildings/destructible.h"
#include "battle/buildings/destructible_runtime_sets.h"
#include "battle/combat/attack_motion.h"
#include "battle/units/set_queries.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"
#include "core/shell/audio_manager.h"
#include "engine/audio/audio.h"
#include "engine/physics/body.h"
#include "engine/render/particle_emitter.h"

namespace {

/// A fast shot is tested this often along its way, so that it cannot skip a hitbox.
constexpr float kSweepStep = 0.5f;
/// A straight shot that meets nothing, or an arc that homes on a target faster than itself, would fly on for ever and
/// never go back to its pool. An arc aimed at a place always comes down on it, however long it takes.
constexpr float kLongestFlight = 10;
/// Time for the hit effect to play out.
constexpr float kHiddenSeconds = 1;

/// The room between a sphere and the target. They touch at 0 or less.
float GapTo(KM_ITargetable& target, const Vec3& pos, float radius) {
    if (const KM_Unit* unit = target.AsUnit()) return Distance(pos, unit->Position()) - (radius + unit->HitboxRadius());
    if (const KM_Building* building = target.AsBuilding())
        return GapToStructure(pos, radius, *building, *building->BuildingCollider());
    // A prop is reached at its side, or a shot meant for it alone would pass through it and never break it.
    if (const auto* prop = dynamic_cast<KM_Destructible*>(&target))
        return GapToStructure(pos, radius, *prop, *prop->MyCollider());
    return Distance(pos, target.GetPosition());
}

void PlaySound(AudioClip* clip, bool randomizePitch) {
    if (const Ref<KM_AudioManager> audio = KM_AudioManager::Existing(); audio && clip)
        audio->PlaySfx(clip, true, randomizePitch);
}

}  // namespace

REGISTER_TYPE(KM_Projectile);

void KM_Projectile::Describe(Fields& fields) {
    fields.Required("m_RendererHolder", m_RendererHolder).Required("m_MyCollider", m_MyCollider);
    fields.Required("m_MyRigidbody", m_MyRigidbody);
    fields("m_StayOnGround", m_StayOnGround)("m_StayOnGroundTime", m_StayOnGroundTime);
    fields("m_OnShootSfx", m_OnShootSfx)("m_OnHitSfx", m_OnHitSfx)("m_OnHitVfx", m_OnHitVfx)("m_Trail", m_Trail);
}

void KM_Projectile::OnCreated() {
    // The frame resolves it, so that a target met on the way comes before the ground behind it.
    m_MyCollider->onCollision.Add(this, [this](Ref<Collider>) { m_Flight.m_IsTargetReached = true; });
}

void KM_Projectile::Init(Shot shot) {
    m_Shot = std::move(shot);
    m_IsOnGround = false;
    m_FlightTime = 0;
    m_CheckedUpTo = Position();
    m_MyRigidbody->velocity = Vec3(0);
    m_Shot.m_ProjectileMotion->StartMotion(*this);
    // A shot without speed would hang where it was fired, so it arrives at once.
    if (m_Shot.m_Speed <= 0) {
        m_CheckedUpTo = m_Shot.m_Target->GetPosition();
        SetPosition(m_CheckedUpTo);
        m_Flight.m_IsTargetReached = true;
    }
    EnableProjectile();
    m_IsInitialized = true;
    PlaySound(m_OnShootSfx, false);
}

void KM_Projectile::EnableProjectile() {
    m_MyCollider->SetEnabled(true);
    m_MyRigidbody->isKinematic = false;
    m_RendererHolder->SetActive(true);
    if (m_OnHitVfx) m_OnHitVfx->SetActive(false);
    SetActive(true);
}

Vec3 KM_Projectile::GetPosition() const {
    return Position();
}

void KM_Projectile::OnFrame() {
    if (!m_IsInitialized || m_IsOnGround || !m_IsActive) return;
    m_FlightTime += Time::Delta();
    if (KM_IDamageable* hit = SweepToPosition())
        ResolveHit(false, hit);
    else if (m_Flight.m_IsTargetReached || (m_FlightTime > kLongestFlight && MayFlyForEver()))
        ResolveHit(true, nullptr);
    else
        m_Shot.m_ProjectileMotion->UpdateMotion(*this);
}

bool KM_Projectile::MayFlyForEver() const {
    return m_Shot.m_IsHoming || !dynamic_cast<const KM_SO_AttackMotion_RangedParabolic*>(m_Shot.m_ProjectileMotion);
}

KM_IDamageable* KM_Projectile::SweepToPosition() {
    const Vec3 to = Position();
    const Vec3 from = std::exchange(m_CheckedUpTo, to);
    const int steps = std::max(CeilToInt(Distance(from, to) / kSweepStep), 1);
    for (int step = 1; step <= steps; ++step) {
        const Vec3 pos = Lerp(from, to, static_cast<float>(step) / static_cast<float>(steps));
        KM_IDamageable* hit = m_Shot.m_IgnoreOtherThanTarget ? CheckTargetCollisionToTargetOnly(pos)
                                                             : CheckTargetCollisionToRuntimeSets(pos);
        if (!hit) continue;
        SetPosition(pos);
        return hit;
    }
    return nullptr;
}

KM_IDamageable* KM_Projectile::CheckTargetCollisionToTargetOnly(const Vec3& pos) const {
    KM_ITargetable* target = m_Shot.m_Target.Get();
    return target && GapTo(*target, pos, m_MyCollider->radius) <= 0 ? target->AsDamageable() : nullptr;
}

KM_IDamageable* KM_Projectile::CheckTargetCollisionToRuntimeSets(const Vec3& pos) const {
    const float radius = m_MyCollider->radius;
    const TargetSets& sets = m_Shot.m_TargetSets;
    KM_IDamageable* deepest = nullptr;
    const auto consider = [&](KM_IDamageable* touched) {
        if (touched && (!deepest || GapTo(*touched, pos, radius) < GapTo(*deepest, pos, radius))) deepest = touched;
    };
    for (const KM_SO_UnitRuntimeSets* set : sets.units)
        consider(set->GetNearestCollidedUnitByRadius(pos, radius).Get());
    for (const KM_SO_BuildingRuntimeSets* set : sets.buildings)
        consider(set->GetNearestCollidedBuildingByRadius(pos, radius).Get());
    if (deepest || !sets.destructibles) return deepest;
    return sets.destructibles->GetNearestCollidedDestructibleByRadius(pos, radius).Get();
}

void KM_Projectile::ResolveHit(bool onGround, KM_IDamageable* hit) {
    if (!std::exchange(m_IsActive, false)) return;
    Combatant* attacker = m_Shot.m_Attacker.Get();
    for (KM_IDamageable* target : GatherTargets(m_Shot.m_AttackEffectRanges, Position(), m_Shot.m_TargetSets, hit)) {
        ExecuteAttackEffects(m_Shot.m_OnHitAttackEffects, attacker, *target, this);
        target->TakeDamage(m_Shot.m_Damage, m_Shot.m_SpawnerAllegiance, m_Shot.m_IsCritical, false);
        if (IsSlainUnit(*target)) ExecuteAttackEffects(m_Shot.m_OnTargetKilledAttackEffects, attacker, *target, this);
    }
    DisableProjectile(onGround);
}

void KM_Projectile::DisableProjectile(bool hitGround) {
    m_MyCollider->SetEnabled(false);
    m_MyRigidbody->isKinematic = true;
    PlaySound(m_OnHitSfx, true);
    if (m_Trail) m_Trail->Stop();
    if (m_OnHitVfx) {
        m_OnHitVfx->SetRotation(kNoRotation);
        m_OnHitVfx->SetActive(true);
    }
    m_IsOnGround = hitGround;
    StartRoutine(DoHideProjectile(hitGround && m_StayOnGround ? m_StayOnGroundTime : 0));
}

Routine KM_Projectile::DoHideProjectile(float hideDelay) {
    co_await WaitSeconds(hideDelay);
    m_RendererHolder->SetActive(false);
    co_await WaitSeconds(kHiddenSeconds);
    ResetVariables();
    SetActive(false);
}

void KM_Projectile::ResetVariables() {
    m_IsInitialized = false;
    m_IsActive = true;
    m_Flight = {};
    // The rest of its chain may still be flying, and keeps the history.
    m_TargetHistory = nullptr;
}
