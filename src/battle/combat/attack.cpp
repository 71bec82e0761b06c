#include "battle/combat/attack.h"

#include "battle/combat/attack_effect.h"
#include "battle/combat/attack_motion.h"
#include "battle/units/runtime_sets.h"

REGISTER_TYPE(KM_SO_UnitAttackMelee);
REGISTER_TYPE(KM_SO_UnitAttackRanged);
REGISTER_TYPE(KM_SO_BuildingAttack);

Sequence KM_SO_UnitAttackMelee::PlayAttackSequence(Combatant& attacker, KM_IDamageable& target) {
    return KM_SO_UnitAttack::PlayAttackSequence(attacker, target);
}

void KM_SO_Attack::Describe(Fields& fields) {
    fields("m_Damage", m_Damage);
    fields("m_CriticalRate", m_CriticalRate);
    fields("m_CritDamageMultiplier", m_CritDamageMultiplier);
    fields("m_HitsPerAttack", m_HitsPerAttack);
    fields("m_HitDelay", m_HitDelay);
    fields("m_AttackCountBeforeRest", m_AttackCountBeforeRest);
    fields("m_RestTime", m_RestTime);
    fields("m_AttackRange", m_AttackRange);
    fields("m_IgnoreArmor", m_IgnoreArmor);
    fields("m_AttackSpeed", m_AttackSpeed);
    fields("m_CastTime", m_CastTime);
    fields("m_AttackAnimTime", m_AttackAnimTime);
    fields("m_AttackCooldown", m_AttackCooldown);
    fields("m_OnHitEffects", m_OnHitEffects);
    fields("m_OnTargetKilledEffects", m_OnTargetKilledEffects);
    fields("m_AttackEffectRanges", m_AttackEffectRanges);
    fields("targetTo", targetTo);
    fields("m_IncludeSelf", m_IncludeSelf);
    fields("runtimeSetsDatabase", runtimeSetsDatabase);
}

void ProjectileLauncher::DescribeProjectile(Fields& fields) {
    fields("projectilePrefab", projectilePrefab);
    fields("projectileMotion", projectileMotion);
    fields("speed", speed);
    fields("deceleration", deceleration);
    fields("lifetime", lifetime);
    fields("isPiercing", isPiercing);
    fields("isHoming", isHoming);
    fields("ignoreOtherThanTarget", ignoreOtherThanTarget);
}

void KM_SO_UnitAttackRanged::Describe(Fields& fields) {
    KM_SO_UnitAttack::Describe(fields);
    DescribeProjectile(fields);
}

void KM_SO_BuildingAttack::Describe(Fields& fields) {
    KM_SO_Attack::Describe(fields);
    DescribeProjectile(fields);
}
