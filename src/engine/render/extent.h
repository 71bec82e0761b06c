#pragma once

#include "engine/engine.h"

/// Gathers points into the box that holds them.
struct Extent {
    Vec3 min{std::numeric_limits<float>::max()};
    Vec3 max{std::numeric_limits<float>::lowest()};

    void Add(const Vec3& center, const Vec3& reach = Vec3(0)) {
        min = glm::min(min, center - reach);
        max = glm::max(max, center + reach);
    }

    void Add(const Bounds& box, const Mat4& transform) {
        const glm::mat3 spread(glm::abs(Vec3(transform[0])), glm::abs(Vec3(transform[1])),
                               glm::abs(Vec3(transform[2])));
        Add(Vec3(transform * Vec4(box.center, 1)), spread * (box.size * 0.5f));
    }

    Bounds ToBounds() const { return min.x > max.x ? Bounds{} : Bounds{(min + max) * 0.5f, max - min}; }
};

/// How much a transform stretches each of its own axes.
inline Vec3 AxisLengths(const Mat4& transform) {
    return {glm::length(Vec3(transform[0])), glm::length(Vec3(transform[1])), glm::length(Vec3(transform[2]))};
}
