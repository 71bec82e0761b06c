/*
 * Sizes the active navigation grid to the loaded map, scans it, then closes the nodes that lie in
 * cells the map marks as unwalkable. GetRandomSpawnPos draws from the nodes left walkable on that
 * same shared grid, so SetupPathfinder has to run first.
 */
#include "battle/units/pathfinding_manager.h"

#include "battle/map/grid_helper.h"
#include "battle/map/map_loader.h"
#include "engine/navigation/nav_grid.h"

REGISTER_TYPE(KM_PathfindingManager);

void KM_PathfindingManager::Describe(Fields& fields) {
    fields("nodeSizeModifier", nodeSizeModifier)("erosionIterations", erosionIterations);
    fields("m_ObstacleLayers", m_ObstacleLayers);
}

void KM_PathfindingManager::SetupPathfinder(const KM_MapLoader& mapLoader) {
    const KM_MapData& map = *mapLoader.LoadedMapData();
    // A cell size of 2 and a modifier of 4 give nodes of 0.5, and a map 10 cells wide gets 40 of
    // them, again 20 units. The counts below drop a fraction of the modifier while the node size
    // keeps it, so the two agree only for a whole number.
    const float nodeSize = static_cast<float>(map.m_GridSize) / nodeSizeModifier;
    const int width = map.m_MapWidthX * TruncateToInt(nodeSizeModifier);
    const int depth = map.m_MapWidthZ * TruncateToInt(nodeSizeModifier);

    NavGrid& grid = NavGrid::Active();
    grid.erosionIterations = erosionIterations;
    grid.obstacleLayers = m_ObstacleLayers;
    grid.SetDimensions(width, depth, nodeSize, Vec3(width, 0, depth) * nodeSize / 2.f);
    grid.Scan();
    SetUnwalkableNodes(map);
}

void KM_PathfindingManager::SetUnwalkableNodes(const KM_MapData& map) {
    NavGrid& grid = NavGrid::Active();
    for (int node = 0; node < grid.NodeCount(); ++node) {
        const int cell = KM_GridHelper::WorldPosToGridIndex(grid.NodePosition(node), map.m_MapWidthX,
                                                            static_cast<float>(map.m_GridSize));
        // Nodes are only closed here, never opened, so whatever the scan ruled out stays closed.
        if (!map.m_GridDataList.at(cell).m_IsWalkable) grid.SetWalkable(node, false);
    }
}

Vec3 KM_PathfindingManager::GetRandomSpawnPos() const {
    const NavGrid& grid = NavGrid::Active();
    std::vector<int> walkable;
    for (int node = 0; node < grid.NodeCount(); ++node)
        if (grid.IsWalkable(node)) walkable.push_back(node);
    return grid.NodePosition(Random::Pick(walkable));
}
