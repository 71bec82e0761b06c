#pragma once

#include "engine/engine.h"

#include <string>
#include <vector>

struct Pixels;

struct Resolution {
    int width = 0;
    int height = 0;
    bool operator==(const Resolution&) const = default;
};

/// The window, or its stand-in when there is none, and what the desktop around it offers.
class Screen {
public:
    /// In pixels: what the game lays out, films and hit-tests. The window's own size, unless a full-screen window
    /// shows a size of the game's choosing.
    static int Width();
    static int Height();
    static Vec2 Size();
    /// Full screen is a window that covers the desktop, with the display's mode left as it is: the screen keeps the
    /// size given, and the window shows its picture scaled to fit, keeping its shape, with bars beside it or above and
    /// below; pointers and touches in it are brought back onto the screen. Where the desktop refuses full screen,
    /// nothing changes. A plain window never outgrows the desktop, and the screen is the window's own size.
    static void SetResolution(int width, int height, bool fullscreen);
    static bool IsFullscreen();
    /// A full-screen window here is the desktop's size, and so is the screen; leaving full screen gives the screen
    /// the window's own size back.
    static void SetFullscreen(bool fullscreen);
    /// From the smallest to the largest.
    static std::vector<Resolution> SupportedResolutions();

    /// Frames per second; 0 lifts the cap.
    static void SetFrameRateCap(int framesPerSecond);
    static int FrameRateCap();
    static void SetVerticalSync(bool enabled);
    static bool HasFocus();
    static void SetIcon(const Pixels& icon);

    static std::string Clipboard();
    static void SetClipboard(const std::string& text);
    /// Calls up the system's input method beside a field, given in screen pixels.
    static void StartTextInput(const Rect& field);
    static void StopTextInput();

    /// The player's preferred language and country, as "pt-BR" or "de"; "en" when the system does not tell.
    static std::string Locale();
    /// Opens a web or mail address in the player's own program. Does nothing without a real window.
    static bool OpenUrl(const std::string& url);
};
