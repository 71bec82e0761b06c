/*
 * Runs animators, skeleton views and video players through simulated frames and checks the poses,
 * sprites and callbacks that result. The scenes are built in code or from a small template, time
 * moves only through Step and StepSeconds, and the results are then read from the scene objects.
 * Expected positions are therefore a rest pose plus what the clip adds at a known time.
 */
#include "engine/animation/animator.h"
#include "engine/animation/skeleton.h"
#include "engine/animation/video_player.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/graphic.h"
#include "support/engine_test.h"

namespace {

using Animation = EngineTest;

// Idle has no condition, so it is what remains when IsMoving is false. Walk's track is relative:
// its keys are added to Head's own height instead of replacing it.
constexpr const char* kDoll = R"({ "name": "Doll",
    "components": { "Animator": { "controller": { "type": "AnimationSet", "clips": [
        { "name": "Idle" },
        { "name": "Walk", "loop": true, "when": ["IsMoving"], "events": [ { "time": 0, "name": "step" } ], "tracks": [
            { "path": "Head", "property": "Y", "relative": true, "ease": "Linear", "keys": [[0, 0], [1, 1]] } ] },
        { "name": "Bow", "length": 0.5 } ] } } },
    "children": [ { "name": "Head" } ] })";

TEST_F(Animation, ParametersChooseTheClipAndADisabledAnimatorWritesNothing) {
    const Ref<Animator> animator = Make(kDoll)->GetComponent<Animator>();
    const Ref<SceneObject> head = animator->Object()->Find("Head");
    head->SetLocalPosition({0, 2, 0});
    animator->SetBool("IsMoving", true);
    // One and a half seconds into a one-second loop is halfway through the second pass, so the
    // track adds 0.5 to the resting height of 2.
    StepSeconds(1.5f);
    EXPECT_NEAR(head->LocalPosition().y, 2.5f, 0.01f);

    animator->SetEnabled(false);
    // The 9 is a marker: any write by the disabled animator during the next five frames would
    // replace it.
    head->SetLocalPosition({0, 9, 0});
    animator->SetBool("IsMoving", false);
    Step(5);
    EXPECT_EQ(head->LocalPosition().y, 9);

    animator->SetEnabled(true);
    Step();
    EXPECT_EQ(animator->CurrentState(), "Idle");
    // Idle has no track for Head, so the 2 is the resting height from before Walk, put back on
    // leaving that clip. The 9 set meanwhile does not become the new rest.
    EXPECT_EQ(head->LocalPosition().y, 2);
}

TEST_F(Animation, EventsFireOncePerPassAndAListenerMayChangeTheState) {
    const Ref<Animator> animator = Make(kDoll)->GetComponent<Animator>();
    std::string heard;
    animator->onEvent.Add(animator, [&](const std::string& name) { heard += name + " "; });
    animator->onFinished.Add(animator, [&](const std::string& name) {
        heard += name + " ";
        animator->Play("Walk");
    });
    // Bow ends at 0.5 s and its listener starts Walk from inside the callback. In the 1.5 s left,
    // Walk's event at time 0 fires on entry and again when the loop wraps a second later; the next
    // would come at 2.5 s.
    animator->Play("Bow");
    StepSeconds(2);
    EXPECT_EQ(heard, "Bow step step ");
}

TEST_F(Animation, AnAngleSetsTheRollAndKeepsTheOtherAngles) {
    const Ref<SceneObject> flat = SceneObject::Create("Flat"), tilted = SceneObject::Create("Tilted");
    flat->SetLocalEuler({0, 0, 10});
    tilted->SetLocalEuler({30, 20, 10});
    for (const Ref<SceneObject>& part : {flat, tilted}) {
        const Vec3 before = part->LocalEuler();
        PropertyBinding(*part, "", AnimatedProperty::Angle).Set(Vec4(-45));
        // Reading the angles back gives the roll as 315, which is -45 plus a full turn, while the
        // rotation itself must equal the one built from -45.
        EXPECT_LT(glm::distance(part->LocalEuler(), Vec3(before.x, before.y, 315)), 1e-3f) << part->Name();
        EXPECT_EQ(part->LocalRotation(), FromEuler(Vec3(before.x, before.y, -45))) << part->Name();
    }
}

