/*
 * Takes a unit from death to removal in two stages. Dead prepares the corpse and loads the
 * configured decay time into a counter on the unit; Decaying runs that counter down and finally
 * withdraws the unit from its sets, its bar and the scene. Since the countdown lives on the unit,
 * one asset can serve many corpses at once.
 */
#include "battle/units/unit_dead.h"

#include "battle/flow/state.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"

REGISTER_TYPE(KM_SO_UnitDead);

void KM_SO_Dead::Describe(Fields& fields) {
    fields("m_DecayingTime", m_DecayingTime);
}

void KM_SO_UnitDead::Dead(KM_IDamageable& damageable) {
    KM_Unit& unit = *damageable.AsUnit();
    unit.SetTargetable(false);
    unit.SetDecayingTimeCounter(m_DecayingTime);
    unit.RemoveAllBuffs();
    unit.CompleteAttackSequence();
    unit.UpdateDeadCounter();
    unit.IgnoreCollisionsAndDisableRigidbody();
    unit.PlayDeadSequence();
}

void KM_SO_UnitDead::Decaying(KM_IDamageable& damageable, float elapsedTime) {
    KM_Unit& unit = *damageable.AsUnit();
    // Zero still counts as time left. From 1 second in steps of 0.4 the counter reads 0.6, 0.2,
    // -0.2, and the fourth call clears the corpse away.
    if (unit.DecayingTimeCounter() >= 0) {
        unit.SetDecayingTimeCounter(unit.DecayingTimeCounter() - elapsedTime);
        return;
    }
    unit.RemoveAllAbilities();
    unit.UnitRuntimeSets()->Remove(&unit);
    if (unit.IsConverted()) unit.ConvertedSets()->Remove(&unit);
    unit.RemoveUI();
    unit.SetActive(false);
}

/// The action of a unit's dead state.
class KM_SO_ExecuteDead final : public KM_SO_StateAction {
public:
    void StartAction(KM_StateController& controller) override {
        if (KM_Unit* unit = controller.AsUnit()) unit->DeadBehavior();
    }
    void UpdateAction(KM_StateController& controller) override {
        if (KM_Unit* unit = controller.AsUnit()) unit->Decaying(Time::Delta());
    }
};
REGISTER_TYPE(KM_SO_ExecuteDead);
