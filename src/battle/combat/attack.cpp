/*
 * Carries out attacks of units and buildings. PlayAttackSequence builds a timed sequence of hits,
 * and each hit either strikes at once through the effect ranges or launches a projectile that
 * carries the damage and target sets with it. The settings live in the shared attack asset, while
 * hit counts, damage rolls and effects are asked of the attacker. The target may vanish while a
 * sequence runs, so it is held by a reference that is resolved anew at each hit.
 */
#include "battle/combat/attack.h"

#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/combat/attack_anim.h"
#include "battle/combat/attack_motion.h"
#include "battle/combat/projectile.h"
#include "battle/combat/projectile_manager.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"
#include "core/data_holders.h"
#include "engine/render/sprite_renderer.h"

namespace {

using TargetType = KM_SO_Attack::KM_TargetType;

// Asset name of the motion that Launch falls back on.
constexpr const char* kDefaultMotion = "RangedDirect";
constexpr float kHeadShakeSeconds = 0.1f;
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
/// One world unit in the measure of a doll, which a battle enlarges four times.
constexpr float kHeadShakeStrength = 0.25f;

/// In the order in which an area strikes them.
std::vector<KM_Allegiance> SidesStruck(TargetType targetTo, KM_Allegiance attacker) {
    using enum KM_Allegiance;
    if (targetTo == TargetType::ALL) return {PLAYER, ENEMY, NEUTRAL};
    // A neutral attacker has neither friends nor foes, so its area strikes nobody unless it
    // targets ALL.
    if (attacker != PLAYER && attacker != ENEMY) return {};
    if (targetTo == TargetType::FRIENDLIES) return {attacker};
    // Neutrals count as hostile to both sides: a PLAYER attacker gets ENEMY, then NEUTRAL.
    return {attacker == PLAYER ? ENEMY : PLAYER, NEUTRAL};
}

/// Plays one step for each hit, with the pauses between them, stretched over the attacker's animation time.
Sequence PlayHits(Combatant& attacker, const std::function<void(const Sequence&)>& appendHit) {
    const Sequence attack = Sequence::Create(&attacker);
    for (int hit = 0, hits = attacker.GetHitsPerAttack(); hit < hits; ++hit) {
        // The pause goes between hits only, so three hits have two pauses.
        if (hit > 0) attack.AppendInterval(attacker.GetHitDelay());
        appendHit(attack);
    }
    // With no animation time in force the whole attack falls in its first update.
    const float animTime = attacker.GetAttackAnimTime();
    // Three hits of 0.5 seconds with two pauses of 0.2 last 1.9 seconds; an animation time of 0.95
    // gives a scale of 2, which plays them in just that time.
    const float timeScale = animTime == 0 ? kUnbounded : attack.Duration() / animTime;
    // A sequence made only of callbacks has no duration, which gives a scale of 0. That would stop
    // its clock, so 1 is used and the attack can complete.
    attack.SetTimeScale(timeScale == 0 ? 1 : timeScale).OnComplete([&attacker] { attacker.OnAttackCompleted(); });
    return attack;
}

// Melee and ranged attacks share this and differ only in the method passed as strike, which runs
// once per hit.
template <class Attack>
Sequence PlayUnitHits(Attack& attack, void (Attack::*strike)(KM_Unit*, KM_IDamageable*), KM_Unit& unit,
                      EntityRef<KM_IDamageable> target) {
    // The target is resolved when the hit lands, not when the attack starts; strike receives null
    // if it is gone by then.
    const auto onHit = [&attack, strike, &unit, target] { (attack.*strike)(&unit, target.Get()); };
    return PlayHits(unit, [&](const Sequence& sequence) {
        // The animation decides at which moment of its movement the hit lands. Without one, the
        // head shakes and the hit follows the shake.
        if (KM_SO_AttackAnim* anim = unit.GetAttackAnim()) {
            sequence.Append(anim->GetHitSequence(unit, onHit));
            return;
        }
        sequence.Append(
            Tween::ShakePosition(unit.HeadRenderer()->Object(), kHeadShakeSeconds, Vec3(kHeadShakeStrength)));
        sequence.AppendCallback(onHit);
    });
}

// Logs a missing attacker or target, but turns down a disabled target silently, as one can fall
// between two hits of the same attack.
bool CanStrike(const KM_Unit* attacker, const KM_IDamageable* target) {
    if (!attacker)
        Log::Warning("ATTACKER NULL");
    else if (!target)
        Log::Warning("TARGET NULL");
    return attacker && target && !target->IsDisabled(attacker->Allegiance());
}

}  // namespace

