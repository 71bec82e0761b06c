#include "engine/physics/spatial_grid.h"

#include <numeric>

namespace {

/// Finer columns for the upright lines of HeightAt, which every walker asks for in every step.
constexpr GridFineness kFloorFineness{0.5f, 256};
/// Keeps points on a shared edge from slipping between two triangles.
constexpr float kEdgeTolerance = 1e-4f;
/// A ray that starts on a surface does not hit it.
constexpr float kMinHitDistance = 1e-3f;
/// Below this, a ray runs along the triangle's plane.
constexpr float kMinDeterminant = 1e-6f;

/// Where the line of a ray meets a triangle, from either side.
std::optional<float> DistanceToTriangle(const Ray& ray, const Vec3* corners) {
    const Vec3 edge1 = corners[1] - corners[0], edge2 = corners[2] - corners[0];
    const Vec3 across = glm::cross(ray.direction, edge2);
    const float determinant = glm::dot(edge1, across);
    if (std::abs(determinant) < kMinDeterminant) return std::nullopt;
    const Vec3 offset = (ray.origin - corners[0]) / determinant;
    const float u = glm::dot(offset, across);
    if (u < -kEdgeTolerance) return std::nullopt;
    const Vec3 along = glm::cross(offset, edge1);
    const float v = glm::dot(ray.direction, along);
    if (v < -kEdgeTolerance || u + v > 1 + kEdgeTolerance) return std::nullopt;
    return glm::dot(edge2, along);
}

constexpr Vec3 kUpright{0, 1, 0};
/// Widens a triangle's bounds, in parts of its size, well beyond the points that the edge tolerance lets in.
constexpr float kFloorMargin = 1e-3f;

/// Below this share of its bounds, a triangle seen from above is a sliver, whose edge tests rounding would blur.
constexpr float kLeastFloorShare = 0.01f;

/// The triangle's edges seen from above, each pushed out by `margin`. A sliver gets edges that every point passes.
std::array<Vec3, 3> EdgesFromAbove(const Vec3* corners, float margin, const Vec3& size) {
    const auto flat = [](const Vec3& point) { return Vec2(point.x, point.z); };
    const Vec2 a = flat(corners[0]), b = flat(corners[1]), c = flat(corners[2]);
    const Vec2 ab = b - a, ac = c - a;
    const float twiceArea = ab.x * ac.y - ab.y * ac.x;
    std::array<Vec3, 3> edges{};
    edges.fill({0, 0, -std::numeric_limits<float>::infinity()});
    if (std::abs(twiceArea) < kLeastFloorShare * size.x * size.z) return edges;
    const Vec2 from[3] = {a, b, c}, to[3] = {b, c, a};
    for (int i = 0; i < 3; ++i) {
        const Vec2 along = glm::normalize(to[i] - from[i]);
        // The inward side: to the left of each edge when the corners turn anticlockwise.
        const Vec2 inward = twiceArea > 0 ? Vec2(-along.y, along.x) : Vec2(along.y, -along.x);
        edges[i] = {inward.x, inward.y, glm::dot(inward, from[i]) - margin};
    }
    return edges;
}

/// Whether DistanceToTriangle can find an upright line in the triangle: the test depends on the line's direction alone.
bool MeetsUprightLines(const Vec3* corners) {
    const Vec3 edge1 = corners[1] - corners[0], edge2 = corners[2] - corners[0];
    return std::abs(glm::dot(edge1, glm::cross(kUpright, edge2))) >= kMinDeterminant;
}

}  // namespace

std::optional<RaySpan> Intersect(const Ray& ray, const Aabb& box) {
    RaySpan span{-std::numeric_limits<float>::infinity(), std::numeric_limits<float>::max()};
    for (int axis = 0; axis < 3; ++axis) {
        const float origin = ray.origin[axis], direction = ray.direction[axis];
        if (direction == 0) {
            if (origin < box.min[axis] || origin > box.max[axis]) return std::nullopt;
            continue;
        }
        const float toMin = (box.min[axis] - origin) / direction, toMax = (box.max[axis] - origin) / direction;
        span.leave = std::min(span.leave, std::max(toMin, toMax));
        if (std::min(toMin, toMax) <= span.enter) continue;
        span.enter = std::min(toMin, toMax);
        span.normal = Vec3(0);
        span.normal[axis] = direction > 0 ? -1 : 1;
    }
    return span.enter <= span.leave && span.leave >= 0 ? std::optional(span) : std::nullopt;
}

