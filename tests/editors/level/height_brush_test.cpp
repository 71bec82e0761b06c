#include "battle/map/map_data.h"
#include "editors/level/level_editor_test.h"

using HeightBrushTest = LevelEditorTest;

TEST_F(HeightBrushTest, SlopeRaisesTheCellAndTiltsItsNeighboursTowardsIt) {
    const float g = CellSize();
    ClickOn(44);
    const float raised = g + 0.2f * g;
    EXPECT_EQ(CornersOf(44), std::vector<float>(4, raised));
    // Cell 33 touches 44 only at its corner 2.
    EXPECT_EQ(CornersOf(33), (std::vector<float>{g, g, raised, g}));
    EXPECT_EQ(CornersOf(43), (std::vector<float>{g, g, raised, raised}));
    EXPECT_EQ(CornersOf(22), std::vector<float>(4, g));
}
