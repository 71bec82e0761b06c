/*
 * Plays attacks against dummies and measures wounds, timing, poses and the life of projectiles.
 * Attacks are put together from JSON fields, and a single hit takes 10 from its target. Tests that
 * need only the outcome go through Strike, which starts one sequence and steps three seconds;
 * those that must step in while a shot flies start the sequence themselves. A shot counts as
 * flying for as long as the world holds an active projectile component.
 */
#include "battle/buildings/destructible.h"
#include "battle/combat/attack_anim.h"
#include "battle/combat/attack_effect.h"
#include "battle/combat/projectile.h"
#include "battle/flow/state.h"
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "support/skirmish_test.h"

namespace {

class Attacks : public SkirmishTest {
protected:
    /// One attack by a unit that would otherwise stand idle at (20, 20).
    Ref<KM_Unit> Strike(KM_SO_UnitAttack* attack, Ref<KM_Unit> target) {
        // The resting state keeps the unit from attacking by itself, so the wounds come from the
        // one sequence started below.
        const Ref<KM_Unit> attacker = Spawn(Kind(attack, "UnitState_Rest"), At(20, 20));
        attack->PlayAttackSequence(*attacker, *target);
        StepSeconds(3);
        return attacker;
    }
    // The fields are put after the defaults and may repeat a key such as "speed"; the tests rely
    // on the later one taking effect. They must not be empty, as the text before them ends in a
    // comma.
    static KM_SO_UnitAttack* Bow(const std::string& fields) {
        return Attack("Ranged", R"("projectilePrefab": "projectiles/arrow", "projectileMotion": "RangedDirect",
                                   "speed": 20, )" +
                                    fields);
    }
};

TEST_F(Attacks, EveryAnimationLandsAllItsHitsInTimeAndPutsTheDollBack) {
    const Ref<KM_Unit> target = Dummy(At(21, 20));
    KM_SO_UnitAttack* attack = Attack("Melee", R"("m_HitsPerAttack": 3, "m_HitDelay": 0.5)");
    const Ref<KM_Unit> unit = Spawn(Kind(attack, "UnitState_Rest"), At(20, 20));
    const Ref<SceneObject> arm = unit->ArmLRenderer()->Object();
    const Vec3 shoulder = arm->LocalPosition();
    std::vector<KM_SO_AttackAnim*> animations = Assets::All<KM_SO_AttackAnim>();
    // Null stands for a unit without an animation, which must keep the same timing and hits.
    animations.push_back(nullptr);
    for (KM_SO_AttackAnim* animation : animations) {
        SCOPED_TRACE(animation ? animation->Name() : "none");
        // Healed each time round, so that the wounds count for one animation only.
        target->RestoreHealth(kHealth);
        unit->UnitData()->SetAttackAnim(animation);
        const double start = Time::Now();
        const Sequence sequence = attack->PlayAttackSequence(*unit, *target);
        StepUntil([&] { return !sequence; });
        // The length must not depend on the animation: each takes two thirds of a second, give or
        // take three frames.
        EXPECT_NEAR(Time::Now() - start, 2.0 / 3, 3 * kFrame);
        EXPECT_EQ(Wounds(target), 30);
        EXPECT_LT(Distance(arm->LocalPosition(), shoulder), 1e-4f);
        // Compares where the arm's up axis points, so this sees a tilt but not a turn about that
        // axis.
        EXPECT_LT(Distance(arm->LocalRotation() * kUp, kUp), 1e-3f);
    }
}

TEST_F(Attacks, AnAttackWithNoAnimationTimeLandsAllItsHitsInItsFirstUnpausedFrame) {
    const Ref<KM_Unit> target = Dummy(At(21, 20));
    KM_SO_UnitAttack* attack = Attack("Melee", R"("m_HitsPerAttack": 3, "m_HitDelay": 0.5, "m_AttackAnimTime": 0)");
    const Ref<KM_Unit> unit = Spawn(Kind(attack, "UnitState_Rest"), At(20, 20));
    // The cast gives both entries one type, without which the list could not be deduced. The list
    // is built before the loop starts, so its first entry is the animation that the unit came
    // with.
    for (KM_SO_AttackAnim* animation : {unit->GetAttackAnim(), static_cast<KM_SO_AttackAnim*>(nullptr)}) {
        SCOPED_TRACE(animation ? animation->Name() : "none");
        target->RestoreHealth(kHealth);
        unit->UnitData()->SetAttackAnim(animation);
        // With time stopped, even an attack that takes no time has to wait.
        Time::SetScale(0);
        const Sequence sequence = attack->PlayAttackSequence(*unit, *target);
        Step();
        EXPECT_EQ(Wounds(target), 0);
        Time::SetScale(1);
        Step();
        // All three hits land in this one frame, in spite of the hit delay of 0.5.
        EXPECT_EQ(Wounds(target), 30);
        EXPECT_FALSE(sequence);
    }
}