REGISTER_TYPE(KM_SO_UnitAttack);
REGISTER_TYPE(KM_SO_UnitAttackMelee);
REGISTER_TYPE(KM_SO_UnitAttackRanged);
REGISTER_TYPE(KM_SO_BuildingAttack);

void KM_SO_Attack::Describe(Fields& fields) {
    fields("m_Damage", m_Damage)("m_CriticalRate", m_CriticalRate)("m_CritDamageMultiplier", m_CritDamageMultiplier);
    fields("m_HitsPerAttack", m_HitsPerAttack)("m_HitDelay", m_HitDelay);
    fields("m_AttackCountBeforeRest", m_AttackCountBeforeRest)("m_RestTime", m_RestTime);
    fields("m_AttackRange", m_AttackRange)("m_IgnoreArmor", m_IgnoreArmor)("m_AttackSpeed", m_AttackSpeed);
    fields("m_CastTime", m_CastTime)("m_AttackAnimTime", m_AttackAnimTime)("m_AttackCooldown", m_AttackCooldown);
    fields("m_OnHitEffects", m_OnHitEffects)("m_OnTargetKilledEffects", m_OnTargetKilledEffects);
    fields("m_AttackEffectRanges", m_AttackEffectRanges)("targetTo", targetTo)("m_IncludeSelf", m_IncludeSelf);
    fields("runtimeSetsDatabase", runtimeSetsDatabase);
}

KM_SO_RuntimeSetsDatabase& KM_SO_Attack::RuntimeSetsDatabase() const {
    return runtimeSetsDatabase ? *runtimeSetsDatabase : *KM_SenceScripableDataSaver::Instance()->m_RuntimeSetsDatabase;
}

std::vector<KM_SO_UnitRuntimeSets*> KM_SO_Attack::GetTargetUnitRuntimeSet(KM_Allegiance attackerAllegiance) const {
    std::vector<KM_SO_UnitRuntimeSets*> sets;
    // A side without a unit set is left out, so callers get no null entries.
    for (KM_Allegiance side : SidesStruck(targetTo, attackerAllegiance))
        if (KM_SO_UnitRuntimeSets* set = RuntimeSetsDatabase().UnitsOf(side)) sets.push_back(set);
    return sets;
}

std::vector<KM_SO_BuildingRuntimeSets*> KM_SO_Attack::GetTargetBuildingRuntimeSet(
    KM_Allegiance attackerAllegiance) const {
    std::vector<KM_SO_BuildingRuntimeSets*> sets;
    for (KM_Allegiance side : SidesStruck(targetTo, attackerAllegiance))
        sets.push_back(RuntimeSetsDatabase().BuildingsOf(side));
    return sets;
}

// The props are included whatever the side or target type, since they belong to no side.
TargetSets KM_SO_Attack::GetTargetSets(KM_Allegiance attackerAllegiance) const {
    return {GetTargetUnitRuntimeSet(attackerAllegiance), GetTargetBuildingRuntimeSet(attackerAllegiance),
            RuntimeSetsDatabase().destructibleRuntimeSets};
}

void ProjectileLauncher::DescribeProjectile(Fields& fields) {
    fields("projectilePrefab", projectilePrefab)("projectileMotion", projectileMotion)("speed", speed);
    fields("deceleration", deceleration)("lifetime", lifetime)("isPiercing", isPiercing)("isHoming", isHoming);
    fields("ignoreOtherThanTarget", ignoreOtherThanTarget);
}

