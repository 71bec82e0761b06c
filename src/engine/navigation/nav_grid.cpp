#include "engine/navigation/nav_grid.h"

#include "engine/physics/physics.h"
#include "engine/world/time.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <unordered_map>

namespace {

/// East, north, west, south, then the diagonal between each of those and the next.
constexpr std::array<int, 8> kStepX{1, 0, -1, 0, 1, -1, -1, 1};
constexpr std::array<int, 8> kStepZ{0, 1, 0, -1, 1, 1, -1, -1};
constexpr int kStraights = 4;
constexpr int kEast = 0, kNorth = 1, kWest = 2, kSouth = 3;

constexpr int kStraightCost = 5;
constexpr int kDiagonalCost = 7;
constexpr uint16_t kUnreached = UINT16_MAX;
constexpr int kNoRegion = -1;
/// Distance fields are dropped together when they would hold more entries than this.
constexpr size_t kFieldBudget = 8'000'000;
constexpr int kLookAheadNodes = 12;
constexpr int kRimSearchNodes = 8;
/// Ground this near the height of a node is the node's own; terraces lie farther apart.
constexpr float kStandingHeight = 1;
/// In nodes: how far off the open ground of a point's own terrace is looked for, before any open node will do.
constexpr int kStandingReach = 8;

int CostOf(int direction) {
    return direction < kStraights ? kStraightCost : kDiagonalCost;
}
bool Has(uint8_t bits, int direction) {
    return (bits >> direction) & 1;
}

/// Follows the ground in small steps, so that a steep ramp is told from a wall.
bool IsCliffBetween(const Vec3& from, const Vec3& to) {
    constexpr int kSamples = 8;
    const float tolerance = Physics::kStepHeight * 0.9f;
    float last = from.y;
    for (int i = 1; i <= kSamples; ++i) {
        const Vec3 point = glm::mix(from, to, float(i) / kSamples);
        const std::optional<float> height = Physics::GroundHeight(point.x, point.z);
        if (!height || std::abs(*height - last) > tolerance) return true;
        last = *height;
    }
    return false;
}

}  // namespace

struct NavGrid::Cache {
    /// For each node, one bit for each direction that can be walked.
    std::vector<uint8_t> links;
    /// Nodes with the same region are joined by a path.
    std::vector<int> regions;
    /// By goal; empty until asked for.
    std::vector<std::vector<uint16_t>> fields;
    size_t fieldEntries = 0;
    /// Answers for points on closed ground, which take a search, within the frame they were asked in: a crowd asks
    /// for the way to the same few places many times over.
    using Point = std::array<uint32_t, 3>;
    struct PointHash {
        size_t operator()(const Point& point) const {
            return std::hash<uint64_t>()((uint64_t(point[0]) << 32 | point[1]) ^
                                         (uint64_t(point[2]) * 0x9e3779b97f4a7c15));
        }
    };
    std::unordered_map<Point, int, PointHash> snapped;
    int64_t snappedFrame = -1;
};

NavGrid::NavGrid() = default;
NavGrid::~NavGrid() = default;

NavGrid& NavGrid::Active() {
    return Service<NavGrid>();
}

void NavGrid::SetDimensions(int width, int depth, float nodeSize, const Vec3& center) {
    m_Width = std::max(width, 0);
    m_Depth = std::max(depth, 0);
    m_NodeSize = nodeSize;
    m_Corner = center - Vec3(m_Width, 0, m_Depth) * nodeSize / 2.f;
    m_Nodes.assign(NodeCount(), Node{.height = center.y});
    m_Cache.reset();
}

void NavGrid::Scan() {
    for (int node = 0; node < NodeCount(); ++node) {
        Vec3 point = NodePosition(node);
        const std::optional<float> height = Physics::GroundHeight(point.x, point.z);
        point.y = height.value_or(m_Corner.y);
        m_Nodes[node] = {point.y, height && !Physics::IsBlocked(point, m_NodeSize / 4, obstacleLayers)};
    }
    for (int node = 0; node < NodeCount(); ++node) {
        for (int direction : {kEast, kNorth}) {
            const int other = Neighbour(node, direction);
            if (other == kNoNode || !IsCliffBetween(NodePosition(node), NodePosition(other))) continue;
            m_Nodes[node].cliffs |= 1 << direction;
            m_Nodes[other].cliffs |= 1 << (direction + 2);
        }
    }
    for (int i = 0; i < erosionIterations; ++i) Erode();
    m_Cache.reset();
}