TEST_F(Attacks, AUnitWhoseDefinitionNamesNoAttackStandsByItsTargetHarmlessly) {
    const Ref<KM_Unit> target = Dummy(At(21, 20));
    const Ref<KM_Unit> unit = Spawn(Kind(nullptr, "UnitState_Rest"), At(20, 20));
    unit->ChangeCurrentTarget(target);
    auto* attackAction = Define<KM_SO_StateAction>(R"({ "type": "KM_SO_AttackCurrentTarget" })");
    // The action is run by hand in every frame, since the resting state would not attack; it has
    // to cope with a unit that has no attack.
    for (int frame = 0; frame < 10; ++frame, Step()) attackAction->UpdateAction(*unit);
    EXPECT_EQ(Wounds(target), 0);
}

TEST_F(Attacks, AShotPutsTheIdleArmAndTheHeadBackToo) {
    const Ref<KM_Unit> target = Dummy(At(26, 20));
    KM_SO_UnitAttack* attack = Attack("Melee");
    const Ref<KM_Unit> unit = Spawn(Kind(attack, "UnitState_Rest"), At(20, 20));
    unit->UnitData()->SetAttackAnim(&Assets::Get<KM_SO_AttackAnim>("AttackAnim_Shoot"));
    // The animator would move the same parts; with it off, the poses set below stay as the test
    // leaves them until the sequence ends.
    if (unit->MyAnimator()) unit->MyAnimator()->SetEnabled(false);
    const Ref<SceneObject> arm = unit->ArmRRenderer()->Object(), head = unit->HeadRenderer()->Object();
    const Quat armPose = arm->LocalRotation(), headPose = head->LocalRotation();
    const Vec3 neck = head->LocalPosition();

    const Sequence sequence = attack->PlayAttackSequence(*unit, *target);
    StepSeconds(0.1f);
    // Moves the parts in the middle of the sequence, as an idle animation might. The sequence must
    // return them to where they stood at its start, not just undo its own movements.
    arm->SetLocalEuler({0, 0, 40});
    head->SetLocalEuler({0, 0, -25});
    head->SetLocalPosition(neck + Vec3(0.1f, 0.05f, 0));
    StepUntil([&] { return !sequence; });
    EXPECT_LT(Distance(arm->LocalRotation() * kUp, armPose * kUp), 1e-3f);
    EXPECT_LT(Distance(head->LocalRotation() * kUp, headPose * kUp), 1e-3f);
    EXPECT_LT(Distance(head->LocalPosition(), neck), 1e-4f);
}

TEST_F(Attacks, ACircleStrikesFoesInsideItAndSparesFriends) {
    const Ref<KM_Unit> target = Dummy(At(21, 20)), beside = Dummy(At(23, 20)), beyond = Dummy(At(25, 20));
    const Ref<KM_Unit> ally = Dummy(At(21, 21), kPlayer);
    Strike(Attack("Melee", R"json("m_AttackEffectRanges": ["AOE_Circle(2)"])json"), target);
    // The circle lies around the target: beside is exactly 2 away and is struck, beyond is 4 away
    // and is not. The ally is only 1 away but on the attacker's side.
    EXPECT_EQ((std::vector{Wounds(target), Wounds(beside), Wounds(beyond), Wounds(ally)}), (std::vector{10, 10, 0, 0}));
}

