#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

/// A ribbon through a list of points.
class LineRenderer final : public Drawable {
public:
    std::vector<Vec3> points;
    /// Otherwise the points are in the object's own space.
    bool worldSpace = true;
    bool loop = false;
    float width = 0.1f;
    /// The width at the last point, as a fraction of `width`.
    float taper = 1;
    Color color{1, 1, 1, 1};
    /// Multiplies `color` more and more towards the last point.
    Color endTint{1, 1, 1, 1};
    /// Lies flat, facing up, instead of facing the camera.
    bool flat = false;
    bool additive = false;
    /// Its x runs along the line.
    Sprite* sprite = nullptr;
    /// Repeats the sprite at this length; 0 stretches it over the whole line.
    float tileLength = 0;
    /// How fast repeated sprites travel towards the last point, in units per real second.
    float scrollSpeed = 0;

    void Describe(Fields& fields) override;
    Bounds WorldBounds() override;
    void Submit(DrawList& list) override;
};
