#pragma once

#include "engine/engine.h"

/// What a pause was requested for.
enum class KM_PauseStates { NONE, PAUSED, SETTING, INVENTORY };
