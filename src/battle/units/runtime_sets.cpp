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

REGISTER_TYPE(KM_SO_SquadRuntimeSets);
