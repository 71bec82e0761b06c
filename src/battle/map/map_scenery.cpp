#include "battle/map/map_scenery.h"

#include <glm/gtc/matrix_transform.hpp>

#include "battle/map/terrain_surface.h"
#include "battle/map/theme_data.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sun.h"

namespace {

// Lengths are for cells of this size; the scenery of a map with other cells is scaled.
constexpr float kCellSize = 5;
constexpr float kWaterLevel = 1;
constexpr float kLandReach = 190;
constexpr int kLandFacets = 56;
constexpr float kWildsReach = 42;
constexpr int kWildsTries = 1050;
constexpr int kClutterTriesPerCell = 7;
constexpr float kPathHalfWidth = 1.9f;

void Scatter(MeshData& into, const std::vector<Mesh*>& kinds, const Vec3& place, float scale, RandomGenerator& random) {
    if (kinds.empty()) return;
    Mesh& kind = *kinds[random.Range(0, Count(kinds))];
    const Mat4 turned = glm::rotate(glm::translate(Mat4(1), place), random.Range(0.f, 2 * kPi), kUp);
    const float shade = random.Range(0.88f, 1.f);
    into.Append(kind.Data(), glm::scale(turned, Vec3(scale)), {shade, shade, shade, 1});
}

/// The land beyond the moat that surrounds a map. Points are (x, z) from the map's centre.
class Country {
public:
    Country(Vec2 halfMap, const ThemeScenery& theme, int seed) : m_HalfMap(halfMap), m_Theme(theme), m_Seed(seed) {}

    MeshData Land() const {
        MeshData mesh;
        for (int row = 0; row < kLandFacets; ++row) {
            for (int column = 0; column < kLandFacets; ++column) {
                const std::array corners{Corner(column, row), Corner(column, row + 1), Corner(column + 1, row + 1),
                                         Corner(column + 1, row)};
                const int split = (row + column) % 2;
                AddFacet(mesh, {corners[split], corners[split + 1], corners[(split + 2)]});
                AddFacet(mesh, {corners[split], corners[split + 2], corners[(split + 3) % 4]});
            }
        }
        return mesh;
    }

    MeshData Wilds() const {
        MeshData mesh;
        RandomGenerator random(m_Seed);
        const Vec2 reach = m_HalfMap + kWildsReach;
        for (int attempt = 0; attempt < kWildsTries; ++attempt) {
            const float x = random.Range(-reach.x, reach.x);
            const Vec2 point(x, random.Range(-reach.y, reach.y));
            const float height = HeightAt(point);
            if (height < kWaterLevel + 0.7f || ValueNoise(point / 13.f, m_Seed + 2) < random.Range(0.05f, 0.65f))
                continue;
            Scatter(mesh, m_Theme.wilds, {point.x, height - 0.3f, point.y}, random.Range(0.8f, 1.35f), random);
        }
        return mesh;
    }

private:
    float HeightAt(Vec2 point) const {
        const float away = glm::length(glm::max(glm::abs(point) - m_HalfMap, 0.f));
        // Wider behind the map, whose own height hides the water there.
        const float behind = InverseLerp(-0.4f, 0.8f, point.x / m_HalfMap.x + point.y / m_HalfMap.y);
        const float moat = 2.5f + 9 * behind + 5 * ValueNoise(point / 11.f, m_Seed);
        const float bank = -1 + 3.6f * InverseLerp(moat - 3, moat + 3, away);
        return bank + 13 * InverseLerp(moat, moat + 40, away) * ValueNoise(point / 19.f, m_Seed + 1);
    }

    /// Facets grow with the distance.
    Vec3 Corner(int column, int row) const {
        const Vec2 grid(column, row);
        const Vec2 jitter(ValueNoise(grid, m_Seed + 3), ValueNoise(grid, m_Seed + 4));
        const Vec2 unit = (grid + (jitter - 0.5f) * 0.6f) * (2.f / kLandFacets) - 1.f;
        const Vec2 point = unit * (0.45f + 0.55f * unit * unit * unit * unit) * kLandReach;
        return {point.x, HeightAt(point), point.y};
    }

    void AddFacet(MeshData& mesh, const std::array<Vec3, 3>& corners) const {
        if (std::ranges::max(corners, {}, [](const Vec3& corner) { return corner.y; }).y < kWaterLevel) return;
        const Vec3 middle = (corners[0] + corners[1] + corners[2]) / 3.f;
        const float patch = ValueNoise(Vec2(middle.x, middle.z) / 9.f, m_Seed + 5);
        const Color inland = Lerp(m_Theme.land, m_Theme.hills, InverseLerp(3, 12, middle.y) + 0.6f * patch - 0.15f);
        for (const Vec3& corner : corners) {
            mesh.triangles.push_back(Count(mesh.positions));
            mesh.positions.push_back(corner);
            mesh.colors.push_back(
                Lerp(m_Theme.shore, inland, InverseLerp(kWaterLevel + 0.3f, kWaterLevel + 1.2f, middle.y)));
        }
    }

