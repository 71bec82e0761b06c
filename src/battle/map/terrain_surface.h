#pragma once

#include "battle/map/map_data.h"
#include "engine/render/mesh.h"
#include "engine/render/pixels.h"

/// Smooth noise from 0 to 1 with features about one unit across. The same everywhere for a seed.
float ValueNoise(Vec2 point, int seed);

/// What a map's ground looks like, worked out from its record. Points are (x, z). The map must outlive it.
class TerrainSurface {
public:
    explicit TerrainSurface(const KM_MapData& map);

    /// For the terrain shader: a wall vertex's red is its depth below the brink, in fourths of a cell size. The tops
    /// and the cliff sides are sections of their own, as the shader works them out apart.
    MeshData BuildMesh() const;
    /// For the terrain shader: red is the nearness of a lane, green the light that walls and objects leave.
    Pixels GroundMarks() const;

    const KM_GridData& CellAt(Vec2 point) const;
    float HeightAt(Vec2 point) const;
    float DistanceToLane(Vec2 point) const;

private:
    struct Stretch {
        Vec2 from, to;
    };

    static void SplitTopsFromWalls(MeshData& mesh);
    void AddLane(std::vector<Vec2> points);
    Vec2 MiddleOf(const std::vector<int>& cells) const;
    float OpennessAt(Vec2 point) const;

    const KM_MapData& m_Map;
    std::vector<Stretch> m_Lanes;
};
