/*
 * Runs the core helpers against a live engine: the tests build objects from JSON templates, let
 * frames or seconds pass with Step and StepSeconds, then read back what the components did.
 * Nothing timed happens between steps, so the order of setup, step and check is part of each such
 * case. The two singletons, CoroutinesHolder and KM_TimerManager, are reached through Instance()
 * and follow different rules for creation, duplicates and scene changes. Errors and warnings
 * collect in Log until a test takes them, which is how expected complaints are checked.
 */
#include <climits>

#include "core/framework/coroutines_holder.h"
#include "core/framework/extension_methods.h"
#include "core/framework/floating_text.h"
#include "core/framework/logger_methods.h"
#include "core/framework/money.h"
#include "core/framework/scene_components.h"
#include "core/framework/secure_int32.h"
#include "core/framework/timer_manager.h"
#include "engine/animation/animator.h"
#include "engine/data/templates.h"
#include "engine/platform/files.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"
#include "engine/world/scenes.h"
#include "support/engine_test.h"

namespace {

class Framework : public EngineTest {
protected:
    // The step after the load lets the change of scenes finish, so a caller can check at once
    // which objects survived.
    void ChangeScene() {
        Scenes::Load("Empty");
        Step();
    }
};

/// Asks for both managers in its own hook, before theirs have run.
struct EarlyCaller final : Component {
    void OnCreated() override {
        // Both results are dropped; what counts is the lookup itself. This one finds a placed
        // manager or nothing, while the next makes a holder if there is none.
        KM_TimerManager::Instance();
        CoroutinesHolder::Instance();
    }
};
REGISTER_TYPE(EarlyCaller);

// Instance() makes the holder on its first call, names its object and keeps it across scenes. A
// second holder gives up its component in the next step, but the object that carried it stays,
// since it may have other work.
TEST_F(Framework, AMadeSingletonOutlivesScenesAndADuplicateLosesOnlyItsComponent) {
    const auto holder = CoroutinesHolder::Instance();
    EXPECT_EQ(holder->Name(), "CoroutinesHolder");
    const auto duplicate = Make(R"({ "components": { "CoroutinesHolder": {} } })");
    Step();
    EXPECT_FALSE(duplicate->GetComponent<CoroutinesHolder>());
    ChangeScene();
    EXPECT_EQ(CoroutinesHolder::Instance(), holder);
}

// Unlike the holder, this manager is not made on demand: Instance() stays empty until one is
// placed. With singletonDestroyOnLoad it goes with its scene; without the flag its object is kept.
TEST_F(Framework, APlacedSingletonPersistsUnlessFlaggedAndADuplicateLosesItsObject) {
    EXPECT_FALSE(KM_TimerManager::Instance());
    Make(R"({ "components": { "KM_TimerManager": { "singletonDestroyOnLoad": true } } })");
    ChangeScene();
    EXPECT_FALSE(KM_TimerManager::Instance());

    const auto first = Make(R"({ "components": { "KM_TimerManager": {} } })");
    const auto second = Make(R"({ "components": { "KM_TimerManager": {} } })");
    Step();
    // Here the whole duplicate object goes, so nothing else should live on an object that carries
    // a second manager.
    EXPECT_FALSE(second);
    ChangeScene();
    EXPECT_EQ(KM_TimerManager::Instance()->Object(), first);
}

TEST_F(Framework, APlacedSingletonLookedUpBeforeItsOwnHookServesButOnlyAScenePlacedOneOutlivesItsScene) {
    // EarlyCaller stands first, so the manager is looked up before its own hook has run. Being
    // found early must not cost it its persistence.
    const auto root = Make(R"({ "components": { "EarlyCaller": {}, "KM_TimerManager": {} } })");
    ChangeScene();
    EXPECT_TRUE(root);

    // The first half left a holder behind, made by EarlyCaller. It has to go, or the lookup below
    // would return it instead of the one placed in the tree.
    Destroy(CoroutinesHolder::Instance()->Object());
    Step();
    const auto tree = Make(R"({ "components": { "EarlyCaller": {} },
                                "children": [ { "name": "Holder", "components": { "CoroutinesHolder": {} } } ] })");
    const auto found = CoroutinesHolder::Instance();
    EXPECT_EQ(found->Object(), tree->Find("Holder"));
    ChangeScene();
    EXPECT_FALSE(tree);
    // The placed holder was served while its scene lasted but was not kept, so this call yields
    // another one.
    EXPECT_NE(CoroutinesHolder::Instance(), found);
}

