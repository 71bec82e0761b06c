/*
 * Runs tweens and sequences on a scene object and checks positions, the order of callbacks and
 * what ends a tween. Advance feeds a time step straight into the tween system, while Step and
 * StepSeconds run the engine's frames where real time, routines or destroyed objects matter.
 * Callbacks made by Note append letters to one string, so a single comparison shows which of them
 * ran and in what order.
 */
#include "engine/tween/tween_node.h"
#include "engine/tween/tween_player.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace {

class Waiter final : public Component {
public:
    bool done = false;

    Routine Await(Tween tween) {
        co_await tween;
        done = true;
    }
};

class Tweens : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        box = SceneObject::Create("Box");
    }

    void Advance(float seconds) { Service<TweenSystem>().Update(seconds, seconds); }
    float X() const { return box->LocalPosition().x; }
    // Linear easing keeps the expected positions simple: the distance times the share of the time
    // that has passed.
    Tween Slide(float to, float seconds = 1) { return Tween::LocalMoveX(box, to, seconds).SetEase(Ease::Linear); }
    Tween::Callback Note(char letter) {
        return [this, letter] { notes += letter; };
    }

    Ref<SceneObject> box;
    std::string notes;
};

TEST_F(Tweens, ReadTheirStartWhenTheyBeginAndFollowTheirClock) {
    Slide(10).SetDelay(1);
    Advance(0.5f);
    box->SetLocalPosition({6, 0, 0});
    // Half a second of this step uses up the delay. The slide then starts from 6, not from the 0
    // at its creation, and is halfway to 10 at 8.
    Advance(1);
    EXPECT_FLOAT_EQ(X(), 8);

    Time::SetScale(0);
    Tween::DelayedCall(box, 0.2f, Note('r')).UseRealTime();
    StepSeconds(1);
    EXPECT_FLOAT_EQ(X(), 8);
    EXPECT_EQ(notes, "r");
}

TEST_F(Tweens, SequencesKeepTheirOrderAtAnyFrameRate) {
    // The large frame passes the whole sequence in one update, and must still fire everything in
    // order.
    for (float frame : {0.01f, 10.f}) {
        notes.clear();
        box->SetLocalPosition({});
        const Sequence inner = Sequence::Create().Append(Slide(2).SetRelative()).AppendCallback(Note('c'));
        const Sequence outer = Sequence::Create(box).Append(Slide(1)).Join(Tween::DelayedCall(box, 0.5f, Note('a')));
        // The prepended second shifts all the rest: "a" comes at 1.5, "b" at 2, "c" and "d" at 3.
        // Duration leaves out the time scale, which makes the 3 seconds pass in 1.5, so the loop
        // to 1.55 reaches the end. The relative inner slide adds 2 to the 1 reached before.
        outer.AppendCallback(Note('b')).Append(inner).PrependInterval(1).OnComplete(Note('d')).SetTimeScale(2);
        EXPECT_FLOAT_EQ(outer.Duration(), 3);
        for (float time = 0; time < 1.55f; time += frame) Advance(frame);
        EXPECT_EQ(notes, "abcd");
        EXPECT_FLOAT_EQ(X(), 3);
        EXPECT_EQ(Service<TweenSystem>().Count(), 0u);
    }
}

TEST_F(Tweens, ASequenceOfNoLengthFiresInItsFirstUpdate) {
    Sequence::Create(box).AppendCallback(Note('a')).OnComplete(Note('b'));
    Sequence::Create(box).OnComplete(Note('c'));
    Advance(0);
    EXPECT_EQ(notes, "abc");
}

TEST_F(Tweens, OnlyTheOutermostCanBeEndedAndCompletingSkipsPendingCallbacks) {
    const Tween nested = Slide(4);
    const Sequence attack = Sequence::Create().Append(nested).AppendCallback(Note('h'));
    attack.OnComplete(Note('c')).OnKill(Note('k'));
    // None of these three calls may touch a tween inside a sequence, so the slide still reaches
    // half of 4.
    nested.Kill();
    nested.Complete();
    Tween::KillTweensOf(box);
    Advance(0.5f);
    EXPECT_FLOAT_EQ(X(), 2);

    attack.Complete();
    EXPECT_FLOAT_EQ(X(), 4);
    // Completing jumps to the end values and skips the pending "h", then runs OnComplete before
    // OnKill.
    EXPECT_EQ(notes, "ck");
    EXPECT_FALSE(nested.IsActive());
}

TEST_F(Tweens, LoopsRepeatCallbacksAndYoyosComeBack) {
    Sequence::Create(box).Append(Slide(4)).AppendCallback(Note('x')).SetLoops(3);
    Advance(2.25f);
    EXPECT_EQ(notes, "xx");
    // Two passes are done and the third is a quarter through, counted again from 0.
    EXPECT_FLOAT_EQ(X(), 1);

    Tween::KillAll();
    // KillAll leaves the box at 1, so this swings between 1 and 5. After 1.25 seconds it is a
    // quarter of the way back, at 4, and after 102 seconds an even number of passes has brought it
    // to 1.
    const Tween yoyo = Slide(5).SetLoops(Tween::kForever, LoopType::Yoyo);
    Advance(1.25f);
    EXPECT_FLOAT_EQ(X(), 4);
    Advance(100.75f);
    EXPECT_FLOAT_EQ(X(), 1);
    EXPECT_TRUE(yoyo.IsPlaying());

    // A sequence that comes back, and goes again, replays the steps that it had finished.
    Tween::KillAll();
    box->SetLocalPosition({});
    Sequence::Create(box).Append(Slide(2)).AppendInterval(1).SetLoops(3, LoopType::Yoyo);
    // A pass takes 2 seconds, and the way back begins with the interval. At 3.5 seconds in all,
    // the slide is half undone, and the third pass ends at 2.
    for (const auto& [seconds, x] : {std::pair(0.5f, 1.f), {3.f, 1.f}, {0.5f, 0.f}, {0.5f, 1.f}, {1.5f, 2.f}}) {
        Advance(seconds);
        EXPECT_FLOAT_EQ(X(), x);
    }
}

