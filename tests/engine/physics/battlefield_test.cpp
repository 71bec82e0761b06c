/*
 * Runs units, shots and rays over a small piece of ground and checks where they end up. LayGround
 * builds the mesh and scans it into the navigation grid, Box, Unit and Shot put colliders and
 * bodies on it, and stepping lets time pass before positions are compared. The active grid is
 * shared state: a test that needs it to know a new building scans again, and others close single
 * nodes by hand.
 */
#include <ctime>

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_grid.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace {

/// Eleven by eleven cells of 5 at height 5. A mesa rises at x 25..30 from z 0 to 40; the cell at x 0..5, z 50..55 is a
/// ramp.
class Battlefield : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LayGround();
    }

    static void LayGround() {
        std::vector<Vec3> vertices;
        std::vector<int> triangles;
        const auto quad = [&](std::initializer_list<Vec3> corners) {
            for (int corner : {0, 1, 2, 0, 2, 3}) triangles.push_back(Count(vertices) + corner);
            vertices.insert(vertices.end(), corners);
        };
        for (float x = 0; x < 55; x += 5) {
            for (float z = 0; z < 55; z += 5) {
                // The mesa's cells are flat at 9. The ramp's west edge is at 8 and its east edge
                // at 5, so its height at x is 8 - 0.6x.
                const float east = x == 25 && z < 40 ? 9 : 5, west = x == 0 && z == 50 ? 8 : east;
                quad({{x, west, z}, {x, west, z + 5}, {x + 5, east, z + 5}, {x + 5, east, z}});
            }
        }
        // The cells are only tops, so the cliff needs a face of its own; without it a shot at y 6
        // would pass between ground and mesa top.
        quad({{25, 5, 0}, {25, 5, 40}, {25, 9, 40}, {25, 9, 0}});
        SceneObject::Create("Ground")->AddComponent<MeshCollider>()->SetMesh(vertices, triangles);
        Scan();
    }

    static void Scan() {
        // 44 nodes of 1.25 make 55, and the centre at 27.5 lays them from 0 to 55, so node n
        // starts at n * 1.25. The tests that close nodes by index count on this.
        NavGrid::Active().SetDimensions(44, 44, 1.25f, {27.5f, 0, 27.5f});
        NavGrid::Active().Scan();
    }

    static Ref<BoxCollider> Box(Vec3 center, Vec3 size, int layer = 0) {
        const Ref<BoxCollider> box = SceneObject::Create("Box")->AddComponent<BoxCollider>();
        box->SetPosition(center);
        box->size = size;
        box->Object()->SetLayer(layer);
        return box;
    }

    static Ref<Body> Unit(Vec3 position, std::optional<Vec3> destination = {}) {
        const Ref<SceneObject> unit = Make(R"({ "name": "Unit", "components": {
            "CapsuleCollider": { "center": [0, 1, 0] }, "Body": {}, "NavAgent": { "maxSpeed": 6 } } })");
        unit->SetPosition(position);
        if (destination) unit->GetComponent<NavAgent>()->SetDestination(*destination);
        return unit->GetComponent<Body>();
    }

    static Ref<Body> Shot(Vec3 position, Vec3 velocity) {
        const Ref<Body> shot = Make(R"({ "name": "Shot", "components": {
            "SphereCollider": { "radius": 0.2 }, "Body": { "kind": "Projectile", "useGravity": false } } })")
                                   ->GetComponent<Body>();
        shot->SetPosition(position);
        shot->velocity = velocity;
        return shot;
    }
};

TEST_F(Battlefield, BodiesLandAndAreStoppedByCliffsBoxesAndTheEdge) {
    Box({15, 6, 20}, {0.2f, 2, 4});
    const Ref<Body> free = Unit({5, 6.5f, 5}), atCliff = Unit({23, 5, 10}), atBox = Unit({13, 5, 20}),
                    atEdge = Unit({53, 5, 5});
    StepSeconds(1);
    EXPECT_FLOAT_EQ(free->Position().y, 5);

    free->AddForce({500, 0, 0});
    EXPECT_FLOAT_EQ(free->velocity.x, 10);
    // By the same ratio as above this gives a speed of 180, which crosses the box's 0.2 in about a
    // thousandth of a second, so bodies must be stopped along their way and not just where a step
    // ends.
    for (const Ref<Body>& body : {atCliff, atBox, atEdge}) body->AddForce({9000, 0, 0});
    StepSeconds(3);
    EXPECT_NEAR(free->Position().x, 6.7f, 0.1f);
    EXPECT_NEAR(atCliff->Position().x, 24.8f, 0.2f);
    EXPECT_NEAR(atBox->Position().x, 14.4f, 0.01f);
    EXPECT_NEAR(atEdge->Position().x, 54.8f, 0.21f);
}