void SpatialGrid::Build(std::span<const Aabb> boxes, GridFineness fineness) {
    m_Columns.clear();
    m_Items.clear();
    if (boxes.empty()) return;

    m_Extent = boxes.front();
    for (const Aabb& box : boxes) {
        m_Extent.min = glm::min(m_Extent.min, box.min);
        m_Extent.max = glm::max(m_Extent.max, box.max);
    }
    const Vec3 size = m_Extent.max - m_Extent.min;
    const float across = float(fineness.maxColumnsAcross);
    m_ColumnSize = std::max(fineness.minColumnSize, std::max(size.x, size.z) / across);
    const auto countFor = [&](float length) { return int(std::min(across, length / m_ColumnSize)) + 1; };
    m_Count = {countFor(size.x), countFor(size.z)};
    for (const Aabb& box : boxes) m_Columns.push_back(ColumnsOf(box));

    const auto forEachPlace = [this](auto visit) {
        for (int item = int(m_Columns.size()) - 1; item >= 0; --item) {
            const auto [first, last] = m_Columns[item];
            for (int z = first.y; z <= last.y; ++z) {
                for (int x = first.x; x <= last.x; ++x) visit(x + z * m_Count.x, item);
            }
        }
    };
    m_Starts.assign(m_Count.x * m_Count.y + 1, 0);
    forEachPlace([this](int column, int) { ++m_Starts[column]; });
    std::partial_sum(m_Starts.begin(), m_Starts.end(), m_Starts.begin());
    m_Items.resize(m_Starts.back());
    forEachPlace([this](int column, int item) { m_Items[--m_Starts[column]] = item; });
}

TriangleGrid::TriangleGrid(std::vector<Vec3> corners) : m_Corners(std::move(corners)) {
    std::vector<Aabb> boxes(m_Corners.size() / 3);
    for (size_t i = 0; i < boxes.size(); ++i) {
        const Vec3* corner = &m_Corners[i * 3];
        boxes[i].min = glm::min(corner[0], glm::min(corner[1], corner[2]));
        boxes[i].max = glm::max(corner[0], glm::max(corner[1], corner[2]));
    }
    m_Grid.Build(boxes);

    for (size_t i = 0; i < boxes.size(); ++i) {
        const Vec3* corner = &m_Corners[i * 3];
        if (!MeetsUprightLines(corner)) continue;
        const Vec3 size = boxes[i].max - boxes[i].min;
        const float margin = kFloorMargin * (1 + std::max(size.x, size.z));
        m_Floors.push_back({int(i), EdgesFromAbove(corner, margin, size)});
        m_FloorBounds.emplace_back(boxes[i].min - Vec3(margin), boxes[i].max + Vec3(margin));
    }
    m_FloorGrid.Build(m_FloorBounds, kFloorFineness);
}

bool TriangleGrid::Floor::Covers(float x, float z) const {
    return std::ranges::all_of(edges, [&](const Vec3& edge) { return edge.x * x + edge.y * z >= edge.z; });
}

std::optional<float> TriangleGrid::HeightAt(float x, float z) const {
    const Ray upward{{x, 0, z}, kUpright};
    // Only the triangles that share the point's column of the coarse grid count, as they always have: the edge
    // tolerance reaches over a column's border no more than it did then.
    const glm::ivec2 column = m_Grid.ColumnAt(upward.origin);
    std::optional<float> highest;
    m_FloorGrid.Query(Aabb::Around(upward.origin, Vec3(0)), [&](int index) {
        const Aabb& bounds = m_FloorBounds[index];
        if (x < bounds.min.x || x > bounds.max.x || z < bounds.min.z || z > bounds.max.z) return;
        const Floor& floor = m_Floors[index];
        if (!floor.Covers(x, z) || !m_Grid.Lists(floor.triangle, column)) return;
        highest = std::max(highest, DistanceToTriangle(upward, &m_Corners[floor.triangle * 3]));
    });
    return highest;
}

std::optional<TriangleGrid::Hit> TriangleGrid::Raycast(const Ray& ray, float maxDistance) const {
    const Vec3* nearest = nullptr;
    m_Grid.Trace(ray, maxDistance, [&](int triangle) {
        const std::optional<float> distance = DistanceToTriangle(ray, &m_Corners[triangle * 3]);
        if (!distance || *distance < kMinHitDistance || *distance > maxDistance) return;
        maxDistance = *distance;
        nearest = &m_Corners[triangle * 3];
    });
    if (!nearest) return std::nullopt;
    const Vec3 normal = glm::normalize(glm::cross(nearest[1] - nearest[0], nearest[2] - nearest[0]));
    return Hit{maxDistance, glm::dot(normal, ray.direction) < 0 ? normal : -normal};
}