TEST_F(Attacks, ShotsStrikeExactlyOnceAtAnySpeedAndGoBackToTheirPool) {
    const Ref<KM_Unit> target = Dummy(At(28, 20));
    for (const float timeScale : {1.f, 4.f}) {
        Time::SetScale(timeScale);
        for (const char* motion : {"RangedDirect", "RangedParabolic"}) {
            for (const char* area : {"Direct", "AOE_Circle(3)"}) {
                // Speed 0 must still deliver its hit, and a fast shot under a time scale of 4 must
                // not jump past the target.
                for (const int speed : {0, 10, 40}) {
                    const std::string fields =
                        fmt::format(R"("projectileMotion": "{}", "m_AttackEffectRanges": ["{}"], "speed": {})", motion,
                                    area, speed);
                    target->RestoreHealth(kHealth);
                    // The attacker is removed after each case, so the 24 of them do not pile up on
                    // one spot.
                    Destroy(Strike(Bow(fields), target)->Object());
                    // Exactly 10: a shot that struck twice, by contact and again by its area,
                    // would leave 20.
                    EXPECT_EQ(Wounds(target), 10) << fields << " at " << timeScale;
                    EXPECT_FALSE(World::FindComponent<KM_Projectile>()) << fields;
                }
            }
        }
    }
}

TEST_F(Attacks, AShotThatHomesOnAFoeThatFallsEndsThere) {
    const Ref<KM_Unit> target = Dummy(At(30, 20));
    const Ref<KM_Unit> attacker = Spawn(Kind(Bow(R"("speed": 5, "isHoming": true)"), "UnitState_Rest"), At(20, 20));
    attacker->GetAttackBehavior()->PlayAttackSequence(*attacker, *target);
    // The shot does not leave at once. It then needs about two seconds for the 10 units, so the
    // target falls while it is in the air.
    ASSERT_TRUE(StepUntil([] { return static_cast<bool>(World::FindComponent<KM_Projectile>()); }, 3));
    target->TakeDamage(kHealth, kPlayer, false, true);
    EXPECT_TRUE(StepUntil([] { return !World::FindComponent<KM_Projectile>(); }, 7));
}

TEST_F(Attacks, AShotThatMeetsNothingEnds) {
    const Ref<KM_Unit> target = Dummy(At(50, 20));
    // In three seconds the shot covers at most 15 of the 30 units, so it is still under way when
    // the target is moved aside.
    Strike(Bow(R"("speed": 5)"), target);
    target->SetPosition(At(50, 50));
    // Makes sure that there is a shot to wait for; otherwise the next check would pass at once.
    ASSERT_TRUE(World::FindComponent<KM_Projectile>());
    EXPECT_TRUE(StepUntil([] { return !World::FindComponent<KM_Projectile>(); }, 15));
    EXPECT_EQ(Wounds(target), 0);
}

TEST_F(Attacks, ASlowArcComesDownOnItsAimButOneThatChasesAFasterFoeEnds) {
    const auto arc = [](bool homing) {
        return Bow(fmt::format(R"("projectileMotion": "RangedParabolic", "speed": 1, "isHoming": {})", homing));
    };
    const auto flying = [] { return static_cast<bool>(World::FindComponent<KM_Projectile>()); };
    const Ref<KM_Unit> far = Dummy(At(34, 20));
    Strike(arc(false), far);
    // At speed 1 the 14 units take about 14 seconds, of which Strike has already stepped some.
    EXPECT_TRUE(StepUntil([&] { return !flying(); }, 15));
    EXPECT_EQ(Wounds(far), 10);

    const Ref<KM_Unit> fleeing = Dummy(At(24, 20));
    const Ref<KM_Unit> archer = Spawn(Kind(arc(true), "UnitState_Rest"), At(20, 20));
    archer->GetAttackBehavior()->PlayAttackSequence(*archer, *fleeing);
    // The foe moves 2 units a second, twice the speed of the arrow, so the arrow cannot catch it
    // and has to end by itself.
    const auto flee = [&] { fleeing->SetPosition(fleeing->Position() + Vec3(2 * kFrame, 0, 0)); };
    // The comma moves the foe first and then gives the answer, once for each frame checked.
    ASSERT_TRUE(StepUntil([&] { return flee(), flying(); }, 3));
    EXPECT_TRUE(StepUntil([&] { return flee(), !flying(); }, 20));
    EXPECT_EQ(Wounds(fleeing), 0);
}

