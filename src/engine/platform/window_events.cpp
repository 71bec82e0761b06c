/*
 * Turns SDL's events into the engine's own and posts them to `Input`, in the order SDL delivers
 * them. `PumpEvents` drains the queue and `HandleEvent` translates each event, using the tables
 * and helpers above them for keys, buttons and sticks. Pointer positions go from SDL's units to
 * window pixels counted from below, then through `ToScreen`, which relies on the sizes that window
 * events refresh here.
 */
#include "engine/input/input.h"
#include "engine/platform/window.h"

#include <SDL.h>
#include <span>

namespace {

// A share of full deflection, tested on each axis by itself. Values beyond it are not rescaled: a
// raw 6000 (0.18) becomes 0, while 6600 (0.201) stays 0.201.
constexpr float kStickDeadZone = 0.2f;

// Letters, digits and F1 to F12 are missing because `KeyOf` computes them. Several codes may share
// one key, as both Enter keys do.
constexpr std::pair<int, Key> kKeyCodes[] = {
    {SDLK_ESCAPE, Key::Escape},
    {SDLK_AC_BACK, Key::Escape},
    {SDLK_RETURN, Key::Return},
    {SDLK_KP_ENTER, Key::Return},
    {SDLK_SPACE, Key::Space},
    {SDLK_TAB, Key::Tab},
    {SDLK_BACKSPACE, Key::Backspace},
    {SDLK_DELETE, Key::Delete},
    {SDLK_HOME, Key::Home},
    {SDLK_END, Key::End},
    {SDLK_PAGEUP, Key::PageUp},
    {SDLK_PAGEDOWN, Key::PageDown},
    {SDLK_LEFT, Key::Left},
    {SDLK_RIGHT, Key::Right},
    {SDLK_UP, Key::Up},
    {SDLK_DOWN, Key::Down},
    {SDLK_PERIOD, Key::Period},
    {SDLK_COMMA, Key::Comma},
    {SDLK_MINUS, Key::Minus},
    {SDLK_EQUALS, Key::Equals},
    {SDLK_LEFTBRACKET, Key::LeftBracket},
    {SDLK_RIGHTBRACKET, Key::RightBracket},
    {SDLK_BACKQUOTE, Key::BackQuote},
    {SDLK_LSHIFT, Key::LeftShift},
    {SDLK_RSHIFT, Key::RightShift},
    {SDLK_LCTRL, Key::LeftControl},
    {SDLK_RCTRL, Key::RightControl},
    {SDLK_LALT, Key::LeftAlt},
    {SDLK_RALT, Key::RightAlt},
};

constexpr std::pair<int, Key> kMouseButtons[] = {
    {SDL_BUTTON_LEFT, Key::MouseLeft},
    {SDL_BUTTON_RIGHT, Key::MouseRight},
    {SDL_BUTTON_MIDDLE, Key::MouseMiddle},
};

// Buttons not listed, such as the stick clicks, are posted as `Key::Other`.
constexpr std::pair<int, Key> kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, Key::PadSouth},
    {SDL_CONTROLLER_BUTTON_B, Key::PadEast},
    {SDL_CONTROLLER_BUTTON_X, Key::PadWest},
    {SDL_CONTROLLER_BUTTON_Y, Key::PadNorth},
    {SDL_CONTROLLER_BUTTON_LEFTSHOULDER, Key::PadLeftShoulder},
    {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, Key::PadRightShoulder},
    {SDL_CONTROLLER_BUTTON_START, Key::PadStart},
    {SDL_CONTROLLER_BUTTON_BACK, Key::PadBack},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, Key::PadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, Key::PadRight},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, Key::PadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, Key::PadDown},
};

Key LookUp(std::span<const std::pair<int, Key>> table, int code) {
    const auto found = std::ranges::find(table, code, &std::pair<int, Key>::first);
    return found == table.end() ? Key::Other : found->second;
}

// The arithmetic needs A to Z, Digit0 to Digit9 and F1 to F12 to stand in unbroken order in `Key`:
// the code for "d" lies 3 after "a" and gives `Key::A` + 3.
Key KeyOf(const SDL_Keysym& symbol) {
    const auto after = [](Key first, int steps) { return static_cast<Key>(static_cast<int>(first) + steps); };
    const SDL_Keycode code = symbol.sym;
    if (code >= SDLK_a && code <= SDLK_z) {
        return after(Key::A, code - SDLK_a);
    }
    if (code >= SDLK_0 && code <= SDLK_9) {
        return after(Key::Digit0, code - SDLK_0);
    }
    if (code >= SDLK_F1 && code <= SDLK_F12) {
        return after(Key::F1, code - SDLK_F1);
    }
    // A named key wins over its place: where a layout puts the comma on the M key of a US
    // keyboard, it stays `Key::Comma`. On a Russian layout the key in the place of C has no match
    // here, and its scancode, 2 after A, gives `Key::C`.
    const Key named = LookUp(kKeyCodes, code);
    // Layouts without Latin letters still need their shortcuts: those go by the key's place.
    if (named == Key::Other && symbol.scancode >= SDL_SCANCODE_A && symbol.scancode <= SDL_SCANCODE_Z) {
        return after(Key::A, symbol.scancode - SDL_SCANCODE_A);
    }
    return named;
}

