/*
 * Checks the life of scene objects and their components: the order of hooks, destruction, scene
 * changes, transforms, routines and events. Components and listeners write words into a shared
 * `Diary`, and a test reads and empties it with `TakeNotes`, so each comparison covers just what
 * happened since the last one. Frames pass only through `Step` and `StepSeconds`, which lets a
 * test say exactly in which frame a hook or routine must run.
 */
#include "engine/data/strings.h"
#include "engine/world/scenes.h"
#include "support/engine_test.h"

#include <unistd.h>
#include <fstream>

namespace {

struct Diary {
    std::vector<std::string> lines;
};

void Note(std::string line) {
    Service<Diary>().lines.push_back(std::move(line));
}
std::string TakeNotes() {
    // The exchange leaves an empty list behind, so calling this and ignoring the result discards
    // earlier notes.
    return Join(std::exchange(Service<Diary>().lines, {}), " ");
}

class Witness : public Component {
public:
    Action eachFrame;
    Ref<SceneObject> other;

    // Naming the field lets JSON set it, as `kFamily` does with "@b".
    void Describe(Fields& fields) override { fields("other", other); }
    void OnCreated() override { Note(Name() + ".created"); }
    void OnEnabled() override { Note(Name() + ".enabled"); }
    void OnFirstFrame() override { Note(Name() + ".first"); }
    void OnFrame() override {
        if (eachFrame) eachFrame();
    }
    void OnDisabled() override { Note(Name() + ".disabled"); }
    void OnDestroyed() override { Note(Name() + ".destroyed"); }
};
REGISTER_TYPE(Witness);

class Runner : public Component {
public:
    // With zero frames it never waits and notes its word within the call that starts it.
    Routine Say(std::string word, int frames) {
        for (int i = 0; i < frames; ++i) co_await WaitFrame();
        Note(word);
    }
    Routine Nest(int frames) {
        // The condition already holds, so this wait must not cost a frame.
        co_await WaitUntil([] { return true; });
        co_await Say("inner", frames);
        Note("outer");
    }
    Routine After(RoutineHandle other) {
        co_await other;
        Note("after");
    }
    Routine HideSelf() {
        // Switches off the object this routine runs on. The step goes on to its next wait, and the
        // note after that wait must never be written.
        SetActive(false);
        Note("same-step");
        co_await WaitFrame();
        Note("next-step");
    }
    Routine Clocks() {
        co_await WaitRealSeconds(0.1f);
        Note("real");
        co_await WaitSeconds(0.1f);
        Note("scaled");
    }
    Routine Stumble() {
        co_await WaitFrame();
        // Following an empty reference throws, which gives the fault test its exception one frame
        // after the start.
        Ref<SceneObject>()->SetName("nobody");
    }
};

Ref<Runner> NewRunner() {
    return SceneObject::Create("Runner")->AddComponent<Runner>();
}

/// Holds a block of memory that it has written to.
class Hoard : public Component {
public:
    // 48 KB, filled with ones so that its pages are really resident and count in the measurement.
    std::vector<char> block = std::vector<char>(48 << 10, 1);
};

double ResidentMegabytes() {
    long pages = 0;
    // The first number in the file is the total size, the second the resident pages; reading both
    // into one variable keeps the second. With pages of 4096 bytes, 5120 of them are 20 MB.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

using WorldTest = EngineTest;
using RoutineTest = EngineTest;
using EventTest = EngineTest;

// One active and one inactive child, and a reference from the parent to the active child.
constexpr const char* kFamily = R"({ "name": "a", "components": { "Witness": { "other": "@b" } },
    "children": [ { "name": "b", "components": { "Witness": {} } },
                  { "name": "c", "active": false, "components": { "Witness": {} } } ] })";

TEST_F(WorldTest, HooksRunInOrderAndWaitForActivation) {
    const Ref<SceneObject> a = Make(kFamily);
    // Every object is created before the first is enabled, parents first. C is silent because it
    // has not been active yet.
    EXPECT_EQ(TakeNotes(), "a.created b.created a.enabled b.enabled");
    Step(2);
    EXPECT_EQ(TakeNotes(), "a.first b.first");

    a->SetActive(false);
    // Sets only c's own switch; it stays inactive under a hidden parent and is created when a
    // comes back. In the last check a and b have no second "first", as that hook runs once.
    a->Find("c")->SetActive(true);
    EXPECT_FALSE(a->Find("c")->IsActive());
    a->SetActive(true);
    Step();
    EXPECT_EQ(TakeNotes(), "a.disabled b.disabled c.created a.enabled b.enabled c.enabled c.first");
}

