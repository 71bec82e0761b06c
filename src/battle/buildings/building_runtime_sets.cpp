#include "battle/buildings/building_runtime_sets.h"

#include "battle/buildings/building.h"

REGISTER_TYPE(KM_SO_BuildingRuntimeSets);
