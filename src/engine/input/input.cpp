/*
 * Turns queued input events into a state that stays the same for a whole frame. Post only queues;
 * BeginFrame clears what lasted one frame and applies events in order until one has to wait. A
 * press and release that arrive together are thus seen in two successive frames. The left mouse
 * button is handled as a finger, and the first finger in turn drives the pointer and the left
 * mouse key, so game code can use either view.
 */
#include "engine/input/input.h"

#include <fmt/format.h>
#include <algorithm>
#include <array>
#include <bitset>
#include <deque>

namespace {

// Shares the id space of real fingers, so none of them may be posted with this id.
constexpr int kMouseFinger = -1;
constexpr size_t kKeyCount = static_cast<size_t>(Key::Count);

constexpr size_t Index(Key key) {
    return static_cast<size_t>(key);
}

bool IsOver(TouchPhase phase) {
    return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled;
}

/// Each `Apply` returns false, having changed nothing, when its event has to wait for the next frame.
struct InputState {
    std::deque<InputEvent> queue;
    // `held` lasts until the key goes up; the other three are cleared each frame.
    std::bitset<kKeyCount> held, pressed, released, typed;
    std::array<float, static_cast<size_t>(PadAxis::Count)> axes{};
    std::vector<Touch> touches;
    Vec2 pointer{0};
    Vec2 wheel{0};
    std::string text;
    bool hovers = true;
    bool multiTouch = true;
    float deltaTime = 0;

    // Ended touches stay listed for the frame in which they ended and go here. The rest become
    // stationary, so a finger without new events does not repeat its last movement.
    void ForgetLastFrame() {
        pressed = released = typed = {};
        wheel = Vec2(0);
        text.clear();
        std::erase_if(touches, [](const Touch& touch) { return IsOver(touch.phase); });
        for (Touch& touch : touches) {
            touch = {touch.fingerId, TouchPhase::Stationary, touch.position, Vec2(0), deltaTime};
        }
    }

    bool Changed(Key key) const { return typed[Index(key)] || released[Index(key)]; }

    // A down event for a key already held, as key repeat sends, sets `typed` but not `pressed`.
    void SetKey(Key key, bool down) {
        const size_t index = Index(key);
        pressed[index] = down && !held[index];
        released[index] = !down && held[index];
        typed[index] = down;
        held[index] = down;
    }

    Touch* FindTouch(int id) {
        const auto found = std::ranges::find(touches, id, &Touch::fingerId);
        return found == touches.end() ? nullptr : &*found;
    }

    bool BeginTouch(int id, Vec2 position) {
        // While an ended touch is still listed, the list is not empty and a new finger would not
        // count as the first, so it waits a frame.
        if (std::ranges::any_of(touches, IsOver, &Touch::phase)) {
            return false;
        }
        // A finger already down, or a further one without multi-touch, is dropped: true takes its
        // event off the queue.
        if (FindTouch(id) || (!multiTouch && !touches.empty())) {
            return true;
        }
        if (touches.empty()) {
            pointer = position;
            hovers = id == kMouseFinger;
            SetKey(Key::MouseLeft, true);
        }
        touches.push_back({id, TouchPhase::Began, position, Vec2(0), deltaTime});
        return true;
    }

    bool Apply(const InputEvents::Finger& event) {
        if (event.phase == TouchPhase::Began) {
            return BeginTouch(event.id, event.position);
        }
        Touch* touch = FindTouch(event.id);
        // Events of a finger that was dropped at its start are used up here, as are moves that
        // lead nowhere.
        if (!touch || (!IsOver(event.phase) && event.position == touch->position)) {
            return true;
        }
        // Began, Moved and the end each get a frame of their own. Several moves may share one:
        // from 0 to 2 and then to 5 gives a delta of 5.
        if (touch->phase == TouchPhase::Began || IsOver(touch->phase) ||
            (touch->phase == TouchPhase::Moved && IsOver(event.phase))) {
            return false;
        }
        touch->deltaPosition += event.position - touch->position;
        touch->position = event.position;
        touch->phase = IsOver(event.phase) ? event.phase : TouchPhase::Moved;
        // The oldest touch leads the pointer; further fingers leave it alone.
        if (touch == &touches.front()) {
            pointer = event.position;
            if (IsOver(event.phase)) {
                SetKey(Key::MouseLeft, false);
            }
        }
        return true;
    }

    // With the button down, a move is a drag of the mouse finger. Otherwise it moves the pointer,
    // unless real fingers are on the screen.
    bool Apply(const InputEvents::MouseMove& event) {
        if (FindTouch(kMouseFinger)) {
            return Apply(InputEvents::Finger{kMouseFinger, TouchPhase::Moved, event.position});
        }
        if (touches.empty()) {
            pointer = event.position;
            hovers = true;
        }
        return true;
    }