/// Says its object's name in every frame, so that a test can read the hook's order.
class Ticker : public Component {
public:
    void OnFrame() override { Note(Name()); }
};
REGISTER_TYPE(Ticker);

TEST_F(WorldTest, AFrameHookKeepsTheOrderInWhichComponentsCameAlive) {
    std::vector<Ref<SceneObject>> tickers;
    for (int i = 0; i < 200; ++i) {
        tickers.push_back(SceneObject::Create(std::to_string(i)));
        tickers.back()->AddComponent<Ticker>();
    }
    // Empties the diary and keeps the first `count` names, enough to read the order without
    // listing all 200.
    const auto onlyFirst = [](int count) {
        std::vector<std::string> names;
        for (std::string& name : Split(TakeNotes(), ' ')) {
            if (Count(names) < count) names.push_back(std::move(name));
        }
        return Join(names, " ");
    };
    Step();
    EXPECT_EQ(onlyFirst(4), "0 1 2 3");

    // Switched off and on again between two frames, it keeps its place; off for a frame, it goes to the back.
    tickers[1]->SetActive(false);
    tickers[1]->SetActive(true);
    tickers[2]->SetActive(false);
    Step();
    EXPECT_EQ(onlyFirst(3), "0 1 3");
    tickers[2]->SetActive(true);
    Step();
    EXPECT_EQ(Split(TakeNotes(), ' ').back(), "2");

    // Enough go for the list to close up behind them; the rest keep their order, and a newcomer comes last.
    for (int i = 3; i < 180; ++i) Destroy(tickers[i]);
    Step();
    TakeNotes();
    Step();
    std::string expected = "0 1";
    for (int i = 180; i < 200; ++i) expected += " " + std::to_string(i);
    EXPECT_EQ(TakeNotes(), expected + " 2");
    SceneObject::Create("new")->AddComponent<Ticker>();
    tickers[0]->GetComponent<Ticker>()->SetEnabled(false);
    Step();
    // Dropping two characters removes "0 ", the ticker whose component was just switched off.
    EXPECT_EQ(TakeNotes(), expected.substr(2) + " 2 new");
}

TEST_F(WorldTest, ACopyPointsIntoItself) {
    const Ref<Witness> original = Make(kFamily)->GetComponent<Witness>();
    // The copy becomes a child of the original, yet its reference must lead to its own "b" and not
    // to the one it was copied from.
    const Ref<Witness> copy = Instantiate(original, original->Object());
    EXPECT_EQ(copy->other, copy->Object()->Find("b"));
    EXPECT_NE(copy->other, original->other);
}

TEST_F(WorldTest, AnObjectDestroyedInItsOwnHookLastsToTheEndOfTheFrame) {
    const Ref<SceneObject> a = Make(kFamily);
    const Ref<SceneObject> b = a->Find("b");
    Step();
    TakeNotes();
    a->GetComponent<Witness>()->eachFrame = [&] {
        // Destroying a dooms b as well, so the second call is a repeat and must not run b's hooks
        // twice. Both stay usable until the frame ends.
        Destroy(a);
        Destroy(b);
        EXPECT_TRUE(b->IsDoomed());
    };
    Step();
    EXPECT_EQ(TakeNotes(), "a.disabled b.disabled a.destroyed b.destroyed");
    // A new object may move into the freed slot; the old references must still be empty and throw
    // when followed.
    SceneObject::Create("takes the free slot");
    EXPECT_FALSE(a || b);
    EXPECT_THROW(b->Name(), std::logic_error);
}

