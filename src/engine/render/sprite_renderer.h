#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

/// Shows a sprite in its object's x-y plane, with its pivot at the origin.
class SpriteRenderer final : public Drawable {
public:
    Sprite* sprite = nullptr;
    Color color{1, 1, 1, 1};
    /// Mixed into the picture by its alpha.
    Color flashColor{1, 1, 1, 0};
    Color outlineColor{0, 0, 0, 0};
    /// In world units.
    float outlineWidth = 0.06f;
    bool flipX = false;
    bool flipY = false;
    bool additive = false;
    /// Faces whichever camera draws it, whatever its object's rotation.
    bool billboard = false;

    void Describe(Fields& fields) override;
    Bounds WorldBounds() override;
    void Submit(DrawList& list) override;
};
