/*
 * Drives the height brushes with simulated clicks and keys and reads back the corner heights of
 * cells on a ten by ten map. CornersOf lists a cell's corners as (x, z), (x, z+1), (x+1, z+1),
 * (x+1, z), so the position of a raised value tells which neighbour pulled it up. A fresh cell is
 * one cell size g high, and a plain step adds a fifth of g. The later tests cover brush choice and
 * size, the cells under a hit, and the random range.
 */
#include "battle/map/map_data.h"
#include "editors/level/level_editor_test.h"
#include "editors/level/random_slider.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"

using HeightBrushTest = LevelEditorTest;

TEST_F(HeightBrushTest, SlopeRaisesTheCellAndTiltsItsNeighboursTowardsIt) {
    const float g = CellSize();
    ClickOn(44);
    const float raised = g + 0.2f * g;
    EXPECT_EQ(CornersOf(44), std::vector<float>(4, raised));
    // Cell 33 touches 44 only at its corner 2.
    EXPECT_EQ(CornersOf(33), (std::vector<float>{g, g, raised, g}));
    // Cell 43 shares a whole edge with 44, so its corners 2 and 3 rise together.
    EXPECT_EQ(CornersOf(43), (std::vector<float>{g, g, raised, raised}));
    EXPECT_EQ(CornersOf(22), std::vector<float>(4, g));
}

TEST_F(HeightBrushTest, ExtrudeRaisesTheBlockAloneAndRightClickLowersIt) {
    const float g = CellSize();
    Hands().PressKey(Key::Digit2);
    ASSERT_EQ(Grid()->BrushMode(), KM_BrushMode::EXTRUDE);
    ClickOn(44);
    EXPECT_EQ(CornersOf(44), std::vector<float>(4, g * 1.2f));
    EXPECT_EQ(CornersOf(43), std::vector<float>(4, g));
    // The wall between them now spans the step.
    const KM_GridData& cell = Grid()->GridDataList()[44];
    EXPECT_EQ(HeightOf(cell.m_LeftFaceVertexIndexes[1]), g * 1.2f);
    EXPECT_EQ(HeightOf(cell.m_LeftFaceVertexIndexes[0]), 0);

    // The first right click brings 1.2g back to g; the second would give 0.8g and is stopped at g.
    Hands().RightTapAt(ScreenOf(PointOn(44)));
    Hands().RightTapAt(ScreenOf(PointOn(44)));
    EXPECT_EQ(CornersOf(44), std::vector<float>(4, g));  // never below one cell size
}

TEST_F(HeightBrushTest, AnUnevenBlockIsLevelledFirstUnlessShiftIsHeld) {
    const float g = CellSize();
    Hands().PressKey(Key::Digit2);
    ClickOn(44);
    ClickOn(44);
    Hands().PressKey(Key::Period);  // a block of two by two, from cell 33
    // The point lies near the low corner of cell 44, which is what makes the block reach back to
    // cell 33. Cell 44 already stands at 1.4g, so this click lifts the low cells from g to 1.2g
    // and leaves 44 alone.
    ClickOn(44, Vec2(0.2f));
    EXPECT_EQ(CornersOf(33), std::vector<float>(4, g * 1.2f));
    EXPECT_EQ(CornersOf(44), std::vector<float>(4, g * 1.4f));
    Hands().HoldKey(Key::LeftShift, true);
    // With Shift held every cell takes the step, so the difference of 0.2g between 33 and 44
    // stays.
    ClickOn(44, Vec2(0.2f));
    Hands().HoldKey(Key::LeftShift, false);
    EXPECT_EQ(CornersOf(33), std::vector<float>(4, g * 1.4f));
    EXPECT_EQ(CornersOf(44), std::vector<float>(4, g * 1.6f));
}

TEST_F(HeightBrushTest, FlattenSetsTheDraggedRectangleToTheHeightWhereTheDragBegan) {
    const float g = CellSize();
    Hands().PressKey(Key::Digit2);
    for (int click = 0; click < 5; ++click) ClickOn(11);
    Hands().PressKey(Key::Digit3);
    ASSERT_EQ(Grid()->BrushMode(), KM_BrushMode::FLATTEN);
    HoverOn(11, Vec2(0.9f));
    Hands().Press(ScreenOf(PointOn(11, Vec2(0.9f))));
    // Both ends of the drag go to the nearest grid corner: 0.9 into cell 11 is corner (2, 2), and
    // 0.9 into cell 34 is corner (5, 4). The rectangle between them covers columns 2 to 4 of rows
    // 2 and 3, so cell 11 gives the height without being part of it.
    Hands().MoveTo(ScreenOf(PointOn(34, Vec2(0.9f))));
    Hands().Release();
    for (const int cell : {22, 23, 24, 32, 33, 34}) EXPECT_EQ(CornersOf(cell), std::vector<float>(4, 2 * g)) << cell;
    // Cells that touch the rectangle are pulled up where they touch it.
    EXPECT_EQ(CornersOf(12), (std::vector<float>{g, 2 * g, 2 * g, g}));
    EXPECT_EQ(CornersOf(15), (std::vector<float>{g, 2 * g, g, g}));
    // Cell 41 meets the rectangle at its corner 3, so corner 1 on the far side stays down.
    EXPECT_EQ(CornersOf(41)[1], g);
}

TEST_F(HeightBrushTest, RandomStepsMoveEachSpotOnceByOneDrawnAmount) {
    const float g = CellSize();
    World::Find("Hud/Intensity/Random")->GetComponent<Toggle>()->SetIsOn(true);
    const Ref<KM_RandomSlider> range = World::Find("Hud/Intensity")->GetComponent<KM_RandomSlider>();
    // The maximum goes first, since the minimum cannot pass it: with the maximum still at 3, a
    // minimum of 5 would stop at 3. Equal ends then leave 0.5g as the one possible draw.
    range->MaxSlider()->SetValue(5);
    range->MinSlider()->SetValue(5);
    Hands().PressKey(Key::Digit2);
    ClickOn(44);
    EXPECT_EQ(CornersOf(44), std::vector<float>(4, g * 1.5f));
}