TEST_F(WorldTest, ASceneChangeEndsAllButWhatIsKept) {
    const Ref<Runner> kept = NewRunner(), lost = NewRunner();
    World::KeepAcrossScenes(kept->Object());
    kept->StartRoutine(kept->Say("kept", 2));
    lost->StartRoutine(lost->Say("lost", 2));
    // Hosted by the kept runner, but the routine's body belongs to the lost one. It must end with
    // that object, or it would go on running on a destroyed component.
    kept->StartRoutine(lost->Say("borrowed", 2));
    Scenes::Load("Empty");
    Step(3);
    EXPECT_EQ(TakeNotes(), "kept");
    EXPECT_FALSE(lost);
}

TEST_F(WorldTest, ASceneChangeGivesBackTheMemoryOfWhatItEnded) {
#ifdef __SANITIZE_ADDRESS__
    GTEST_SKIP() << "the sanitizers keep freed memory on purpose";
#endif
    // Each of the scene's blocks lies between two that live on, so freeing it leaves a gap and not a free end.
    std::vector<std::vector<char>> kept;
    for (int i = 0; i < 400; ++i) {
        // Moving the inner vectors when the outer one grows leaves their blocks where they are, so
        // the alternation in memory holds.
        kept.emplace_back(48 << 10, 1);
        SceneObject::Create("Hoarder")->AddComponent<Hoard>();
    }
    kept.emplace_back(48 << 10, 1);
    const double before = ResidentMegabytes();
    Scenes::Load("Empty");
    Step(2);
    // 400 blocks of 48 KB are 18.75 MB; the margin leaves room for pages shared with a
    // neighbouring block.
    EXPECT_LT(ResidentMegabytes(), before - 12);
}

TEST_F(WorldTest, TransformsAreLeftHandedAndSurviveReparenting) {
    const Ref<SceneObject> parent = Make(R"({ "position": [1, 0, 0], "rotation": [0, 90, 0], "scale": 2,
        "children": [ { "name": "child", "position": [0, 0, 1] } ] })");
    const Ref<SceneObject> child = parent->Find("child");
    // The child's z of 1 is doubled by the scale and turned onto x, then moved by 1: 2 + 1 = 3.
    EXPECT_LT(Distance(child->Position(), {3, 0, 0}), 1e-5f);
    child->SetParent({}, true);
    child->SetParent(parent, true);
    EXPECT_LT(Distance(child->LocalPosition(), {0, 0, 1}), 1e-5f);
    // Looking straight down at 90 degrees is the awkward case, where two of the three axes
    // coincide.
    for (const Vec3& angles : {Vec3(30, 200, 10), Vec3(300, 45, 180), Vec3(90, 20, 0)}) {
        EXPECT_LT(Distance(ToEuler(FromEuler(angles)), angles), 0.05f);
    }
}

TEST_F(WorldTest, AKeptTurnFollowsEveryChangeAbove) {
    const Ref<SceneObject> top = Make(R"({ "children": [ { "name": "middle", "children": [ { "name": "low" } ] } ] })");
    const Ref<SceneObject> middle = top->Find("middle"), low = top->Find("middle/low");
    const Ref<SceneObject> other = SceneObject::Create("other");
    const auto turnedAs = [&](const Quat& expected) { return glm::all(glm::equal(low->Rotation(), expected, 1e-6f)); };
    const Quat quarter = FromEuler({0, 90, 0}), tilt = FromEuler({30, 0, 0});
    // Reading before any change gives the object a turn to remember, so each later check would
    // catch one that was not renewed.
    EXPECT_TRUE(turnedAs(kNoRotation));
    top->SetRotation(quarter);
    EXPECT_TRUE(turnedAs(quarter));
    middle->SetLocalPosition({4, 0, 0});
    middle->SetLocalRotation(tilt);
    EXPECT_TRUE(turnedAs(quarter * tilt));
    other->SetRotation(tilt);
    // Without the second argument the local turn and position are kept, so the middle's tilt now
    // adds to the new parent's.
    middle->SetParent(other);
    EXPECT_TRUE(turnedAs(tilt * tilt));
    EXPECT_LT(Distance(low->Position(), tilt * Vec3(4, 0, 0)), 1e-5f);
}