TEST_F(Tweens, AdditiveOnesAddUpAndShakesLeaveNoTrace) {
    Tween::LocalMoveBy(box, {1, 0, 0}, 1);
    Tween::LocalMoveBy(box, {2, 0, 0}, 0.5f);
    Tween::ShakePosition(box, 1, Vec3(1));
    Tween::LocalRotateBy(box, {0, 0, 360}, 1).SetEase(Ease::Linear);
    StepSeconds(0.5f);
    // A turn by 360 degrees goes all the way round, though it ends where it began.
    EXPECT_NEAR(box->LocalEuler().z, 180, 0.1f);
    EXPECT_NE(box->LocalPosition().y, 0);
    StepSeconds(1);
    EXPECT_LT(Distance(box->LocalPosition(), {3, 0, 0}), 1e-4f);
}

TEST_F(Tweens, TurnTheShortWay) {
    box->SetLocalEuler({0, 0, 350});
    Tween::LocalRotate(box, {0, 0, 30}, 1).SetEase(Ease::Linear);
    Advance(0.5f);
    // From 350 to 30 the short way is 40 degrees, and half of it passes zero to reach 10.
    EXPECT_NEAR(box->LocalEuler().z, 10, 0.01f);
}

TEST_F(Tweens, CallbacksMayKillRestartThrowAndDestroy) {
    Sequence killed = Sequence::Create(box);
    // The handle is taken out of the variable before the kill, so the callback does not rely on it
    // while its sequence ends.
    killed.AppendCallback([&] { std::exchange(killed, {}).Kill(); }).AppendCallback(Note('!'));
    const Tween again = Tween::DelayedCall(box, 0, nullptr);
    again.OnComplete([&] {
        notes += 'r';
        // Restarts just once: at the second completion notes already holds two letters.
        if (notes.size() == 1) again.Restart();
    });
    Step(3);
    EXPECT_EQ(notes, "rr");

    // The exception is logged and the next step still runs. Destroying the box then ends the
    // sequence without its later callbacks or OnKill.
    Sequence::Create(box)
        .AppendCallback([] { throw std::runtime_error("oops"); })
        .AppendCallback([&] { Destroy(box); })
        .Append(Slide(1, 0.1f))
        .AppendCallback(Note('!'))
        .OnKill(Note('!'));
    StepSeconds(0.3f);
    EXPECT_FALSE(box);
    EXPECT_EQ(notes, "rr");
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
}

TEST_F(Tweens, EndWithTheirSceneAndReleaseWhoeverWaits) {
    const Ref<Waiter> waiter = SceneObject::Create("Waiter")->AddComponent<Waiter>();
    World::KeepAcrossScenes(waiter->Object());
    // The box goes with the scene but the waiter is kept. The lost slide must wake the routine
    // without calling OnComplete, and the sequence bound to the waiter must pass over its dead
    // step and reach "s".
    waiter->StartRoutine(waiter->Await(Slide(1).OnComplete(Note('!'))));
    Sequence::Create(waiter).Append(Slide(2).OnComplete(Note('!'))).AppendCallback(Note('s'));
    Step(5);
    EXPECT_FALSE(waiter->done);

    World::UnloadScene();
    Step(2);
    EXPECT_TRUE(waiter->done);
    StepSeconds(1);
    EXPECT_EQ(notes, "s");
}

TEST_F(Tweens, AuthoredOnesEaseAWindowInAndRestartById) {
    const Ref<SceneObject> window =
        Make(R"({ "name": "Window", "components": { "UiRect": {}, "TweenPlayer": { "tweens": [
        { "property": "Alpha", "from": [0], "duration": 0.5 },
        { "id": "Slide", "property": "X", "from": [-100], "relative": true, "duration": 0.5 } ] } } })");
    const Ref<UiGroup> group = window->GetComponent<UiGroup>();
    const UiRect& rect = UiRect::Of(*window);
    // The starting value applies at once, before any frame has run.
    EXPECT_EQ(group->alpha, 0);

    Time::SetScale(0);
    Tween::KillAll();
    StepSeconds(0.2f);
    window->SetActive(false);
    window->SetActive(true);
    // These tweens finish although the time scale is 0, and 0.6 seconds covers their 0.5 after the
    // window is turned on again.
    StepSeconds(0.6f);
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(rect.AnchoredPosition().x, 0);

    EXPECT_FLOAT_EQ(window->GetComponent<TweenPlayer>()->RestartById("Slide").Duration(), 0.5f);
    // Restarting by id leaves the other tween alone, while the slide jumps back to 100 left of its
    // resting place at once.
    EXPECT_EQ(group->alpha, 1);
    EXPECT_EQ(rect.AnchoredPosition().x, -100);

    UiRect::Of(*window).SetAnchoredPosition({300, 0});
    StepSeconds(0.6f);
    EXPECT_EQ(rect.AnchoredPosition().x, 300) << "a place given by code is where it comes to rest";
}

}  // namespace
