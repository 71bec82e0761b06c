#include <set>

#include "battle/map/map_database.h"
#include "battle/map/terrain_surface.h"
#include "support/engine_test.h"

namespace {

/// Judges a map by its record alone.
class Survey {
public:
    explicit Survey(const KM_MapData& map) : m_Map(map), m_Surface(map) {}

    std::vector<int> CellsOf(std::initializer_list<std::string_view> ids) const {
        std::vector<int> cells;
        for (const auto& entity : m_Map.m_PlacedAddEntities) {
            if (std::ranges::any_of(ids, [&](auto id) { return entity.m_ID.starts_with(id); }))
                cells.push_back(entity.m_PlacedGridIndex.at(0));
        }
        return cells;
    }

    /// Neighbours, both walkable, with no ledge anywhere along their border.
    bool CanStep(int from, int to) const {
        const Vec2 way = Centre(to) - Centre(from);
        if (glm::length(way) != m_Map.m_GridSize) return false;
        for (const float aside : {-0.45f, 0.45f}) {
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
                EXPECT_TRUE(next == goal || m_Map.m_GridDataList[next].m_IsAvailable) << next;
                walked.insert(at = next);
            }
            if (lane.m_NextSignpostGridIndexes.empty()) {
                EXPECT_EQ(at, goal);
                ++routes;
            } else {
                EXPECT_TRUE(CanStep(at, lane.m_NextSignpostGridIndexes[0])) << at;
                routes += Routes(lane.m_NextSignpostGridIndexes[0], goal, depth + 1);
            }
        }
        return routes;
    }

    Vec2 Centre(int cell) const {
        return (Vec2(cell % m_Map.m_MapWidthX, cell / m_Map.m_MapWidthX) + 0.5f) * static_cast<float>(m_Map.m_GridSize);
    }

    std::set<int> walked;

private:
    const KM_MapData& m_Map;
    TerrainSurface m_Surface;
};

void ExpectPlayable(const KM_MapData& map) {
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
    EXPECT_FALSE(villages.empty());
    for (const int village : villages) {
        EXPECT_TRUE(std::ranges::any_of(survey.walked, [&](int cell) { return survey.CanStep(cell, village); }))
            << "village " << village;
    }
}

}  // namespace

using ShippedMapsTest = EngineTest;

TEST_F(ShippedMapsTest, EveryLaneIsWalkableFromBaseToBaseAndEveryVillageIsBesideOne) {
    const auto& maps = Assets::Get<KM_SO_MapDatabase>("MapDatabase").MapDataList();
    EXPECT_EQ(Count(maps), 305);
    for (KM_SO_MapData* map : maps) {
        SCOPED_TRACE(map->MapName());
        EXPECT_NO_THROW(ExpectPlayable(*map->MapData()));
    }
}

TEST_F(ShippedMapsTest, AMapDependsOnItsNameAlone) {
    const MapSketch first = MapSketch::Generate(MapId("map_cave_large_002"));
    Random::Seed(77);
    EXPECT_EQ(MapSketch::Generate(MapId("map_cave_large_002")).things, first.things);
    EXPECT_NE(MapSketch::Generate(MapId("map_cave_large_003")).things, first.things);
}
