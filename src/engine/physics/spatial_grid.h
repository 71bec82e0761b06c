#pragma once

#include "engine/engine.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>

/// Bounds by their corners, which is how the physics compares them.
struct Aabb {
    Vec3 min{0};
    Vec3 max{0};

    Aabb() = default;
    Aabb(const Vec3& low, const Vec3& high) : min(low), max(high) {}
    Aabb(const Bounds& bounds) : min(bounds.Min()), max(bounds.Max()) {}
    static Aabb Around(const Vec3& center, const Vec3& half) { return {center - half, center + half}; }

    bool Overlaps(const Aabb& o) const {
        return min.x <= o.max.x && o.min.x <= max.x && min.z <= o.max.z && o.min.z <= max.z && min.y <= o.max.y &&
               o.min.y <= max.y;
    }
};

/// The distances along a ray between which it is inside a box; `enter` is negative when it starts inside.
struct RaySpan {
    float enter = 0;
    float leave = 0;
    Vec3 normal{0, 1, 0};
};
std::optional<RaySpan> Intersect(const Ray& ray, const Aabb& box);

/// How small a SpatialGrid's columns may be.
struct GridFineness {
    float minColumnSize = 2;
    int maxColumnsAcross = 48;
};

/// Sorts boxes into square columns, so that a query looks at only a few. Visitors get indices into the given boxes.
class SpatialGrid {
public:
    void Build(std::span<const Aabb> boxes, GridFineness fineness = {});
    /// Around all the boxes.
    const Aabb& Extent() const { return m_Extent; }

    /// Visits, once each, the boxes that share a column with the area, and whose index is above `after`: column by
    /// column, and in order of index within each.
    template <class Visit>
    void Query(const Aabb& area, Visit visit, int after = -1) const {
        if (m_Items.empty()) return;
        const Columns asked = ColumnsOf(area);
        for (int z = asked.first.y; z <= asked.last.y; ++z) {
            for (int x = asked.first.x; x <= asked.last.x; ++x) {
                const std::span<const int> items = ItemsAt(x, z);
                for (auto item = after < 0 ? items.begin() : std::ranges::upper_bound(items, after);
                     item != items.end(); ++item) {
                    if (glm::max(m_Columns[*item].first, asked.first) == glm::ivec2(x, z)) visit(*item);
                }
            }
        }
    }

    /// Visits the boxes along a ray, some more than once, up to `reach`, which the visitor shortens when it finds a
    /// hit.
    template <class Visit>
    void Trace(const Ray& ray, const float& reach, Visit visit) const {
        const std::optional<RaySpan> span = m_Items.empty() ? std::nullopt : Intersect(ray, m_Extent);
        if (!span) return;
        float distance = std::max(span->enter, 0.f);
        glm::ivec2 column = ColumnAt(ray.origin + ray.direction * distance);
        while (distance <= std::min(reach, span->leave) && Contains(column)) {
            for (int item : ItemsAt(column.x, column.y)) visit(item);
            const float acrossX = Crossing(ray.origin.x - m_Extent.min.x, ray.direction.x, column.x);
            const float acrossZ = Crossing(ray.origin.z - m_Extent.min.z, ray.direction.z, column.y);
            distance = std::min(acrossX, acrossZ);
            if (acrossX < acrossZ) {
                column.x += ray.direction.x > 0 ? 1 : -1;
            } else {
                column.y += ray.direction.z > 0 ? 1 : -1;
            }
        }
    }

    /// Whether the box of that index is listed in the column.
    bool Lists(int item, glm::ivec2 column) const {
        const Columns& spans = m_Columns[item];
        return glm::all(glm::lessThanEqual(spans.first, column)) && glm::all(glm::lessThanEqual(column, spans.last));
    }
    /// The column of a point; points beyond the extent fall into the nearest.
    glm::ivec2 ColumnAt(const Vec3& point) const {
        const auto index = [this](float offset, int count) {
            return int(std::min(float(count - 1), std::max(0.f, offset / m_ColumnSize)));
        };
        return {index(point.x - m_Extent.min.x, m_Count.x), index(point.z - m_Extent.min.z, m_Count.y)};
    }

private:
    struct Columns {
        glm::ivec2 first;
        glm::ivec2 last;
    };

    Columns ColumnsOf(const Aabb& box) const { return {ColumnAt(box.min), ColumnAt(box.max)}; }
    bool Contains(glm::ivec2 column) const {
        return column.x >= 0 && column.y >= 0 && column.x < m_Count.x && column.y < m_Count.y;
    }
    std::span<const int> ItemsAt(int x, int z) const {
        const int column = x + z * m_Count.x;
        return {m_Items.data() + m_Starts[column], m_Items.data() + m_Starts[column + 1]};
    }
    /// The distance at which a ray leaves a column along one axis.
    float Crossing(float offset, float direction, int column) const {
        if (direction == 0) return std::numeric_limits<float>::infinity();
        return (float(column + (direction > 0)) * m_ColumnSize - offset) / direction;
    }

    Aabb m_Extent;
    float m_ColumnSize = 1;
    glm::ivec2 m_Count{0};
    std::vector<Columns> m_Columns;
    /// Where each column's items begin in m_Items.
    std::vector<int> m_Starts;
    std::vector<int> m_Items;
};

/// A mesh collider's triangles, in the world.
class TriangleGrid {
public:
    struct Hit {
        float distance = 0;
        Vec3 normal{0, 1, 0};
    };

    /// Three corners to a triangle.
    explicit TriangleGrid(std::vector<Vec3> corners);

    const Aabb& Extent() const { return m_Grid.Extent(); }
    std::optional<float> HeightAt(float x, float z) const;
    std::optional<Hit> Raycast(const Ray& ray, float maxDistance) const;

private:
    std::vector<Vec3> m_Corners;
    SpatialGrid m_Grid;
    /// A triangle that an upright line can meet, seen from above, widened well beyond the edge tolerance.
    struct Floor {
        int triangle = 0;
        /// Each edge as (x, z, least): a point is near enough when x × its x + z × its z is at least `least`.
        std::array<Vec3, 3> edges{};

        bool Covers(float x, float z) const;
    };
    std::vector<Floor> m_Floors;
    std::vector<Aabb> m_FloorBounds;
    SpatialGrid m_FloorGrid;
};
