/*
 * Tests placed signposts, their arms and waypoints by themselves, without the editor around them.
 * A signpost owns one line renderer and a set of arms; each arm keeps an ordered list of waypoints
 * and a link to the next signpost. The tests change these through the arm, then check the
 * signpost's record, the numbers on the waypoints, the drawn line and the looks, up to the point
 * where a cleared signpost is used again.
 */
#include "editors/level/lanes/placed_signpost.h"
#include "editors/level/lanes/placed_signpost_direction.h"
#include "editors/level/lanes/placed_waypoint.h"
#include "engine/data/templates.h"
#include "engine/render/line_renderer.h"
#include "engine/text/world_label.h"
#include "support/game_test.h"

namespace {

class LaneObjects : public GameTest {
protected:
    // Cells and position are given separately and nothing here ties them together: records are
    // checked by cell, lines by position.
    Ref<KM_PlacedSignpost> Signpost(const char* model, std::vector<int> cells, const Vec3& at) {
        const auto signpost = Instantiate(Templates::Get<KM_PlacedSignpost>(model), at, kNoRotation);
        signpost->Init(model, std::move(cells), Vec3(0));
        return signpost;
    }

    Ref<KM_PlacedWaypoint> Waypoint(Ref<KM_PlacedSignpostDirection> lane, int cell, const Vec3& at) {
        const auto waypoint =
            Instantiate(Templates::Get<KM_PlacedWaypoint>("editors/level/lanes/waypoint"), at, kNoRotation);
        waypoint->Init(Count(lane->WaypointList()), {cell});
        // An arm's object is a child of its signpost's object, so the parent gives the line
        // renderer that all arms of that signpost share.
        lane->AddWaypoint(waypoint, lane->Object()->Parent()->GetComponent<KM_PlacedSignpost>()->LineRenderer());
        return waypoint;
    }

