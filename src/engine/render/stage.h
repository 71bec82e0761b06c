#pragma once

#include "engine/engine.h"

class Camera;
class Drawable;
class Sun;

/// The enabled components that make the picture, each list in the order of enabling.
struct Stage {
    std::vector<Ref<Camera>> cameras;
    /// Disabling leaves an empty place, so that a crowd of pooled effects going off costs no shifting of the list.
    std::vector<Ref<Drawable>> drawables;
    size_t emptyDrawables = 0;
    std::vector<Ref<Sun>> suns;
};
