/*
 * Turns a list of points into quads that form a ribbon. WorldPoints gives the path in world space,
 * JointsOf gives each point a half-width vector and its distance along the path, and Submit cuts
 * the segments between those joints into tiles. JointsOf needs at least two points, which Submit
 * checks first. WorldBounds pads the same path for the widest joint.
 */
#include "engine/render/line_renderer.h"

#include "engine/render/extent.h"

REGISTER_TYPE(LineRenderer);

namespace {

constexpr float kShortestSegment = 0.0001f;
constexpr float kLongestMitre = 2;
constexpr float kMostTiles = 2000;

/// A cut across the ribbon.
struct Joint {
    Vec3 center;
    Vec3 halfWidth;
    float along;
};

std::vector<Vec3> WorldPoints(const LineRenderer& line) {
    const Mat4 toWorld = line.worldSpace ? Mat4(1) : line.Object()->WorldMatrix();
    std::vector<Vec3> path;
    // A loop comes back to the first point through the modulo. Points too close to the last one
    // kept are dropped, so every segment has a direction and a length above zero.
    for (size_t i = 0; !line.points.empty() && i < line.points.size() + line.loop; ++i) {
        const Vec3 point(toWorld * Vec4(line.points[i % line.points.size()], 1));
        if (path.empty() || glm::distance(path.back(), point) > kShortestSegment) {
            path.push_back(point);
        }
    }
    return path;
}

std::vector<Joint> JointsOf(const LineRenderer& line, const std::vector<Vec3>& path, const Vec3& facing) {
    const size_t last = path.size() - 1;
    const auto sideOf = [&](size_t segment) {
        const Vec3 side = glm::cross(path[segment + 1] - path[segment], facing);
        return side / std::max(glm::length(side), kShortestSegment);
    };
    std::vector<Joint> joints;
    for (size_t i = 0; i <= last; ++i) {
        // In a loop the two end joints look across the seam, so both get the same mitre; otherwise
        // an end uses its own segment twice.
        const Vec3 before = sideOf(i > 0 ? i - 1 : line.loop ? last - 1 : 0);
        const Vec3 after = sideOf(i < last ? i : line.loop ? 0 : last - 1);
        const Vec3 mean = (before + after) * 0.5f;
        // Longer at corners, to keep the ribbon's width: at a right angle `mean` has a squared
        // length of 0.5, so the mitre is 0.707 / 0.5 = 1.41. The lower limit on the divisor keeps
        // sharp turns from exceeding 2.
        const Vec3 mitre = mean / std::max(glm::dot(mean, mean), 1 / (kLongestMitre * kLongestMitre));
        joints.push_back({path[i], mitre * line.width * 0.5f,
                          i == 0 ? 0 : joints.back().along + glm::distance(path[i - 1], path[i])});
    }
    return joints;
}

}  // namespace

void LineRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("points", points)("worldSpace", worldSpace)("loop", loop)("width", width)("taper", taper)("color", color);
    fields("endTint", endTint)("flat", flat)("additive", additive)("sprite", sprite)("tileLength", tileLength);
    fields("scrollSpeed", scrollSpeed);
}

Bounds LineRenderer::WorldBounds() {
    Extent extent;
    for (const Vec3& point : WorldPoints(*this)) {
        // Half the width times the longest mitre of 2 is the full width, so this margin covers
        // every joint. Raising `kLongestMitre` would need a wider one.
        extent.Add(point, Vec3(width * std::max(taper, 1.0f)));
    }
    return extent.ToBounds();
}

void LineRenderer::Submit(DrawList& list) {
    const std::vector<Vec3> path = WorldPoints(*this);
    if (path.size() < 2) {
        return;
    }
    const std::vector<Joint> joints = JointsOf(*this, path, flat ? Vec3(0, 1, 0) : -list.forward);
    const SpriteRegion region = sprite ? sprite->Region(AtlasGroup::World) : SpriteRegion{};
    const float length = joints.back().along;
    const float tile = tileLength > 0 ? std::max(tileLength, length / kMostTiles) : length;
    // Lies at most one tile before the line's start, so that the first tile covers the start:
    // scrolled by 3.25 tiles, it is -0.75 tiles.
    const float firstTile =
        tileLength > 0 ? (glm::fract(static_cast<float>(Time::RealNow()) * scrollSpeed / tile) - 1) * tile : 0;

    // A sprite in an atlas cannot wrap, so each segment is cut where one tile ends and the next begins.
    std::vector<Vertex3D> quads;
    for (size_t i = 1; i < joints.size(); ++i) {
        const Joint& from = joints[i - 1];
        const Joint& to = joints[i];
        // With tiles of length 1 and `firstTile` at -0.75, a segment from 0 to 1.5 gets three
        // quads, cut at 0.25 and 1.25.
        for (int index = static_cast<int>((from.along - firstTile) / tile); firstTile + index * tile < to.along;
             ++index) {
            const float start = firstTile + index * tile;
            const auto corner = [&](float along, float side) {
                // Clamped to the segment, while the sprite's x is still measured from the tile's
                // own start, so a cut tile shows just its part of the sprite.
                along = std::clamp(along, from.along, to.along);
                const float blend = (along - from.along) / std::max(to.along - from.along, kShortestSegment);
                const Vec3 half = glm::mix(from.halfWidth, to.halfWidth, blend) * glm::mix(1.0f, taper, along / length);
                return Vertex3D{glm::mix(from.center, to.center, blend) + half * side,
                                region.Uv({(along - start) / tile, side * 0.5f + 0.5f}),
                                Lerp(color, color * endTint, along / length)};
            };
            quads.insert(quads.end(),
                         {corner(start, -1), corner(start, 1), corner(start + tile, 1), corner(start + tile, -1)});
        }
    }
    list.AddQuads(quads, {.texture = region.texture, .additive = additive});
}
