/*
 * Sends units along the lanes between signposts and checks their paths, the turning of signposts,
 * their widgets, the drawn routes and the ScanLane action. SetUp places the bases and describes
 * the signposts in the map data, but they come into being when Build hands that map to the
 * manager. A test can therefore change the map first, or skip Build to play without signposts.
 * Movement is judged by stepping until a unit comes near a place.
 */
#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/flow/state.h"
#include "battle/lanes/signpost.h"
#include "battle/lanes/signpost_manager.h"
#include "battle/lanes/signpost_runtime_sets.h"
#include "battle/lanes/signpost_ui.h"
#include "battle/lanes/waypoint.h"
#include "battle/lanes/waypoint_controller.h"
#include "battle/map/map_builder.h"
#include "battle/units/squad_manager.h"
#include "battle/units/unit_runtime_sets.h"
#include "cards/data/squad_data.h"
#include "core/game_parameters.h"
#include "engine/render/line_renderer.h"
#include "support/skirmish_test.h"

namespace {

/// A fork beside the player's base, whose two lanes meet again at a signpost with a last lane of three waypoints.
/// The bases are out of sight of every lane.
class Lanes : public SkirmishTest {
protected:
    inline static const IVec2 kFork{4, 1}, kJunction{8, 4}, kEastCorner{8, 1}, kNorthCorner{4, 4}, kLanesEnd{8, 7};

    // Map data names a place by a list of cell indexes, counted row by row; kFork, at {4, 1},
    // becomes 4 + kCells.
    static std::vector<int> Cell(IVec2 cell) { return {cell.x + cell.y * kCells}; }
    static Vec3 Centre(IVec2 cell) { return At((cell.x + 0.5f) * kCellSize, (cell.y + 0.5f) * kCellSize); }

    // An empty end means that the lane leads to no further signpost, as with the junction's last
    // lane.
    static KM_DirectionData Lane(const std::vector<IVec2>& waypoints, std::vector<int> end) {
        KM_DirectionData lane;
        for (IVec2 cell : waypoints) lane.m_WaypointList.push_back({Cell(cell)});
        lane.m_NextSignpostGridIndexes = std::move(end);
        return lane;
    }

    void SetUp() override {
        SkirmishTest::SetUp();
        home = Instantiate(Templates::Get<KM_Building>("buildings/BuildingID_001"), Centre({0, 1}), kNoRotation);
        keep = Instantiate(Templates::Get<KM_Building>("buildings/BuildingID_002"), Centre({3, 10}), kNoRotation);
        manager = Instantiate(Templates::Get<KM_SignpostManager>("battle/lanes"));
        map.m_PlacedSignPostDataList = {{"fork",
                                         Cell(kFork),
                                         {Lane({{5, 1}, kEastCorner, {8, 3}}, Cell(kJunction)),
                                          Lane({{4, 2}, kNorthCorner, {7, 4}}, Cell(kJunction))}},
                                        {"junction", Cell(kJunction), {Lane({{8, 5}, {8, 6}, kLanesEnd}, {})}}};
    }

    // Call it after any change to the map, which is read here. The signpost nearest to the fork's
    // centre is the fork itself.
    Ref<KM_Signpost> Build() {
        manager->InitSignpost(map);
        return Assets::Get<KM_SO_SignpostRuntimeSets>("Signposts").GetNearestSignpost(Centre(kFork));
    }

    // True as soon as the unit has come close once, so calls in a row check the order of places on
    // its way. For a base the tests allow 8, as a unit need not get to its centre.
    bool Passes(Ref<KM_Unit> unit, const Vec3& place, float within = 2) {
        return StepUntil([&] { return Distance(unit->Position(), place) < within; }, 12);
    }

    static Ref<KM_SignpostUI> GiveWidget(Ref<KM_Signpost> signpost) {
        const Ref<SceneObject> canvas = Instantiate(Templates::Get("ui/canvas"));
        signpost->SetWorldUI(Instantiate(Templates::Get<KM_SignpostUI>("battle/signpost_widget"), canvas));
        return signpost->SignpostUI();
    }

    // Counts enabled lines in the whole world, so a test must not add line renderers of its own.
    static int RoutesShown() {
        return static_cast<int>(std::ranges::count_if(World::FindComponents<LineRenderer>(),
                                                      [](Ref<LineRenderer> line) { return line->IsEnabled(); }));
    }

