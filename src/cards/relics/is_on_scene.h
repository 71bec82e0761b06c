#pragma once

#include "core/shell/scene_names.h"
#include "engine/world/scenes.h"

/// The scene that a relic condition or effect is meant for.
enum class KM_IsOnScene { BATTLE = 0, WORLD_MAP = 1, ALL = 2 };

inline bool IsOnBattleScene() {
    return Scenes::ActiveName() == KM_SceneNames::BATTLESCENE;
}
