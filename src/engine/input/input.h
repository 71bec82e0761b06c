#pragma once

#include "engine/engine.h"

#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

// clang-format off
enum class Key {
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
    F1, F2, F3, F4, F5, F6, F7, F8, F9, F10, F11, F12,
    Escape, Return, Space, Tab, Backspace, Delete, Home, End, PageUp, PageDown, Left, Right, Up, Down,
    Period, Comma, Minus, Equals, LeftBracket, RightBracket, BackQuote,
    LeftShift, RightShift, LeftControl, RightControl, LeftAlt, RightAlt,
    PadSouth, PadEast, PadWest, PadNorth, PadLeftShoulder, PadRightShoulder, PadStart, PadBack,
    PadLeft, PadRight, PadUp, PadDown,
    MouseLeft, MouseRight, MouseMiddle,
    Other, Count
};
// clang-format on

/// The key of an enumerator's name ("Escape", "A", "Digit1").
std::optional<Key> KeyFromName(std::string_view name);

/// Sticks run from -1 to 1, right and up being positive; triggers from 0 to 1.
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

/// Positions are screen pixels from the bottom left.
struct Touch {
    int fingerId = 0;
    TouchPhase phase = TouchPhase::Began;
    Vec2 position{0};
    Vec2 deltaPosition{0};
    float deltaTime = 0;
};

/// What the window, or a test, tells the game.
namespace InputEvents {
/// The left mouse button is the first finger. A press of a key that is already held is an auto-repeat.
struct KeyChange {
    Key key;
    bool down;
};
struct MouseMove {
    Vec2 position;
};
struct Finger {
    int id;
    TouchPhase phase;
    Vec2 position;
};
struct Wheel {
    Vec2 delta;
};
struct Text {
    std::string utf8;
};
struct Axis {
    PadAxis axis;
    float value;
};
/// Lets go of every key and cancels every touch.
struct FocusLost {};
}  // namespace InputEvents

using InputEvent = std::variant<InputEvents::KeyChange, InputEvents::MouseMove, InputEvents::Finger, InputEvents::Wheel,
                                InputEvents::Text, InputEvents::Axis, InputEvents::FocusLost>;

/// The state of the player's hands, steady for the length of a frame. The mouse and the first finger mirror each
/// other: either moves the pointer, holds `Key::MouseLeft` and makes a touch.
class Input {
public:
    static bool Held(Key key);
    static bool Pressed(Key key);
    static bool Released(Key key);
    /// Pressed, or repeated by holding it.
    static bool Typed(Key key);
    /// Any key, button or finger went down in this frame.
    static bool AnyPressed();
    static bool ShiftHeld();
    static bool ControlHeld();

    static Vec2 PointerPosition();
    /// False once the screen was touched, until the mouse is used again: a lifted finger hovers over nothing.
    static bool PointerHovers();
    /// In order of arrival. A touch is listed for the last time in the frame in which it ends.
    static const std::vector<Touch>& Touches();
    static void SetMultiTouch(bool enabled);
    /// Notches turned in this frame; y is positive away from the player.
    static Vec2 Wheel();
    static float Axis(PadAxis axis);
    /// The UTF-8 text typed in this frame.
    static const std::string& Text();

    /// Queues an event for the next frame. What would hide an earlier event of that frame (a release after its press,
    /// say) waits for the frame after, so no quick tap is lost.
    static void Post(InputEvent event);
    static bool HasQueuedEvents();
    /// Applies the queued events. The frame loop calls this first.
    static void BeginFrame(float realDeltaTime);
};
