#pragma once

/// The scene that a relic condition or effect is meant for.
enum class KM_IsOnScene { BATTLE = 0, WORLD_MAP = 1, ALL = 2 };
