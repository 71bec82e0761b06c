#pragma once

#include "engine/engine.h"

class Camera;
class Drawable;
class Sun;

/// The enabled components that make the picture, each list in the order of enabling.
struct Stage {
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Drawable>> drawables;
    std::vector<Ref<Sun>> suns;
};