TEST_F(HeightBrushTest, BrushKeysAndSizesFollowTheKeyboard) {
    const Ref<KM_GridManager> grid = Grid();
    for (const auto& [key, mode] : {std::pair{Key::Digit2, KM_BrushMode::EXTRUDE},
                                    {Key::Digit3, KM_BrushMode::FLATTEN},
                                    {Key::Digit8, KM_BrushMode::DELETE_SPAWN_POINT},
                                    {Key::Digit1, KM_BrushMode::SLOPE}}) {
        Hands().PressKey(key);
        EXPECT_EQ(grid->BrushMode(), mode);
    }
    Hands().PressKey(Key::Comma);
    EXPECT_EQ(grid->BrushSize(), 1);
    // Seven steps up from 1 would give 8, so this also checks the upper limit of 6.
    for (int step = 0; step < 7; ++step) Hands().PressKey(Key::Period);
    EXPECT_EQ(grid->BrushSize(), 6);
    Hands().PressKey(Key::Comma);
    EXPECT_EQ(grid->BrushSize(), 5);
}

TEST_F(HeightBrushTest, AHitOnTheFarWallBelongsToTheLastColumnAndRow) {
    const Ref<KM_GridManager> grid = Grid();
    const float g = CellSize();
    const Vec3 farEdge(grid->MapWidthX() * g, g, 3.5f * g);
    // Dividing x by g gives column 10, one past the last, so the hit has to be pulled back to
    // column 9: row 3, cell 39.
    grid->GetNearbyVertexIndexes(farEdge, 1);
    EXPECT_EQ(grid->HighlightedGridIndex(), std::vector<int>{39});
    grid->GetNearbyVertexIndexes(Vec3(0.5f * g, g, grid->MapWidthZ() * g), 1);
    EXPECT_EQ(grid->HighlightedGridIndex(), std::vector<int>{90});
    // A block of two at column 0 is cut at the map's edge.
    grid->GetNearbyVertexIndexes(Vec3(0.5f * g, g, 4.5f * g), 2);
    // The column left of 0 is dropped. Computed blindly, its indexes would be 29 and 39, cells at
    // the far end of the rows before.
    EXPECT_EQ(grid->HighlightedGridIndex(), (std::vector<int>{30, 40}));
}

TEST_F(HeightBrushTest, AMapWindowLocksTheBrushesAndTheRandomRangeKeepsItsEndsInOrder) {
    Hands().Tap("Bar/NewMap");
    EXPECT_TRUE(Player::Find("Brushes/Extrude") &&
                !World::Find("Hud/Brushes/Extrude")->GetComponent<Button>()->Interactable());
    Hands().PressKey(Key::Digit2);
    EXPECT_EQ(Grid()->BrushMode(), KM_BrushMode::SLOPE);
    Hands().Tap("NewMapWindow/Panel/Buttons/Cancel");
    Hands().Tap("Brushes/Extrude");
    EXPECT_EQ(Grid()->BrushMode(), KM_BrushMode::EXTRUDE);

    World::Find("Hud/Intensity/Random")->GetComponent<Toggle>()->SetIsOn(true);
    Hands().Step();
    EXPECT_EQ(Player::TextOf(World::Find("Hud/Intensity/Range/Min/Value")), "0.1");
    EXPECT_EQ(Player::TextOf(World::Find("Hud/Intensity/Range/Max/Value")), "0.3");
    const Ref<KM_RandomSlider> range = World::Find("Hud/Intensity")->GetComponent<KM_RandomSlider>();
    range->MinSlider()->SetValue(4);
    // Each slider stops at the other one: the minimum asked for 4 stays at the maximum of 3, and
    // the maximum asked for 0 stays at the minimum, now 3. Slider values count tenths, so the draw
    // is 0.3.
    EXPECT_EQ(range->MinSlider()->Value(), 3);
    range->MaxSlider()->SetValue(0);
    EXPECT_EQ(range->MaxSlider()->Value(), 3);
    EXPECT_FLOAT_EQ(range->GetRandomValue(), 0.3f);
}

TEST_F(HeightBrushTest, TheSlopeRingHoldsTheCellsAroundTheBlock) {
    const Ref<KM_GridManager> grid = Grid();
    const float g = CellSize();
    std::vector<int> ring;
    grid->GetNearbyVertexIndexes(PointOn(44), 1);
    grid->GetVertexIndexesForSlopeBrush(ring);
    std::ranges::sort(ring);
    EXPECT_EQ(ring, (std::vector<int>{33, 34, 35, 43, 44, 45, 53, 54, 55}));

    Hands().PressKey(Key::Period);
    HoverOn(44, Vec2(0.2f));  // a block of two by two: 33, 34, 43, 44
    grid->GetVertexIndexesForSlopeBrush(ring);
    // The ring of a two by two block is the four by four square around it, the block included. The
    // list still held nine entries from the first call, so 16 also shows that it is refilled, not
    // added to.
    EXPECT_EQ(Count(ring), 16);
    ClickOn(44, Vec2(0.2f));
    EXPECT_EQ(CornersOf(44), std::vector<float>(4, 1.2f * g));
    EXPECT_EQ(CornersOf(22), (std::vector<float>{g, g, 1.2f * g, g}));
    EXPECT_EQ(CornersOf(55), (std::vector<float>{1.2f * g, g, g, g}));
}