void ProjectileLauncher::Launch(const KM_SO_Attack& attack, Combatant& attacker, KM_IDamageable& target,
                                const Vec3& from) {
    KM_ProjectileManager& manager = *KM_ProjectileManager::Instance();
    // A module's squad that lacks either is named once, when its module loads, and not at every shot.
    if (!projectilePrefab || !projectileMotion) {
        // The default is stored in the launcher itself, so later shots of the same attack skip the
        // lookup.
        if (!projectilePrefab) projectilePrefab = manager.DefaultProjectile();
        if (!projectileMotion) projectileMotion = &Assets::Get<KM_SO_AttackMotion>(kDefaultMotion);
    }
    // The attacker's side, effects and ranges are read at launch, so the projectile need not ask
    // for them on impact.
    Shot shot{.m_Attacker = &attacker,
              .m_Target = &target,
              .m_SpawnerAllegiance = attacker.Allegiance(),
              .m_IsHoming = isHoming,
              .m_IgnoreOtherThanTarget = ignoreOtherThanTarget,
              .m_Speed = speed,
              .m_ProjectileMotion = projectileMotion,
              .m_OnHitAttackEffects = attacker.GetOnHitAttackEffects(),
              .m_OnTargetKilledAttackEffects = attacker.GetOnTargetKilledAttackEffects(),
              .m_AttackEffectRanges = attacker.GetAttackEffectRanges(),
              .m_TargetSets = attack.GetTargetSets(attacker.Allegiance())};
    // GetDamage also reports through its argument whether the hit was critical, so the shot must
    // exist first and be moved into the projectile only afterwards.
    shot.m_Damage = attacker.GetDamage(shot.m_IsCritical);
    KM_Projectile& projectile = *manager.GetPooledProjectile(projectilePrefab);
    // Placed before Init, so the flight is set up from the muzzle and not from wherever the pooled
    // object was.
    projectile.SetPosition(from);
    projectile.Init(std::move(shot));
}

Sequence KM_SO_UnitAttackMelee::PlayAttackSequence(Combatant& attacker, KM_IDamageable& target) {
    // Needs an attacker that is a unit, as AsUnit is dereferenced unchecked.
    return PlayUnitHits(*this, &KM_SO_UnitAttackMelee::ResolveHit, *attacker.AsUnit(), &target);
}

void KM_SO_UnitAttackMelee::ResolveHit(KM_Unit* attacker, KM_IDamageable* currentTarget) {
    if (!CanStrike(attacker, currentTarget)) return;
    const KM_Allegiance side = attacker->Allegiance();
    // The area is centred on the target's present position, not on the attacker.
    for (KM_IDamageable* target : GatherTargets(attacker->GetAttackEffectRanges(), currentTarget->GetPosition(),
                                                GetTargetSets(side), currentTarget)) {
        // On-hit effects run before the damage, so they meet the target as it was before this
        // blow.
        ExecuteAttackEffects(attacker->GetOnHitAttackEffects(), attacker, *target, nullptr);
        bool isCritical = false;
        // Rolled anew for each target, so one blow can be critical for one and ordinary for
        // another.
        const int damage = attacker->GetDamage(isCritical);
        target->TakeDamage(damage, side, isCritical, IgnoreArmor());
        // Checked straight after the damage, so effects for a kill follow the blow that caused it.
        if (IsSlainUnit(*target))
            ExecuteAttackEffects(attacker->GetOnTargetKilledAttackEffects(), attacker, *target, nullptr);
    }
}

void KM_SO_UnitAttackRanged::Describe(Fields& fields) {
    KM_SO_Attack::Describe(fields);
    DescribeProjectile(fields);
}

Sequence KM_SO_UnitAttackRanged::PlayAttackSequence(Combatant& attacker, KM_IDamageable& target) {
    return PlayUnitHits(*this, &KM_SO_UnitAttackRanged::CreateProjectile, *attacker.AsUnit(), &target);
}

void KM_SO_UnitAttackRanged::CreateProjectile(KM_Unit* attacker, KM_IDamageable* currentTarget) {
    // The shot starts one hitbox radius above the unit's position: with a radius of 0.5, half a
    // unit up.
    if (CanStrike(attacker, currentTarget))
        Launch(*this, *attacker, *currentTarget, attacker->Position() + kUp * attacker->HitboxRadius());
}

void KM_SO_BuildingAttack::Describe(Fields& fields) {
    KM_SO_Attack::Describe(fields);
    DescribeProjectile(fields);
}

Sequence KM_SO_BuildingAttack::PlayAttackSequence(Combatant& attacker, KM_IDamageable& target) {
    const auto shoot = [this, building = attacker.AsBuilding(), victim = EntityRef(&target)] {
        // A target that is gone since the attack began leaves nothing to shoot at.
        if (victim) CreateProjectile(*building, *victim);
    };
    // Shots take no time themselves, so only the pauses are stretched. Three shots with pauses of
    // 0.2 last 0.4 seconds; an animation time of 2 gives a scale of 0.2, and they leave at 0, 1
    // and 2 seconds.
    return PlayHits(attacker, [&](const Sequence& sequence) { sequence.AppendCallback(shoot); });
}

void KM_SO_BuildingAttack::CreateProjectile(KM_Building& building, KM_IDamageable& target) {
    // The building supplies its own muzzle point, where a unit's is worked out from its hitbox.
    Launch(*this, building, target, building.GetProjectileSpawnPosition());
}