TEST_F(Framework, DelayedActionsKeepTheirClocks) {
    std::string calls;
    const auto holder = CoroutinesHolder::Instance();
    // With the scale at zero game time stands still while real time runs on, which tells the two
    // kinds of delay apart.
    Time::SetScale(0);
    // A delay of zero runs inside the call itself, so "now" is there before any step.
    holder->AfterSeconds(0, [&] { calls += "now "; });
    holder->AfterSeconds(0.5f, [&] { calls += "game "; });
    holder->AfterRealSeconds(0.5f, [&] { calls += "real "; });
    // The last argument is handed to the action when it runs. The action waits for a frame, not
    // for game time, so the pause does not hold it back.
    holder->NextFrame<std::string>([&](std::string text) { calls += text; }, "frame ");
    EXPECT_EQ(calls, "now ");
    StepSeconds(1);
    EXPECT_EQ(calls, "now frame real ");
    Time::SetScale(1);
    StepSeconds(1);
    EXPECT_EQ(calls, "now frame real game ");
}

TEST_F(Framework, ARequestOnAHandleReplacesThePendingOne) {
    int calls = 0;
    RoutineHandle handle;
    // The first request would fire at 3 s. The second, made at 2 s on the same handle, cancels it
    // and is due at 5 s, so nothing has run at 4 s and exactly one call has been made by 6 s.
    CoroutinesHolder::AfterRealSeconds(handle, 3, [&] { ++calls; });
    StepSeconds(2);
    CoroutinesHolder::AfterRealSeconds(handle, 3, [&] { ++calls; });
    StepSeconds(2);
    EXPECT_EQ(calls, 0);
    StepSeconds(2);
    EXPECT_EQ(calls, 1);
}

TEST_F(Framework, ImagesAreFetchedFromFilesOnly) {
    const std::string path = Files::DataFolder() + "/picture.png";
    Files::Write(path, EncodePng(Pixels(3, 2)));
    std::vector<int> widths;
    for (const std::string& url : {"file://" + path, std::string("https://example.org/picture.png")})
        CoroutinesHolder::Instance()->StartRoutine(CoroutinesHolder::DownloadImageCoroutine(
            url, [&](std::shared_ptr<Sprite> sprite) { widths.push_back(sprite ? sprite->Width() : -1); }));
    Step(2);
    EXPECT_EQ(widths, (std::vector{3, -1}));
    EXPECT_TRUE(Log::TakeErrors().at(0).starts_with("WWW Error: "));
}

TEST_F(Framework, AnObservableAnnouncesRealChangesAroundStoringThem) {
    ObservableSingle value(0);
    std::vector<float> seen;
    // Changing runs before the new value is stored and Changed after it, so for the step to 2 they
    // read 0 and 2. The move by 5e-8 counts as no change and reaches neither.
    value.Changing.Add(this, [&](float, float) { seen.push_back(value.Value()); });
    value.Changed.Add(this, [&](float) { seen.push_back(value.Value()); });
    value.SetValue(5e-8f);
    value.SetValue(2);
    EXPECT_EQ(seen, (std::vector{0.f, 2.f}));
}

TEST_F(Framework, AListenerCanBeSparedItsOwnChange) {
    struct Counter {
        int heard = 0;
        void Hear() { ++heard; }
    } setter, other;
    Observable<std::string, int> value("owner");
    value.Changed.Add(&setter, &Counter::Hear);
    value.Changed.Add(&other, &Counter::Hear);
    // The listener to spare is named by object and method together. Only this one call leaves it
    // out: the setter misses the 1 but hears the 2, while the other hears both.
    value.ChangeValueIgnoringCallback(1, &setter, &Counter::Hear);
    value.SetValue(2);
    EXPECT_EQ(setter.heard, 1);
    EXPECT_EQ(other.heard, 2);
}

