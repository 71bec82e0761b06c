#pragma once

#include "engine/engine.h"

/// The nearest object under a screen point that has both a collider and a PointerHandler. Other colliders do not hide
/// it, so a signpost can be tapped through a crowd.
Ref<SceneObject> PickCollider(Vec2 screenPoint);
