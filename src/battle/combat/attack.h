#pragma once

#include "battle/units/allegiance.h"
#include "core/framework/min_max.h"
#include "engine/tween/tween.h"

class Combatant;
class KM_Building;
class KM_IDamageable;
class KM_SO_AttackEffect;
class KM_SO_AttackEffectRange;
class KM_SO_AttackMotion;
class KM_SO_BuildingRuntimeSets;
class KM_SO_RuntimeSetsDatabase;
class KM_SO_UnitRuntimeSets;
class KM_Unit;
class ProjectileLauncher;
struct TargetSets;

/// How a unit or a building fights. Shared and read-only in battle: all counters live in the attacker.
class KM_SO_Attack : public Asset {
public:
    enum class KM_TargetType { HOSTILES, FRIENDLIES, ALL };

    static constexpr float ATTACK_SPEED_RATIO = 100;

    void Describe(Fields& fields) override;
    /// Starts one attack, which calls the attacker's OnAttackCompleted when it ends.
    virtual Sequence PlayAttackSequence(Combatant& attacker, KM_IDamageable& target) = 0;

    /// The sets in which this attack's areas look for targets.
    std::vector<KM_SO_UnitRuntimeSets*> GetTargetUnitRuntimeSet(KM_Allegiance attackerAllegiance) const;
    std::vector<KM_SO_BuildingRuntimeSets*> GetTargetBuildingRuntimeSet(KM_Allegiance attackerAllegiance) const;
    TargetSets GetTargetSets(KM_Allegiance attackerAllegiance) const;
    /// Null for an attack that does not shoot.
    virtual const ProjectileLauncher* Launcher() const { return nullptr; }
    /// What the cast, animation and cooldown times are divided by, so that together they last 100 / speed seconds.
    float GetAttackDurationMod(float currentAttackSpeed) const {
        return currentAttackSpeed / ATTACK_SPEED_RATIO * (m_CastTime + m_AttackAnimTime + m_AttackCooldown);
    }
    const KM_MinMax& Damage() const { return m_Damage; }
    void SetDamage(const KM_MinMax& value) { m_Damage = value; }
    float CriticalRate() const { return m_CriticalRate; }
    void SetCriticalRate(float value) { m_CriticalRate = value; }
    float CritDamageMultiplier() const { return m_CritDamageMultiplier; }
    void SetCritDamageMultiplier(float value) { m_CritDamageMultiplier = value; }
    int HitsPerAttack() const { return m_HitsPerAttack; }
    void SetHitsPerAttack(int value) { m_HitsPerAttack = value; }
    float HitDelay() const { return m_HitDelay; }
    void SetHitDelay(float value) { m_HitDelay = value; }
    int AttackCountBeforeRest() const { return m_AttackCountBeforeRest; }
    void SetAttackCountBeforeRest(int value) { m_AttackCountBeforeRest = value; }
    float RestTime() const { return m_RestTime; }
    void SetRestTime(float value) { m_RestTime = value; }
    float AttackRange() const { return m_AttackRange; }
    void SetAttackRange(float value) { m_AttackRange = value; }
    bool IgnoreArmor() const { return m_IgnoreArmor; }
    void SetIgnoreArmor(bool value) { m_IgnoreArmor = value; }
    float AttackSpeed() const { return m_AttackSpeed; }
    void SetAttackSpeed(float value) { m_AttackSpeed = value; }
    float CastTime() const { return m_CastTime; }
    void SetCastTime(float value) { m_CastTime = value; }
    float AttackAnimTime() const { return m_AttackAnimTime; }
    void SetAttackAnimTime(float value) { m_AttackAnimTime = value; }
    float AttackCooldown() const { return m_AttackCooldown; }
    void SetAttackCooldown(float value) { m_AttackCooldown = value; }
    std::vector<KM_SO_AttackEffect*>& OnHitEffects() { return m_OnHitEffects; }
    const std::vector<KM_SO_AttackEffect*>& OnHitEffects() const { return m_OnHitEffects; }
    std::vector<KM_SO_AttackEffect*>& OnTargetKilledEffects() { return m_OnTargetKilledEffects; }
    const std::vector<KM_SO_AttackEffect*>& OnTargetKilledEffects() const { return m_OnTargetKilledEffects; }
    std::vector<KM_SO_AttackEffectRange*>& AttackEffectRanges() { return m_AttackEffectRanges; }
    const std::vector<KM_SO_AttackEffectRange*>& AttackEffectRanges() const { return m_AttackEffectRanges; }
    KM_TargetType TargetTo() const { return targetTo; }
    void SetTargetTo(KM_TargetType value) { targetTo = value; }
    bool IncludeSelf() const { return m_IncludeSelf; }
    void SetIncludeSelf(bool value) { m_IncludeSelf = value; }

protected:
    /// Its own, or the game's for an attack that names none.
    KM_SO_RuntimeSetsDatabase& RuntimeSetsDatabase() const;

private:
    KM_MinMax m_Damage;
    float m_CriticalRate = 0;
    float m_CritDamageMultiplier = 0;
    int m_HitsPerAttack = 0;
    float m_HitDelay = 0;
    /// Attacks between two rests. With 0 the attacker rests for good if it has a rest time, and never rests if not.
    int m_AttackCountBeforeRest = 0;
    float m_RestTime = 0;
    float m_AttackRange = 2;
    bool m_IgnoreArmor = false;
    float m_AttackSpeed = 0;
    float m_CastTime = 0;
    float m_AttackAnimTime = 2;
    float m_AttackCooldown = 1;
    std::vector<KM_SO_AttackEffect*> m_OnHitEffects;
    std::vector<KM_SO_AttackEffect*> m_OnTargetKilledEffects;
    std::vector<KM_SO_AttackEffectRange*> m_AttackEffectRanges;
    KM_TargetType targetTo = KM_TargetType::HOSTILES;
    bool m_IncludeSelf = false;
    KM_SO_RuntimeSetsDatabase* runtimeSetsDatabase = nullptr;
};

