/*
 * Turns shapes in an object's own space into screen vertices for the batch. Rectangles become four
 * corners first; then `OnScreen` projects and tints each vertex with the `toScreen` and `tint` of
 * that moment, so both must be set before drawing.
 */
#include "engine/ui/painter.h"

void Painter::Quad(const Rect& area, const Rect& uv, Color color, const Paint& paint) {
    Quad(Corners(area, uv, color), paint);
}

void Painter::Quad(std::array<Vertex2D, 4> corners, const Paint& paint) {
    for (Vertex2D& corner : corners) {
        corner = OnScreen(corner);
    }
    m_Batch.AddQuads(corners, paint);
}

void Painter::ConvexPolygon(std::span<const Vertex2D> corners, const Paint& paint) {
    // A fan around the first corner: five corners give the triangles 0-1-2, 0-2-3 and 0-3-4. Fewer
    // than three draw nothing.
    for (size_t i = 2; i < corners.size(); ++i) {
        const Vertex2D triangle[] = {OnScreen(corners[0]), OnScreen(corners[i - 1]), OnScreen(corners[i])};
        m_Batch.AddTriangles(triangle, paint);
    }
}

std::array<Vertex2D, 4> Painter::Corners(const Rect& area, const Rect& uv, Color color) {
    const auto at = [&](float x, float y) {
        return Vertex2D{
            {area.x + area.width * x, area.y + area.height * y}, {uv.x + uv.width * x, uv.y + uv.height * y}, color};
    };
    return {at(0, 0), at(0, 1), at(1, 1), at(1, 0)};
}

Vec2 Painter::Project(const Mat4& toScreen, Vec2 point) {
    // The z column is left out because the points lie at z 0.
    const Vec4 projected = toScreen[0] * point.x + toScreen[1] * point.y + toScreen[3];
    return Vec2(projected) / projected.w;
}

Rect Painter::Project(const Mat4& toScreen, const Rect& area) {
    Vec2 min = Project(toScreen, area.Min());
    Vec2 max = min;
    // Under a rotation or perspective any corner can be the outermost, so all four are projected.
    for (const Vec2& corner : {area.Max(), Vec2(area.x, area.Max().y), Vec2(area.Max().x, area.y)}) {
        min = glm::min(min, Project(toScreen, corner));
        max = glm::max(max, Project(toScreen, corner));
    }
    return RectBetween(min, max);
}

Vertex2D Painter::OnScreen(const Vertex2D& vertex) const {
    return {Project(toScreen, vertex.position), vertex.uv, vertex.color * tint};
}
