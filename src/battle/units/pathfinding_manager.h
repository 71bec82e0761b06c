#pragma once

#include "battle/map/map_fwd.h"
#include "engine/engine.h"

/// Fits the navigation grid to the battle map.
class KM_PathfindingManager final : public Component {
public:
    void Describe(Fields& fields) override;

    void SetupPathfinder(const KM_MapLoader& mapLoader);
    /// A walkable node, at random.
    Vec3 GetRandomSpawnPos() const;

private:
    void SetUnwalkableNodes(const KM_MapData& map);

    /// Nodes along one edge of a cell.
    float nodeSizeModifier = 4;
    int erosionIterations = 0;
    /// The scenery that paths lead around, beside the cells marked unwalkable.
    int m_ObstacleLayers = ~0;
};
