/*
 * Answers the game's questions about its window and desktop by reading and changing the `Window`
 * that `Service` hands out, with SDL working on the desktop side. Where `Visible()` gives no
 * window, size, full-screen state and clipboard live in `Window`'s fields alone, so a run without
 * a display can still set and read them. With a real window, `ReadSize` refreshes `m_Size` and
 * takes `m_Locked` over the window's own size, so `m_Locked` must be settled before each such
 * call.
 */
#include "engine/platform/screen.h"

#include "engine/platform/window.h"
#include "engine/render/pixels.h"

#include <SDL.h>

#include <cstdlib>

namespace {

/// The language of messages as the C library decides it: the first of these that is set wins, and "C" or "POSIX"
/// there means English. Empty when none is set.
std::string LocaleFromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // A variable set to nothing counts as unset: an empty LC_ALL leaves the choice to
        // LC_MESSAGES.
        if (!value || !*value) continue;
        std::string locale = value;
        // Drops the encoding and variant: "pt_BR.UTF-8" becomes "pt_BR", and "C.UTF-8" becomes
        // "C", which then means English.
        locale = locale.substr(0, locale.find_first_of(".@"));
        return locale == "C" || locale == "POSIX" ? "en" : locale;
    }
    return "";
}

Window& TheWindow() {
    return Service<Window>();
}

}  // namespace

int Screen::Width() {
    return TheWindow().m_Size.width;
}

int Screen::Height() {
    return TheWindow().m_Size.height;
}

Vec2 Screen::Size() {
    return Vec2(Width(), Height());
}

void Screen::SetResolution(int width, int height, bool fullscreen) {
    Window& owner = TheWindow();
    SDL_Window* window = owner.Visible();
    if (!window) {
        owner.m_Size = {std::max(width, 1), std::max(height, 1)};
        owner.m_Fullscreen = fullscreen;
        return;
    }
    if (fullscreen) {
        // The window covers the desktop and leaves the display's mode alone; the screen keeps the size asked for,
        // whose picture the window shows scaled.
        if (SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP) != 0) {
            return;
        }
        // At least 1 by 1, because `ShownArea` divides by this size.
        owner.m_Locked = Resolution{std::max(width, 1), std::max(height, 1)};
        owner.m_Fullscreen = true;
        owner.ReadSize();
        return;
    }
    // Also clears `m_Locked`, without which `ReadSize` below would go on reporting the full-screen
    // size.
    SetFullscreen(false);
    const int display = SDL_GetWindowDisplayIndex(window);
    // Each side is cut on its own, so the shape can change: 2560x1440 on a usable 1920x1040
    // becomes 1920x1040. If SDL cannot tell the bounds, the size stays as asked.
    if (SDL_Rect desktop; SDL_GetDisplayUsableBounds(display, &desktop) == 0) {
        width = std::min(width, desktop.w);
        height = std::min(height, desktop.h);
    }
    SDL_SetWindowSize(window, width, height);
    SDL_SetWindowPosition(window, SDL_WINDOWPOS_CENTERED_DISPLAY(display), SDL_WINDOWPOS_CENTERED_DISPLAY(display));
    // Measured, not copied from the arguments: `Window::Open` sets a least window size, and on
    // dense displays one point holds several pixels.
    owner.ReadSize();
}

bool Screen::IsFullscreen() {
    return TheWindow().m_Fullscreen;
}

