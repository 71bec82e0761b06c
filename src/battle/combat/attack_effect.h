#pragma once

#include "battle/units/entity.h"

class Combatant;
class KM_Projectile;
class KM_SO_BuildingRuntimeSets;
class KM_SO_DestructibleRuntimeSets;
class KM_SO_UnitRuntimeSets;

/// Something a hit or a kill sets off.
class KM_SO_AttackEffect : public Asset {
public:
    void Describe(Fields& fields) override;
    /// `projectile` is null for a melee hit.
    virtual void ExecuteAttackEffect(Combatant& attacker, KM_IDamageable& target, KM_Projectile* projectile) = 0;
    Ref<SceneObject> VisualEffect() const { return visualEffect; }
    void SetVisualEffect(Ref<SceneObject> value) { visualEffect = value; }

private:
    Ref<SceneObject> visualEffect;
};

/// The sets in which a hit looks for targets.
struct TargetSets {
    std::vector<KM_SO_UnitRuntimeSets*> units;
    std::vector<KM_SO_BuildingRuntimeSets*> buildings;
    KM_SO_DestructibleRuntimeSets* destructibles = nullptr;
};

/// Turns one hit into the targets it strikes.
class KM_SO_AttackEffectRange : public Asset {
public:
    /// No range strikes anything before the hit lands.
    virtual std::vector<KM_IDamageable*> GetTargetsOnRange_Start(const Vec3&, const TargetSets&) const { return {}; }
    /// `hit` is null for a projectile that met the ground.
    virtual std::vector<KM_IDamageable*> GetTargetsOnRange_OnHit(const Vec3& pos, const TargetSets& sets,
                                                                 KM_IDamageable* hit) const = 0;
};

/// What all the ranges find for one hit; a target that two of them find is listed twice.
std::vector<KM_IDamageable*> GatherTargets(const std::vector<KM_SO_AttackEffectRange*>& ranges, const Vec3& pos,
                                           const TargetSets& sets, KM_IDamageable* hit);
/// Does nothing once the attacker has been destroyed.
void ExecuteAttackEffects(const std::vector<KM_SO_AttackEffect*>& effects, Combatant* attacker, KM_IDamageable& target,
                          KM_Projectile* projectile);
/// Whether a hit on it sets off the on-kill effects.
bool IsSlainUnit(KM_IDamageable& target);

/// Figures that a projectile can carry for its effects.
struct KM_AttackAttributes {
    float m_KnockbackPower = 0;
    float m_AttackEffectRangeValue = 0;
};
