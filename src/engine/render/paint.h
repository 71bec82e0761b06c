#pragma once

#include "engine/engine.h"

class Texture;

enum class PaintMode {
    Picture,
    /// The texture is `TextureFormat::Single` and holds distances: 0.5 on the glyph's edge, more inside.
    Glyph,
};

/// How flat triangles are filled, on the screen or in the world.
struct Paint {
    /// None is plain white.
    Texture* texture = nullptr;
    PaintMode mode = PaintMode::Picture;
    /// Adds light instead of covering.
    bool additive = false;
    /// Every texel that it shows is fully opaque, so that a shape of an opaque colour hides what lies under it.
    bool opaque = false;

    /// Pictures: mixed in by its alpha, keeping the shape. Glyphs: the outline's colour.
    Color accent{0, 0, 0, 0};
    /// Pictures: 0 is grey.
    float saturation = 1;
    /// Glyphs, both in the field's own values (0 to 0.5): how far the outline reaches, and how much the glyph is
    /// fattened.
    float outlineWidth = 0;
    float weight = 0;
};

struct Vertex2D {
    Vec2 position{0};
    Vec2 uv{0};
    Color color{1, 1, 1, 1};
};

struct Vertex3D {
    Vec3 position{0};
    Vec2 uv{0};
    Color color{1, 1, 1, 1};
};