InputEvents::Axis AxisOf(const SDL_ControllerAxisEvent& event) {
    const auto axis = static_cast<PadAxis>(event.axis);
    // The raw range is lopsided, -32768 to 32767, so the lowest value would fall just below -1
    // without the clamp.
    const float value = std::max(event.value / static_cast<float>(SDL_JOYSTICK_AXIS_MAX), -1.0f);
    const bool countsDownwards = axis == PadAxis::LeftY || axis == PadAxis::RightY;
    // SDL's stick values grow downwards; the sign is turned so that up is positive.
    return {axis, std::abs(value) < kStickDeadZone ? 0 : countsDownwards ? -value : value};
}

}  // namespace

// Without a visible window this returns true at once. A request to close is remembered while the
// rest of the queue is still handled, so events behind it are not lost.
bool Window::PumpEvents() {
    bool open = true;
    for (SDL_Event event; Visible() && SDL_PollEvent(&event);) {
        open = open && event.type != SDL_QUIT;
        HandleEvent(event);
    }
    return open;
}

void Window::HandleEvent(const SDL_Event& event) {
    using namespace InputEvents;
    const auto postMouse = [&](int x, int y) {
        // Mouse positions come in points from the top, hence the scaling before the flip. The flip
        // uses height - 1 because they name pixels: in a window 1080 high, row 0 becomes 1079 and
        // row 1079 becomes 0.
        const Vec2 fromTop = Vec2(x, y) * PixelsPerPoint();
        Input::Post(MouseMove{ToScreen({fromTop.x, m_WindowSize.height - 1 - fromTop.y})});
    };
    const auto postFinger = [&](TouchPhase phase) {
        // SDL's finger id has 64 bits; the mask keeps the low 31, so the result fits an int and is
        // never negative.
        const int id = static_cast<int>(event.tfinger.fingerId & INT_MAX);
        // Touches come as fractions of the window, so no point scaling is needed: 0.25 from the
        // top of 1080 pixels is 810 from below.
        const Vec2 inWindow =
            Vec2(event.tfinger.x, 1 - event.tfinger.y) * Vec2(m_WindowSize.width, m_WindowSize.height);
        Input::Post(Finger{id, phase, ToScreen(inWindow)});
    };

    switch (event.type) {
        case SDL_WINDOWEVENT:
            // The desktop can take the window out of full screen by itself; it then shows the screen at its own size.
            if (m_Locked && !(SDL_GetWindowFlags(m_Window) & SDL_WINDOW_FULLSCREEN)) {
                m_Locked.reset();
                m_Fullscreen = false;
            }
            // Runs on every window event, after `m_Locked` is settled, so that pointer events
            // later in the queue are converted with the current size.
            ReadSize();
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                Input::Post(FocusLost{});
            }
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Repeats that outrun a slow frame rate would pile up and go on after the key is let go.
            if (!event.key.repeat || !Input::HasQueuedEvents()) {
                // First presses and releases carry no repeat mark and get through regardless; a
                // repeat does so only when `Input` has nothing queued.
                Input::Post(KeyChange{KeyOf(event.key.keysym), event.type == SDL_KEYDOWN});
            }
            break;
        case SDL_TEXTINPUT: Input::Post(Text{event.text.text}); break;
        case SDL_MOUSEMOTION: postMouse(event.motion.x, event.motion.y); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Posted before the button, so that the click follows a move to the place where it
            // happened.
            postMouse(event.button.x, event.button.y);
            Input::Post(KeyChange{LookUp(kMouseButtons, event.button.button), event.type == SDL_MOUSEBUTTONDOWN});
            break;
        case SDL_MOUSEWHEEL: Input::Post(Wheel{{event.wheel.preciseX, event.wheel.preciseY}}); break;
        case SDL_FINGERDOWN: postFinger(TouchPhase::Began); break;
        case SDL_FINGERMOTION: postFinger(TouchPhase::Moved); break;
        case SDL_FINGERUP: postFinger(TouchPhase::Ended); break;
        // `which` is a device index here but an instance id on removal, hence the lookup there. A
        // pad sends its button and axis events only once opened.
        case SDL_CONTROLLERDEVICEADDED: SDL_GameControllerOpen(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            SDL_GameControllerClose(SDL_GameControllerFromInstanceID(event.cdevice.which));
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            Input::Post(KeyChange{LookUp(kPadButtons, event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN});
            break;
        case SDL_CONTROLLERAXISMOTION:
            // `AxisOf` casts the number straight to `PadAxis`, so that enum must keep SDL's order,
            // and numbers from `Count` up are dropped.
            if (event.caxis.axis < static_cast<int>(PadAxis::Count)) {
                Input::Post(AxisOf(event.caxis));
            }
            break;
    }
}