    static std::vector<int> Numbers(Ref<KM_PlacedSignpostDirection> lane) {
        std::vector<int> numbers;
        for (const auto& waypoint : lane->WaypointList()) {
            // Checks the label along with the index, so a waypoint renumbered without its text
            // being redrawn fails here.
            EXPECT_EQ(waypoint->GetComponentInChildren<WorldLabel>()->Text(),
                      std::to_string(waypoint->WaypointIndex()));
            numbers.push_back(waypoint->WaypointIndex());
        }
        return numbers;
    }
};

TEST_F(LaneObjects, ARecordHasEveryArmInTheModelsOrderWithItsWaypointsAndNextSignpost) {
    const auto cross = Signpost("editors/level/lanes/signpost_cross", {12}, Vec3(62.5f, 5, 62.5f));
    const auto fork = Signpost("editors/level/lanes/signpost_fork", {15}, Vec3(77.5f, 5, 62.5f));
    const auto right = cross->GetDirectionByID("Right");
    Waypoint(right, 13, Vec3(67.5f, 5, 62.5f));
    Waypoint(right, 14, Vec3(72.5f, 5, 62.5f));
    right->AssignNextSignPost(fork, cross->LineRenderer());

    // The record does not follow the arms by itself; it is filled in by this call.
    cross->UpdateDirectionsData();
    const KM_PlacedSignpostData& record = cross->Data();
    EXPECT_EQ(record.m_SignpostGridIndexesPos, std::vector{12});
    ASSERT_EQ(record.m_DirectionDataList.size(), 4u);
    std::vector<std::string> ids;
    for (const KM_DirectionData& lane : record.m_DirectionDataList) ids.push_back(lane.m_ID);
    EXPECT_EQ(ids, (std::vector<std::string>{"Front", "Right", "Back", "Left"}));
    // Right is second in the model's order, hence index 1, although it is the only arm with a
    // lane.
    const KM_DirectionData& toFork = record.m_DirectionDataList[1];
    ASSERT_EQ(toFork.m_WaypointList.size(), 2u);
    EXPECT_EQ(toFork.m_WaypointList[1].m_GridIndexes, std::vector{14});
    EXPECT_EQ(toFork.m_NextSignpostGridIndexes, std::vector{15});
    // An arm without a lane still has its entry, with both lists empty.
    EXPECT_TRUE(record.m_DirectionDataList[0].m_WaypointList.empty());
    EXPECT_TRUE(record.m_DirectionDataList[0].m_NextSignpostGridIndexes.empty());

    // Rewriting replaces the lanes rather than adding to them.
    cross->UpdateDirectionsData();
    EXPECT_EQ(cross->Data().m_DirectionDataList.size(), 4u);
    // An unknown arm gives an empty reference.
    EXPECT_FALSE(cross->GetDirectionByID("North"));
}

TEST_F(LaneObjects, AHiddenWaypointLeavesTheLaneAndTheRestAreNumberedAgain) {
    const auto signpost = Signpost("editors/level/lanes/signpost_single", {0}, Vec3(2.5f, 5, 2.5f));
    const auto lane = signpost->GetDirectionByID("Front");
    std::vector<Ref<KM_PlacedWaypoint>> waypoints;
    // cell / 2 is a whole-number division, so the waypoints stand at z = 7.5, 12.5, 17.5 and 22.5.
    for (int cell : {10, 20, 30, 40}) waypoints.push_back(Waypoint(lane, cell, Vec3(2.5f, 5, 2.5f + cell / 2)));
    EXPECT_EQ(Numbers(lane), (std::vector{0, 1, 2, 3}));

    // Hiding alone does not touch the list; the refresh drops the inactive waypoint and moves the
    // later ones from 2 and 3 down to 1 and 2.
    waypoints[1]->SetActive(false);
    signpost->RefreshSignpostReference();
    EXPECT_EQ(lane->WaypointList(), (std::vector{waypoints[0], waypoints[2], waypoints[3]}));
    EXPECT_EQ(Numbers(lane), (std::vector{0, 1, 2}));
}

TEST_F(LaneObjects, SelectingAnArmDrawsItsLaneToTheNextSignpostAndDeselectingPutsEveryLookBack) {
    const auto from = Signpost("editors/level/lanes/signpost_fork", {0}, Vec3(2.5f, 5, 2.5f));
    const auto to = Signpost("editors/level/lanes/signpost_single", {3}, Vec3(17.5f, 5, 2.5f));
    const auto lane = from->GetDirectionByID("Right");
    const auto first = Waypoint(lane, 1, Vec3(7.5f, 5, 2.5f));
    const auto second = Waypoint(lane, 2, Vec3(12.5f, 5, 2.5f));
    lane->AssignNextSignPost(to, from->LineRenderer());
    const Ref<LineRenderer> line = from->LineRenderer();
    // Assigning the next signpost does not show the line; only selection does.
    EXPECT_FALSE(line->IsActive());

    from->SetSelected(true, lane);
    EXPECT_TRUE(line->IsActive());
    // The line starts at the arm and not at the signpost's own position, so two waypoints give
    // four points.
    EXPECT_EQ(line->points, (std::vector{lane->Position(), first->Position(), second->Position(), to->Position()}));
    EXPECT_EQ(from->CurrentSignpostDirection(), lane);
    // Looks of the centre: 1 for the selected signpost, 2 for the one its lane leads to, 0 for
    // plain.
    EXPECT_EQ(from->CenterLook(), 1);
    EXPECT_EQ(to->CenterLook(), 2);
    EXPECT_TRUE(lane->IsSelectedLook() && first->IsSelectedLook() && second->IsSelectedLook());
    EXPECT_FALSE(from->GetDirectionByID("Left")->IsSelectedLook());

    from->SetSelected(false, lane);
    EXPECT_FALSE(line->IsActive());
    EXPECT_FALSE(from->CurrentSignpostDirection());
    EXPECT_EQ(from->CenterLook(), 0);
    // Deselecting has to reach across the link, since the other signpost's look was set by this
    // selection.
    EXPECT_EQ(to->CenterLook(), 0);
    EXPECT_FALSE(lane->IsSelectedLook() || first->IsSelectedLook() || second->IsSelectedLook());
}

TEST_F(LaneObjects, ClearingASignpostHidesItsWaypointsAndForgetsItsLinks) {
    const auto from = Signpost("editors/level/lanes/signpost_single", {0}, Vec3(2.5f, 5, 2.5f));
    const auto to = Signpost("editors/level/lanes/signpost_single", {2}, Vec3(12.5f, 5, 2.5f));
    const auto lane = from->GetDirectionByID("Front");
    const auto waypoint = Waypoint(lane, 1, Vec3(7.5f, 5, 2.5f));
    lane->AssignNextSignPost(to, from->LineRenderer());
    // Selected on purpose, so that clearing happens while the arm, the waypoint and both centres
    // wear their selected looks.
    from->SetSelected(true, lane);

    from->ClearReference();
    // Asks for the waypoint's own flag, so a hidden parent could not make this pass.
    EXPECT_FALSE(waypoint->IsActiveSelf());
    EXPECT_TRUE(lane->WaypointList().empty());
    EXPECT_FALSE(lane->NextSignpost());
    // Taken again from its pool, it starts with the plain look.
    from->Init("editors/level/lanes/signpost_single", {5}, Vec3(0, 90, 0));
    EXPECT_EQ(from->CenterLook(), 0);
    EXPECT_FALSE(lane->IsSelectedLook());
    EXPECT_EQ(from->Data().m_WorldAngle, Vec3(0, 90, 0));
}

TEST_F(LaneObjects, AWaypointIsInExactlyItsOwnCells) {
    const auto waypoint = Instantiate(Templates::Get<KM_PlacedWaypoint>("editors/level/lanes/waypoint"));
    waypoint->Init(0, {12});
    EXPECT_TRUE(waypoint->InGridIndexes({12}));
    // The whole list is compared: sharing cell 12 is not enough, and an empty list matches nothing
    // here.
    EXPECT_FALSE(waypoint->InGridIndexes({12, 13}));
    EXPECT_FALSE(waypoint->InGridIndexes({}));
}

}  // namespace
