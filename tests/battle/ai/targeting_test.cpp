/*
 * Checks how foes are picked by distance, area and walking path, and when a wall stops a shot.
 * Dummies serve as targets, and spawned units act on their own while the test steps time. Where a
 * wall matters it is built first, so the navigation grid already knows it when the units appear.
 */
#include "battle/units/unit_runtime_sets.h"
#include "support/skirmish_test.h"

namespace {

class Targeting : public SkirmishTest {
protected:
    /// Runs along x, across z = 22.
    static void BuildWall(float fromX, float toX) {
        const Ref<SceneObject> wall = Make(R"({ "name": "Wall", "layer": 9, "components": { "BoxCollider": {} } })");
        wall->GetComponent<BoxCollider>()->size = {toX - fromX, 3, 1.5f};
        // The box is centred between the two ends: from 10 to 30 it sits at x = 20, 20 wide, and
        // covers z from 21.25 to 22.75.
        wall->SetPosition(At((fromX + toX) / 2, 22));
        // The grid has to be scanned again, or walking distances would still run straight through
        // the new wall.
        NavGrid::Active().Scan();
    }
};

TEST_F(Targeting, SetsDecideTiesAndEdges) {
    const Ref<KM_Unit> early = Dummy(At(16, 20)), late = Dummy(At(24, 20));
    const auto& set = Assets::Get<KM_SO_UnitRuntimeSets>("EnemyUnits");
    // Both dummies are 4 away; the one added later wins the tie.
    EXPECT_EQ(set.GetNearestUnit(At(20, 20)), late);
    // A unit at exactly the range is outside it.
    EXPECT_TRUE(set.GetUnitsWithinRange(At(20, 20), 4, true).empty());
    // The corners come in reverse order, and late at x = 24 lies on the area's edge, which does
    // not count.
    EXPECT_EQ(set.GetUnitsWithinArea(At(24, 25), At(10, 10)), std::vector{early});
    late->TakeDamage(kHealth, kPlayer, false, true);
    // The felled unit is still listed by range, but the two collision queries below pass it over.
    EXPECT_EQ(set.GetUnitsWithinRange(At(20, 20), 5, true), (std::vector{late, early}));
    // Reaches early although its centre is 4 away: the unit's own width counts.
    EXPECT_EQ(set.GetCollidedUnitsByRadius(At(20, 20), 3.3f), std::vector{early});
    EXPECT_EQ(set.GetNearestCollidedUnitByRadius(At(23, 20), 7), early);
}

TEST_F(Targeting, AUnitKillsTheNearerFoeFirstAndIgnoresThoseOutOfSight) {
    const Ref<KM_Unit> near = Dummy(At(24, 20)), far = Dummy(At(27, 24)), unseen = Dummy(At(50, 50));
    Spawn(Kind(Attack("Melee", R"("m_AttackSpeed": 200)")), At(20, 20));
    ASSERT_TRUE(StepUntil([&] { return near->IsDead(); }));
    EXPECT_EQ(Wounds(far), 0);
    ASSERT_TRUE(StepUntil([&] { return far->IsDead(); }));
    EXPECT_TRUE(StepUntil([&] { return !far->IsActive(); }));
    EXPECT_EQ(Wounds(unseen), 0);
}

TEST_F(Targeting, NearestMeansTheShortestWalk) {
    BuildWall(10, 30);
    const Ref<KM_Unit> inTheOpen = Dummy(At(20, 11));
    // In a straight line this one is nearer, 6 against 8, but the way round the wall's end is over
    // 20.
    Dummy(At(20, 25));
    const Ref<KM_Unit> soldier = Spawn(Kind(Attack("Melee")), At(20, 19));
    Step(4);
    EXPECT_EQ(soldier->TempTargetedUnit(), inTheOpen);
}

TEST_F(Targeting, AWallStopsStraightShotsButNotArcs) {
    BuildWall(10, 30);
    const Ref<KM_Unit> foe = Dummy(At(20, 25));
    const auto woundsFrom = [&](const std::string& motion) {
        const std::string bow = R"("m_AttackRange": 9, "speed": 20, "projectileMotion": ")" + motion + '"';
        Spawn(Kind(Attack("Ranged", bow), "TowerState_Entry"), At(20, 17));
        StepSeconds(2);
        return Wounds(foe);
    };
    // The wounds add up over both calls, so the shot that must do nothing has to come first.
    EXPECT_EQ(woundsFrom("RangedDirect"), 0);
    EXPECT_GT(woundsFrom("RangedParabolic"), 0);
}

TEST_F(Targeting, AWallBehindTheFoeDoesNotStopAShot) {
    BuildWall(10, 30);
    const Ref<KM_Unit> foe = Dummy(At(20, 19));
    const std::string bow = R"("m_AttackRange": 9, "speed": 20, "projectileMotion": "RangedDirect")";
    Spawn(Kind(Attack("Ranged", bow), "TowerState_Entry"), At(20, 12));
    StepSeconds(2);
    EXPECT_GT(Wounds(foe), 0);
}

}  // namespace
