/*
 * Tests the undo history, a list of whole-map snapshots with an index to the one on show. An edit,
 * a loaded map or a new map drops the snapshots after that index and appends its own, while undo
 * and redo move the index and put the snapshot there back on the grid. The Z and Y keys drive undo
 * and redo, and the snapshot numbers reveal which entries were dropped or kept.
 */
#include "battle/map/map_data.h"
#include "editors/level/level_editor_test.h"
#include "engine/ui/label.h"

using HistoryTest = LevelEditorTest;

namespace {

std::vector<int> NumbersOf(const std::vector<std::shared_ptr<KM_MapData>>& history) {
    std::vector<int> numbers;
    for (const auto& snapshot : history) numbers.push_back(snapshot->historyNumb);
    return numbers;
}

}  // namespace

TEST_F(HistoryTest, KeepsTheTenNewestSnapshotsAndDropsRedoStatesOnANewEdit) {
    // The scene opened on a fresh map, its first snapshot.
    ASSERT_EQ(NumbersOf(Manager()->MapChangesList()), std::vector<int>{1});
    for (int edit = 0; edit < 10; ++edit) ClickOn(44);
    // Eleven snapshots were made and ten fit, so number 1 fell off the front and the current index
    // stays at 9.
    EXPECT_EQ(NumbersOf(Manager()->MapChangesList()), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    EXPECT_EQ(Manager()->CurrentMapChangesIndex(), 9);

    for (int step = 0; step < 3; ++step) Hands().PressKey(Key::Z);
    EXPECT_EQ(Manager()->CurrentMapChangesIndex(), 6);
    ClickOn(12);
    // Three undos lead to index 6, which is number 8. The edit discards 9, 10 and 11, yet its own
    // number is 12: numbers of dropped snapshots are not used again.
    EXPECT_EQ(NumbersOf(Manager()->MapChangesList()), (std::vector<int>{2, 3, 4, 5, 6, 7, 8, 12}));
    Hands().PressKey(Key::Y);
    // The new edit is the last entry, so redo has nowhere to go.
    EXPECT_EQ(Manager()->CurrentMapChangesIndex(), 7);
}

TEST_F(HistoryTest, NumbersRunToAThousandAndStartAgainAtOne) {
    while (Manager()->HistoryNumb() < KM_LevelEditorManager::kMaxHistoryNumb) Manager()->SaveMapChanges();
    // The counter stands at its maximum here, so this save has to wrap round.
    Manager()->SaveMapChanges();
    EXPECT_EQ(Manager()->HistoryNumb(), 1);
    EXPECT_EQ(Manager()->MapChangesList().back()->historyNumb, 1);
}

TEST_F(HistoryTest, UndoAndRedoWalkEveryStepBackAndForthWithoutRecording) {
    const float g = CellSize();
    // Entry n holds the heights after n edits, with the untouched cell at 0, so undoing from step
    // 4 must show entry 3.
    std::vector<std::vector<float>> heights{CornersOf(44)};
    for (int edit = 0; edit < 4; ++edit) {
        ClickOn(44);
        heights.push_back(CornersOf(44));
    }
    const std::vector<int> numbers = NumbersOf(Manager()->MapChangesList());
    for (int step = 4; step > 0; --step) {
        Hands().PressKey(Key::Z);
        EXPECT_EQ(CornersOf(44), heights[step - 1]) << step;
    }
    EXPECT_EQ(CornersOf(44), std::vector<float>(4, g));
    // What save and test play would take is what the editor shows.
    EXPECT_EQ(Manager()->GetLatestMapData(), Manager()->MapChangesList().front());
    // One undo more than there are edits must stop at the first snapshot.
    Hands().PressKey(Key::Z);
    EXPECT_EQ(Manager()->CurrentMapChangesIndex(), 0);
    for (int step = 1; step <= 4; ++step) {
        Hands().PressKey(Key::Y);
        EXPECT_EQ(CornersOf(44), heights[step]) << step;
    }
    EXPECT_EQ(NumbersOf(Manager()->MapChangesList()), numbers);
    EXPECT_EQ(Manager()->GetLatestMapData(), Manager()->MapChangesList().back());
}

TEST_F(HistoryTest, ASnapshotKeepsItsOwnCellsSoUndoRestoresPaint) {
    Hands().PressKey(Key::Digit4);
    Hands().PressKey(Key::Space);
    ClickOn(30);
    const KM_GridData& painted = Grid()->GridDataList()[30];
    ASSERT_EQ(painted.m_TopPaintRotation, 3);
    Hands().PressKey(Key::Z);
    EXPECT_EQ(Grid()->GridDataList()[30].m_TopPaintRotation, 0);
    // The grid shows rotation 0 again while the snapshot still holds 3. If the two shared their
    // cells, the undo would have wiped the state that redo needs.
    EXPECT_EQ(Manager()->MapChangesList().back()->m_GridDataList[30].m_TopPaintRotation, 3);
    Hands().PressKey(Key::Y);
    EXPECT_EQ(Grid()->GridDataList()[30].m_TopPaintRotation, 3);
}

TEST_F(HistoryTest, IgnoresUndoWhileAWindowHasTheEditorAndKeepsTheTitle) {
    const Ref<Label> title = World::Find("Hud/TopBar/Title/Label")->GetComponent<Label>();
    EXPECT_EQ(title->Text(), "NEW MAP");
    ClickOn(44);
    Manager()->EnableEditorController(false);
    Hands().PressKey(Key::Z);
    EXPECT_EQ(Manager()->CurrentMapChangesIndex(), 1);
    ClickOn(45);
    // The click on cell 45 was ignored too: the list still holds the first map and the one edit.
    EXPECT_EQ(Count(Manager()->MapChangesList()), 2);
    Manager()->SetLastMapName("Ridge");
    Hands().Step();
    EXPECT_EQ(title->Text(), "Ridge");
    Manager()->EnableEditorController(true);
    Hands().PressKey(Key::Z);
    EXPECT_EQ(Manager()->CurrentMapChangesIndex(), 0);
}

TEST_F(HistoryTest, LoadingAMapMakesItCurrentAndRecordsItOnce) {
    ClickOn(44);
    // A copy of its own, so that naming it below does not rename the snapshot in the history.
    auto loaded = std::make_shared<KM_MapData>(*Manager()->GetLatestMapData());
    Hands().PressKey(Key::Z);
    loaded->m_MapName = "Ridge";
    const int before = Count(Manager()->MapChangesList());
    Manager()->LoadMap(loaded);
    EXPECT_EQ(Manager()->LastMapName(), "Ridge");
    // Two before and two after: the undone edit is removed and the loaded map is appended.
    EXPECT_EQ(Count(Manager()->MapChangesList()), before);  // the undone state gave way to the loaded map
    EXPECT_EQ(Manager()->GetLatestMapData()->m_Vertices, loaded->m_Vertices);
    // A null map is ignored and leaves both the name and the history as they were.
    Manager()->LoadMap(nullptr);
    EXPECT_EQ(Manager()->LastMapName(), "Ridge");
    EXPECT_EQ(Count(Manager()->MapChangesList()), before);
}

TEST_F(HistoryTest, ANewMapJoinsTheHistorySoUndoReturnsToThePreviousMap) {
    ClickOn(44);
    const std::vector<float> raised = CornersOf(44);
    NewMap(4, 6);
    EXPECT_EQ(Count(Grid()->GridDataList()), 24);
    EXPECT_EQ(Manager()->LastMapName(), "");
    Hands().PressKey(Key::Z);
    EXPECT_EQ(Count(Grid()->GridDataList()), 100);
    EXPECT_EQ(CornersOf(44), raised);
}

namespace {

/// The level editor as it opens, before the first map is made.
class HistoryBeforeAMap : public GameTest {
protected:
    // The scene is chosen in the constructor because GoogleTest runs that before SetUp.
    HistoryBeforeAMap() { options.scene = "KM_LevelEditor"; }
};

}  // namespace

TEST_F(HistoryBeforeAMap, AThemeChosenBeforeTheFirstMapLeavesNothingToUndoInto) {
    Hands().Tap("NewMapWindow/Panel/Buttons/Cancel");
    Hands().Tap("Hud/Themes/=snow");
    Hands().Tap("Confirmation/No");
    // With no map there is nothing to snapshot. An entry made here would let the undo below step
    // back behind the first map.
    EXPECT_TRUE(KM_LevelEditorManager::Instance()->MapChangesList().empty());

    Hands().Tap("Bar/NewMap");
    Hands().Fill("NewMapWindow/Panel/Width/Value", "4");
    Hands().Fill("NewMapWindow/Panel/Height/Value", "6");
    Hands().Tap("NewMapWindow/Panel/Buttons/Create");
    // The new map is the sole snapshot, so undo must leave its 4 by 6 cells and the theme picked
    // earlier in place.
    Hands().PressKey(Key::Z);
    EXPECT_EQ(Count(KM_LevelEditorManager::Instance()->GridManager()->GridDataList()), 24);
    EXPECT_EQ(KM_LevelEditorManager::Instance()->GridManager()->CurrentMapThemeID(), "snow");
}
