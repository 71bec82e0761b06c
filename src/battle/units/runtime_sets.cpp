/*
 * Gives access to the sets of live entities: the database picks a unit or building set by side and
 * can reset all its sets together, and the squad set finds the squad that holds a given unit.
 */
#include "battle/units/runtime_sets.h"

#include "battle/buildings/building_runtime_sets.h"
#include "battle/buildings/destructible_runtime_sets.h"
#include "battle/units/land_mine_controller.h"
#include "battle/units/squad.h"
#include "battle/units/unit_runtime_sets.h"

REGISTER_TYPE(KM_SO_LandMineRuntimeSets);

REGISTER_TYPE(KM_SO_RuntimeSetsDatabase);

void KM_SO_RuntimeSetsDatabase::Describe(Fields& fields) {
    fields("playerUnitRuntimeSets", playerUnitRuntimeSets);
    fields("enemyUnitRuntimeSets", enemyUnitRuntimeSets);
    fields("playerBuildingRuntimeSets", playerBuildingRuntimeSets);
    fields("enemyBuildingRuntimeSets", enemyBuildingRuntimeSets);
    fields("neutralBuildingRuntimeSets", neutralBuildingRuntimeSets);
    fields("destructibleRuntimeSets", destructibleRuntimeSets);
}

// Each pointer is followed without a check, so all six sets must be assigned before this runs.
void KM_SO_RuntimeSetsDatabase::ResetAll() {
    playerUnitRuntimeSets->Reset();
    enemyUnitRuntimeSets->Reset();
    playerBuildingRuntimeSets->Reset();
    enemyBuildingRuntimeSets->Reset();
    neutralBuildingRuntimeSets->Reset();
    destructibleRuntimeSets->Reset();
}

KM_SO_UnitRuntimeSets* KM_SO_RuntimeSetsDatabase::UnitsOf(KM_Allegiance side) const {
    if (side == KM_Allegiance::PLAYER) return playerUnitRuntimeSets;
    // Neutral units have no set, unlike neutral buildings, so callers have to be ready for null.
    return side == KM_Allegiance::ENEMY ? enemyUnitRuntimeSets : nullptr;
}

KM_SO_BuildingRuntimeSets* KM_SO_RuntimeSetsDatabase::BuildingsOf(KM_Allegiance side) const {
    if (side == KM_Allegiance::PLAYER) return playerBuildingRuntimeSets;
    if (side == KM_Allegiance::ENEMY) return enemyBuildingRuntimeSets;
    return side == KM_Allegiance::NEUTRAL ? neutralBuildingRuntimeSets : nullptr;
}

REGISTER_TYPE(KM_SO_SquadRuntimeSets);

// Searches squad by squad in the order they joined and returns the first match. A squad leaves
// this set when it is disabled, so its units then yield null. A unit that has changed sides is
// still found while its old squad lists it.
Ref<KM_Squad> KM_SO_SquadRuntimeSets::GetUnitSquad(Ref<KM_Unit> unit) const {
    for (const Ref<KM_Squad>& squad : m_EntityList)
        if (squad && squad->IsUnitInSquad(unit)) return squad;
    return nullptr;
}
