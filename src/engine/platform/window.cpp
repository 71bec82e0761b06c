#include "engine/platform/window.h"

#include "engine/platform/sanitizer_settings.h"
#include "engine/render/sprite.h"

#include <SDL.h>
#include <fmt/format.h>
#include <thread>

namespace {

constexpr Resolution kSmallestWindow{640, 360};

[[noreturn]] void Fail(std::string_view what) {
    throw std::runtime_error(fmt::format("{}: {}", what, SDL_GetError()));
}

void StartVideo(DisplayMode mode) {
    const bool offscreen = mode == DisplayMode::Offscreen;
    const char* askedFor = SDL_getenv("SDL_VIDEODRIVER");
    if (offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // Input mirrors mouse and finger itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        Fail("Cannot open the display");
    }
    // Left alone, SDL falls back on a driver that shows nothing, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!offscreen && !askedFor && (driver == "offscreen" || driver == "dummy" || driver == "evdev")) {
        throw std::runtime_error("Cannot open the display: no X11 or Wayland desktop was found");
    }
}

}  // namespace

Window::~Window() {
    if (m_Context) {
        SDL_GL_DeleteContext(m_Context);
    }
    if (m_Window) {
        SDL_DestroyWindow(m_Window);
    }
    if (m_Mode != DisplayMode::None) {
        SDL_Quit();
    }
}

void Window::Open(const ApplicationOptions& options) {
    m_Mode = options.display;
    m_Size = m_WindowSize = {options.size.x, options.size.y};
    if (m_Mode == DisplayMode::None) {
        return;
    }
    // The GL driver keeps a few blocks from its start until the process ends, and unloads itself before the leak
    // checker could name it: what it allocates while starting is not ours to account for.
    const ForeignAllocations driverStart;
    StartVideo(m_Mode);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    // Without a display the renderer draws into a target of its own, so the surface can be tiny.
    const Resolution surface = m_Mode == DisplayMode::Window ? m_Size : Resolution{16, 16};
    m_Window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, surface.width,
                                surface.height, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!m_Window) {
        Fail("Cannot open a window");
    }
    m_Context = SDL_GL_CreateContext(m_Window);
    if (!m_Context) {
        Fail("OpenGL ES 3.0 is not available");
    }
    if (Visible()) {
        SDL_SetWindowMinimumSize(m_Window, kSmallestWindow.width, kSmallestWindow.height);
        // The game plays without pads, so a failure here is no matter.
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
        ReadSize();
        if (const Sprite* icon = Assets::Find<Sprite>("window_icon")) Screen::SetIcon(icon->ReadPixels());
    }
}

bool Window::IsMinimized() const {
    return Visible() && (SDL_GetWindowFlags(m_Window) & SDL_WINDOW_MINIMIZED);
}

void Window::ReadSize() {
    SDL_GL_GetDrawableSize(m_Window, &m_WindowSize.width, &m_WindowSize.height);
    m_WindowSize = {std::max(m_WindowSize.width, 1), std::max(m_WindowSize.height, 1)};
    m_Size = m_Locked.value_or(m_WindowSize);
}

float Window::PixelsPerPoint() const {
    int points = 1;
    SDL_GetWindowSize(m_Window, &points, nullptr);
    return static_cast<float>(m_WindowSize.width) / std::max(points, 1);
}

Rect Window::ShownArea() const {
    if (!m_Locked) {
        return {0, 0, static_cast<float>(m_WindowSize.width), static_cast<float>(m_WindowSize.height)};
    }
    // Whole pixels, so that the bars on either side are alike and the picture's edge is sharp.
    const IVec2 window(m_WindowSize.width, m_WindowSize.height);
    const IVec2 screen(m_Size.width, m_Size.height);
    const float scale = std::min(static_cast<float>(window.x) / screen.x, static_cast<float>(window.y) / screen.y);
    const IVec2 shown = glm::clamp(IVec2(glm::round(Vec2(screen) * scale)), IVec2(1), window);
    const IVec2 corner = (window - shown) / 2;
    return {static_cast<float>(corner.x), static_cast<float>(corner.y), static_cast<float>(shown.x),
            static_cast<float>(shown.y)};
}

Vec2 Window::ToScreen(Vec2 inWindow) const {
    const Rect shown = ShownArea();
    return (inWindow - shown.Min()) * Vec2(m_Size.width, m_Size.height) / shown.Size();
}

void Window::Present() {
    if (Visible()) {
        SDL_GL_SwapWindow(m_Window);
    }
}

void Window::WaitForNextFrame() {
    if (m_FrameRateCap <= 0) {
        return;
    }
    const auto period = std::chrono::nanoseconds(std::chrono::seconds(1)) / m_FrameRateCap;
    m_NextFrame = std::max(m_NextFrame + period, std::chrono::steady_clock::now());
    std::this_thread::sleep_until(m_NextFrame);
}
