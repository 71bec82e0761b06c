#pragma once

#include "engine/tween/tween.h"

/// The moves with which buildings and destructibles come down.
namespace Crumbling {

/// Shakes the model's parent, which leaves the model itself free to sink.
inline Tween Tremble(Ref<SceneObject> model, float seconds) {
    return Tween::ShakePosition(model->Parent(), seconds, Vec3(0.2f), 2, 40);
}

inline Tween Sink(Ref<SceneObject> model, float depth, float seconds) {
    return Tween::LocalMoveBy(model, Vec3(0, -depth, 0), seconds);
}

}  // namespace Crumbling