TEST_F(Framework, MaskedArithmeticWrapsAndNeverFails) {
    // Plain ints have no defined result for this overflow, nor for INT_MIN / -1 or a zero divisor.
    // The masked type defines them: sums wrap, x / 0 is 0 and x % 0 is x.
    EXPECT_EQ(int{SecureInt32(INT_MAX) + 1}, INT_MIN);
    EXPECT_EQ(int{SecureInt32(7) / 0}, 0);
    EXPECT_EQ(int{SecureInt32(7) % 0}, 7);
    EXPECT_EQ(int{SecureInt32(INT_MIN) / -1}, INT_MIN);
    EXPECT_EQ(int{SecureInt32(-7) % SecureInt32(3)}, -1);
    EXPECT_EQ((KM_Money(15, KM_ResourceType::Diamond) * 3).ToString(), "45");
    EXPECT_EQ(KM_Money::GetTextIcon(KM_ResourceType::Diamond), "<sprite name=\"Diamond\">");
}

TEST_F(Framework, TextAndPathHelpers) {
    EXPECT_EQ(ExtentionMethods::UnescapeCharacters("a\\nb\\\\n\\q\\"), "a\nb\\n\\q\\");
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
    // The second argument is the parent, so the chain runs from Body down to Hand. The flag
    // decides whether the root is part of the path.
    const auto hand = SceneObject::Create("Hand", SceneObject::Create("Arm", SceneObject::Create("Body")));
    EXPECT_EQ(ExtentionMethods::GetObjectPath(hand, true), "Body/Arm/Hand/");
    EXPECT_EQ(ExtentionMethods::GetObjectPath(hand, false), "Arm/Hand/");

    // A walk over the children sees what changes under it.
    const auto parent = SceneObject::Create("Parent");
    for (const char* name : {"A", "B", "C"}) SceneObject::Create(name, parent);
    std::string seen;
    for (const Ref<SceneObject> child : ExtentionMethods::GetChilds(parent)) {
        seen += child->Name();
        // B is detached before its turn and so is skipped; D is added during the last visit and
        // still gets one. Hence "ACD".
        if (child->Name() == "A") parent->Child(1)->SetParent(nullptr);
        if (child->Name() == "C") SceneObject::Create("D", parent);
    }
    EXPECT_EQ(seen, "ACD");
}

TEST_F(Framework, AStateIsPlayedOnlyWhenItsLayerHasIt) {
    const auto body = Make(R"({ "name": "Body", "children": [ { "name": "Arm", "components": {
                                "Animator": { "controller": "UnitWalk" } } } ] })");
    const auto animator = body->Child(0)->GetComponent<Animator>();
    EXPECT_TRUE(ExtentionMethods::PlayState(animator, "Walk", 0));
    EXPECT_EQ(animator->CurrentState(), "Walk");
    // Both requests fail without touching the animator: it goes on playing Walk, and the error
    // names the state and the full path from the root.
    for (const auto& [state, layer] : {std::pair{"Run", 0}, std::pair{"Idle", 1}}) {
        EXPECT_FALSE(ExtentionMethods::PlayState(animator, state, layer));
        EXPECT_EQ(Log::TakeErrors(),
                  (std::vector<std::string>{fmt::format("State '{}' not found on object: Body/Arm/", state)}));
    }
    EXPECT_EQ(animator->CurrentState(), "Walk");
}

TEST_F(Framework, LoggingSwitchedOffStillKeepsWarningsAndErrors) {
    LoggerMethods::InitializeLog();
    EXPECT_FALSE(Log::IsEnabled());
    LoggerMethods::LogWarning("low on room");
    LoggerMethods::LogError("the save failed");
    EXPECT_EQ(Log::TakeWarnings(), (std::vector<std::string>{"Logger Methods: low on room"}));
    EXPECT_EQ(Log::TakeErrors(), (std::vector<std::string>{"Logger Methods: the save failed"}));
}

