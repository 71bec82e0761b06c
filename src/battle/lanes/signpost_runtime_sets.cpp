#include "battle/lanes/signpost_runtime_sets.h"

#include "battle/lanes/signpost.h"

REGISTER_TYPE(KM_SO_SignpostRuntimeSets);
