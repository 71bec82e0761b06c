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
    /// In pixels.
    static int Width();
    static int Height();
    static Vec2 Size();
    /// Full screen switches the display to its mode nearest the size given and at least as large, which the display
    /// scales to the screen; where every mode is smaller, the window takes the desktop's size. A plain window never
    /// outgrows the desktop.
    static void SetResolution(int width, int height, bool fullscreen);
    static bool IsFullscreen();
    /// A full-screen window here takes the desktop's size.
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
