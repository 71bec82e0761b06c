/*
 * Carries out what a hit or a kill sets off: buffs, follow-up shots, knockback and
 * self-destruction. ExecuteAttackEffects hands the attacker, the target and the projectile, if
 * there was one, to the effects of a list in order. The effects are assets that hold settings
 * alone and change nothing in themselves, so what a chain has to remember, the targets it has
 * struck, travels with the projectile.
 */
#include "battle/combat/attack_effect.h"

#include "battle/combat/attack.h"
#include "battle/combat/buff_data.h"
#include "battle/combat/projectile.h"
#include "battle/combat/projectile_manager.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"
#include "engine/physics/body.h"

namespace {

// A push starts from the projectile where there is one, so a shot drives its target away from
// itself and not from the distant shooter.
Vec3 SourceOfHit(const Combatant& attacker, const KM_Projectile* projectile) {
    return projectile ? projectile->Position() : attacker.Position();
}

}  // namespace

void KM_SO_AttackEffect::Describe(Fields& fields) {
    fields("visualEffect", visualEffect);
}

void ExecuteAttackEffects(const std::vector<KM_SO_AttackEffect*>& effects, Combatant* attacker, KM_IDamageable& target,
                          KM_Projectile* projectile) {
    // Empty slots in the list are passed over, and a null attacker runs nothing, since the effects
    // take it by reference.
    for (KM_SO_AttackEffect* effect : effects)
        if (effect && attacker) effect->ExecuteAttackEffect(*attacker, target, projectile);
}

bool IsSlainUnit(KM_IDamageable& target) {
    // A target that is not a unit gives false whatever its health; a unit counts as slain at
    // exactly 0 too.
    const KM_Unit* unit = target.AsUnit();
    return unit && unit->GetCurrentHealth() <= 0;
}

class KM_SO_AttackEffect_AddBuffToTarget final : public KM_SO_AttackEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_AttackEffect::Describe(fields);
        fields.Required("m_BuffData", m_BuffData);
    }

    void ExecuteAttackEffect(Combatant&, KM_IDamageable& target, KM_Projectile*) override {
        if (KM_Unit* unit = target.AsUnit()) unit->AddBuff(m_BuffData);
    }

private:
    KM_SO_BuffData* m_BuffData = nullptr;
};
REGISTER_TYPE(KM_SO_AttackEffect_AddBuffToTarget);

/// Passes a shot on to a unit near the one it struck. The attack needs `ignoreOtherThanTarget`, or the follow-up
/// strikes the unit that it starts from.
class KM_SO_AttackEffect_Chain final : public KM_SO_AttackEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_AttackEffect::Describe(fields);
        fields("chainRangedRadius", chainRangedRadius)("maxChain", maxChain);
    }

    void ExecuteAttackEffect(Combatant& attacker, KM_IDamageable& target, KM_Projectile* projectile) override {
        const KM_SO_Attack* attack = attacker.GetAttackBehavior();
        // A melee hit, or an attack without a launcher, has no shot to pass on.
        if (!projectile || !attack || !attack->Launcher()) return;
        KM_Projectile::History history = projectile->TargetHistory();
        // The first shot of a chain may have no history yet. Later shots share one list through
        // the pointer, so a strike recorded here is known to the shots after it.
        if (!history) history = std::make_shared<KM_Projectile::History::element_type>();
        // Recorded before the search, so that the struck target is not picked again and counts
        // towards the limit. With maxChain 2 the first hit makes the size 1 and launches a
        // follow-up; the second makes it 2 and stops.
        history->emplace_back(&target);
        if (static_cast<float>(history->size()) >= maxChain) return;

        // A copy, so that the new target and allegiance leave the striking projectile's own shot
        // as it was.
        Shot shot = projectile->GetShot();
        const std::vector<Ref<KM_Unit>> candidates = UnstruckNear(target.GetPosition(), shot.m_TargetSets, history);
        if (candidates.empty()) return;
        shot.m_Target = Random::Pick(candidates);
        shot.m_SpawnerAllegiance = attacker.Allegiance();
        KM_Projectile& next =
            *KM_ProjectileManager::Instance()->GetPooledProjectile(attack->Launcher()->ProjectilePrefab());
        // Position and history are set before Init, because a motion takes the projectile's
        // position as its starting point.
        next.SetPosition(target.GetPosition());
        next.AssignTargetHistory(history);
        next.Init(std::move(shot));
    }

