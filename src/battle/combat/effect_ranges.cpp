/*
 * Turns the place of a hit and the thing hit into the list of targets to strike. GatherTargets
 * asks each range of an attack in turn and joins the answers: the direct range gives back the
 * thing hit, the circle searches the target sets around the position. Duplicates stay, so a target
 * found by both ranges is listed twice.
 */
#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/buildings/destructible.h"
#include "battle/buildings/destructible_runtime_sets.h"
#include "battle/combat/attack_effect.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"

using Targets = std::vector<KM_IDamageable*>;

class KM_SO_AttackEffectRange_Direct final : public KM_SO_AttackEffectRange {
public:
    Targets GetTargetsOnRange_OnHit(const Vec3&, const TargetSets&, KM_IDamageable* hit) const override {
        // A shot that ends on the ground has no hit, and the list is then empty.
        return hit ? Targets{hit} : Targets();
    }
};
REGISTER_TYPE(KM_SO_AttackEffectRange_Direct);

/// Whatever was hit is struck only if it lies in the circle, like everything else.
class KM_SO_AttackEffectRange_AOE_Circle final : public KM_SO_AttackEffectRange {
public:
    void Describe(Fields& fields) override { fields("m_Radius", m_Radius); }

    Targets GetTargetsOnRange_OnHit(const Vec3& pos, const TargetSets& sets, KM_IDamageable*) const override {
        Targets targets;
        const auto append = [&](const auto& entities) {
            for (const auto& entity : entities) targets.push_back(entity.Get());
        };
        // Only the sets handed in are searched, so the caller decides which sides can be struck.
        for (const KM_SO_UnitRuntimeSets* set : sets.units) append(set->GetCollidedUnitsByRadius(pos, m_Radius));
        for (const KM_SO_BuildingRuntimeSets* set : sets.buildings)
            append(set->GetCollidedBuildingByRadius(pos, m_Radius));
        // Unlike the entries of the two lists above, this set may be null, which leaves
        // destructibles out.
        if (sets.destructibles) append(sets.destructibles->GetCollidedDestructiblesByRadius(pos, m_Radius));
        return targets;
    }

private:
    float m_Radius = 2;
};
REGISTER_TYPE(KM_SO_AttackEffectRange_AOE_Circle);

Targets GatherTargets(const std::vector<KM_SO_AttackEffectRange*>& ranges, const Vec3& pos, const TargetSets& sets,
                      KM_IDamageable* hit) {
    Targets targets;
    for (const KM_SO_AttackEffectRange* range : ranges) {
        // A null range with no hit adds nothing and logs nothing.
        if (range) {
            std::ranges::copy(range->GetTargetsOnRange_OnHit(pos, sets, hit), std::back_inserter(targets));
        } else if (hit) {
            Log::Warning("An attack names an unknown area: it strikes only its target");
            targets.push_back(hit);
        }
    }
    return targets;
}