TEST_F(Animation, ASkeletonShowsAlikeInTheWorldAndInTheInterface) {
    Sprite plain(Pixels(100, 200)), fancy(Pixels(100, 200));
    SkeletonData data;
    // Hand comes before its parent Body, so building the figure must not rely on the order of the
    // parts.
    data.parts = {{.name = "Hand", .parent = "Body", .sprite = &plain, .position = {100, 0}},
                  {.name = "Body", .parent = "", .sprite = &plain, .position = {0, 100}}};
    data.skins = {{"Plain", {}}, {"Fancy", {{"Hand", &fancy}}}};
    AnimationTrack& turn = data.animations.emplace_back().tracks.emplace_back();
    turn.path = "Body";
    turn.property = AnimatedProperty::Angle;
    turn.keys = {{0, 90}};
    // In pixels, Body covers x from -50 to 50 and Hand, centred at 100, covers 50 to 150; both
    // span y from 0 to 200. The turn in the animation does not count towards the rest bounds.
    EXPECT_EQ(data.RestBounds(), (Rect{-50, 0, 200, 200}));

    const Ref<SkeletonView> inWorld = SceneObject::Create("World")->AddComponent<SkeletonView>();
    inWorld->SetData(&data);
    const Ref<SceneObject> hand = inWorld->Object()->FindDeep("Hand");
    // Body's quarter turn swings Hand's offset from (100, 0) to (0, 100), which on top of Body's
    // own 100 makes 200 pixels, or 2 world units.
    EXPECT_LT(Distance(hand->Position(), {0, 2, 0}), 1e-4f);
    EXPECT_EQ(hand->GetComponent<SpriteRenderer>()->sprite, &fancy);
    EXPECT_FLOAT_EQ(inWorld->LocalBounds().size.y, 2);

    const Ref<SkeletonView> framed = UiRect::Of(*SceneObject::Create("Frame")).Object()->AddComponent<SkeletonView>();
    framed->fit = true;
    framed->SetData(&data);
    // Setting the same data twice must replace the figure, not add another; the child count below
    // checks this.
    framed->SetData(&data);
    framed->SetSkin("Plain");
    const Ref<SceneObject> picture = framed->Object()->Find("Figure/Hand");
    // Fitting halves the figure here: Hand lies (-50, 100) pixels from the centre of the bounds,
    // (50, 100), and so ends up at (-25, 50) in the frame.
    EXPECT_LT(Distance(picture->Position() - framed->Position(), {-25, 50, 0}), 1e-3f);
    EXPECT_EQ(picture->GetComponent<Image>()->sprite, &plain);
    Step();
    EXPECT_EQ(framed->Object()->ChildCount(), 1);
    // The sprites and the skeleton data are locals that scene components still point to, so the
    // scene has to go before they do.
    World::UnloadScene();
}

TEST_F(Animation, AVideoPlaysToItsEndAndABadOneIsReportedOnce) {
    const Ref<VideoPlayer> player = SceneObject::Create("Player")->AddComponent<VideoPlayer>();
    int errors = 0;
    player->onError.Add(player, [&](const std::string&) { ++errors; });
    // There is no clip yet, so both calls fail, but the listener hears of it once.
    player->Prepare();
    player->Play();
    EXPECT_EQ(errors, 1);
    EXPECT_FALSE(player->IsPrepared());

    // This clip is a still object plus a one-second animation. The checks at 0.9 s and 1.1 s lie
    // on either side of its end, after which the player stops but stays prepared.
    player->clip = Assets::Create<VideoClip>();
    player->clip->picture = World::CreateInert("Logo").Root();
    player->clip->animation = Assets::Create<AnimationSet>();
    player->clip->animation->clips.emplace_back().length = 1;
    player->Play();
    StepSeconds(0.9f);
    EXPECT_TRUE(player->IsPlaying());
    StepSeconds(0.2f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(player->IsPrepared());
}

}  // namespace
