/*
 * Turns a map record into what the terrain shader needs, a mesh and a texture of ground marks, and
 * answers questions about single points. The constructor flattens signpost lanes and building
 * tracks into straight stretches, once, so later changes to them in the map go unseen. Heights and
 * cells, by contrast, are read from the map at each call. GroundMarks brings the two together,
 * pixel by pixel.
 */
#include "battle/map/terrain_surface.h"

#include "battle/map/grid_helper.h"

namespace {

constexpr int kMarksPerCell = 10;
/// A face whose normal rises less than this is a cliff side, as the terrain shader tells them apart.
constexpr float kWallSteepness = 0.3f;
/// Of the stretches on either side of a bend, this much is cut off to round it.
constexpr float kBendCut = 0.35f;

// A repeatable value from 0 to 1 for a whole-numbered point. The arithmetic is unsigned, so
// overflow wraps in a defined way and negative coordinates work too.
float Lattice(int x, int y, int seed) {
    uint32_t hash = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                    static_cast<uint32_t>(seed) * 2246822519u;
    hash = (hash ^ hash >> 13) * 1274126177u;
    return ((hash ^ hash >> 16) & 0xffff) / 65535.f;
}

uint8_t ToByte(float fraction) {
    // Clamping comes first, as converting a float outside the byte's range is undefined. Fractions
    // are cut off: 0.5 gives 127.
    return static_cast<uint8_t>(Clamp01(fraction) * 255);
}

}  // namespace

float ValueNoise(Vec2 point, int seed) {
    const int x = FloorToInt(point.x);
    const int y = FloorToInt(point.y);
    // Flooring keeps the fraction between 0 and 1 for negative points as well: -0.25 lies 0.75
    // into cell -1. Smoothstep flattens the blend at the lattice points, which would otherwise
    // show as creases.
    const Vec2 blend = glm::smoothstep(Vec2(0), Vec2(1), point - Vec2(x, y));
    return Lerp(Lerp(Lattice(x, y, seed), Lattice(x + 1, y, seed), blend.x),
                Lerp(Lattice(x, y + 1, seed), Lattice(x + 1, y + 1, seed), blend.x), blend.y);
}

TerrainSurface::TerrainSurface(const KM_MapData& map) : m_Map(map) {
    for (const KM_PlacedSignpostData& signpost : map.m_PlacedSignPostDataList) {
        for (const KM_DirectionData& lane : signpost.m_DirectionDataList) {
            // Without waypoints no lane is drawn, even if a next signpost is set.
            if (lane.m_WaypointList.empty()) continue;
            std::vector<Vec2> points{MiddleOf(signpost.m_SignpostGridIndexesPos)};
            for (const auto& waypoint : lane.m_WaypointList) points.push_back(MiddleOf(waypoint.m_GridIndexes));
            if (!lane.m_NextSignpostGridIndexes.empty()) points.push_back(MiddleOf(lane.m_NextSignpostGridIndexes));
            AddLane(std::move(points));
        }
    }
    // A building's own track runs out of its gate.
    for (const KM_PlacedAddEntityData& entity : map.m_PlacedAddEntities) {
        if (entity.Kind() != "BuildingID") continue;
        const Vec3 gate =
            entity.m_AddEntityPos + entity.m_AddEntityRotation * kForward * static_cast<float>(map.m_GridSize);
        AddLane({{entity.m_AddEntityPos.x, entity.m_AddEntityPos.z}, {gate.x, gate.z}});
    }
}

// Needs at least one point. The points (0,0), (10,0), (10,10) become three stretches, with the
// bend replaced by one from (6.5,0) to (10,3.5).
void TerrainSurface::AddLane(std::vector<Vec2> points) {
    Vec2 from = points.front();
    for (int bend = 1; bend + 1 < Count(points); ++bend) {
        // The cut must stay below half, or the cuts from both ends of a stretch would overlap.
        const Vec2 entry = Lerp(points[bend], points[bend - 1], kBendCut);
        const Vec2 exit = Lerp(points[bend], points[bend + 1], kBendCut);
        // The middle of the cut falls on the bend itself when the lane runs straight on with equal
        // distances, so there is nothing to round.
        if (glm::distance((entry + exit) / 2.f, points[bend]) < 0.01f) continue;
        m_Lanes.push_back({from, entry});
        m_Lanes.push_back({entry, exit});
        from = exit;
    }
    m_Lanes.push_back({from, points.back()});
}

Vec2 TerrainSurface::MiddleOf(const std::vector<int>& cells) const {
    Vec3 sum(0);
    for (const int cell : cells) sum += KM_GridHelper::IndexToWorldlPos(cell, m_Map.m_MapWidthX, m_Map.m_GridSize);
    // The divisor is at least 1, so an empty list gives (0, 0) and no division by zero.
    return Vec2(sum.x, sum.z) / static_cast<float>(std::max(Count(cells), 1));
}

MeshData TerrainSurface::BuildMesh() const {
    MeshData mesh;
    mesh.positions = m_Map.m_Vertices;
    mesh.triangles = m_Map.m_Triangles;
    mesh.uvs = m_Map.m_UVList;
    mesh.colors.assign(mesh.positions.size(), Color::Black());
    for (const KM_GridData& cell : m_Map.m_GridDataList) {
        for (const auto* wall : {&cell.m_FrontFaceVertexIndexes, &cell.m_RightFaceVertexIndexes,
                                 &cell.m_BackFaceVertexIndexes, &cell.m_LeftFaceVertexIndexes}) {
            // Corners 0 and 3 of a wall are its feet, 1 and 2 the brinks above them. With a cell
            // size of 5, a brink at height 10 gives its foot red 10 / 20 = 0.5.
            for (const auto& [foot, brink] : {std::pair{0, 1}, std::pair{3, 2}}) {
                mesh.colors[wall->at(foot)].r = Clamp01(mesh.positions[wall->at(brink)].y / (4.f * m_Map.m_GridSize));
            }
        }
    }
    // Must come before the split, which tells walls from tops by these normals.
    mesh.RecalculateNormals();
    SplitTopsFromWalls(mesh);
    return mesh;
}