    KM_MapData map = MapBuilder(kCells, kCells, kCellSize).Map();
    Ref<KM_SignpostManager> manager;
    Ref<KM_Building> home, keep;
};

// The first unit goes round the eastern corner; turning the fork sends the second round the
// northern one, and both meet again at the junction. Two routes are shown after each turn, so the
// new line takes the place of the old one.
TEST_F(Lanes, PlayerUnitsFollowTheSignpostToTheLanesEndAndOnToTheBase) {
    const Ref<KM_Signpost> fork = Build();
    for (const IVec2& corner : {kEastCorner, kNorthCorner}) {
        const Ref<KM_Unit> unit = Spawn(Kind(Attack("Melee")), Centre({2, 1}));
        for (const IVec2& cell : {kFork, corner, kJunction, {8, 6}}) ASSERT_TRUE(Passes(unit, Centre(cell)));
        EXPECT_TRUE(Passes(unit, keep->Position(), 8));
        Destroy(unit->Object());
        fork->SignpostAction();
        EXPECT_EQ(RoutesShown(), 2);
    }
}

// The squad starts beside the junction's lane and must pass the fork on its way to the player's
// base, against the direction in which the lanes were laid.
TEST_F(Lanes, AnEnemySquadWalksThemBackwardTogetherAndOutlivesItsLeader) {
    Build();
    auto* card = Assets::Create<KM_SO_SquadData>();
    card->SetSquadMembers({{Kind(Attack("Melee")), 4}});
    KM_SquadManager::Instance()->SpawnSummonedSquad_Free(card, Centre({9, 5}), false);
    StepSeconds(4);
    // A copy of the set, so the indexes still name the same units after the first one, the leader,
    // has died.
    const std::vector squad = Assets::Get<KM_SO_UnitRuntimeSets>("EnemyUnits").Entities();
    ASSERT_EQ(squad.size(), 4u);
    squad[0]->TakeDamage(kHealth, kPlayer, false, true);
    ASSERT_TRUE(Passes(squad[1], Centre(kFork)));
    EXPECT_LT(Distance(squad[3]->Position(), squad[1]->Position()), 3);
    EXPECT_TRUE(Passes(squad[1], home->Position(), 8));
}

// All four offsets have a positive x, which puts the followers between the leader and the fork.
// With a mass of 20 they would be hard to push aside, so the leader gets 17 units ahead in 4 s
// only if they give way or let it through.
TEST_F(Lanes, HeavyFollowersInFrontDoNotHoldTheirLeaderUp) {
    Build();
    const Vec3 start = Centre({2, 1});
    const Ref<KM_Unit> leader = Spawn(Kind(Attack("Melee")), start);
    for (const Vec3& offset : {Vec3(0.8f, 0, 0), Vec3(0.6f, 0, 0.6f), Vec3(0.6f, 0, -0.6f), Vec3(1.4f, 0, 0)}) {
        const Ref<KM_Unit> follower = Spawn(leader->UnitData(), start + offset);
        follower->SetLeader(leader);
        follower->MyRig()->mass = 20;
    }
    StepSeconds(4);
    EXPECT_GT(leader->Position().x, start.x + 17);
}

// Build is left out on purpose: with no signpost to guide it, the unit must head for the enemy's
// base.
TEST_F(Lanes, WithoutSignpostsUnitsWalkToTheOpposingBase) {
    EXPECT_TRUE(Passes(Spawn(Kind(Attack("Melee")), Centre({2, 1})), keep->Position(), 8));
}

TEST_F(Lanes, ATurnLocksTheSignpostUntilItsTimerRunsOut) {
    const Ref<KM_Signpost> fork = Build();
    // The widget is needed here, since a turn made without one does not lock the signpost.
    GiveWidget(fork);
    manager->SelectFirstSignpost();
    // The junction is missing from this list: with a single lane, it offers nothing to choose.
    EXPECT_EQ(manager->AllSignPostList(), std::vector{fork});
    Hands().PressKey(Key::C);
    EXPECT_FALSE(fork->CanBeControlled());
    StepSeconds(static_cast<float>(Assets::Get<KM_SO_GameParameters>("GameParameters").SIGNPOST_CONTROL_DELAY) + 0.1f);
    EXPECT_TRUE(fork->CanBeControlled());
}

TEST_F(Lanes, ATurnBeforeTheWidgetArrivesLeavesTheSignpostOpen) {
    const Ref<KM_Signpost> fork = Build();
    const auto& lanes = fork->WaypointController()->PlayerDirectionWaypointList();
    // Turns from lane 0 to lane 1 without a widget. The second turn then comes back to lane 0,
    // which proves that the first one counted; had it been ignored, lane 1 would be current.
    fork->SignpostAction();
    EXPECT_TRUE(fork->CanBeControlled());
    GiveWidget(fork);
    fork->SignpostAction();
    EXPECT_EQ(fork->WaypointController()->CurrentWaypointGroup(), lanes.at(0));
}

TEST_F(Lanes, ASignpostWithOneLaneKeepsItsWidgetForAMomentOfRealTime) {
    const Ref<KM_Signpost> fork = Build();
    const Ref<KM_Signpost> oneLane =
        Assets::Get<KM_SO_SignpostRuntimeSets>("Signposts").GetNearestSignpost(Centre(kJunction));
    ASSERT_NE(oneLane, fork);
    const Ref<KM_SignpostUI> widget = GiveWidget(oneLane);
    EXPECT_FALSE(oneLane->CanBeControlled());
    // With game time stopped, the widget can disappear only by real time. It is still there after
    // 0.25 s and gone after 0.35 s.
    Time::SetScale(0);
    StepSeconds(0.25f);
    EXPECT_TRUE(widget->IsSignpostActive());
    StepSeconds(0.1f);
    EXPECT_FALSE(widget->IsSignpostActive());
    EXPECT_FALSE(GiveWidget(oneLane)->IsSignpostActive()) << "a widget handed over later stays hidden";
    EXPECT_TRUE(GiveWidget(fork)->IsSignpostActive());
}

// Headings run clockwise from +z, so +x is 90 and -x is 270. They are compared exactly: a step of
// {-1e-5, 0, 4} must give 0, not an angle just under 360. A diagonal step has no heading at all.
TEST_F(Lanes, AMarkerFacesItsLanesFirstStepAlongAnAxisDespiteRounding) {
    const struct {
        Vec3 step;
        std::optional<float> heading;
    } cases[] = {
        {{-4, 0, 1e-5f}, 270.f}, {{0, 0, -4}, 180.f}, {{4, 0, 0}, 90.f}, {{-1e-5f, 0, 4}, 0.f}, {{3, 0, 3}, {}}};
    for (const auto& [step, heading] : cases) {
        KM_WaypointGroup lane;
        lane.directionMarker = SceneObject::Create("Marker");
        lane.directionMarker->SetLocalPosition(step);
        EXPECT_EQ(lane.Heading(), heading) << step.x << ", " << step.z;
    }
}

TEST_F(Lanes, ASignpostThatNoLaneLeavesStaysWithoutALaneWhenTurned) {
    map.m_PlacedSignPostDataList.push_back({"end", Cell(kLanesEnd), {}});
    Build();
    const Ref<KM_Signpost> end =
        Assets::Get<KM_SO_SignpostRuntimeSets>("Signposts").GetNearestSignpost(Centre(kLanesEnd));
    ASSERT_TRUE(end->WaypointController()->PlayerDirectionWaypointList().empty());
    // With an empty list there is no next lane to move to, and the current one must stay null.
    end->WaypointController()->ChangeCurrentWaypoint();
    EXPECT_EQ(end->WaypointController()->CurrentWaypointGroup(), nullptr);
}

TEST_F(Lanes, AnEnemyLaneIsDrawnForEvenWhereNoneArrives) {
    const Ref<KM_Signpost> fork = Build();
    // A copy of the shared generator, taken after Build so that draws made there do not matter.
    // Advanced once, it must agree with the shared one after the call: one number is used up even
    // though no lane is found, so later seeded draws do not depend on the layout.
    RandomGenerator expected = Random::State();
    expected.Next();
    EXPECT_EQ(fork->WaypointController()->GetRandomEnemyWaypointGroup(), nullptr);
    EXPECT_EQ(Random::Shared().Next(), expected.Next());
}

TEST_F(Lanes, ARouteLineLiesOnTheGroundThatItCrosses) {
    // A ledge of 3 across the fork's eastern lane, between two of its waypoints.
    constexpr float kLedge = kCellSize + 3;
    const std::vector ledge{Vec3{30, kLedge, 0}, Vec3{30, kLedge, 10}, Vec3{35, kLedge, 10}, Vec3{35, kLedge, 0}};
    // The ledge has to stand before Build, which lays the lines over the ground it finds. Two
    // triangles make up its flat top.
    Make(R"({ "name": "Ledge", "layer": 8, "components": { "MeshCollider": {} } })")
        ->GetComponent<MeshCollider>()
        ->SetMesh(ledge, std::vector{0, 1, 3, 3, 1, 2});
    Build();
    // Counts the points that were checked, since the test would otherwise pass when no line
    // crosses the ledge. The window leaves out half a unit at each edge, where a line climbs or
    // descends.
    int onLedge = 0;
    for (const Ref<LineRenderer>& line : World::FindComponents<LineRenderer>())
        for (const Vec3& point : line->points)
            if (point.x > 30.5f && point.x < 34.5f && point.z > 0.5f && point.z < 9.5f) {
                ++onLedge;
                EXPECT_NEAR(point.y, kLedge, 0.1f) << "a line floats only a little over the ground";
            }
    EXPECT_GT(onLedge, 0);
}

TEST_F(Lanes, AnEnemyCutOffFromItsLaneIsPutAtItsFirstWaypoint) {
    const Ref<KM_Signpost> fork = Build();
    const Ref<KM_Signpost> junction =
        Assets::Get<KM_SO_SignpostRuntimeSets>("Signposts").GetNearestSignpost(Centre(kJunction));
    // Walled in far from every lane, so that no waypoint can be reached.
    for (const auto& [centre, size] : {std::pair{At(10, 35), Vec3{12, 3, 1.5f}},
                                       {At(10, 45), Vec3{12, 3, 1.5f}},
                                       {At(5, 40), Vec3{1.5f, 3, 12}},
                                       {At(15, 40), Vec3{1.5f, 3, 12}}}) {
        const Ref<SceneObject> wall = Make(R"({ "name": "Wall", "layer": 9, "components": { "BoxCollider": {} } })");
        wall->GetComponent<BoxCollider>()->size = size;
        wall->SetPosition(centre);
    }
    // The walls block paths only once the grid has been scanned again.
    NavGrid::Active().Scan();
    const Ref<KM_Unit> unit = Dummy(At(10, 40));
    const auto& lane = fork->WaypointController()->PlayerDirectionWaypointList().front();
    // Starts the unit at the third waypoint, so that an index of 0 afterwards can come only from
    // the scan.
    unit->Lane() = {lane, 2, nullptr, fork, junction};
    Assets::Get<KM_SO_StateAction>("ScanLane").StartAction(*unit);
    EXPECT_EQ(unit->Lane().m_CurrentWaypointGroupIndex, 0);
    EXPECT_EQ(unit->Lane().m_NextWaypoint, lane->waypointList.front());
}

TEST_F(Lanes, AUnitOfNeitherSideTakesNoLaneAndIsToldSo) {
    const Ref<KM_Signpost> fork = Build();
    const auto& lane = fork->WaypointController()->PlayerDirectionWaypointList().front();
    KM_SO_StateAction& scan = Assets::Get<KM_SO_StateAction>("ScanLane");
    for (const KM_Allegiance side : {kPlayer, kEnemy}) {
        const Ref<KM_Unit> stray = Dummy(Centre(kFork), side);
        // The tag is removed while the allegiance stays, so the scan must go by the tag: both
        // sides end up without a lane.
        stray->Object()->SetTag("Untagged");
        scan.StartAction(*stray);
        EXPECT_FALSE(stray->Lane().m_CurrentWaypointGroup);
        EXPECT_FALSE(stray->Lane().m_LastSignpost);

        // At the next signpost it only notes where it is; nothing lies ahead of it.
        stray->Lane() = {lane, 0, lane->waypointList.front(), fork, nullptr};
        scan.StartAction(*stray);
        EXPECT_EQ(stray->Lane().m_LastSignpost, fork);
        EXPECT_EQ(stray->Lane().m_CurrentWaypointGroup, lane);
        EXPECT_EQ(stray->Lane().m_CurrentWaypointGroupIndex, 0);
        EXPECT_FALSE(stray->Lane().m_NextWaypoint);
        EXPECT_EQ(stray->Lane().m_NextSignpost, fork);
        // One error for the two scans together, not one for each.
        EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>{"Only can be used for player unit or enemy unit"});
        Destroy(stray->Object());
    }
}

TEST_F(Lanes, ARouteThatRunsInACircleIsShownOnce) {
    // The junction's lane now leads back to the fork, so following the route from signpost to
    // signpost would never end. One line for each of the two signposts shows that it stops where
    // it began.
    map.m_PlacedSignPostDataList[1].m_DirectionDataList = {Lane({{7, 4}, {4, 2}}, Cell(kFork))};
    Build();
    EXPECT_EQ(RoutesShown(), 2);
}

}  // namespace
