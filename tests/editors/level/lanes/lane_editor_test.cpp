/*
 * Drives the level editor's lane mode with clicks and keys, and compares three views of the same
 * lanes: the placed objects, the map the editor would save now, and the snapshots in its history.
 * Edits are expected to add snapshots, while undo and redo only move between them. Applying a map
 * rebuilds the lane objects over several frames, so the tests step before they look at objects, or
 * hold back on purpose to catch the editor in the middle of a rebuild. Signposts are pooled, which
 * is why several tests check that a reused object brings no old links or roles with it.
 */
#include "battle/map/map_data.h"
#include "editors/level/lanes/ai_editor_manager.h"
#include "editors/level/lanes/placed_signpost.h"
#include "editors/level/lanes/placed_signpost_direction.h"
#include "editors/level/lanes/placed_waypoint.h"
#include "editors/level/level_editor_test.h"
#include "engine/data/serializer.h"
#include "engine/data/strings.h"
#include "engine/render/line_renderer.h"

namespace {

using Mode = KM_AIEditorManager::KM_AIEditorMode;

/// The level editor on a fresh map of 6 by 5 cells, in its lane mode.
class LaneEditor : public LevelEditorTest {
protected:
    // The base class has already made a 10 by 10 map; this replaces it with one 6 cells wide, so
    // cell 8 is column 2 of row 1 and cell 14 lies one row further on. A failed ASSERT here keeps
    // the test body from running.
    void SetUp() override {
        LevelEditorTest::SetUp();
        editor = Manager();
        ASSERT_TRUE(Grid()->RegenerateGrid(6, 5));
        editor->EnableEditorController(true);
        Hands().Tap("Modes/Lanes");
        lanes = editor->AIEditorManager();
        ASSERT_EQ(editor->LevelEditorMode(), KM_LevelEditorManager::KM_LevelEditorMode::AI_EDITOR);
    }

    /// A click of the mouse on a point of the world, through the editor's own input.
    void Click(const Vec3& world, Key button = Key::MouseLeft) {
        // Any button other than the left is sent as a right click.
        if (button == Key::MouseLeft) {
            Hands().TapAt(ScreenOf(world));
        } else {
            Hands().RightTapAt(ScreenOf(world));
        }
        Step(2);
    }
    void ClickCell(int cell, Key button = Key::MouseLeft) { Click(PointOn(cell), button); }
    /// Where an arm's board is, between the post and its point.
    void ClickArm(Ref<KM_PlacedSignpostDirection> arm) { Click(arm->Object()->TransformPoint({0, 0, -1.2f})); }
    // Aims 1.8 above the signpost's foot, at the post itself and not at the cell it stands on.
    void ClickCentre(Ref<KM_PlacedSignpost> signpost, Key button) {
        Click(signpost->Position() + Vec3(0, 1.8f, 0), button);
    }

    void Tool(const char* name) { Hands().Tap(std::string("LaneEditor/Tools/") + name); }
    // Inside this fixture the name hides the free PickModel(palette, id) of the level editor
    // tests.
    void PickModel(int index) { Hands().Tap("LaneEditor/ModelEntry[" + std::to_string(index) + "]"); }

    // Returns what stands on the cell after the click, so on a cell already taken that is the
    // earlier signpost and no proof of a new one.
    Ref<KM_PlacedSignpost> Place(int cell) {
        ClickCell(cell);
        return lanes->GetSignpostAtGridIndexes({cell});
    }

    /// The lanes as the latest snapshot holds them.
    std::string Recorded() const { return ToJson(editor->GetLatestMapData()->m_PlacedSignPostDataList).Dump(); }
    /// The lanes as the editor shows them.
    std::string Shown() const {
        KM_MapData map;
        // Goes through the editor's own saving code, so the text can be compared whole with a
        // recorded snapshot.
        lanes->SaveAIMapData(map);
        return ToJson(map.m_PlacedSignPostDataList).Dump();
    }

    static std::vector<int> LaneCells(Ref<KM_PlacedSignpostDirection> lane) {
        std::vector<int> cells;
        for (const auto& waypoint : lane->WaypointList()) {
            // The number of cells gathered so far is the index this waypoint should have, so every
            // use of this helper also checks that a lane is numbered 0, 1, 2 without gaps.
            EXPECT_EQ(waypoint->WaypointIndex(), Count(cells));
            cells.push_back(waypoint->GridIndexes().at(0));
        }
        return cells;
    }

