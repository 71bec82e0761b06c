#pragma once

#include "battle/combat/attack_effect.h"

class AudioClip;
class Body;
class Combatant;
class KM_SO_AttackMotion;
class ParticleEmitter;
class SphereCollider;

/// Everything a projectile is told when it is fired. A chain passes a copy on with a new target.
struct Shot {
    Ref<Combatant> m_Attacker;
    EntityRef<KM_ITargetable> m_Target;
    KM_Allegiance m_SpawnerAllegiance = KM_Allegiance::NEUTRAL;
    int m_Damage = 0;
    bool m_IsCritical = false;
    bool m_IsHoming = false;
    bool m_IgnoreOtherThanTarget = false;
    float m_Speed = 0;
    KM_SO_AttackMotion* m_ProjectileMotion = nullptr;
    std::vector<KM_SO_AttackEffect*> m_OnHitAttackEffects;
    std::vector<KM_SO_AttackEffect*> m_OnTargetKilledAttackEffects;
    std::vector<KM_SO_AttackEffectRange*> m_AttackEffectRanges;
    TargetSets m_TargetSets;
};

/// Where a projectile is along its way; written by its motion.
struct ProjectileFlight {
    Vec3 m_OriginalPosition{0, 0.5f, 0};
    Vec3 m_TargetPosition{0};
    float m_DistanceToTarget = 0;
    /// The point under an arc, on the straight line from launch to aim.
    Vec3 m_RealVectorWithoutArc{0};
    float m_ArcHeight = 0;
    bool m_IsTargetReached = false;
};

/// A pooled missile: flies by its motion, strikes once, lingers and goes back to its pool.
class KM_Projectile final : public Component {
public:
    /// The targets a chain has struck, shared by all its projectiles.
    using History = std::shared_ptr<std::vector<EntityRef<KM_ITargetable>>>;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFrame() override;

    /// Fires it from where the caller has put it.
    void Init(Shot shot);
    void AssignTargetHistory(History targetHistory) { m_TargetHistory = std::move(targetHistory); }
    Vec3 GetPosition() const;
    /// `hit` is null on the ground, where only areas strike.
    void ResolveHit(bool onGround, KM_IDamageable* hit);
    const Shot& GetShot() const { return m_Shot; }
    Ref<SphereCollider> MyCollider() const { return m_MyCollider; }
    Ref<Body> MyRigidbody() const { return m_MyRigidbody; }
    ProjectileFlight& Flight() { return m_Flight; }
    ProjectileFlight Flight() const { return m_Flight; }
    History TargetHistory() const { return m_TargetHistory; }
    std::optional<KM_AttackAttributes>& AttackAttributes() { return m_AttackAttributes; }
    bool IsInitialized() const { return m_IsInitialized; }
    bool IsOnGround() const { return m_IsOnGround; }

private:
    void EnableProjectile();
    /// The first thing it touched since the last frame, where it then stops.
    KM_IDamageable* SweepToPosition();
    bool MayFlyForEver() const;
    KM_IDamageable* CheckTargetCollisionToTargetOnly(const Vec3& pos) const;
    KM_IDamageable* CheckTargetCollisionToRuntimeSets(const Vec3& pos) const;
    void DisableProjectile(bool hitGround);
    Routine DoHideProjectile(float hideDelay);
    void ResetVariables();

    Ref<SceneObject> m_RendererHolder;
    Ref<SphereCollider> m_MyCollider;
    Ref<Body> m_MyRigidbody;
    bool m_StayOnGround = false;
    float m_StayOnGroundTime = 2;
    AudioClip* m_OnShootSfx = nullptr;
    AudioClip* m_OnHitSfx = nullptr;
    Ref<SceneObject> m_OnHitVfx;
    /// Left to fade when the projectile has struck.
    Ref<ParticleEmitter> m_Trail;

    Shot m_Shot;
    ProjectileFlight m_Flight;
    History m_TargetHistory;
    std::optional<KM_AttackAttributes> m_AttackAttributes;
    Vec3 m_CheckedUpTo{0};
    float m_FlightTime = 0;
    bool m_IsInitialized = false;
    bool m_IsOnGround = false;
    bool m_IsActive = true;
};
