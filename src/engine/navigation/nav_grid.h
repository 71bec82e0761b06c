#pragma once

#include "engine/physics/collider.h"

/// The square nodes that agents walk on. A node is its index, x + z * Width(). There is one grid: NavGrid::Active().
///
/// Queries snap a closed end to the nearest open node. They are answered from cached distance fields, so asking every
/// frame is cheap.
class NavGrid {
public:
    static constexpr int kNoNode = -1;
    /// The length reported when there is no path.
    static constexpr float kUnreachable = 99999;

    /// Rings of nodes that Scan closes around obstacles and holes.
    int erosionIterations = 0;
    /// Scenery on these layers closes the nodes under it.
    LayerMask obstacleLayers = kAllLayers;

    NavGrid();
    ~NavGrid();
    static NavGrid& Active();

    /// Leaves every node open, level and joined to its neighbours.
    void SetDimensions(int width, int depth, float nodeSize, const Vec3& center);
    /// Takes heights from the physics ground, cuts cliff edges, and closes nodes without ground or under obstacles.
    void Scan();

    int Width() const { return m_Width; }
    int Depth() const { return m_Depth; }
    float NodeSize() const { return m_NodeSize; }
    int NodeCount() const { return m_Width * m_Depth; }
    int NodeAt(int x, int z) const { return x + z * m_Width; }
    int NodeX(int node) const { return node % m_Width; }
    int NodeZ(int node) const { return node / m_Width; }
    Vec3 NodePosition(int node) const;
    bool IsWalkable(int node) const;
    void SetWalkable(int node, bool walkable);

    /// Open or closed. kNoNode only when the grid is empty.
    int NearestNode(const Vec3& point) const;
    int NearestWalkableNode(const Vec3& point) const;
    /// Whether `from` is open and joined to `to`, or to the open node nearest to `to`.
    bool IsPathPossible(int from, int to) const;
    float PathLength(const Vec3& from, const Vec3& to) const;
    /// The corners of a path, with both exact end points. Empty when there is none.
    std::vector<Vec3> FindPath(const Vec3& from, const Vec3& to) const;
    /// The farthest point that can be walked to in a straight line on the way to `to`, or as near to it as one can get.
    Vec3 NextCorner(const Vec3& from, const Vec3& to) const;

private:
    struct Node {
        float height = 0;
        bool walkable = true;
        /// One bit for each of the four straight neighbours that a cliff keeps apart.
        uint8_t cliffs = 0;
    };
    struct Cache;

    Cache& Cached() const;
    int Neighbour(int node, int direction) const;
    uint8_t LinksOf(int node) const;
    void Erode();
    /// The node nearest to `point` that `accept` takes, no farther than `reach`; kNoNode if there is none.
    template <class Accept>
    int NearestWhere(const Vec3& point, Accept accept, float reach = std::numeric_limits<float>::infinity()) const;
    /// The open node nearest to a point on closed ground.
    int SearchWalkableNode(const Vec3& point) const;
    const std::vector<uint16_t>& DistancesTo(int goal) const;
    bool IsLineClear(int from, int to) const;
    int FarthestVisible(int from, int goal) const;
    /// Where the closed ground around `point` ends on the side of `from`; `point` itself when it is open.
    Vec3 RimToward(const Vec3& point, const Vec3& from) const;

    int m_Width = 0;
    int m_Depth = 0;
    float m_NodeSize = 1;
    Vec3 m_Corner{0};
    std::vector<Node> m_Nodes;
    mutable std::unique_ptr<Cache> m_Cache;
};
