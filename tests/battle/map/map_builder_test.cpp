/*
 * Checks the records that MapBuilder makes, and the neighbour lookups and terrain mesh that rest
 * on the same layout. The builder changes vertices, paint and props, and Refresh then brings the
 * derived triangles, UVs and blend codes up to date. The tests keep a reference to Map(), so they
 * see each change without fetching the record again. Expected values are spelled out as numbers
 * because saved maps depend on the exact order of vertices and indexes.
 */
#include "battle/map/map_builder.h"

#include "battle/map/grid_helper.h"
#include "battle/map/terrain_surface.h"
#include "engine/data/json.h"
#include "engine/data/serializer.h"
#include "support/engine_test.h"

using MapBuilderTest = EngineTest;
using Indexes = std::vector<int>;

TEST_F(MapBuilderTest, LaysOutCellsAsMapFilesExpect) {
    MapBuilder builder(10, 10, 60);
    const KM_MapData& map = builder.Map();
    EXPECT_EQ(map.FindFault(), "");
    // A cell owns 24 vertices, four to each of six faces. This list names the top face's four and
    // those side vertices that share its corners, so moving them together keeps the cell closed.
    EXPECT_EQ(map.m_GridDataList[0].m_TopVertexIndexes, (Indexes{0, 1, 2, 3, 5, 6, 9, 10, 17, 18, 21, 22}));
    EXPECT_EQ(Indexes(&map.m_Triangles[0], &map.m_Triangles[12]), (Indexes{0, 1, 3, 3, 1, 2, 4, 5, 7, 7, 5, 6}));
    EXPECT_EQ(Indexes(&map.m_Triangles[18], &map.m_Triangles[24]), (Indexes{12, 15, 13, 13, 15, 14}));
    // Cell 37 of a map 10 wide is column 7, row 3. Its vertex 1 has the low x and the high z: 7 *
    // 60 = 420 and (3 + 1) * 60 = 240. The height starts out equal to the cell size.
    EXPECT_EQ(map.m_Vertices[37 * 24 + 1], Vec3(420, 60, 240));

    builder.SetCornerHeights(0, {60, 60, 120, 60});
    builder.Refresh({0});
    // The split between corners 1 and 3 stays, but the triangle holding the raised corner 2 now
    // comes first.
    EXPECT_EQ(Indexes(&map.m_Triangles[0], &map.m_Triangles[6]), (Indexes{2, 3, 1, 1, 3, 0}));
    // The side is 120 high at that corner, twice the cell size, so its texture repeats over two
    // tiles.
    EXPECT_FLOAT_EQ(map.m_UVList[10].y, 2 * PaintPalette::Sides().tiles[0].height);
    EXPECT_THROW(MapBuilder(12, 12, 5), std::invalid_argument);

    KM_GridData blocked = map.m_GridDataList[37];
    blocked.m_IsAvailable = blocked.m_IsWalkable = false;
    blocked.m_TopPaintIndex = blocked.m_TopPaintRotation = blocked.m_SidePaintIndex = 2;
    const KM_GridData fresh = KM_GridData::FromSource(blocked);
    EXPECT_EQ(fresh.m_GridIndex, 37);
    EXPECT_FALSE(fresh.m_IsAvailable);
    EXPECT_TRUE(fresh.m_IsWalkable);
    // The first vertex of cell 37 is 37 * 24 = 888. FromSource keeps the index, the availability
    // and the vertex lists, and resets walkability and paint.
    EXPECT_EQ(fresh.m_TopFaceVertexIndexes, (Indexes{888, 889, 890, 891}));
    EXPECT_EQ(fresh.m_LeftFaceVertexIndexes, blocked.m_LeftFaceVertexIndexes);
    EXPECT_EQ((std::array{fresh.m_TopPaintIndex, fresh.m_TopPaintRotation, fresh.m_SidePaintIndex}),
              (std::array{0, 0, 0}));
}

