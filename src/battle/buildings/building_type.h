#pragma once

#include "engine/engine.h"

enum class KM_BuildingType { NONE, PLAYER_BASE, ENEMY_BASE, VILLAGE };

/// The side villages start on: neutral, the enemy's, or (the last two) whatever their template says.
enum class KM_BuidingBehaviorType { ENEMY_CAN_RECAPTURE, ENEMY_CANNOT_RECAPTURE, Type_C, Type_D };