    bool Apply(const InputEvents::KeyChange& event) {
        if (event.key == Key::MouseLeft) {
            return Apply(
                InputEvents::Finger{kMouseFinger, event.down ? TouchPhase::Began : TouchPhase::Ended, pointer});
        }
        // An editing key must not overtake the text typed before it.
        if (Changed(event.key) || (!text.empty() && event.down)) {
            return false;
        }
        // A shortcut is seen with the modifiers that were held as it was typed.
        if (!event.down && event.key >= Key::LeftShift && event.key <= Key::RightAlt && typed.any()) {
            return false;
        }
        SetKey(event.key, event.down);
        return true;
    }

    bool Apply(const InputEvents::Text& event) {
        // Text must not overtake an editing key typed before it either. Space is let through,
        // since it produces text itself. The loop relies on these keys lying together in the enum.
        for (size_t key = Index(Key::Return); key <= Index(Key::Down); ++key) {
            if (typed[key] && key != Index(Key::Space)) {
                return false;
            }
        }
        text += event.utf8;
        return true;
    }

    bool Apply(const InputEvents::Wheel& event) {
        wheel += event.delta;
        return true;
    }

    bool Apply(const InputEvents::Axis& event) {
        axes[static_cast<size_t>(event.axis)] = event.value;
        return true;
    }

    bool Apply(const InputEvents::FocusLost&) {
        // Lets a fresh press be seen for one frame before everything is let go.
        if (pressed.any()) {
            return false;
        }
        // Held keys must be copied before the reset, or their release would not be reported.
        released |= held;
        held.reset();
        axes = {};
        for (Touch& touch : touches) {
            touch.phase = IsOver(touch.phase) ? touch.phase : TouchPhase::Cancelled;
        }
        return true;
    }
};

InputState& State() {
    return Service<InputState>();
}

// Letters, digits and function keys are worked out from the index, so the first function key gives
// "F1". The table must follow the enum's order from Escape on; the assertion checks its length
// only.
std::string KeyName(size_t index) {
    // clang-format off
    static constexpr std::array kNamed = {
        "Escape", "Return", "Space", "Tab", "Backspace", "Delete", "Home", "End", "PageUp", "PageDown", "Left", "Right",
        "Up", "Down", "Period", "Comma", "Minus", "Equals", "LeftBracket", "RightBracket", "BackQuote", "LeftShift",
        "RightShift", "LeftControl", "RightControl", "LeftAlt", "RightAlt", "PadSouth", "PadEast", "PadWest", "PadNorth",
        "PadLeftShoulder", "PadRightShoulder", "PadStart", "PadBack", "PadLeft", "PadRight", "PadUp", "PadDown",
        "MouseLeft", "MouseRight", "MouseMiddle", "Other"};
    // clang-format on
    static_assert(kNamed.size() == kKeyCount - Index(Key::Escape));
    if (index < Index(Key::Digit0)) {
        return std::string(1, static_cast<char>('A' + index));
    }
    if (index < Index(Key::F1)) {
        return fmt::format("Digit{}", index - Index(Key::Digit0));
    }
    if (index < Index(Key::Escape)) {
        return fmt::format("F{}", index - Index(Key::F1) + 1);
    }
    return kNamed[index - Index(Key::Escape)];
}

}  // namespace

// Names must match exactly, including case.
std::optional<Key> KeyFromName(std::string_view name) {
    for (size_t index = 0; index < kKeyCount; ++index) {
        if (KeyName(index) == name) {
            return static_cast<Key>(index);
        }
    }
    return std::nullopt;
}

bool Input::Held(Key key) {
    return State().held[Index(key)];
}

bool Input::Pressed(Key key) {
    return State().pressed[Index(key)];
}

bool Input::Released(Key key) {
    return State().released[Index(key)];
}

bool Input::Typed(Key key) {
    return State().typed[Index(key)];
}

bool Input::AnyPressed() {
    // A second finger presses no key, so touches are looked at as well.
    return State().pressed.any() ||
           std::ranges::any_of(Touches(), [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

bool Input::ShiftHeld() {
    return Held(Key::LeftShift) || Held(Key::RightShift);
}

bool Input::ControlHeld() {
    return Held(Key::LeftControl) || Held(Key::RightControl);
}

Vec2 Input::PointerPosition() {
    return State().pointer;
}

bool Input::PointerHovers() {
    return State().hovers;
}

const std::vector<Touch>& Input::Touches() {
    return State().touches;
}

void Input::SetMultiTouch(bool enabled) {
    State().multiTouch = enabled;
}

Vec2 Input::Wheel() {
    return State().wheel;
}

float Input::Axis(PadAxis axis) {
    return State().axes[static_cast<size_t>(axis)];
}

const std::string& Input::Text() {
    return State().text;
}

void Input::Post(InputEvent event) {
    State().queue.push_back(std::move(event));
}

bool Input::HasQueuedEvents() {
    return !State().queue.empty();
}

void Input::BeginFrame(float realDeltaTime) {
    InputState& state = State();
    // Set before the old frame is cleared, as the touches take their time step from it.
    state.deltaTime = realDeltaTime;
    state.ForgetLastFrame();
    // An event that has to wait stays in front and holds back all behind it, which keeps their
    // order.
    while (!state.queue.empty() &&
           std::visit([&](const auto& event) { return state.Apply(event); }, state.queue.front())) {
        state.queue.pop_front();
    }
}