TEST_F(MapBuilderTest, SlopesDragNeighboursAlongAndCarryTheirProps) {
    MapBuilder builder(3, 3, 60);
    const KM_MapData& map = builder.Map();
    builder.PlaceProp("rock", {4}, kNoRotation);
    // VerticesTouching widens the cell's own vertices to those of its neighbours at the same
    // places, so cell 0 rises at the corner it shares, from 60 to 72, and keeps its far corner at
    // 60.
    builder.MoveVertices(builder.VerticesTouching(map.m_GridDataList[4].m_TopVertexIndexes), 12, true);
    builder.Refresh({4});
    EXPECT_EQ(map.m_PlacedProps[0].m_PropPosition, Vec3(90, 72, 90));
    EXPECT_EQ(map.m_GridDataList[0].TopCorners(map.m_Vertices)[2].y, 72);
    EXPECT_EQ(map.m_GridDataList[0].TopCorners(map.m_Vertices)[0].y, 60);

    builder.MoveVertices(map.m_GridDataList[4].m_TopVertexIndexes, -30, false);
    // Taking 30 from 72 would leave 42, but the seat comes out at 60, the height the map began
    // with.
    EXPECT_EQ(builder.SeatOn({4}).y, 60);
}

TEST_F(MapBuilderTest, BlendCodesNameTheEdgesThatMeetAnotherHeight) {
    const struct {
        int raised, rotation;
        float code;
        Vec4 mask;
    } cases[] = {{5, 0, 4 + 64 + 128, {0, 32, 1568, 1600}},
                 {5, 1, 8 + 128 + 16, {0, 32, 1216, 1248}},
                 {8, 0, 128, {0, 32, 1024, 1056}},
                 {0, 0, 32, {0, 32, 256, 288}}};
    for (const auto& test : cases) {
        MapBuilder builder(3, 3, 5);
        builder.PaintTop(4, 0, test.rotation);
        builder.SetCornerHeights(test.raised, {7, 7, 7, 7});
        // Only the raised cell is named, yet the code of cell 4 is checked, so Refresh has to
        // reach the neighbours as well.
        builder.Refresh({test.raised});
        EXPECT_EQ(builder.Map().m_GridMaskBlendArray[4], test.code);
        // The third mask value is eight times the code and the fourth is 32 more: 196 * 8 = 1568,
        // then 1600. A quarter turn moves each bit one place on within its group of four, so 4 +
        // 64 + 128 becomes 8 + 128 + 16.
        EXPECT_EQ(builder.Map().m_GridBlendUVForShader[4], test.mask);
    }
    MapBuilder steep(1, 1, 5);
    steep.SetCornerHeights(0, {5, 5, 9, 9});
    steep.Refresh({0});
    // A top that is not level gets this one code in place of a sum of edges.
    EXPECT_EQ(steep.Map().m_GridMaskBlendArray[0], 65535);
}

TEST_F(MapBuilderTest, ARecordSurvivesJsonAndDamageIsFound) {
    MapBuilder builder(4, 3, 5);
    builder.PlaceAddEntity("BuildingID_001", {5}, AngleAxis(90, kUp), true);
    KM_MapData read;
    ASSERT_TRUE(FromJson(ToJson(builder.Map()), read));
    EXPECT_EQ(read.FindFault(), "");
    EXPECT_EQ(read.m_Vertices, builder.Map().m_Vertices);
    EXPECT_EQ(read.m_PlacedAddEntities[0].m_AddEntityRotation, AngleAxis(90, kUp));

    // Each damage is done to its own copy, so one fault cannot hide another. The widths of 1 << 16
    // multiply to 2^32, which does not fit a 32-bit int, and cell 12 is the first past the end of
    // a 4 by 3 map.
    const std::vector<void (*)(KM_MapData&)> damages{
        [](KM_MapData& map) { map.m_GridSize = 0; },
        [](KM_MapData& map) { map.m_MapWidthX = map.m_MapWidthZ = 1 << 16; },
        [](KM_MapData& map) { map.m_Triangles[7] = 9999; },
        [](KM_MapData& map) { map.m_GridTopUVForShader.pop_back(); },
        [](KM_MapData& map) { map.m_GridDataList[2].m_LeftFaceVertexIndexes.clear(); },
        [](KM_MapData& map) { map.m_PlacedAddEntities[0].m_PlacedGridIndex = {12}; },
        [](KM_MapData& map) { map.m_PlacedSignPostDataList.emplace_back(); }};
    for (const auto damage : damages) {
        KM_MapData damaged = read;
        damage(damaged);
        EXPECT_NE(damaged.FindFault(), "");
    }
}