/// The projectile settings that ranged unit attacks and building attacks share.
class ProjectileLauncher {
public:
    Ref<SceneObject> ProjectilePrefab() const { return projectilePrefab; }
    void SetProjectilePrefab(Ref<SceneObject> value) { projectilePrefab = value; }
    KM_SO_AttackMotion* ProjectileMotion() const { return projectileMotion; }
    void SetProjectileMotion(KM_SO_AttackMotion* value) { projectileMotion = value; }
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }
    float Deceleration() const { return deceleration; }
    void SetDeceleration(float value) { deceleration = value; }
    float Lifetime() const { return lifetime; }
    void SetLifetime(float value) { lifetime = value; }
    bool IsPiercing() const { return isPiercing; }
    void SetIsPiercing(bool value) { isPiercing = value; }
    bool IsHoming() const { return isHoming; }
    void SetIsHoming(bool value) { isHoming = value; }
    bool IgnoreOtherThanTarget() const { return ignoreOtherThanTarget; }
    void SetIgnoreOtherThanTarget(bool value) { ignoreOtherThanTarget = value; }

protected:
    void DescribeProjectile(Fields& fields);
    /// Fires one projectile. A template or a motion that a module left out becomes the default one.
    void Launch(const KM_SO_Attack& attack, Combatant& attacker, KM_IDamageable& target, const Vec3& from);

private:
    Ref<SceneObject> projectilePrefab;
    KM_SO_AttackMotion* projectileMotion = nullptr;
    float speed = 0;
    float deceleration = 0;
    float lifetime = 0;
    bool isPiercing = false;
    bool isHoming = false;
    bool ignoreOtherThanTarget = false;
};

/// The declared type of a unit's attack. By itself it plays nothing.
class KM_SO_UnitAttack : public KM_SO_Attack {
public:
    Sequence PlayAttackSequence(Combatant&, KM_IDamageable&) override { return {}; }
};

class KM_SO_UnitAttackMelee final : public KM_SO_UnitAttack {
public:
    Sequence PlayAttackSequence(Combatant& attacker, KM_IDamageable& target) override;
    /// Strikes whatever the effect ranges find at the target. Either may be gone by then.
    void ResolveHit(KM_Unit* attacker, KM_IDamageable* currentTarget);
};

class KM_SO_UnitAttackRanged final : public KM_SO_UnitAttack, public ProjectileLauncher {
public:
    void Describe(Fields& fields) override;
    Sequence PlayAttackSequence(Combatant& attacker, KM_IDamageable& target) override;
    const ProjectileLauncher* Launcher() const override { return this; }
    void CreateProjectile(KM_Unit* attacker, KM_IDamageable* currentTarget);
};

class KM_SO_BuildingAttack final : public KM_SO_Attack, public ProjectileLauncher {
public:
    void Describe(Fields& fields) override;
    Sequence PlayAttackSequence(Combatant& attacker, KM_IDamageable& target) override;
    const ProjectileLauncher* Launcher() const override { return this; }
    void CreateProjectile(KM_Building& building, KM_IDamageable& target);
};