void Screen::SetFullscreen(bool fullscreen) {
    Window& owner = TheWindow();
    if (SDL_Window* window = owner.Visible()) {
        if (SDL_SetWindowFullscreen(window, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
            return;
        }
        owner.m_Locked.reset();
        owner.ReadSize();
    }
    owner.m_Fullscreen = fullscreen;
}

std::vector<Resolution> Screen::SupportedResolutions() {
    std::vector<Resolution> sizes;
    if (SDL_Window* window = TheWindow().Visible()) {
        const int display = SDL_GetWindowDisplayIndex(window);
        // SDL lists modes from the largest down, so walking backwards gives the smallest first.
        // Modes that differ only in refresh rate or colour format end up side by side, which is
        // what lets `std::unique` drop the repeats without a sort.
        for (int index = SDL_GetNumDisplayModes(display) - 1; index >= 0; --index) {
            if (SDL_DisplayMode mode; SDL_GetDisplayMode(display, index, &mode) == 0) {
                sizes.push_back({mode.w, mode.h});
            }
        }
        sizes.erase(std::unique(sizes.begin(), sizes.end()), sizes.end());
    }
    return sizes.empty() ? std::vector{TheWindow().m_Size} : sizes;
}

void Screen::SetFrameRateCap(int framesPerSecond) {
    TheWindow().m_FrameRateCap = framesPerSecond;
}

int Screen::FrameRateCap() {
    return TheWindow().m_FrameRateCap;
}

void Screen::SetVerticalSync(bool enabled) {
    if (TheWindow().Visible()) {
        SDL_GL_SetSwapInterval(enabled ? 1 : 0);
    }
}

bool Screen::HasFocus() {
    SDL_Window* window = TheWindow().Visible();
    // Without a window there is no focus to lose, so the answer is true.
    return !window || (SDL_GetWindowFlags(window) & SDL_WINDOW_INPUT_FOCUS);
}

void Screen::SetIcon(const Pixels& icon) {
    if (SDL_Window* window = TheWindow().Visible()) {
        Pixels topDown = icon.Flipped();
        // The surface borrows the pixels of `topDown` and does not copy them, so `topDown` must
        // outlive it.
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(topDown.data.data(), icon.width, icon.height, 32,
                                                                  icon.width * sizeof(Rgba), SDL_PIXELFORMAT_RGBA32);
        SDL_SetWindowIcon(window, surface);
        SDL_FreeSurface(surface);
    }
}

std::string Screen::Clipboard() {
    if (!TheWindow().Visible()) {
        return TheWindow().m_Clipboard;
    }
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void Screen::SetClipboard(const std::string& text) {
    if (TheWindow().Visible()) {
        SDL_SetClipboardText(text.c_str());
    } else {
        TheWindow().m_Clipboard = text;
    }
}

void Screen::StartTextInput(const Rect& field) {
    if (TheWindow().Visible()) {
        const Window& owner = TheWindow();
        const Rect shown = owner.ShownArea();
        const Vec2 scale = shown.Size() / Size();
        // The field's upper left corner in window pixels, still counted from below. With a
        // 1280x720 screen in a 1920x1200 window, the picture is 1920x1080 at (0, 60) and the scale
        // 1.5; a field at (100, 200) sized 300x40 has its corner at (150, 420).
        const Vec2 corner = shown.Min() + Vec2(field.x, field.y + field.height) * scale;
        const Vec2 size = Vec2(field.width, field.height) * scale;
        // SDL counts from the top and in points: 420 becomes 1200 - 420 = 780, and at 2 pixels per
        // point the area is (75, 390) sized 225x30.
        const glm::ivec4 points =
            Vec4(corner.x, owner.m_WindowSize.height - corner.y, size.x, size.y) / owner.PixelsPerPoint();
        SDL_Rect area{points.x, points.y, points.z, points.w};
        SDL_SetTextInputRect(&area);
        SDL_StartTextInput();
    }
}

void Screen::StopTextInput() {
    if (TheWindow().Visible()) {
        SDL_StopTextInput();
    }
}

std::string Screen::Locale() {
    if (std::string chosen = Application::Options().locale; !chosen.empty()) {
        std::ranges::replace(chosen, '_', '-');
        return chosen;
    }
    if (std::string chosen = LocaleFromEnvironment(); !chosen.empty()) {
        std::ranges::replace(chosen, '_', '-');
        return chosen;
    }
    const std::unique_ptr<SDL_Locale, void (*)(void*)> locales(SDL_GetPreferredLocales(), SDL_free);
    // The list ends with an entry whose language is null, so a null in the first one means an
    // empty list.
    if (!locales || !locales->language) {
        return "en";
    }
    const std::string language = locales->language;
    return locales->country ? language + "-" + locales->country : language;
}

bool Screen::OpenUrl(const std::string& url) {
    const bool isAddress = url.starts_with("https://") || url.starts_with("http://") || url.starts_with("mailto:");
    return isAddress && TheWindow().Visible() && SDL_OpenURL(url.c_str()) == 0;
}