TEST_F(MapBuilderTest, NeighbourhoodsStopAtTheEdges) {
    EXPECT_EQ(KM_GridHelper::GetAdjacentGridIndexes(9, 10, 10), (Indexes{8, 9, 18, 19}));
    EXPECT_EQ(KM_GridHelper::GetAdjacentGridIndexes(99, 10, 10), (Indexes{88, 89, 98, 99}));
    EXPECT_EQ(KM_GridHelper::GetAdjacentGridIndexes(49, 10, 5), (Indexes{38, 39, 48, 49}));
    // An index off the map keeps only the neighbours that are cells, counted along the rows.
    EXPECT_EQ(KM_GridHelper::GetAdjacentGridIndexes(-1, 10, 10), (Indexes{8, 9}));
    // The point (130, 70) lies in column 2, row 1, which is cell 12, and the 3 by 3 block
    // surrounds it.
    EXPECT_EQ(KM_GridHelper::GetNearbyGridIndex(10, 10, 60, {130, 0, 70}, 3, 3),
              (Indexes{1, 2, 3, 11, 12, 13, 21, 22, 23}));
    EXPECT_EQ(KM_GridHelper::GetNearbyGridIndex(10, 10, 60, {10, 0, 10}, 2.5f, 3), (Indexes{0, 1, 10, 11}));
}

TEST_F(MapBuilderTest, TheTerrainDrawsItsTopsApartFromItsCliffSides) {
    MapBuilder builder(3, 3, 5);
    const KM_MapData& map = builder.Map();
    builder.MoveVertices(map.m_GridDataList[4].m_TopVertexIndexes, 5, false);
    builder.Refresh({4});
    const MeshData mesh = TerrainSurface(map).BuildMesh();
    ASSERT_EQ(mesh.sections.size(), 2u);
    const MeshSection& tops = mesh.sections[0];
    const MeshSection& walls = mesh.sections[1];
    EXPECT_EQ(walls.firstTriangle, tops.triangleCount);
    EXPECT_EQ(tops.triangleCount + walls.triangleCount, Count(map.m_Triangles) / 3);
    // A triangle belongs to the tops as soon as one of its corners has a normal with a y of at
    // least 0.3, so steep ramps still count.
    const auto rises = [&](int triangle) {
        return std::ranges::any_of(std::span(&mesh.triangles[triangle * 3], 3),
                                   [&](int corner) { return mesh.normals[corner].y >= 0.3f; });
    };
    for (int triangle = 0; triangle < Count(mesh.triangles) / 3; ++triangle)
        EXPECT_EQ(rises(triangle), triangle < tops.triangleCount) << triangle;
    // The raised cell stands on four cliff sides of two triangles each.
    const auto upright = [&](int triangle) { return std::abs(mesh.normals[mesh.triangles[triangle * 3]].y) < 0.01f; };
    int sides = 0;
    for (int triangle = walls.firstTriangle; triangle < walls.firstTriangle + walls.triangleCount; ++triangle)
        sides += upright(triangle);
    // A lower bound, because the section may hold other upright faces besides those of the raised
    // cell.
    EXPECT_GE(sides, 8);
}