TEST_F(Battlefield, TheLighterBodyGivesWayAndCorpsesDoNotPush) {
    const Ref<Body> light = Unit({10, 5, 10}), heavy = Unit({10, 5, 10}), corpse = Unit({10, 5, 10});
    heavy->mass = 4;
    corpse->isKinematic = true;
    corpse->detectCollisions = false;
    StepSeconds(1);
    // The corpse neither pushes nor is pushed, so it marks the start. The other two part until
    // they are 1 apart, shared by mass: at 1 to 4 the light one yields 0.8 and the heavy one 0.2.
    EXPECT_NEAR(Distance(light->Position(), corpse->Position()), 0.8f, 0.02f);
    EXPECT_NEAR(Distance(heavy->Position(), corpse->Position()), 0.2f, 0.02f);
}

TEST_F(Battlefield, AUnitSpawnedInsideABuildingWalksOutAndLeavesItsTriggerOnce) {
    const Ref<Collider> building = Box({10, 7, 10}, Vec3(4)), trigger = Box({10, 7, 10}, Vec3(5));
    trigger->isTrigger = true;
    Scan();
    const Ref<Collider> unit = Unit({10, 6.5f, 10}, Vec3(20, 5, 10))->GetComponent<Collider>();
    // The building spans x 8 to 12 and the trigger 7.5 to 12.5. Ignoring the building lets the
    // unit out; the handler turns collisions back on only once it has left the trigger and is
    // clear of the walls.
    Physics::IgnoreCollision(unit, building);
    std::vector<Ref<Collider>> left;
    unit->onTriggerExit.Add(unit, [&](Ref<Collider> other) {
        left.push_back(other);
        Physics::IgnoreCollision(unit, building, false);
    });
    Step(3);
    EXPECT_TRUE(left.empty());
    StepSeconds(3);
    EXPECT_EQ(left, std::vector{trigger});
    EXPECT_NEAR(unit->Position().x, 20, 0.3f);

    // Collisions are on again, so the unit stops with its centre 0.5, its radius, from the wall.
    unit->GetComponent<NavAgent>()->SetDestination(building->Position());
    StepSeconds(3);
    EXPECT_NEAR(Distance(unit->Position(), building->ClosestPointOnBounds(unit->Position())), 0.5f, 0.05f);
}

TEST_F(Battlefield, ProjectilesMeetOnlyTheGroundHoweverTheyMove) {
    Unit({10, 5, 10});
    Box({15, 6, 10}, Vec3(2));
    // The straight shot passes the unit at x 10 and the box at 15 and stops at the cliff, 25 less
    // its radius of 0.2. The skimming one starts half sunk in the ground but rises out of it,
    // which is no hit.
    const Ref<Body> straight = Shot({5, 6, 10}, {400, 0, 0}), lobbed = Shot({40, 8, 10}, {}),
                    skimming = Shot({35, 5, 5}, {5, 0.1f, 0});
    std::vector<Ref<Body>> hits;
    for (const Ref<Body>& shot : {straight, lobbed, skimming})
        shot->GetComponent<Collider>()->onCollision.Add(shot, [&hits, shot](Ref<Collider>) { hits.push_back(shot); });
    StepSeconds(0.5f);
    // Its velocity is zero and it ends up below the ground at 5, so only the line between the two
    // places shows the hit.
    lobbed->SetPosition({42, 0, 10});
    StepSeconds(0.5f);
    EXPECT_EQ(hits, (std::vector{straight, lobbed}));
    EXPECT_NEAR(straight->Position().x, 24.8f, 0.01f);
}

TEST_F(Battlefield, BodiesGlideInSlowMotionAndStayWhereTheyArePut) {
    const Ref<Body> unit = Unit({5, 5, 5}, Vec3(20, 5, 5));
    StepSeconds(0.5f);
    Time::SetScale(0.1f);
    for (int frame = 0; frame < 30; ++frame) {
        const float before = unit->Position().x;
        Step();
        // At full speed a frame of a sixtieth of a second covers 6 * 0.1 / 60 = 0.01. Each frame
        // must show it, with none standing still between longer leaps.
        ASSERT_NEAR(unit->Position().x - before, 0.01f, 0.001f);
    }
    unit->SetPosition({10, 5, 30});
    Step();
    EXPECT_LT(Distance(unit->Position(), {10, 5, 30}), 0.02f);
}

