/*
 * Starts the game's services, turns wall-clock time into frames and takes them all down again. Run
 * measures each frame and hands it to Step, which advances input, physics, hooks, tweens and sound
 * in a fixed order before it draws. The options and the quit flag live in a Session service, where
 * the static functions can reach them.
 */
#include "engine/application.h"

#include <chrono>
#include <random>

#include "engine/audio/audio_system.h"
#include "engine/engine.h"
#include "engine/input/input.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/picking.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/tween/tween_node.h"
#include "engine/ui/ui_system.h"
#include "engine/world/scenes.h"

namespace {

/// A longer hitch is not caught up with: the game slows down instead.
constexpr float kLongestFrame = 0.1f;

struct Session {
    ApplicationOptions options;
    bool quitting = false;
};

}  // namespace

Application::Application(ApplicationOptions options) {
    // Must come before the options are stored, as the Session that holds them is itself a service.
    detail::ReleaseServices();
    Service<Session>().options = std::move(options);
    try {
        Start();
    } catch (...) {
        // A constructor that throws gets no destructor call, so the services are released here.
        detail::ReleaseServices();
        throw;
    }
}

void Application::Start() {
    const ApplicationOptions& options = Options();
    Files::Open(options.dataFolder, options.assetFolder);
    Log::Open(Files::DataFolder() + "/log.txt", options.log);
    Random::SeedAll(options.seed ? *options.seed : static_cast<int>(std::random_device()()));
    // Both names are checked before the window opens, so a mistyped scene fails without one
    // appearing. Only the boot scene is loaded here.
    for (const std::string& scene : {options.bootScene, options.scene}) {
        if (!scene.empty() && !Scenes::Exists(scene)) throw std::runtime_error("there is no scene \"" + scene + "\"");
    }

    Service<Window>().Open(options);
    if (options.sound) Service<AudioSystem>().Open(SoundOutput::Speakers);
    Ui::SetWorldPicker(PickCollider);

    if (!options.bootScene.empty()) Scenes::Load(options.bootScene);
}

Application::~Application() {
    // Set first, so that the quit hooks see IsQuitting return true. The preferences are flushed
    // after those hooks to include what they change.
    Quit();
    World::Quit();
    Preferences::Flush();
    detail::ReleaseServices();
}

void Application::Run() {
    using Clock = std::chrono::steady_clock;
    Clock::time_point last = Clock::now();
    Window& window = Service<Window>();
    while (!IsQuitting() && window.PumpEvents()) {
        const Clock::time_point now = Clock::now();
        // After a stall of 0.5 s the step is 0.1 s and the other 0.4 s are dropped, because `last`
        // moves on to `now` regardless. A minimized window is still stepped, just not drawn.
        Step(std::min(std::chrono::duration<float>(now - last).count(), kLongestFrame), !window.IsMinimized());
        last = now;
        window.WaitForNextFrame();
    }
}

void Application::Step(float realSeconds, bool draw) {
    Time::BeginFrame(realSeconds);
    Scenes::LoadPending();

    Input::BeginFrame(realSeconds);
    Service<PhysicsWorld>().RecheckScenery();
    Service<UiSystem>().BeginFrame();
    Simulate();
    Service<UiSystem>().EndFrame();
    Service<AudioSystem>().Update(Time::RealDelta());

    if (draw) {
        // Starts as true, so that only a report of "nothing changed" from the renderer holds back
        // Present.
        bool drawn = true;
        Guarded(nullptr, [&drawn] { drawn = Service<Renderer>().DrawFrameIfChanged(); });
        if (drawn) {
            Service<Window>().Present();
        }
    }

    Routines::Resume(Routines::Phase::EndOfFrame);
    World::DestroyDoomed();
}

void Application::Simulate() {
    World::RunFirstFrames();
    Service<PhysicsWorld>().BeginSteps();
    // A frame may hold no physics step or several, so PhysicsStep hooks cannot count on running
    // once a frame.
    while (Time::NextPhysicsStep()) {
        World::RunHook(Hook::PhysicsStep);
        Service<PhysicsWorld>().Step(Time::kPhysicsStep);
        Routines::Resume(Routines::Phase::PhysicsStep);
    }
    Service<PhysicsWorld>().EndSteps();
    World::RunHook(Hook::Frame);
    Routines::Resume(Routines::Phase::Frame);
    // Runs between the two hooks, so LateFrame code sees this frame's tweened values.
    Service<TweenSystem>().Update(Time::Delta(), Time::RealDelta());
    World::RunHook(Hook::LateFrame);
}

const ApplicationOptions& Application::Options() {
    return Service<Session>().options;
}

void Application::Quit() {
    Service<Session>().quitting = true;
}

bool Application::IsQuitting() {
    return Service<Session>().quitting;
}