TEST_F(RoutineTest, NestingAndTrueConditionsCostNoFrame) {
    const Ref<Runner> runner = NewRunner();
    runner->StartRoutine(runner->Nest(0));
    EXPECT_EQ(TakeNotes(), "inner outer");
    runner->StartRoutine(runner->Nest(1));
    runner->StartRoutine(runner->Say("later", 1));
    Step();
    // "outer" follows "inner" in the same frame, ahead of a routine that was started later.
    EXPECT_EQ(TakeNotes(), "inner outer later");
}

TEST_F(RoutineTest, StoppingEndsChildrenAndReleasesWaiters) {
    const Ref<Runner> runner = NewRunner();
    const RoutineHandle nested = runner->StartRoutine(runner->Nest(2));
    runner->StartRoutine(runner->After(nested));
    // Ends the inner routine too, so neither "inner" nor "outer" is noted, while the routine
    // waiting on the handle goes on.
    nested.Stop();
    Step(3);
    EXPECT_EQ(TakeNotes(), "after");
}

TEST_F(RoutineTest, HidingItsOwnHostFinishesTheStepOnly) {
    const Ref<Runner> runner = NewRunner();
    runner->StartRoutine(runner->HideSelf());
    // Showing the object again must not revive the routine that hiding it ended.
    runner->SetActive(true);
    Step(2);
    EXPECT_EQ(TakeNotes(), "same-step");
}

TEST_F(RoutineTest, OnlyRealTimePassesWhilePaused) {
    const Ref<Runner> runner = NewRunner();
    Time::SetScale(0);
    runner->StartRoutine(runner->Clocks());
    StepSeconds(1);
    EXPECT_EQ(TakeNotes(), "real");
    // At four times the speed, the remaining 0.1 scaled seconds pass in 0.025 real ones.
    Time::SetScale(4);
    Step(2);
    EXPECT_EQ(TakeNotes(), "scaled");
}

TEST_F(RoutineTest, AFaultIsLoggedWithItsPlaceAndTheFrameGoesOn) {
    const Ref<Runner> runner = NewRunner();
    runner->StartRoutine(runner->After(runner->StartRoutine(runner->Stumble())));
    Step();
    // The failed routine counts as finished, so its waiter is released instead of hanging.
    EXPECT_EQ(TakeNotes(), "after");
    EXPECT_EQ(Log::TakeErrors(),
              std::vector<std::string>{"exception in Runner (Runner): followed an empty Ref<SceneObject>"});
}

TEST_F(EventTest, ListenersMayChangeTheListAndEndWithTheirOwners) {
    const Ref<Witness> a = SceneObject::Create("a")->AddComponent<Witness>();
    TakeNotes();
    auto event = std::make_unique<Event<int>>();
    for (int i = 0; i < 3; ++i) event->Add(a.Get(), &Witness::OnEnabled);
    // Takes away one of three equal entries, not all of them, so two calls remain.
    event->Remove(a.Get(), &Witness::OnEnabled);
    event->Invoke(0);
    EXPECT_EQ(TakeNotes(), "a.enabled a.enabled");

    Destroy(a);
    Step();
    TakeNotes();
    // Destroys the event in the middle of its own call. The listener after it must still run, and
    // only "7" is noted because a's listeners went with a.
    event->Add(nullptr, [&](int) { event.reset(); });
    event->Add(nullptr, [](int value) { Note(std::to_string(value)); });
    event->Invoke(7);
    EXPECT_EQ(TakeNotes(), "7");
}

TEST(Random, KeepsToItsRangesAndPartsAdjacentSeeds) {
    std::set<int> firstDraws;
    for (int seed = 0; seed < 64; ++seed) firstDraws.insert(RandomGenerator(seed).Range(-2, 6));
    // The upper end is left out: -2 to 5 are eight values, and 64 neighbouring seeds must reach
    // them all with their first draw.
    EXPECT_EQ(firstDraws, (std::set{-2, -1, 0, 1, 2, 3, 4, 5}));

    RandomGenerator chance(5), twin(5);
    EXPECT_EQ(chance.Range(3, 3), 3);
    // An empty range still uses up one number, so the twin draws one to stay level. The full range
    // after it is wider than an int can count.
    twin.Next();
    EXPECT_EQ(chance.Range(INT32_MIN, INT32_MAX), twin.Range(INT32_MIN, INT32_MAX));
}

}  // namespace