TEST_F(Battlefield, RaysFindTheNearestColliderThatTheyDoNotStartIn) {
    const Ref<Body> archer = Unit({5, 5, 10}), screen = Unit({10, 5, 10});
    const Ref<Collider> wall = Box({15, 6, 10}, Vec3(2), 9);
    Box({7, 6, 10}, Vec3(1))->isTrigger = true;
    Step(2);
    // The direction has a length of 2, yet distances count in world units: the screen is at least
    // 4.5 away, so the limit of 4 below misses it.
    const Ray east{archer->Position(), {2, 0, 0}};
    EXPECT_EQ(Physics::Raycast(east).value().collider->Object(), screen->Object());
    EXPECT_EQ(Physics::Raycast(east, Physics::kUnbounded, 1 << 9).value().collider, wall);
    EXPECT_FALSE(Physics::Raycast(east, 4));
    EXPECT_FLOAT_EQ(Physics::Linecast({2.5f, 100, 52}, {2.5f, -100, 52}).value().point.y, 6.5f);
    EXPECT_NEAR(Physics::Raycast({{-20, 65, -10}, {1, -1, 1}}).value().point.x, 40, 0.01f);
    EXPECT_FALSE(Physics::GroundHeight(60, 10));
}

TEST_F(Battlefield, RaysSeeCollidersThatMovedToAnotherLayer) {
    const Ref<Body> archer = Unit({5, 5, 10}), screen = Unit({10, 5, 10});
    const Ref<Collider> wall = Box({15, 6, 10}, Vec3(2));
    Step(2);
    const Ray east{archer->Position() + Vec3(0, 0.5f, 0), {1, 0, 0}};
    constexpr int kWallLayer = 9, kScreenLayer = 12;
    EXPECT_FALSE(Physics::Raycast(east, Physics::kUnbounded, 1 << kWallLayer));
    EXPECT_FALSE(Physics::Raycast(east, Physics::kUnbounded, 1 << kScreenLayer));

    // Neither has moved, and no step has passed since.
    wall->Object()->SetLayer(kWallLayer);
    screen->Object()->SetLayer(kScreenLayer);
    EXPECT_EQ(Physics::Raycast(east, Physics::kUnbounded, 1 << kWallLayer).value().collider, wall);
    EXPECT_EQ(Physics::Raycast(east, Physics::kUnbounded, 1 << kScreenLayer).value().collider->Object(),
              screen->Object());
}

TEST_F(Battlefield, PathsGoRoundCliffsAndUpRamps) {
    NavGrid& grid = NavGrid::Active();
    const Vec3 west(20, 5, 10), east(35, 5, 10), mesa(27, 9, 10), ramp(1, 7.4f, 53);
    EXPECT_FLOAT_EQ(grid.PathLength(west, {10, 5, 10}), 10);
    // Round the mesa's north end: about 30.4 to its corner at (25, 40), 5 across and 30.4 back
    // make 66, and keeping to the nodes adds a little.
    EXPECT_NEAR(grid.PathLength(west, east), 69, 3);
    EXPECT_EQ(grid.PathLength(west, mesa), NavGrid::kUnreachable);
    EXPECT_TRUE(grid.FindPath(west, mesa).empty());
    const std::vector<Vec3> path = grid.FindPath(west, east);
    EXPECT_EQ(path.front(), west);
    EXPECT_EQ(path.back(), east);

    const Ref<Body> walker = Unit(west, east), climber = Unit({2, 5, 45}, ramp),
                    hopeless = Unit({10, 5, 5}, Vec3(26, 9, 5));
    StepSeconds(14);
    EXPECT_LT(Distance(walker->Position(), east), 0.3f);
    EXPECT_LT(Distance(climber->Position(), ramp), 0.3f);
    // No way leads onto the mesa, so this unit goes as near as it can: the middle of the last
    // column of nodes before the cliff, 19 * 1.25 + 0.625 = 24.375.
    EXPECT_NEAR(hopeless->Position().x, 24.4f, 0.5f);

    // Row 32 starts at z 40, where the mesa ends, so these nodes close the last gap between west
    // and east.
    for (int z = 32; z < 44; ++z) grid.SetWalkable(grid.NodeAt(22, z), false);
    EXPECT_FALSE(grid.IsPathPossible(grid.NearestNode(west), grid.NearestNode(east)));
}