    Ref<KM_LevelEditorManager> editor;
    Ref<KM_AIEditorManager> lanes;
};

TEST_F(LaneEditor, ASignpostGoesOnAFreeCellOnceAndTurnsWithoutChangingItsFootprint) {
    const int before = editor->HistoryNumb();
    const auto signpost = Place(8);
    ASSERT_TRUE(signpost);
    EXPECT_EQ(editor->HistoryNumb(), before + 1);
    ASSERT_EQ(editor->GetLatestMapData()->m_PlacedSignPostDataList.size(), 1u);
    EXPECT_EQ(editor->GetLatestMapData()->m_PlacedSignPostDataList[0].m_ID, "signpost_single");

    // The cell is taken, so the click must add neither a signpost nor a snapshot.
    ClickCell(8);
    EXPECT_EQ(lanes->SignpostList().size(), 1u);
    EXPECT_EQ(editor->HistoryNumb(), before + 1);

    const float turned = lanes->SignpostToPlace()->Euler().y;
    // The second press comes before the wait, so both quarter turns have to count: 2 x 90 = 180.
    Hands().PressKey(Key::Space);
    Hands().PressKey(Key::Space);
    StepSeconds(0.3f);
    EXPECT_FALSE(lanes->IsSignpostRotated());
    // Adding 360 before fmod keeps the difference from going negative: from 270 round to 90 gives
    // 90 - 270 + 360 = 180.
    EXPECT_NEAR(std::fmod(lanes->SignpostToPlace()->Euler().y - turned + 360, 360), 180, 0.5f);
    // The two brackets turn opposite ways and cancel out, so the angle stays at 180 from the
    // start.
    Hands().PressKey(Key::LeftBracket);
    Hands().PressKey(Key::RightBracket);
    StepSeconds(0.3f);
    EXPECT_NEAR(std::fmod(lanes->SignpostToPlace()->Euler().y - turned + 360, 360), 180, 0.5f);
}

TEST_F(LaneEditor, AnArmsLaneTakesCellsInOrderGivesOneBackAndEndsAtAnotherSignpost) {
    PickModel(1);
    const auto fork = Place(7);
    PickModel(0);
    const auto end = Place(10);
    const auto other = Place(22);
    Tool("Edit");
    EXPECT_EQ(lanes->AiEditorMode(), Mode::EDIT_SIGNPOST);
    const auto right = fork->GetDirectionByID("Right");
    ClickArm(right);
    ASSERT_EQ(lanes->CurrentSignpost(), fork);
    ASSERT_EQ(fork->CurrentSignpostDirection(), right);

    // Five clicks leave three waypoints: the second 9 is already in the lane, and 10 is where the
    // end signpost stands.
    for (int cell : {8, 9, 15, 9, 10}) ClickCell(cell);
    EXPECT_EQ(LaneCells(right), (std::vector{8, 9, 15}));
    ClickCell(9, Key::MouseRight);
    EXPECT_EQ(LaneCells(right), (std::vector{8, 15}));
    ClickCentre(end, Key::MouseRight);
    EXPECT_EQ(right->NextSignpost(), end);
    // A look of 2 marks the signpost that the lane in hand leads to, and 0 is the plain look.
    EXPECT_EQ(end->CenterLook(), 2);
    EXPECT_EQ(fork->LineRenderer()->points.back(), end->Position());

    // The fork was placed first, so its record is at 0. Its arms are recorded as Left, then Right,
    // and the untouched Left still has an entry with no waypoints.
    const KM_PlacedSignpostData& record = editor->GetLatestMapData()->m_PlacedSignPostDataList.at(0);
    ASSERT_EQ(record.m_DirectionDataList.size(), 2u);
    EXPECT_TRUE(record.m_DirectionDataList[0].m_WaypointList.empty());
    EXPECT_EQ(record.m_DirectionDataList[1].m_WaypointList.size(), 2u);
    EXPECT_EQ(record.m_DirectionDataList[1].m_NextSignpostGridIndexes, std::vector{10});
    // Led elsewhere, the lane leaves its old end with the plain look.
    ClickCentre(other, Key::MouseRight);
    EXPECT_EQ(right->NextSignpost(), other);
    EXPECT_EQ(end->CenterLook(), 0);
    EXPECT_EQ(other->CenterLook(), 2);
    // Choosing another arm adds nothing to the lane in hand, and that lane may not take a cell that one already has.
    ClickArm(fork->GetDirectionByID("Left"));
    EXPECT_EQ(fork->CurrentSignpostDirection(), fork->GetDirectionByID("Left"));
    EXPECT_EQ(LaneCells(right), (std::vector{8, 15}));
    ClickCell(8);
    EXPECT_TRUE(fork->GetDirectionByID("Left")->WaypointList().empty());
}

TEST_F(LaneEditor, AClickHighOnASignpostDeletesItAndNotWhatLiesBehind) {
    const auto front = Place(8);
    const auto behind = Place(14);
    Tool("Delete");
    // A point 4.8 up the front post is drawn on the screen over what stands in the next row, so
    // the pick has to choose the nearer signpost.
    Click(front->Object()->TransformPoint({0, 4.8f, 0}));
    EXPECT_EQ(lanes->SignpostList(), std::vector{behind});
}

TEST_F(LaneEditor, RemovingASignpostUnlinksTheLanesThatLedToIt) {
    const auto from = Place(7);
    const auto to = Place(10);
    Tool("Edit");
    ClickArm(from->GetDirectionByID("Front"));
    ClickCell(13);
    ClickCentre(to, Key::MouseRight);
    Tool("Delete");
    ClickCentre(to, Key::MouseLeft);
    EXPECT_EQ(lanes->SignpostList(), std::vector{from});
    EXPECT_FALSE(from->GetDirectionByID("Front")->NextSignpost());
    EXPECT_TRUE(editor->GetLatestMapData()
                    ->m_PlacedSignPostDataList.at(0)
                    .m_DirectionDataList.at(0)
                    .m_NextSignpostGridIndexes.empty());
    // The removed signpost's object comes back from its pool for the next one, which no lane leads to.
    Tool("Place");
    const auto next = Place(20);
    // Being the same object makes the next check count: a link left behind in the first lane would
    // now lead silently to the new signpost on cell 20.
    EXPECT_EQ(next, to);
    EXPECT_FALSE(from->GetDirectionByID("Front")->NextSignpost());
    // A click on its cell takes it away too.
    Tool("Delete");
    ClickCell(20);
    EXPECT_EQ(lanes->SignpostList(), std::vector{from});
}

TEST_F(LaneEditor, UndoAndRedoShowEachSnapshotsLanesAndRecordNothing) {
    const auto from = Place(7);
    const auto to = Place(10);
    Tool("Edit");
    ClickArm(from->GetDirectionByID("Front"));
    ClickCell(13);
    ClickCell(14);
    ClickCentre(to, Key::MouseRight);
    const int recorded = editor->HistoryNumb();
    const int last = Count(editor->MapChangesList()) - 1;
    // This is an index, so at least seven snapshots are asked for, enough to walk back past all
    // the lane edits to a map without signposts.
    ASSERT_GE(last, 6);
    const auto lanesOf = [&](int index) {
        return ToJson(editor->MapChangesList()[index]->m_PlacedSignPostDataList).Dump();
    };
    EXPECT_EQ(Shown(), lanesOf(last));

    for (int index = last - 1; index >= 0; --index) {
        Hands().PressKey(Key::Z);
        ASSERT_EQ(editor->CurrentMapChangesIndex(), index);
        // Compared straight after the key with no further Step, so the saved form must already
        // match the snapshot even if its objects are still being rebuilt.
        EXPECT_EQ(Shown(), lanesOf(index)) << index;
    }
    EXPECT_TRUE(lanes->SignpostList().empty());
    for (int index = 1; index <= last; ++index) {
        Hands().PressKey(Key::Y);
        ASSERT_EQ(editor->CurrentMapChangesIndex(), index);
        EXPECT_EQ(Shown(), lanesOf(index)) << index;
    }
    // Neither the counter nor the length of the list may move, or undo would itself become
    // something to undo.
    EXPECT_EQ(editor->HistoryNumb(), recorded);
    EXPECT_EQ(Count(editor->MapChangesList()) - 1, last);
    Step(4);
    // Signposts are looked up by cell because the objects held from before the undo may have been
    // reused for others.
    EXPECT_EQ(lanes->GetSignpostAtGridIndexes({7})->GetDirectionByID("Front")->NextSignpost(),
              lanes->GetSignpostAtGridIndexes({10}));
    // The lane being drawn is in hand again.
    ASSERT_TRUE(lanes->CurrentSignpost());
    EXPECT_EQ(lanes->CurrentSignpost()->PlacedGridIndexes(), std::vector{7});
}

TEST_F(LaneEditor, SignpostsAndWaypointsStandOnTheGroundAsTheTerrainEditorLeftIt) {
    const auto signpost = Place(7);
    Tool("Edit");
    ClickArm(signpost->GetDirectionByID("Front"));
    ClickCell(13);
    const auto waypoint = signpost->GetDirectionByID("Front")->WaypointList().at(0);
    Hands().Tap("Modes/Terrain");
    Hands().PressKey(Key::Digit2);
    // Cell 13 is clicked twice and cell 7 once, so the two end at different heights.
    for (int cell : {7, 13, 13}) ClickOn(cell);
    Hands().Tap("Modes/Lanes");
    EXPECT_FLOAT_EQ(signpost->Position().y, PointOn(7).y);
    EXPECT_FLOAT_EQ(waypoint->Position().y, PointOn(13).y);
    // These two bounds show that the clicks did raise the ground; on flat, unchanged terrain the
    // equalities above would hold without proving anything.
    EXPECT_GT(waypoint->Position().y, signpost->Position().y);
    EXPECT_GT(signpost->Position().y, CellSize());
}

TEST_F(LaneEditor, AGhostPutAwayIsNeverAPlacedSignpostThatFollowsThePointer) {
    HoverOn(14);
    ASSERT_TRUE(lanes->SignpostToPlace());
    // Leaving the Place tool puts the ghost away, and the rebuild that follows may draw on the
    // same pool. If the editor still held the ghost, the signpost rebuilt on cell 7 would be
    // dragged along by the pointer once Place is chosen again.
    Tool("Edit");
    KM_MapData map = *editor->GetLatestMapData();
    map.m_PlacedSignPostDataList = {{"signpost_single", {7}, {}, Vec3(0)}};
    lanes->ApplyMapChanges(map);
    Step(4);
    const auto rebuilt = lanes->GetSignpostAtGridIndexes({7});
    ASSERT_TRUE(rebuilt);
    const Vec3 at = rebuilt->Position();
    Tool("Place");
    HoverOn(20);
    EXPECT_EQ(rebuilt->Position(), at);
    EXPECT_NE(lanes->SignpostToPlace(), rebuilt->Object());
}

TEST_F(LaneEditor, ALoadedMapIsRecordedWithItsLanesAndAgainWhenTheyAreRebuiltAndUndoLeavesRedoPossible) {
    const auto from = Place(7);
    Place(10);
    Tool("Edit");
    ClickArm(from->GetDirectionByID("Front"));
    ClickCell(13);
    ClickCentre(lanes->GetSignpostAtGridIndexes({10}), Key::MouseRight);
    const std::string drawn = Recorded();
    // A copy of its own, so that renaming it leaves the snapshot in the history as it was.
    auto loaded = std::make_shared<KM_MapData>(*editor->GetLatestMapData());
    loaded->m_MapName = "forks";
    Tool("Delete");
    ClickCell(7);
    ClickCell(10);
    ASSERT_TRUE(lanes->SignpostList().empty());

    const int before = editor->HistoryNumb();
    editor->LoadMap(loaded);
    EXPECT_EQ(editor->HistoryNumb(), before + 1);
    // The load's snapshot must hold the lanes at once, before any of their objects have been
    // rebuilt.
    EXPECT_EQ(Recorded(), drawn);
    Step(4);
    EXPECT_EQ(Shown(), drawn);
    // The second snapshot is recorded when the rebuild ends.
    EXPECT_EQ(editor->HistoryNumb(), before + 2);
    EXPECT_EQ(Recorded(), drawn);
    // The first undo goes from the rebuild's snapshot to the load's, which has the same lanes; the
    // second reaches the map emptied by the deletions.
    for (const bool lanesShown : {true, false}) {
        Hands().PressKey(Key::Z);
        Step(4);
        EXPECT_EQ(lanes->SignpostList().empty(), !lanesShown);
    }
    for (int step = 0; step < 2; ++step) {
        Hands().PressKey(Key::Y);
        Step(4);
        EXPECT_EQ(Shown(), drawn);
    }
    // The rebuilds set off by undo and redo record nothing; a new snapshot here would have cut off
    // the redo steps.
    EXPECT_EQ(editor->HistoryNumb(), before + 2);
}

TEST_F(LaneEditor, ARebuildLeavesOutWhatItCannotPlaceAndSaysSo) {
    KM_MapData map = *editor->GetLatestMapData();
    // A lane over cells 8 and 999 towards the signpost on 10. The map has only cells 0 to 29, so
    // 999 must be dropped and the rest kept. The fork also comes before signpost 10 in the list,
    // so its link can only be made once both stand.
    KM_DirectionData lane{"Left", {{{8}}, {{999}}}, {10}};
    map.m_PlacedSignPostDataList = {{"no_such_signpost", {3}, {}, Vec3(0)},
                                    {"signpost_fork", {7}, {lane}, Vec3(0)},
                                    {"signpost_single", {10}, {}, Vec3(0)}};
    lanes->ApplyMapChanges(map);
    Step(4);
    const auto warnings = Log::TakeWarnings();
    EXPECT_TRUE(
        std::ranges::any_of(warnings, [](const std::string& line) { return Contains(line, "no_such_signpost"); }));
    EXPECT_TRUE(std::ranges::any_of(warnings, [](const std::string& line) { return Contains(line, "signpost_fork"); }));
    ASSERT_EQ(lanes->SignpostList().size(), 2u);
    const auto fork = lanes->GetSignpostAtGridIndexes({7});
    EXPECT_EQ(LaneCells(fork->GetDirectionByID("Left")), std::vector{8});
    EXPECT_EQ(fork->GetDirectionByID("Left")->NextSignpost(), lanes->GetSignpostAtGridIndexes({10}));
}

TEST_F(LaneEditor, AClickWhileLanesAreRebuiltPutsNoSecondSignpostWhereTheRebuildPutsOne) {
    Place(8);
    Place(14);
    Input::Post(InputEvents::MouseMove{ScreenOf(PointOn(8))});
    Step(2);
    // Called directly and not by key, so that no frame passes before the press below and the click
    // falls into the rebuild. The snapshot gone back to has a signpost on 8, just where the
    // pointer rests.
    editor->UndoMapChanges();
    Input::Post(InputEvents::KeyChange{Key::MouseLeft, true});
    Step();
    Input::Post(InputEvents::KeyChange{Key::MouseLeft, false});
    Step(4);
    EXPECT_EQ(
        std::ranges::count_if(lanes->SignpostList(),
                              [](const auto& signpost) { return signpost->PlacedGridIndexes() == std::vector{8}; }),
        1);
}

TEST_F(LaneEditor, ASnapshotTakenWhileLanesAreRebuiltHoldsThemAllAndANewRebuildReplacesAnOldOne) {
    const auto from = Place(7);
    Place(10);
    Tool("Edit");
    ClickArm(from->GetDirectionByID("Front"));
    ClickCell(13);
    const std::string lanesBefore = Recorded();
    const KM_MapData map = *editor->GetLatestMapData();

    // Two rebuilds are asked for without a frame between them. If the second did not replace the
    // first, four signposts would stand at the end instead of two.
    lanes->ApplyMapChanges(map);
    lanes->ApplyMapChanges(map);
    EXPECT_TRUE(lanes->IsRebuilding());
    // Saving now must take the lanes from the map being rebuilt; reading just the objects present
    // would record a map with lanes missing.
    editor->SaveMapChanges();
    EXPECT_EQ(Recorded(), lanesBefore);
    Step(4);
    EXPECT_EQ(lanes->SignpostList().size(), 2u);
    EXPECT_EQ(Shown(), lanesBefore);
}

}  // namespace