TEST_F(Framework, APoolReusesFreeCopiesAndGrowsByOne) {
    const auto parent = SceneObject::Create("Holder");
    const auto prefab = Templates::Get("shell/floating_text");
    KM_ObjectPoolerManager pools;
    EXPECT_FALSE(pools.GetPooledObject(prefab));
    pools.PoolObject(prefab, parent, 1);

    const auto first = pools.GetPooledObject(prefab);
    first->SetActive(true);
    // The first copy is now active by its own flag but not in the hierarchy. The pool must go by
    // the flag, or it would hand out a copy that is still in use.
    parent->SetActive(false);
    // A copy serves as the key as well as its prefab does, and leads to the same pool. With its
    // one copy taken, the pool grows to two.
    const auto second = pools.GetPooledObject(first);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->Parent(), parent);
    first->SetActive(false);
    EXPECT_EQ(pools.GetPooledObject(prefab), first);
    EXPECT_EQ(pools.GetPoolCount(prefab), 2);

    // A copy that its scene took away is passed over.
    Destroy(first);
    Step();
    const auto third = pools.GetPooledObject(prefab);
    EXPECT_TRUE(third);
    EXPECT_NE(third, first);
}

TEST_F(Framework, AFloatingTextRisesAndReturnsToItsPool) {
    const auto spawner =
        Instantiate(Templates::Get<KM_TextSpawner>("shell/text_spawner"), Make(R"({ "extends": "ui/canvas" })"));
    spawner->SpawnText("+5");
    const auto label = spawner->GetComponentInChildren<Label>();
    EXPECT_EQ(label->Text(), "+5");
    StepSeconds(1.5f);
    EXPECT_GT(label->GetRect().AnchoredPosition().y, 50);
    // The label switches itself off at the end of its rise, and an inactive copy is what the pool
    // counts as free.
    EXPECT_FALSE(label->IsActiveSelf());
}

TEST_F(Framework, APauseStopsTimedObjectsButNotPlayTime) {
    const auto object = Make(R"({ "components": { "KM_DisableObjectAfter": { "m_ActivePeriod": 1 } } })");
    const auto timers = SceneObject::Create("Timers")->AddComponent<KM_TimerManager>();
    timers->StartSessionPlaytimeRecording();
    Time::SetScale(0);
    StepSeconds(2);
    EXPECT_TRUE(object->IsActive());
    timers->StopSessionPlaytimeRecording();
    Time::SetScale(1);
    StepSeconds(1.1f);
    EXPECT_FALSE(object->IsActive());
    // Two real seconds passed while recording, all of them paused. The later 1.1 s come after the
    // stop and do not count.
    EXPECT_NEAR(timers->playTimeSession, 2, 0.05);
}

TEST_F(Framework, ALinePointsAtItsDestination) {
    const auto drawer =
        Make(R"({ "rect": "center", "components": { "KM_DrawLine": { "linePrefab": "world_map/link" } } })");
    const auto line = drawer->GetComponent<KM_DrawLine>()->DrawLineConnector({5, 5, 0}, {5, -35, 0});
    // The line runs straight down from y = 5 to y = -35: its angle reads 270 rather than -90, and
    // its length is 40.
    EXPECT_NEAR(line->LocalEuler().z, 270, 0.01);
    EXPECT_EQ(UiRect::Of(*line).Size(), Vec2(40, 10));
}

TEST_F(Framework, ABillboardKeepsItsBackToTheCameraWhoeverMoves) {
    const Ref<SceneObject> camera = Make(R"({ "position": [0, 5, -10], "components": { "Camera": {} } })");
    const Ref<SceneObject> unit =
        Make(R"({ "children": [ { "name": "Billboard", "components": { "KM_FaceCamera": {} } } ] })");
    const Ref<SceneObject> billboard = unit->Find("Billboard");
    const auto facesAway = [&] {
        // The billboard looks along the line from the camera to itself, so its forward vector must
        // equal that unit direction within a small tolerance.
        return Distance(billboard->Forward(), Normalized(billboard->Position() - camera->Position())) < 1e-4f;
    };
    Step();
    EXPECT_TRUE(facesAway());
    unit->SetPosition({10, 0, 0});
    Step();
    EXPECT_TRUE(facesAway());
    camera->SetPosition({-20, 8, 5});
    Step();
    EXPECT_TRUE(facesAway());
    unit->SetRotation(FromEuler({0, 90, 0}));
    Step();
    EXPECT_TRUE(facesAway());
    // Nothing moves here except the billboard's own rotation, so it must be turned again even when
    // camera and unit stand still.
    billboard->SetLocalRotation(kNoRotation);
    Step();
    EXPECT_TRUE(facesAway());
}

}  // namespace
