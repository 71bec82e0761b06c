#pragma once

#include "engine/ui/ui_rect.h"

class Painter;
class RenderTexture;
class Sprite;
class Texture;

/// Something drawn in a rectangle; one to an object.
class Graphic : public UiComponent {
public:
    Color color{1, 1, 1, 1};
    /// Whether the pointer stops here, even where transparent. True for images, false for labels. A button or another
    /// selectable is hit in its whole rectangle regardless.
    bool blocksPointer = true;
    Color outlineColor{0.09f, 0.07f, 0.12f, 1};
    /// In interface units; 0 for none.
    float outlineWidth = 0;

    void SetAlpha(float alpha) { color.a = alpha; }
    /// The size the content asks of a layout, given the width it will have (or a negative one for "as wide as it
    /// likes").
    virtual Vec2 PreferredSize(float width) = 0;
    virtual void Paint(Painter& painter) = 0;
    /// Holds what `Paint` draws; a graphic is skipped while this is out of sight.
    virtual Rect PaintedRect() { return GetRect().LocalRect(); }

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
};

/// `Auto` slices a sprite that has a border and stretches any other.
enum class ImageMode { Auto, Simple, Tiled };
enum class FillMethod { None, Horizontal, Vertical, Radial };

/// Shows a render texture, else a texture, else a sprite, else a plain rectangle.
class Image final : public Graphic {
public:
    Sprite* sprite = nullptr;
    Texture* texture = nullptr;
    std::shared_ptr<RenderTexture> renderTexture;
    ImageMode mode = ImageMode::Auto;
    bool preserveAspect = false;
    /// Keeps the aspect too, but crops the picture to fill the rectangle.
    bool cover = false;
    /// Scales the border of a sliced sprite and the tiles of a tiled one.
    float borderScale = 1;
    /// The part of the picture to show, in fractions from its bottom left.
    Rect uvRect{0, 0, 1, 1};
    /// Fills run from the left, from the bottom, or clockwise from the top; `fillReversed` turns them round.
    FillMethod fill = FillMethod::None;
    bool fillReversed = false;
    float fillAmount = 1;
    float saturation = 1;

    /// Sizes the rectangle to the picture's pixels.
    void SetNativeSize();
    /// The size for a render texture to show in it: the pixels that the rectangle covers on a screen canvas, but no
    /// more than one a unit. A camera then paints no finer than its picture is seen, as it does so in every frame.
    IVec2 FilmSize() const;
    Vec2 PreferredSize(float width) override;
    void Paint(Painter& painter) override;
    void Describe(Fields& fields) override;
};

/// Draws a sprite over an area, sliced if it has a border.
void PaintSliced(Painter& painter, Sprite& sprite, const Rect& area);
