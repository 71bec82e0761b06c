#pragma once

#include "engine/navigation/nav_grid.h"

/// Finds, among places offered one by one, the first with the shortest walk from a point.
class ShortestWalk {
public:
    /// Nothing this far, or out of reach, is ever chosen.
    static constexpr float kTooFar = 9999;

    explicit ShortestWalk(const Vec3& from, float limit = kTooFar) : m_From(from), m_Length(limit) {}

    /// Whether the walk to `place` is shorter than all before it.
    bool IsBeatenBy(const Vec3& place) {
        // No walk is shorter than the straight line, which spares most path queries.
        if (Distance(m_From, place) >= m_Length) return false;
        const float length = NavGrid::Active().PathLength(m_From, place);
        if (length >= m_Length) return false;
        m_Length = length;
        return true;
    }

private:
    Vec3 m_From;
    float m_Length;
};