void TerrainSurface::SplitTopsFromWalls(MeshData& mesh) {
    std::vector<int> tops;
    std::vector<int> walls;
    for (size_t first = 0; first + 3 <= mesh.triangles.size(); first += 3) {
        const std::span corners(&mesh.triangles[first], 3);
        // All three normals must be flat for a wall; a single steeper one makes the face a top.
        const bool wall =
            std::ranges::all_of(corners, [&](int corner) { return mesh.normals[corner].y < kWallSteepness; });
        (wall ? walls : tops).insert((wall ? walls : tops).end(), corners.begin(), corners.end());
    }
    // Starts and counts are in triangles: 12 top indexes and 6 wall ones give {0, 4} and {4, 2}.
    // This has to precede the move below, which empties `tops`.
    mesh.sections = {{0, Count(tops) / 3, "TOPS"}, {Count(tops) / 3, Count(walls) / 3, "WALLS"}};
    mesh.triangles = std::move(tops);
    mesh.triangles.insert(mesh.triangles.end(), walls.begin(), walls.end());
}

Pixels TerrainSurface::GroundMarks() const {
    Pixels marks(m_Map.m_MapWidthX * kMarksPerCell, m_Map.m_MapWidthZ * kMarksPerCell);
    const float cellSize = m_Map.m_GridSize;
    for (int y = 0; y < marks.height; ++y) {
        for (int x = 0; x < marks.width; ++x) {
            // Samples the middle of the pixel. With a cell size of 5, pixel 0 lies at 0.25.
            const Vec2 point = (Vec2(x, y) + 0.5f) * cellSize / static_cast<float>(kMarksPerCell);
            // Red is 255 on a lane, 127 half a cell away and 0 from one cell on.
            marks.At(x, y) = {ToByte(1 - DistanceToLane(point) / cellSize), ToByte(OpennessAt(point)), 0, 255};
        }
    }
    return marks;
}

const KM_GridData& TerrainSurface::CellAt(Vec2 point) const {
    // Points off the map get the nearest border cell.
    const int column = Clamp(FloorToInt(point.x / m_Map.m_GridSize), 0, m_Map.m_MapWidthX - 1);
    const int row = Clamp(FloorToInt(point.y / m_Map.m_GridSize), 0, m_Map.m_MapWidthZ - 1);
    return m_Map.m_GridDataList[KM_GridHelper::GridPosToIndex(column, row, m_Map.m_MapWidthX)];
}

float TerrainSurface::HeightAt(Vec2 point) const {
    const std::vector<int>& top = CellAt(point).m_TopFaceVertexIndexes;
    const auto corner = [&](int index) -> const Vec3& { return m_Map.m_Vertices[top[index]]; };
    const Vec2 inside = (point - Vec2(corner(0).x, corner(0).z)) / static_cast<float>(m_Map.m_GridSize);
    // Corner 0 has the lowest x and z, 1 lies further along z, 3 along x, and 2 along both. On a
    // slope from 2 at the left to 4 at the right, the middle is at 3.
    return Lerp(Lerp(corner(0).y, corner(1).y, inside.y), Lerp(corner(3).y, corner(2).y, inside.y), inside.x);
}

float TerrainSurface::DistanceToLane(Vec2 point) const {
    float nearest = std::numeric_limits<float>::max();
    for (const Stretch& stretch : m_Lanes) {
        const float alongX = stretch.to.x - stretch.from.x, alongY = stretch.to.y - stretch.from.y;
        const float x = point.x - stretch.from.x, y = point.y - stretch.from.y;
        // Clamping keeps the nearest spot on the stretch, not on the endless line through it. From
        // (0,0) to (10,0), the point (4,3) has t = 0.4 and distance 3.
        const float t = Clamp01(Ratio(x * alongX + y * alongY, alongX * alongX + alongY * alongY));
        nearest = std::min(nearest, (x - alongX * t) * (x - alongX * t) + (y - alongY * t) * (y - alongY * t));
    }
    // Squares are compared and one root taken at the end. Without lanes the result is huge, which
    // GroundMarks clamps to no red.
    return std::sqrt(nearest);
}

float TerrainSurface::OpennessAt(Vec2 point) const {
    const float cellSize = m_Map.m_GridSize;
    const float height = HeightAt(point);
    float openness = 1;
    for (const Vec2& way : {Vec2(1, 0), Vec2(-1, 0), Vec2(0, 1), Vec2(0, -1)}) {
        for (const float reach : {0.1f, 0.22f}) {
            // Each of the eight probes that meets clearly higher ground takes 0.2. At cell size 5
            // the limit is 1, so a ramp rising 2 over a cell, 0.44 at the far probe, casts no
            // shade. The sum can fall below 0; ToByte clamps it.
            if (HeightAt(point + way * reach * cellSize) > height + 0.2f * cellSize) openness -= 0.2f;
        }
    }
    if (const KM_GridData& cell = CellAt(point); !cell.m_IsWalkable) {
        const Vec2 centre = (KM_GridHelper::IndexToGridPos(cell.m_GridIndex, m_Map.m_MapWidthX) + 0.5f) * cellSize;
        // Darkens the ground around the cell's middle: by 0.55 at a tenth of a cell, by half that
        // at 0.325, and not at all at 0.55.
        openness -= 0.55f * InverseLerp(0.55f, 0.1f, glm::distance(point, centre) / cellSize);
    }
    return openness;
}
