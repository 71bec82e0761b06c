/*
 * Checks the mesh arrays behind a level map: their layout when generated, the sizes that are
 * turned down, and what an edit or an applied snapshot must leave untouched. Cells are numbered
 * row by row, so on a map ten cells wide cell 44 is column 4 of row 4. Every cell owns 24 vertexes
 * and 36 triangle indexes in a fixed order, which lets a test find a cell's triangles at 36 times
 * its number.
 */
#include "battle/map/map_data.h"
#include "editors/level/grid_paint_texture_selector.h"
#include "editors/level/level_editor_test.h"

using GridGenerationTest = LevelEditorTest;

TEST_F(GridGenerationTest, BuildsEachCellAsABoxOfTwentyFourVertexes) {
    const Ref<KM_GridManager> grid = Grid();
    ASSERT_TRUE(grid->RegenerateGrid(10, 10));
    const KM_MapData& map = grid->Map();
    const float g = CellSize();
    EXPECT_EQ(Count(map.m_GridDataList), 100);
    EXPECT_EQ(Count(map.m_Vertices), 2400);
    EXPECT_EQ(Count(map.m_Triangles), 3600);
    EXPECT_EQ(Count(map.m_UVList), 2400);

    const KM_GridData& first = map.m_GridDataList[0];
    EXPECT_EQ(first.TopCorners(map.m_Vertices), (std::vector<Vec3>{{0, g, 0}, {0, g, g}, {g, g, g}, {g, g, 0}}));
    // Each top corner is stored three times, once for the top face and once for each of the two
    // walls that meet there, hence twelve indexes. Moving fewer than all the copies of a corner
    // would tear the box open.
    EXPECT_EQ(first.m_TopVertexIndexes, (std::vector<int>{0, 1, 2, 3, 5, 6, 9, 10, 17, 18, 21, 22}));
    EXPECT_EQ(std::vector<int>(map.m_Triangles.begin(), map.m_Triangles.begin() + 12),
              (std::vector<int>{0, 1, 3, 3, 1, 2, 4, 5, 7, 7, 5, 6}));
    // At six indexes a face, offset 18 is the fourth face. It is wound the other way round from
    // the two faces checked above: 12, 15, 13 instead of 12, 13, 15.
    EXPECT_EQ(std::vector<int>(map.m_Triangles.begin() + 18, map.m_Triangles.begin() + 24),
              (std::vector<int>{12, 15, 13, 13, 15, 14}));
    // The second row starts at cell 10.
    const std::vector<Vec3> tenth = map.m_GridDataList[10].TopCorners(map.m_Vertices);
    EXPECT_EQ(tenth.front(), Vec3(0, g, g));
    EXPECT_EQ(tenth[2], Vec3(g, g, 2 * g));
}

TEST_F(GridGenerationTest, RefusesSizesThatGiveNoUsableMapAndKeepsTheOldOne) {
    const Ref<KM_GridManager> grid = Grid();
    ASSERT_TRUE(grid->RegenerateGrid(10, 12));
    const int recorded = Manager()->HistoryNumb();
    // The limit goes by the number of cells: 120 and 128 pass, 129 and 144 do not. 65536 squared
    // is 2^32, which does not fit a 32-bit int and could wrap to a small product.
    for (const auto& [x, z] : {std::pair{12, 12}, {0, 5}, {5, -1}, {65536, 65536}, {129, 1}}) {
        EXPECT_FALSE(grid->RegenerateGrid(x, z)) << x << " by " << z;
    }
    EXPECT_EQ(grid->MapWidthX(), 10);
    EXPECT_EQ(grid->MapWidthZ(), 12);
    EXPECT_EQ(Count(grid->GridDataList()), 120);
    // A refused size must not leave a step in the history either.
    EXPECT_EQ(Manager()->HistoryNumb(), recorded);
    EXPECT_TRUE(grid->RegenerateGrid(128, 1));
}

TEST_F(GridGenerationTest, ASnapshotAppliedBackChangesNothing) {
    const Ref<KM_GridManager> grid = Grid();
    ClickOn(44);
    ClickOn(44);
    KM_MapData saved;
    grid->SaveGridData(saved);
    grid->ApplyMapChanges(saved);
    KM_MapData again;
    grid->SaveGridData(again);
    EXPECT_EQ(again.m_Vertices, saved.m_Vertices);
    EXPECT_EQ(again.m_Triangles, saved.m_Triangles);
    EXPECT_EQ(again.m_UVList, saved.m_UVList);
    EXPECT_EQ(again.m_GridMaskBlendArray, saved.m_GridMaskBlendArray);
    EXPECT_EQ(again.m_GridTopUVForShader, saved.m_GridTopUVForShader);
}

TEST_F(GridGenerationTest, WallsStretchTheirTileOverTheirHeightAndAnUnknownThemeKeepsTheCurrentOne) {
    const Ref<KM_GridManager> grid = Grid();
    const float g = CellSize();
    Hands().PressKey(Key::Digit2);
    for (int click = 0; click < 5; ++click) ClickOn(44);
    const KM_GridData& cell = grid->GridDataList()[44];
    // Five steps of a fifth of a cell lift the top from g to 2g. In a wall face index 1 is a top
    // vertex and index 0 a floor one, so the texture runs over two tile heights.
    ASSERT_EQ(HeightOf(cell.m_FrontFaceVertexIndexes[1]), 2 * g);
    const Rect tile = grid->SideGridPaints()->Palette().tiles.front();
    EXPECT_FLOAT_EQ(grid->Map().m_UVList[cell.m_FrontFaceVertexIndexes[1]].y, tile.y + 2 * tile.height);
    EXPECT_FLOAT_EQ(grid->Map().m_UVList[cell.m_FrontFaceVertexIndexes[0]].y, tile.y);

    KM_MapData snapshot = *Manager()->GetLatestMapData();
    snapshot.m_TextureDataID = "moon";
    grid->ApplyMapChanges(snapshot);
    EXPECT_EQ(grid->CurrentMapThemeID(), "plains");
}

TEST_F(GridGenerationTest, AnEditSplitsOnlyTheTopsAroundItAndRepaintsOnlyTheWallsItMoved) {
    // A map whose cell 88 has a raised corner but the generated split and an odd wall texture, as a file may hold.
    KM_MapData snapshot = *Manager()->GetLatestMapData();
    const KM_GridData& far = snapshot.m_GridDataList[88];
    // Held by value, because the loop moves the very vertexes it compares against.
    const Vec3 corner = snapshot.m_Vertices[far.m_TopFaceVertexIndexes[2]];
    for (const int vertex : far.m_TopVertexIndexes)
        if (snapshot.m_Vertices[vertex] == corner) snapshot.m_Vertices[vertex].y += 3;
    snapshot.m_UVList[far.m_FrontFaceVertexIndexes[1]].y = 0.9f;
    Grid()->ApplyMapChanges(snapshot);

    Hands().PressKey(Key::Digit2);
    ClickOn(11);
    const KM_MapData& map = Grid()->Map();
    EXPECT_EQ(std::vector<int>(map.m_Triangles.begin() + 36 * 88, map.m_Triangles.begin() + 36 * 88 + 36),
              std::vector<int>(snapshot.m_Triangles.begin() + 36 * 88, snapshot.m_Triangles.begin() + 36 * 88 + 36));
    EXPECT_EQ(map.m_UVList[far.m_FrontFaceVertexIndexes[1]].y, 0.9f);
    // Shows that the edit took place, so the unchanged cell 88 above means something.
    EXPECT_GT(HeightOf(map.m_GridDataList[11].m_TopFaceVertexIndexes[0]), CellSize());
}
