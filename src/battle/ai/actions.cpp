// What the states of units and buildings do with their targets.

#include "battle/buildings/building.h"
#include "battle/buildings/destructible.h"
#include "battle/combat/attack.h"
#include "battle/flow/state.h"
#include "battle/units/unit.h"

/// An action that only units take, once, when their state starts.
class UnitStartAction : public KM_SO_StateAction {
public:
    // Final, so that subclasses only fill in Start and can rely on having a unit. A controller of
    // anything else is passed over silently.
    void StartAction(KM_StateController& controller) final {
        if (KM_Unit* unit = controller.AsUnit()) Start(*unit);
    }

private:
    virtual void Start(KM_Unit& unit) = 0;
};

class KM_SO_AssignBuildingAsTarget final : public UnitStartAction {
    void Start(KM_Unit& unit) override { unit.ChangeCurrentTarget(unit.TempTargetedBuilding()); }
};
REGISTER_TYPE(KM_SO_AssignBuildingAsTarget);

class KM_SO_AssignDestructibleAsTarget final : public UnitStartAction {
    void Start(KM_Unit& unit) override { unit.ChangeCurrentTarget(unit.TempTargetedDestructible()); }
};
REGISTER_TYPE(KM_SO_AssignDestructibleAsTarget);

/// Also takes over the leader's place on the lanes.
class KM_SO_AssignLeaderAsTarget final : public UnitStartAction {
    void Start(KM_Unit& unit) override {
        const Ref<KM_Unit> leader = unit.GetLeader();
        // Without a leader the unit keeps both its target and its lane.
        if (!leader) return;
        unit.ChangeCurrentTarget(leader);
        // Copies the whole lane position, index and signposts included, so the unit goes on from
        // where the leader is. Later changes to the leader's position do not carry over.
        unit.Lane() = leader->Lane();
    }
};
REGISTER_TYPE(KM_SO_AssignLeaderAsTarget);

class KM_SO_MoveToTarget final : public UnitStartAction {
    void Start(KM_Unit& unit) override {
        if (const auto target = unit.GetCurrentTarget()) unit.MoveToTarget(target->GetTransform());
    }
};
REGISTER_TYPE(KM_SO_MoveToTarget);

class KM_SO_ResetTargets final : public UnitStartAction {
    void Start(KM_Unit& unit) override { unit.ResetTempTargets(); }
};
REGISTER_TYPE(KM_SO_ResetTargets);

class KM_SO_StopMovement final : public UnitStartAction {
    void Start(KM_Unit& unit) override { unit.StopMovement(); }
};
REGISTER_TYPE(KM_SO_StopMovement);

class KM_SO_AssignUnitAsTarget final : public KM_SO_StateAction {
public:
    void StartAction(KM_StateController& controller) override {
        // Goes through Combatant, so buildings take this action as well. An empty find is passed
        // on as it is.
        if (Combatant* self = controller.AsCombatant()) self->ChangeCurrentTarget(self->TempTargetedUnit());
    }
};
REGISTER_TYPE(KM_SO_AssignUnitAsTarget);

class KM_SO_AttackCurrentTarget final : public KM_SO_StateAction {
public:
    void UpdateAction(KM_StateController& controller) override {
        Combatant* self = controller.AsCombatant();
        // Each step falls back to null, so the one test below covers a missing combatant, a
        // missing target and a target that takes no damage. A victim implies a self, which is why
        // *self may be used there.
        KM_ITargetable* target = self ? self->GetCurrentTarget().Get() : nullptr;
        KM_IDamageable* victim = target ? target->AsDamageable() : nullptr;
        if (!victim || IsOwnLeader(*self, *victim)) return;
        // A definition that names no attack has nothing to play: the cycle would start a sequence of no attack.
        if (KM_SO_Attack* attack = self->GetAttackBehavior()) self->Attack(Time::Delta(), *victim, *attack);
    }

private:
    // A follower can have its leader as current target, through KM_SO_AssignLeaderAsTarget, and
    // must not strike it. The test of victim.AsUnit() matters: for a unit without a leader and a
    // victim that is no unit, both sides of the comparison would be null and count as equal.
    static bool IsOwnLeader(Combatant& self, KM_IDamageable& victim) {
        const KM_Unit* unit = self.AsUnit();
        return unit && victim.AsUnit() && unit->GetLeader().Get() == victim.AsUnit();
    }
};
REGISTER_TYPE(KM_SO_AttackCurrentTarget);
