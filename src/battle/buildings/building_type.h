/*
 * Names the building kinds that other battle code can switch on.
 */
#pragma once

enum class KM_BuildingType { NONE, PLAYER_BASE, ENEMY_BASE, VILLAGE };