private:
    std::vector<Ref<KM_Unit>> UnstruckNear(const Vec3& pos, const TargetSets& sets,
                                           const KM_Projectile::History& history) const {
        std::vector<Ref<KM_Unit>> units;
        // Only the unit sets are searched, so a chain does not pass on to buildings or
        // destructibles.
        for (const KM_SO_UnitRuntimeSets* set : sets.units) {
            for (const Ref<KM_Unit>& unit : set->GetUnitsWithinRange(pos, chainRangedRadius, true))
                if (std::ranges::count(*history, EntityRef<KM_ITargetable>(unit)) == 0) units.push_back(unit);
        }
        return units;
    }

    float chainRangedRadius = 10;
    /// How many targets one chain strikes in all.
    float maxChain = 2;
};
REGISTER_TYPE(KM_SO_AttackEffect_Chain);

class KM_SO_AttackEffect_KnockbackNormal final : public KM_SO_AttackEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_AttackEffect::Describe(fields);
        fields("m_KnockbackPower", m_KnockbackPower);
    }

    void ExecuteAttackEffect(Combatant& attacker, KM_IDamageable& target, KM_Projectile* projectile) override {
        // The direction is normalized, so distance from the source does not change the strength of
        // the push.
        if (const KM_Unit* unit = target.AsUnit())
            unit->MyRig()->AddForce(Normalized(unit->Position() - SourceOfHit(attacker, projectile)) *
                                    m_KnockbackPower);
    }

private:
    float m_KnockbackPower = 0;
};
REGISTER_TYPE(KM_SO_AttackEffect_KnockbackNormal);

class KM_SO_AttackEffect_KnockbackExplosion final : public KM_SO_AttackEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_AttackEffect::Describe(fields);
        fields("m_KnockbackPower", m_KnockbackPower)("m_ExplosionRadius", m_ExplosionRadius);
    }

    void ExecuteAttackEffect(Combatant& attacker, KM_IDamageable& target, KM_Projectile* projectile) override {
        if (const KM_Unit* unit = target.AsUnit())
            unit->MyRig()->AddExplosionForce(m_KnockbackPower, SourceOfHit(attacker, projectile), m_ExplosionRadius);
    }

private:
    float m_KnockbackPower = 200;
    float m_ExplosionRadius = 10;
};
REGISTER_TYPE(KM_SO_AttackEffect_KnockbackExplosion);

class KM_SO_AttackEffect_SelfDestruct final : public KM_SO_AttackEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_AttackEffect::Describe(fields);
        fields("m_IgnoreArmor", m_IgnoreArmor);
    }

    void ExecuteAttackEffect(Combatant& attacker, KM_IDamageable&, KM_Projectile*) override {
        KM_Unit* unit = attacker.AsUnit();
        if (!unit) return;
        // Maximum health is used so that the blow does not depend on current health: 100 health
        // and 12 armour give 112, which leaves 100 if armour takes off its full value.
        unit->TakeDamage(unit->GetMaxHealth() + TruncateToInt(unit->GetArmor()), unit->Allegiance(), false,
                         m_IgnoreArmor);
        if (VisualEffect()) Instantiate(VisualEffect())->SetPosition(unit->Position());
    }

private:
    bool m_IgnoreArmor = false;
};
REGISTER_TYPE(KM_SO_AttackEffect_SelfDestruct);
