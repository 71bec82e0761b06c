/*
 * Proves from the records that the maps in the database can be played, without loading a field or
 * a navigation grid. Survey answers questions about cells from the record and the heights of its
 * terrain surface. ExpectPlayable first rules out damaged records, then lets Routes follow the
 * lanes from the first signpost to the enemy base. Routes also fills the set of walked cells,
 * which the checks on signposts, open ground and villages read, so it has to run before them. The
 * last test checks that a generated map does not depend on the shared random state.
 */
#include <set>

#include "battle/map/map_database.h"
#include "battle/map/terrain_surface.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace {

/// Judges a map by its record alone.
class Survey {
public:
    // The map is kept by reference and must outlive the survey.
    explicit Survey(const KM_MapData& map) : m_Map(map), m_Surface(map) {}

    std::vector<int> CellsOf(std::initializer_list<std::string_view> ids) const {
        std::vector<int> cells;
        for (const auto& entity : m_Map.m_PlacedAddEntities) {
            // IDs match by their beginning, so "Destructible" covers a whole family of them. An
            // entity is represented by its first cell alone, and one without cells makes at()
            // throw.
            if (std::ranges::any_of(ids, [&](auto id) { return entity.m_ID.starts_with(id); }))
                cells.push_back(entity.m_PlacedGridIndex.at(0));
        }
        return cells;
    }

    /// Neighbours, both walkable, with no ledge anywhere along their border.
    bool CanStep(int from, int to) const {
        const Vec2 way = Centre(to) - Centre(from);
        // Centres of side neighbours are exactly one cell apart. Diagonal ones are about 1.41
        // cells apart and drop out here, as does a cell paired with itself.
        if (glm::length(way) != m_Map.m_GridSize) return false;
        for (const float aside : {-0.45f, 0.45f}) {
            // Looks near both ends of the shared border. With cells of 5 units the points are 2.25
            // to either side of its middle, and heights are compared 0.05 before and behind it.
            const Vec2 border = Centre(from) + way / 2.f + Vec2(way.y, way.x) * aside;
            if (std::abs(m_Surface.HeightAt(border - way * 0.01f) - m_Surface.HeightAt(border + way * 0.01f)) > 0.1f)
                return false;
        }
        return m_Map.m_GridDataList[from].m_IsWalkable && m_Map.m_GridDataList[to].m_IsWalkable;
    }

    /// Follows every lane on from a signpost, and counts the routes that end at the goal.
    int Routes(int signpostCell, int goal, int depth = 0) {
        const auto& signposts = m_Map.m_PlacedSignPostDataList;
        const auto signpost =
            std::ranges::find(signposts, std::vector{signpostCell}, &KM_PlacedSignpostData::m_SignpostGridIndexesPos);
        // A chain deeper than the number of signposts must have visited one twice. Throwing ends
        // what would be endless recursion, and the caller reports it as a failure of that map.
        if (signpost == signposts.end() || depth > Count(signposts))
            throw std::runtime_error("lanes break off or run in a circle");
        walked.insert(signpostCell);
        int routes = 0;
        for (const KM_DirectionData& lane : signpost->m_DirectionDataList) {
            EXPECT_FALSE(lane.m_WaypointList.empty());
            int at = signpostCell;
            for (const auto& waypoint : lane.m_WaypointList) {
                const int next = waypoint.m_GridIndexes.at(0);
                EXPECT_TRUE(CanStep(at, next)) << at << " to " << next;
                // The goal is exempt because the enemy base itself stands there.
                EXPECT_TRUE(next == goal || m_Map.m_GridDataList[next].m_IsAvailable) << next;
                walked.insert(at = next);
            }
            if (lane.m_NextSignpostGridIndexes.empty()) {
                EXPECT_EQ(at, goal);
                ++routes;
            } else {
                EXPECT_TRUE(CanStep(at, lane.m_NextSignpostGridIndexes[0])) << at;
                // Routes multiply along the way: a signpost with two lanes to another that has two
                // lanes of its own yields four.
                routes += Routes(lane.m_NextSignpostGridIndexes[0], goal, depth + 1);
            }
        }
        return routes;
    }

    /// Neighbours, both walkable, that can be stepped between somewhere along their border, such as beside the foot of
    /// a ramp.
    bool CanSqueeze(int from, int to) const {
        const Vec2 way = Centre(to) - Centre(from);
        if (glm::length(way) != m_Map.m_GridSize) return false;
        if (!m_Map.m_GridDataList[from].m_IsWalkable || !m_Map.m_GridDataList[to].m_IsWalkable) return false;
        // One passable point along the border is enough here, whereas CanStep wants both ends
        // level. The limit is also wider, the step height that physics allows.
        for (float aside = -0.45f; aside <= 0.45f; aside += 0.15f) {
            const Vec2 border = Centre(from) + way / 2.f + Vec2(way.y, way.x) * aside;
            const float step = m_Surface.HeightAt(border - way * 0.01f) - m_Surface.HeightAt(border + way * 0.01f);
            if (std::abs(step) < Physics::kStepHeight) return true;
        }
        return false;
    }

