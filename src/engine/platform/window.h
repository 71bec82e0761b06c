#pragma once

#include "engine/application.h"
#include "engine/platform/screen.h"

#include <chrono>
#include <optional>

struct SDL_Window;
union SDL_Event;

using DisplayMode = ApplicationOptions::Display;

/// The application's side of `Screen`: opens the window, pumps its events and paces the frames. Offscreen there is a
/// real GL context and no display; with `DisplayMode::None` there is no context, and everything but drawing runs.
class Window {
public:
    Window() = default;
    Window(const Window&) = delete;
    ~Window();

    /// Throws, with a line fit for the player, when there is no display or no GL ES 3.
    void Open(const ApplicationOptions& options);
    DisplayMode Mode() const { return m_Mode; }
    bool HasContext() const { return m_Context != nullptr; }
    bool IsMinimized() const;

    /// Hands the system's events to `Input`. False once the player has asked to close the window.
    bool PumpEvents();
    void Present();
    /// Sleeps for what is left of the frame under the frame-rate cap.
    void WaitForNextFrame();

    /// Whether the screen has a size of its own, which a full-screen window shows scaled.
    bool ScalesScreen() const { return m_Locked.has_value(); }
    /// The window's own size in pixels, which is the screen's unless the window scales it.
    Resolution WindowSize() const { return m_WindowSize; }
    /// Where the screen's picture lies in the window, in its pixels from the lower left: all of it, unless the window
    /// scales the screen, whose picture then fits it whole and keeps its shape, with bars beside it or above and below.
    Rect ShownArea() const;
    /// A point of the window, in its pixels from the lower left, on the screen; in the bars it lies off the screen.
    Vec2 ToScreen(Vec2 inWindow) const;

private:
    friend class Screen;

    /// The window on the desktop, if there is one.
    SDL_Window* Visible() const { return m_Mode == DisplayMode::Window ? m_Window : nullptr; }
    void ReadSize();
    float PixelsPerPoint() const;
    void HandleEvent(const SDL_Event& event);

    DisplayMode m_Mode = DisplayMode::None;
    SDL_Window* m_Window = nullptr;
    void* m_Context = nullptr;
    /// The screen's size, and the window's own.
    Resolution m_Size{1920, 1080};
    Resolution m_WindowSize{1920, 1080};
    /// The size that a full-screen window shows scaled, until it leaves full screen.
    std::optional<Resolution> m_Locked;
    bool m_Fullscreen = false;
    int m_FrameRateCap = 60;
    std::chrono::steady_clock::time_point m_NextFrame;
    /// Stands in for the system's when there is no window.
    std::string m_Clipboard;
};