TEST_F(Battlefield, AUnitOnClosedGroundAtTheFootOfACliffWalksOffItAndCanBeHunted) {
    // A copse closes the ground along the mesa's western wall. Over it the mesa's open top is nearer than the open
    // ground around the copse.
    NavGrid& grid = NavGrid::Active();
    for (int x = 15; x < 20; ++x)
        for (int z = 4; z < 12; ++z) grid.SetWalkable(grid.NodeAt(x, z), false);
    const Vec3 inCopse(24.6f, 5, 10), west(10, 5, 10);
    EXPECT_LT(grid.PathLength(west, inCopse), 25);

    const Ref<Body> unit = Unit(inCopse, west);
    StepSeconds(8);
    EXPECT_LT(Distance(unit->Position(), west), 0.5f);
}

TEST_F(Battlefield, AUnitOnClosedGroundBesideAWalledInClearingStepsOffItTowardItsGoal) {
    // A copse walls in a clearing, thickest to the south, where the unit stands in it nearer to the clearing.
    NavGrid& grid = NavGrid::Active();
    for (int x = 4; x <= 12; ++x)
        for (int z = 26; z <= 36; ++z)
            if (x == 4 || x == 12 || z <= 28 || z == 36) grid.SetWalkable(grid.NodeAt(x, z), false);
    // The clearing starts at z 36.25, 0.65 away, and the ground outside at 32.5, 3.1 away. The
    // nearest open ground thus has no way out, and the unit has to choose the farther side.
    const Vec3 inCopse(10.6f, 5, 35.6f), outside(10, 5, 20);
    const Ref<Body> unit = Unit(inCopse, outside);
    StepSeconds(8);
    EXPECT_LT(Distance(unit->Position(), outside), 0.5f);
}

TEST_F(Battlefield, TwoHundredUnitsPassEachOtherTheSameWayEveryTime) {
    const auto march = [this] {
        std::vector<Ref<Body>> units;
        // Even numbers stand in the west and odd ones 35 further east, in ten columns and ten rows
        // 1.5 apart; i ^ 1 is the opposite place. Unit 22 starts at (5.5, 16.5) and swaps with 23
        // at (40.5, 16.5).
        const auto post = [](int i) { return Vec3(i % 2 * 35 + 4 + i / 2 % 10 * 1.5f, 5, 15 + i / 20 * 1.5f); };
        for (int i = 0; i < 200; ++i) units.push_back(Unit(post(i), post(i ^ 1)));
        const std::clock_t start = std::clock();
        StepSeconds(40);
        RecordProperty("microseconds_per_frame", int((std::clock() - start) * kFrame / 40));
        std::vector<Vec3> places;
        for (int i = 0; i < 200; ++i)
            EXPECT_LT(Distance(places.emplace_back(units[i]->Position()), post(i ^ 1)), 2) << i;
        return places;
    };
    const std::vector<Vec3> first = march();
    Restart();
    LayGround();
    // Compared exactly, without tolerance, so that even a difference in rounding counts.
    EXPECT_EQ(march(), first);
}

}  // namespace

TEST_F(Battlefield, TheOpenGroundFoundForAPointOnClosedGroundFollowsEveryChangeOfTheGrid) {
    // Such answers are remembered within a frame, as a crowd asks for the same places again and again.
    NavGrid& grid = NavGrid::Active();
    for (int x = 4; x < 8; ++x)
        for (int z = 4; z < 8; ++z) grid.SetWalkable(grid.NodeAt(x, z), false);
    const Vec3 inCopse(9.1f, 5, 9.4f);
    const int first = grid.NearestWalkableNode(inCopse);
    ASSERT_TRUE(grid.IsWalkable(first));
    // This answer may come from memory. Closing or opening a node must drop what is remembered, or
    // the answers below would still be the old ones.
    EXPECT_EQ(grid.NearestWalkableNode(inCopse), first);

    grid.SetWalkable(first, false);
    const int second = grid.NearestWalkableNode(inCopse);
    EXPECT_NE(second, first);
    EXPECT_TRUE(grid.IsWalkable(second));
    grid.SetWalkable(first, true);
    EXPECT_EQ(grid.NearestWalkableNode(inCopse), first);
}