    /// The cells that one can walk to from the lanes without crossing a base or scenery.
    std::set<int> OpenGround(const std::vector<int>& bases) const {
        std::set<int> closed(bases.begin(), bases.end());
        for (const auto& prop : m_Map.m_PlacedProps)
            closed.insert(prop.m_PlacedGridIndex.begin(), prop.m_PlacedGridIndex.end());
        std::set<int> reached;
        // Both inputs are ordered sets, as set_difference requires. Lane cells under a base or
        // scenery are dropped, so the search does not start from them.
        std::ranges::set_difference(walked, closed, std::inserter(reached, reached.end()));
        std::vector<int> open(reached.begin(), reached.end());
        // Spreads out from the lanes. A cell is pushed only when it is newly inserted, so none is
        // visited twice and the loop ends.
        while (!open.empty()) {
            const int cell = open.back();
            open.pop_back();
            for (const int next : Neighbours(cell))
                if (!closed.contains(next) && CanSqueeze(cell, next) && reached.insert(next).second)
                    open.push_back(next);
        }
        return reached;
    }

    bool IsCovered(int cell) const {
        return std::ranges::any_of(m_Map.m_PlacedProps, [&](const auto& prop) {
            return std::ranges::count(prop.m_PlacedGridIndex, cell) > 0;
        });
    }

    std::vector<int> Neighbours(int cell) const {
        const int width = m_Map.m_MapWidthX, x = cell % width;
        std::vector<int> cells;
        // The column checks keep rows from joining: on a map 10 wide, cells 9 and 10 are
        // consecutive but lie at opposite ends.
        if (x > 0) cells.push_back(cell - 1);
        if (x < width - 1) cells.push_back(cell + 1);
        if (cell >= width) cells.push_back(cell - width);
        if (cell + width < Count(m_Map.m_GridDataList)) cells.push_back(cell + width);
        return cells;
    }

    Vec2 Centre(int cell) const {
        // Cell 37 on a map 10 wide with cells of 5 has its centre at (7.5, 3.5) * 5 = (37.5,
        // 17.5).
        return (Vec2(cell % m_Map.m_MapWidthX, cell / m_Map.m_MapWidthX) + 0.5f) * static_cast<float>(m_Map.m_GridSize);
    }

    // Signposts and waypoints passed so far. It is empty until Routes has run.
    std::set<int> walked;

private:
    const KM_MapData& m_Map;
    TerrainSurface m_Surface;
};

void ExpectPlayable(const KM_MapData& map) {
    // A faulty record ends the check here, because the code below indexes into it freely.
    ASSERT_EQ(map.FindFault(), "");
    Survey survey(map);
    const std::vector<int> home = survey.CellsOf({"BuildingID_001"});
    const std::vector<int> enemy = survey.CellsOf({"BuildingID_002", "BuildingID_004", "BuildingID_006"});
    const std::vector<int> villages = survey.CellsOf({"BuildingID_003", "BuildingID_005", "BuildingID_007"});
    ASSERT_EQ(Count(home), 1);
    ASSERT_EQ(Count(enemy), 1);
    EXPECT_GT(glm::distance(survey.Centre(home[0]), survey.Centre(enemy[0])), 30);
    EXPECT_EQ(Count(survey.CellsOf({"Destructible"})) % 2, 0);

    const int start = map.m_PlacedSignPostDataList.at(0).m_SignpostGridIndexesPos.at(0);
    EXPECT_TRUE(survey.CanStep(home[0], start));
    EXPECT_GE(survey.Routes(start, enemy[0]), 2);
    for (const auto& signpost : map.m_PlacedSignPostDataList) {
        EXPECT_TRUE(survey.walked.contains(signpost.m_SignpostGridIndexesPos[0]));
        std::set<std::string> ways;
        for (const auto& lane : signpost.m_DirectionDataList)
            EXPECT_TRUE(ways.insert(lane.m_ID).second) << "two lanes set off " << lane.m_ID;
    }
    // Squads leave a base by whichever side is nearest, and none may lead into a corner walled off from the lanes.
    const std::set<int> ground = survey.OpenGround({home[0], enemy[0]});
    for (const int base : {home[0], enemy[0]}) {
        // A side of a base passes in one of three ways: a ledge shuts it, scenery covers it, or
        // the lanes can be reached from it.
        for (const int cell : survey.Neighbours(base))
            EXPECT_TRUE(!survey.CanSqueeze(base, cell) || survey.IsCovered(cell) || ground.contains(cell))
                << "cell " << cell << " beside a base";
    }
    EXPECT_FALSE(villages.empty());
    for (const int village : villages) {
        // A village need not lie on a lane, only one step beside a walked cell.
        EXPECT_TRUE(std::ranges::any_of(survey.walked, [&](int cell) { return survey.CanStep(cell, village); }))
            << "village " << village;
    }
}

}  // namespace

using ShippedMapsTest = EngineTest;

TEST_F(ShippedMapsTest, LanesJoinTheBasesAndPassEveryVillageAndNoBaseOpensOntoAWalledCorner) {
    const auto& maps = Assets::Get<KM_SO_MapDatabase>("MapDatabase").MapDataList();
    EXPECT_EQ(Count(maps), 305);
    for (KM_SO_MapData* map : maps) {
        // Names the map in each failure below, which would otherwise not tell which one broke.
        SCOPED_TRACE(map->MapName());
        EXPECT_NO_THROW(ExpectPlayable(*map->MapData()));
    }
}

TEST_F(ShippedMapsTest, AMapDependsOnItsNameAlone) {
    const MapSketch first = MapSketch::Generate(MapId("map_cave_large_002"));
    // Disturbs the shared generator between two runs for the same name. The next name must give
    // another map, or a constant result would pass too.
    Random::Seed(77);
    EXPECT_EQ(MapSketch::Generate(MapId("map_cave_large_002")).things, first.things);
    EXPECT_NE(MapSketch::Generate(MapId("map_cave_large_003")).things, first.things);
}
