#pragma once

#include "battle/units/entity.h"

class KM_SO_Attack;
class KM_SO_AttackEffect;
class KM_SO_AttackEffectRange;

/// An extra attack effect that is good for so many hits or kills.
class KM_AttackEffectMod {
public:
    KM_AttackEffectMod() = default;
    KM_AttackEffectMod(KM_SO_AttackEffect* attackEffect, int chargeCount)
        : m_AttackEffect(attackEffect), m_ChargeCount(chargeCount) {}
    void Describe(Fields& fields);
    KM_SO_AttackEffect* AttackEffect() const { return m_AttackEffect; }
    int ChargeCount() const { return m_ChargeCount; }

    /// Spends a charge; null when none is left.
    KM_SO_AttackEffect* UseAttackEffect();

private:
    KM_SO_AttackEffect* m_AttackEffect = nullptr;
    int m_ChargeCount = 0;
};

/// What an attack needs of whoever makes it. The figures are those in force, with all modifiers.
class KM_IAttacker {
public:
    virtual ~KM_IAttacker() = default;

    virtual std::vector<KM_AttackEffectMod>& OnHitAttackEffectMods() = 0;
    virtual std::vector<KM_AttackEffectMod>& OnTargetKilledAttackEffectMods() = 0;

    /// Rolls one hit.
    virtual int GetDamage(bool& isCritical) const = 0;
    virtual float GetCriticalRate() const = 0;
    virtual float GetCritDamageMultiplier() const = 0;
    virtual float GetCastTime() const = 0;
    virtual int GetHitsPerAttack() const = 0;
    virtual float GetHitDelay() const = 0;
    virtual float GetAttackCooldown() const = 0;
    virtual float GetAttackAnimTime() const = 0;
    virtual float GetAttackSpeed() const = 0;
    virtual int GetAttackCountBeforeRest() const = 0;
    virtual float GetRestTime() const = 0;
    virtual float GetAttackRange() const = 0;
    virtual KM_SO_Attack* GetAttackBehavior() const = 0;
    /// The attack's own effects, then the charged ones. Each call spends one charge of each.
    virtual std::vector<KM_SO_AttackEffect*> GetOnHitAttackEffects() = 0;
    virtual std::vector<KM_SO_AttackEffect*> GetOnTargetKilledAttackEffects() = 0;
    virtual std::vector<KM_SO_AttackEffectRange*> GetAttackEffectRanges() const = 0;

    /// One frame of the cycle of rest, cooldown, cast and strike.
    virtual void Attack(float elapsedTime, KM_IDamageable& target, KM_SO_Attack& attackBehavior) = 0;
    /// Called by the attack's sequence when it ends.
    virtual void OnAttackCompleted() = 0;
};