TEST_F(Attacks, AShotMeantOnlyForAPropBreaksIt) {
    const Ref<KM_Destructible> crate =
        Instantiate(Templates::Get("buildings/Destructible_001"), At(26, 20), kNoRotation)
            ->GetComponent<KM_Destructible>();
    Step();
    const int health = crate->CurrentHealth();
    const Ref<KM_Unit> archer = Spawn(Kind(Bow(R"("ignoreOtherThanTarget": true)"), "UnitState_Rest"), At(20, 20));
    archer->GetAttackBehavior()->PlayAttackSequence(*archer, *crate);
    StepSeconds(3);
    EXPECT_EQ(crate->CurrentHealth(), health - 10);
}

TEST_F(Attacks, AModulesAttackWithoutProjectileMotionOrAreaStillHits) {
    const Ref<KM_Unit> target = Dummy(At(26, 20));
    KM_SO_UnitAttack* attack = Attack("Ranged", R"("speed": 20)");
    // One entry that is null, not an empty list: the attack has to get past it and still deal its
    // 10.
    attack->AttackEffectRanges() = {nullptr};
    Strike(attack, target);
    EXPECT_EQ(Wounds(target), 10);
}

TEST_F(Attacks, AChainStrikesSoManyDifferentUnits) {
    const std::vector foes{Dummy(At(26, 20)), Dummy(At(28, 23)), Dummy(At(28, 17)), Dummy(At(30, 20))};
    Strike(Bow(R"("ignoreOtherThanTarget": true,
                  "m_OnHitEffects": [ { "type": "KM_SO_AttackEffect_Chain", "maxChain": 3 } ])"),
           foes[0]);
    // The first foe counts towards the limit of 3. The two counts together cover all four foes, so
    // none was struck twice.
    EXPECT_EQ(std::ranges::count(foes, 10, Wounds), 3);
    EXPECT_EQ(std::ranges::count(foes, 0, Wounds), 1);
}

TEST_F(Attacks, AChainNeverComesBackToAFoeWhileItsEarlierShotsArePutAway) {
    // Each leg is long and slow, so that each shot is put away while the next one flies.
    const std::vector foes{Dummy(At(26, 20)), Dummy(At(26, 29)), Dummy(At(35, 29))};
    // The first shot flies 6 units and the next two 9 each, which at speed 3 takes about 2 + 3 + 3
    // seconds. The limit of 4 leaves one strike over with no new foe to take it.
    Strike(Bow(R"("speed": 3, "ignoreOtherThanTarget": true,
                  "m_OnHitEffects": [ { "type": "KM_SO_AttackEffect_Chain", "maxChain": 4 } ])"),
           foes[0]);
    StepSeconds(8);
    // A second strike on the same foe would leave 20 there and bring the count below 3.
    EXPECT_EQ(std::ranges::count(foes, 10, Wounds), 3);
}

TEST_F(Attacks, AShotFromATemplateThatNoListHoldsStillFlies) {
    const Ref<KM_Unit> target = Dummy(At(26, 20));
    Strike(Attack("Ranged", R"("projectilePrefab": "battle/projectile", "projectileMotion": "RangedDirect",
                               "speed": 20)"),
           target);
    EXPECT_EQ(Wounds(target), 10);
}

TEST_F(Attacks, ABomberDiesButStillHurtsAndScattersItsTarget) {
    const Ref<KM_Unit> target = Dummy(At(21, 20));
    // The bomber's death is listed first, yet the damage and the knockback must still reach the
    // target.
    const Ref<KM_Unit> bomber = Strike(Attack("Melee", R"("m_OnHitEffects": [
        { "type": "KM_SO_AttackEffect_SelfDestruct" },
        { "type": "KM_SO_AttackEffect_KnockbackExplosion", "m_KnockbackPower": 500 } ])"),
                                       target);
    EXPECT_TRUE(bomber->IsDead());
    EXPECT_EQ(Wounds(target), 10);
    // The bomber stands at x = 20 and the target at 21, so the push goes along x and must carry it
    // more than one unit.
    EXPECT_GT(target->Position().x, 22);
}

}  // namespace
