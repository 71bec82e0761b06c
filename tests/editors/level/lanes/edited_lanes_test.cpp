/*
 * Lays out lanes with the editor's placed signposts and waypoints, passes their records to the
 * battle's signpost manager and follows spawned units along the result. The order counts:
 * signposts come first, lanes are drawn between them, each signpost then writes its lanes into its
 * record, and only the finished map goes to InitSignpost. The route is judged purely by position,
 * one cell centre after another.
 */
#include "battle/buildings/building.h"
#include "battle/lanes/signpost.h"
#include "battle/lanes/signpost_manager.h"
#include "battle/lanes/signpost_runtime_sets.h"
#include "battle/map/map_builder.h"
#include "editors/level/lanes/placed_signpost.h"
#include "editors/level/lanes/placed_signpost_direction.h"
#include "editors/level/lanes/placed_waypoint.h"
#include "support/skirmish_test.h"

namespace {

/// Lanes drawn with the level editor's own objects, then fought over: a fork by the player's base whose two lanes meet
/// again at a signpost with one lane on towards the enemy.
class EditedLanes : public SkirmishTest {
protected:
    // Cells are numbered row by row, so (4, 1) becomes 4 + kCells.
    static int Cell(IVec2 cell) { return cell.x + cell.y * kCells; }
    static Vec3 Centre(IVec2 cell) { return At((cell.x + 0.5f) * kCellSize, (cell.y + 0.5f) * kCellSize); }

    Ref<KM_PlacedSignpost> Signpost(const char* model, IVec2 cell) {
        const auto signpost = Instantiate(Templates::Get<KM_PlacedSignpost>(model), Centre(cell), kNoRotation);
        signpost->Init(model, {Cell(cell)}, Vec3(0));
        return signpost;
    }

    void Draw(Ref<KM_PlacedSignpost> signpost, const char* arm, const std::vector<IVec2>& cells,
              Ref<KM_PlacedSignpost> next) {
        const auto lane = signpost->GetDirectionByID(arm);
        for (const IVec2& cell : cells) {
            const auto waypoint = Instantiate(Templates::Get<KM_PlacedWaypoint>("editors/level/lanes/waypoint"),
                                              Centre(cell), kNoRotation);
            // The index is the length of the list before this waypoint joins it: the first gets 0,
            // the second 1. Read after AddWaypoint, the count would be one too high.
            waypoint->Init(Count(lane->WaypointList()), {Cell(cell)});
            lane->AddWaypoint(waypoint, signpost->LineRenderer());
        }
        lane->AssignNextSignPost(next, signpost->LineRenderer());
    }

    bool Passes(Ref<KM_Unit> unit, const Vec3& place, float within = 2) {
        return StepUntil([&] { return Distance(unit->Position(), place) < within; }, 12);
    }
};

TEST_F(EditedLanes, SquadsTakeTheArmTheForkPointsAlongAndTheOtherOnceItIsTurned) {
    Instantiate(Templates::Get<KM_Building>("buildings/BuildingID_001"), Centre({0, 1}), kNoRotation);
    const auto keep =
        Instantiate(Templates::Get<KM_Building>("buildings/BuildingID_002"), Centre({3, 10}), kNoRotation);
    const auto fork = Signpost("editors/level/lanes/signpost_fork", {4, 1});
    const auto junction = Signpost("editors/level/lanes/signpost_single", {8, 4});
    Draw(fork, "Left", {{5, 1}, {8, 1}, {8, 3}}, junction);
    Draw(fork, "Right", {{4, 2}, {4, 4}, {7, 4}}, junction);
    Draw(junction, "Front", {{8, 5}, {8, 6}, {8, 7}}, nullptr);
    KM_MapData map = MapBuilder(kCells, kCells, kCellSize).Map();
    for (const auto& signpost : {fork, junction}) {
        // Writes the drawn lanes into the record, so it must run before Data() is copied into the
        // map.
        signpost->UpdateDirectionsData();
        map.m_PlacedSignPostDataList.push_back(signpost->Data());
    }

    Instantiate(Templates::Get<KM_SignpostManager>("battle/lanes"))->InitSignpost(map);
    const Ref<KM_Signpost> turnable =
        Assets::Get<KM_SO_SignpostRuntimeSets>("Signposts").GetNearestSignpost(Centre({4, 1}));
    // Each corner lies on just one of the two lanes: (8, 1) on Left, (4, 4) on Right. The first
    // unit must therefore go Left, and the second Right, because SignpostAction has turned the
    // fork in between. Both then meet at (8, 4).
    for (const IVec2& corner : {IVec2(8, 1), IVec2(4, 4)}) {
        const Ref<KM_Unit> unit = Spawn(Kind(Attack("Melee")), Centre({2, 1}));
        for (const IVec2& cell : {IVec2(4, 1), corner, IVec2(8, 4), IVec2(8, 6)})
            ASSERT_TRUE(Passes(unit, Centre(cell)));
        EXPECT_TRUE(Passes(unit, keep->Position(), 8));
        Destroy(unit->Object());
        turnable->SignpostAction();
    }
}

}  // namespace