    Vec2 m_HalfMap;
    const ThemeScenery& m_Theme;
    int m_Seed;
};

/// Whether every point of the map's plan at the water's height lies inside the terrain, which no camera above sees
/// through: each cell is a closed box, which must reach from below the water to above it.
bool TerrainHidesWaterBelow(const KM_MapData& map, float waterHeight) {
    if (map.m_MapWidthX <= 0 || Count(map.m_GridDataList) != map.m_MapWidthX * map.m_MapWidthZ) return false;
    const auto heights = [&](const std::vector<int>& face, auto&& holds) {
        return !face.empty() && std::ranges::all_of(face, [&](int vertex) {
            return vertex >= 0 && vertex < Count(map.m_Vertices) && holds(map.m_Vertices[vertex].y);
        });
    };
    return std::ranges::all_of(map.m_GridDataList, [&](const KM_GridData& cell) {
        return heights(cell.m_TopFaceVertexIndexes, [&](float y) { return y > waterHeight; }) &&
               heights(cell.m_BottomFaceVertexIndexes, [&](float y) { return y < waterHeight; });
    });
}

/// The water's square, less the part round the origin, `hidden` to each side, where the terrain always hides it: the
/// rasteriser would test and reject it pixel by pixel every frame. Corners go round as the plain square's do, so that
/// it faces the same way.
MeshData WaterAround(const Bounds& square, Vec2 hidden) {
    const Vec2 outer = Vec2(square.size.x, square.size.z) / 2.f;
    const Vec2 middle(square.center.x, square.center.z);
    const float y = square.center.y;
    const std::array<Vec2, 4> round{Vec2(1, 1), Vec2(1, -1), Vec2(-1, -1), Vec2(-1, 1)};
    MeshData mesh;
    const auto corner = [&](Vec2 point) {
        mesh.positions.emplace_back(point.x, y, point.y);
        mesh.normals.push_back(kUp);
        mesh.uvs.push_back((point - middle) / (2.f * outer) + 0.5f);
        return Count(mesh.positions) - 1;
    };
    std::array<int, 4> outside{}, inside{};
    for (size_t i = 0; i < round.size(); ++i) {
        outside[i] = corner(middle + round[i] * outer);
        inside[i] = corner(glm::clamp(round[i] * hidden, middle - outer, middle + outer));
    }
    for (size_t i = 0; i < round.size(); ++i) {
        const size_t next = (i + 1) % round.size();
        mesh.triangles.insert(mesh.triangles.end(), {outside[i], outside[next], inside[next]});
        mesh.triangles.insert(mesh.triangles.end(), {outside[i], inside[next], inside[i]});
    }
    return mesh;
}

MeshData Clutter(const KM_MapData& map, const ThemeScenery& theme, int seed) {
    const TerrainSurface surface(map);
    const float scale = map.m_GridSize / kCellSize;
    const Vec2 size = map.WorldSize();
    RandomGenerator random(seed);
    MeshData mesh;
    for (int tries = Count(map.m_GridDataList) * kClutterTriesPerCell; tries > 0; --tries) {
        const float x = random.Range(scale, size.x - scale);
        const Vec2 point(x, random.Range(scale, size.y - scale));
        const KM_GridData& cell = surface.CellAt(point);
        const bool builtOn = !cell.m_IsAvailable && cell.m_IsWalkable;
        if (builtOn || surface.DistanceToLane(point) < kPathHalfWidth * scale) continue;
        if (ValueNoise(point / (4 * scale), seed) < random.Value() * 0.8f) continue;
        const Vec3 place(point.x - size.x / 2, surface.HeightAt(point), point.y - size.y / 2);
        Scatter(mesh, theme.clutter, place / scale, random.Range(0.7f, 1.25f), random);
    }
    return mesh;
}

}  // namespace

void MapScenery::Describe(Fields& fields) {
    fields.Required("m_Camera", m_Camera).Required("m_Sun", m_Sun).Required("m_Land", m_Land);
    fields.Required("m_Water", m_Water).Required("m_Wilds", m_Wilds).Required("m_Clutter", m_Clutter);
}

void MapScenery::Dress(const KM_MapData& map, const ThemeScenery& theme) {
    const Vec2 middle = map.WorldSize() / 2.f;
    const float scale = map.m_GridSize / kCellSize;
    SetPosition({middle.x, 0, middle.y});
    Object()->SetLocalScale(Vec3(scale));

    int seed = 0;
    for (const char letter : map.m_MapName) seed = (seed * 31 + letter) % 1000003;
    const Country country(middle / scale, theme, seed);
    m_Land->SetMeshData(country.Land());
    m_Wilds->SetMeshData(country.Wilds());
    m_Clutter->SetMeshData(Clutter(map, theme, seed));
    // The scene's water is a plain square; the one cut from it is made anew for each map, and only while the terrain
    // stands whole over its plan, which the level editor's outline before its first map does not.
    if (!m_WaterSquare) m_WaterSquare = m_Water->mesh;
    const float waterHeight = m_Water->Object()->LocalPosition().y * scale;
    if (m_WaterSquare && TerrainHidesWaterBelow(map, waterHeight)) {
        // A little inside the plan, so that nothing at its very edge is left out.
        constexpr float kInside = 0.01f;
        m_Water->SetMeshData(WaterAround(m_WaterSquare->LocalBounds(), middle / scale - kInside));
    } else if (m_WaterSquare) {
        m_Water->mesh = m_WaterSquare;
    }
    m_Water->color = theme.water;
    m_Water->OwnMaterial().SetVector("_Island", Vec4(middle, middle));
    Light(theme);
}

void MapScenery::Light(const ThemeScenery& theme) {
    m_Camera->background = theme.haze.WithAlpha(1);
    m_Camera->hazeColor = theme.haze;
    m_Camera->skyColor = theme.sky;
    m_Sun->color = theme.sun;
    m_Sun->skyAmbient = theme.shade;
    m_Sun->groundAmbient = theme.shade * Color{0.85f, 0.76f, 0.76f, 1};
}

REGISTER_TYPE(MapScenery);
