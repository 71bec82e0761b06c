#pragma once

#include <span>

#include "engine/render/batch_2d.h"

class Sprite;

inline Rect RectBetween(Vec2 min, Vec2 max) {
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

/// Draws shapes given in one object's own space.
class Painter {
public:
    /// The own space to screen pixels, with a perspective divide.
    Mat4 toScreen{1};
    Color tint{1, 1, 1, 1};
    /// What the state of a control wants this image to show instead of its sprite.
    Sprite* spriteOverride = nullptr;

    explicit Painter(Batch2D& batch) : m_Batch(batch) {}

    void Quad(const Rect& area, const Rect& uv, Color color, const Paint& paint);
    /// The corners in order around it, in the own space.
    void Quad(std::array<Vertex2D, 4> corners, const Paint& paint);
    void Fill(const Rect& area, Color color) { Quad(area, {0, 0, 1, 1}, color, {}); }
    void ConvexPolygon(std::span<const Vertex2D> corners, const Paint& paint);

    static std::array<Vertex2D, 4> Corners(const Rect& area, const Rect& uv, Color color);
    static Vec2 Project(const Mat4& toScreen, Vec2 point);
    /// The upright box around the projected corners.
    static Rect Project(const Mat4& toScreen, const Rect& area);

private:
    Vertex2D OnScreen(const Vertex2D& vertex) const;

    Batch2D& m_Batch;
};
