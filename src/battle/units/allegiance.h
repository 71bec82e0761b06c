#pragma once

#include "engine/engine.h"

/// The side of a battle entity.
enum class KM_Allegiance { PLAYER = 1, ALLY = 2, ENEMY = 3, NEUTRAL = 4 };
