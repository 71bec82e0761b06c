#include "battle/buildings/destructible_runtime_sets.h"

#include "battle/buildings/destructible.h"

REGISTER_TYPE(KM_SO_DestructibleRuntimeSets);