void NavGrid::Erode() {
    const std::vector<Node> before = m_Nodes;
    for (int node = 0; node < NodeCount(); ++node) {
        for (int direction = 0; direction < kStraights; ++direction) {
            const int other = Neighbour(node, direction);
            if (other != kNoNode && !before[other].walkable) m_Nodes[node].walkable = false;
        }
    }
}

Vec3 NavGrid::NodePosition(int node) const {
    return {m_Corner.x + (NodeX(node) + 0.5f) * m_NodeSize, m_Nodes.at(node).height,
            m_Corner.z + (NodeZ(node) + 0.5f) * m_NodeSize};
}

bool NavGrid::IsWalkable(int node) const {
    return node >= 0 && node < NodeCount() && m_Nodes[node].walkable;
}

void NavGrid::SetWalkable(int node, bool walkable) {
    m_Nodes.at(node).walkable = walkable;
    m_Cache.reset();
}

int NavGrid::Neighbour(int node, int direction) const {
    const int x = NodeX(node) + kStepX[direction];
    const int z = NodeZ(node) + kStepZ[direction];
    return x >= 0 && x < m_Width && z >= 0 && z < m_Depth ? NodeAt(x, z) : kNoNode;
}

uint8_t NavGrid::LinksOf(int node) const {
    const auto canStep = [this](int from, int direction) {
        return IsWalkable(from) && IsWalkable(Neighbour(from, direction)) && !Has(m_Nodes[from].cliffs, direction);
    };
    uint8_t links = 0;
    for (int a = 0; a < kStraights; ++a) {
        if (!canStep(node, a)) continue;
        links |= 1 << a;
        // A diagonal may cut no corner.
        const int b = (a + 1) % kStraights;
        if (canStep(node, b) && canStep(Neighbour(node, a), b) && canStep(Neighbour(node, b), a))
            links |= 1 << (kStraights + a);
    }
    return links;
}

NavGrid::Cache& NavGrid::Cached() const {
    if (m_Cache) return *m_Cache;
    m_Cache = std::make_unique<Cache>();
    Cache& cache = *m_Cache;
    cache.fields.resize(NodeCount());
    cache.regions.assign(NodeCount(), kNoRegion);
    for (int node = 0; node < NodeCount(); ++node) cache.links.push_back(LinksOf(node));

    std::vector<int> open;
    for (int seed = 0; seed < NodeCount(); ++seed) {
        if (!IsWalkable(seed) || cache.regions[seed] != kNoRegion) continue;
        cache.regions[seed] = seed;
        open.push_back(seed);
        while (!open.empty()) {
            const int node = open.back();
            open.pop_back();
            for (int direction = 0; direction < kStraights; ++direction) {
                const int other = Neighbour(node, direction);
                if (!Has(cache.links[node], direction) || cache.regions[other] != kNoRegion) continue;
                cache.regions[other] = seed;
                open.push_back(other);
            }
        }
    }
    return cache;
}

const std::vector<uint16_t>& NavGrid::DistancesTo(int goal) const {
    Cache& cache = Cached();
    if (!cache.fields[goal].empty()) return cache.fields[goal];
    if (cache.fieldEntries > kFieldBudget) {
        cache.fields = std::vector<std::vector<uint16_t>>(NodeCount());
        cache.fieldEntries = 0;
    }
    cache.fieldEntries += NodeCount();
    std::vector<uint16_t>& field = cache.fields[goal];
    field.assign(NodeCount(), kUnreached);

    // Costs are small integers, so a ring of buckets stands in for the priority queue.
    std::array<std::vector<int>, kDiagonalCost + 1> buckets;
    field[goal] = 0;
    buckets[0].push_back(goal);
    for (int distance = 0, waiting = 1; waiting > 0; ++distance) {
        std::vector<int>& bucket = buckets[distance % buckets.size()];
        for (int node : bucket) {
            if (field[node] != distance) continue;
            for (int direction = 0; direction < 8; ++direction) {
                const int other = node + kStepX[direction] + kStepZ[direction] * m_Width;
                const int through = distance + CostOf(direction);
                if (!Has(cache.links[node], direction) || through >= field[other]) continue;
                field[other] = uint16_t(through);
                buckets[through % buckets.size()].push_back(other);
                ++waiting;
            }
        }
        waiting -= int(bucket.size());
        bucket.clear();
    }
    return field;
}

