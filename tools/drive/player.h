#pragma once

#include <functional>
#include <stdexcept>
#include <string>

#include "engine/application.h"
#include "engine/input/input.h"

/// Something that was waited for did not happen.
struct Stall : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Plays as a person does, with a fixed clock: touches and keys go through the game's own hit testing.
///
/// A path names active objects by some of the names on the way to them: "SettingsUI/Close" is any "Close" somewhere
/// below a "SettingsUI". "Card*" matches by prefix, "Card[2]" is the third match and "=Buy" a label with that text.
class Player {
public:
    static constexpr float kFrame = 1.f / 60;
    static constexpr float kPatience = 20;

    explicit Player(Application& application) : m_Application(application) {}

    void Step(int frames = 1);
    void Wait(float seconds);
    /// False if the condition still fails after that many real seconds.
    bool WaitUntil(const std::function<bool()>& condition, float seconds = kPatience);
    /// Throws Stall, saying `what` did not happen.
    void Await(const std::string& what, const std::function<bool()>& condition, float seconds = kPatience);
    Ref<SceneObject> AwaitObject(const std::string& path, float seconds = kPatience);
    void AwaitScene(const std::string& name, float seconds = kPatience);

    static Ref<SceneObject> Find(const std::string& path);
    static std::vector<Ref<SceneObject>> FindAll(const std::string& path);
    /// A point of the screen where a finger would reach the object now; none if it is covered, disabled or off screen.
    static std::optional<Vec2> ReachablePoint(Ref<SceneObject> object);
    /// Waits until the object is there, has come to rest and can be reached, scrolling to it if need be.
    Vec2 AwaitReachable(const std::string& path, float seconds = kPatience);
    /// The same for the first reachable one of some objects; none if that takes too long.
    std::optional<Vec2> WaitUntilReachable(const std::function<std::vector<Ref<SceneObject>>()>& find, float seconds);

    void Tap(const std::string& path) { TapAt(AwaitReachable(path)); }
    void TapAt(Vec2 point);
    void Press(Vec2 point);
    void MoveTo(Vec2 point, int frames = 8);
    void Release();
    void Drag(Vec2 from, Vec2 to);
    void PressKey(Key key);
    /// Keeps a key down until it is let go, as Shift is held through a click.
    void HoldKey(Key key, bool down);
    /// A click of the right mouse button at the point.
    void RightTapAt(Vec2 point);
    void Type(const std::string& text);
    /// Replaces a field's text.
    void Fill(const std::string& path, const std::string& text);

    /// All the label texts in and below the object, one to a line.
    static std::string TextOf(Ref<SceneObject> object);
    /// The active interface as an indented tree, with rectangles and texts.
    static std::string Dump(Ref<SceneObject> root = {});
    /// These need an application with a display, if only an offscreen one. The frame is really drawn on return.
    void DrawFrame();
    void SavePicture(const std::string& file);

private:
    void Deliver(InputEvent event);
    void ScrollTowards(Ref<SceneObject> object);

    Application& m_Application;
};