int NavGrid::NearestNode(const Vec3& point) const {
    if (m_Nodes.empty()) return kNoNode;
    const auto index = [this](float offset, int count) {
        return int(std::min(count - 1.f, std::max(0.f, offset / m_NodeSize)));
    };
    return NodeAt(index(point.x - m_Corner.x, m_Width), index(point.z - m_Corner.z, m_Depth));
}

template <class Accept>
int NavGrid::NearestWhere(const Vec3& point, Accept accept, float reach) const {
    const int center = NearestNode(point);
    if (center == kNoNode || accept(center)) return center;
    const int centerX = NodeX(center), centerZ = NodeZ(center);
    int best = kNoNode;
    float bestDistance = reach;
    for (int ring = 1; ring < std::max(m_Width, m_Depth) && (ring - 0.5f) * m_NodeSize < bestDistance; ++ring) {
        for (int z = std::max(0, centerZ - ring); z <= std::min(m_Depth - 1, centerZ + ring); ++z) {
            const int stride = std::abs(z - centerZ) == ring ? 1 : 2 * ring;
            for (int x = centerX - ring; x <= centerX + ring; x += stride) {
                if (x < 0 || x >= m_Width || !accept(NodeAt(x, z))) continue;
                const float distance = glm::distance(NodePosition(NodeAt(x, z)), point);
                if (distance >= bestDistance) continue;
                bestDistance = distance;
                best = NodeAt(x, z);
            }
        }
    }
    return best;
}

int NavGrid::NearestWalkableNode(const Vec3& point) const {
    const int center = NearestNode(point);
    if (center == kNoNode || m_Nodes[center].walkable) return center;
    Cache& cache = Cached();
    if (cache.snappedFrame != Time::FrameCount()) {
        cache.snapped.clear();
        cache.snappedFrame = Time::FrameCount();
    }
    const auto [known, fresh] =
        cache.snapped.try_emplace(Cache::Point{std::bit_cast<uint32_t>(point.x), std::bit_cast<uint32_t>(point.y),
                                               std::bit_cast<uint32_t>(point.z)},
                                  kNoNode);
    if (fresh) known->second = SearchWalkableNode(point);
    return known->second;
}

int NavGrid::SearchWalkableNode(const Vec3& point) const {
    // Closed ground, such as a copse, can still be walked over. Whatever stands on it at the foot of a terrace is
    // often nearer to the open top of the terrace than to the open ground around it, and would be sent up a wall it
    // cannot climb: look for the open ground at its own height first.
    const float ground = Physics::GroundHeight(point.x, point.z).value_or(point.y);
    const int level = NearestWhere(
        point,
        [&](int node) { return m_Nodes[node].walkable && std::abs(m_Nodes[node].height - ground) < kStandingHeight; },
        kStandingReach * m_NodeSize);
    if (level != kNoNode) return level;
    return NearestWhere(point, [this](int node) { return m_Nodes[node].walkable; });
}

bool NavGrid::IsPathPossible(int from, int to) const {
    if (!IsWalkable(from) || to == kNoNode) return false;
    const std::vector<int>& regions = Cached().regions;
    return regions[from] == regions[NearestWalkableNode(NodePosition(to))];
}

bool NavGrid::IsLineClear(int from, int to) const {
    const std::vector<uint8_t>& links = Cached().links;
    const int dx = NodeX(to) - NodeX(from), dz = NodeZ(to) - NodeZ(from);
    const int spanX = std::abs(dx), spanZ = std::abs(dz);
    const int alongX = dx > 0 ? kEast : kWest, alongZ = dz > 0 ? kNorth : kSouth;
    const int diagonal = kStraights + (dz > 0 ? (dx > 0 ? kEast : kNorth) : (dx > 0 ? kSouth : kWest));
    for (int node = from, x = 0, z = 0; node != to;) {
        // Which edge of the node the line leaves by; through the very corner it crosses both.
        const int side = (1 + 2 * x) * spanZ - (1 + 2 * z) * spanX;
        const int direction = side == 0 ? diagonal : side < 0 ? alongX : alongZ;
        if (!Has(links[node], direction)) return false;
        x += side <= 0;
        z += side >= 0;
        node += kStepX[direction] + kStepZ[direction] * m_Width;
    }
    return true;
}

float NavGrid::PathLength(const Vec3& from, const Vec3& to) const {
    const int start = NearestWalkableNode(from), goal = NearestWalkableNode(to);
    if (start == kNoNode || Cached().regions[start] != Cached().regions[goal]) return kUnreachable;
    const float straight = glm::distance(from, to);
    if (IsLineClear(start, goal)) return straight;
    const auto approach = [this](const Vec3& end, int node) {
        return node == NearestNode(end) ? 0.f : glm::distance(end, NodePosition(node));
    };
    const float between = DistancesTo(goal)[start] * m_NodeSize / kStraightCost;
    return std::max(straight, approach(from, start) + between + approach(to, goal));
}

int NavGrid::FarthestVisible(int from, int goal) const {
    if (IsLineClear(from, goal)) return goal;
    const std::vector<uint16_t>& field = DistancesTo(goal);
    const std::vector<uint8_t>& links = Cached().links;
    if (field[from] == kUnreached) return goal;
    int reached = from;
    for (int i = 0; i < kLookAheadNodes && reached != goal; ++i) {
        int next = reached;
        for (int direction = 0; direction < 8 && next == reached; ++direction) {
            const int other = reached + kStepX[direction] + kStepZ[direction] * m_Width;
            if (Has(links[reached], direction) && field[other] + CostOf(direction) == field[reached]) next = other;
        }
        if (!IsLineClear(from, next)) break;
        reached = next;
    }
    return reached;
}

std::vector<Vec3> NavGrid::FindPath(const Vec3& from, const Vec3& to) const {
    const int start = NearestWalkableNode(from), goal = NearestWalkableNode(to);
    if (!IsPathPossible(start, goal)) return {};
    std::vector<int> corners{start};
    while (corners.back() != goal) {
        const int next = FarthestVisible(corners.back(), goal);
        if (corners.size() > 1 && IsLineClear(corners[corners.size() - 2], next)) corners.pop_back();
        corners.push_back(next);
    }
    std::vector<Vec3> path{from};
    for (int corner : corners) {
        if (corner != NearestNode(from) && corner != NearestNode(to)) path.push_back(NodePosition(corner));
    }
    path.push_back(to);
    return path;
}

Vec3 NavGrid::NextCorner(const Vec3& from, const Vec3& to) const {
    int start = NearestWalkableNode(from);
    if (start == kNoNode) return to;
    const std::vector<int>& regions = Cached().regions;
    const Vec3 aim = RimToward(to, from);
    // The last stretch over closed ground is walked straight, so that agents come right up to a building.
    if (aim != to && glm::distance(aim, from) < m_NodeSize) return to;
    // Whatever stands on closed ground, such as a copse, steps off it on the side from which its goal is reached, not
    // into a clearing that the same copse walls in, where it would stay and nothing could reach it.
    if (const int target = NearestWalkableNode(aim);
        !m_Nodes[NearestNode(from)].walkable && target != kNoNode && regions[target] != regions[start]) {
        const float ground = Physics::GroundHeight(from.x, from.z).value_or(from.y);
        const int joined = NearestWhere(
            from,
            [&](int node) {
                return regions[node] == regions[target] && std::abs(m_Nodes[node].height - ground) < kStandingHeight;
            },
            kStandingReach * m_NodeSize);
        if (joined != kNoNode) start = joined;
    }
    const int goal = NearestWhere(aim, [&](int node) { return regions[node] == regions[start]; });
    const int corner = FarthestVisible(start, goal);
    return corner == NearestNode(aim) ? aim : NodePosition(corner);
}

Vec3 NavGrid::RimToward(const Vec3& point, const Vec3& from) const {
    const float distance = glm::distance(point, from);
    const float reach = std::min(distance, kRimSearchNodes * m_NodeSize);
    for (float along = 0; along < reach; along += m_NodeSize / 4) {
        const Vec3 probe = glm::mix(point, from, along / distance);
        if (IsWalkable(NearestNode(probe))) return probe;
    }
    return distance <= reach ? from : point;
}
