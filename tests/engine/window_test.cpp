#include "engine/platform/window.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "support/engine_test.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <cstdlib>

namespace {

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlack{0, 0, 0, 255};

/// A real window with a GL context, on a desktop of 1024 x 768 that shows nothing. The window starts at the desktop's
/// size, as this desktop's drawing surface keeps the window's first size.
class DesktopWindow : public EngineTest {
protected:
    DesktopWindow() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        options.display = ApplicationOptions::Display::Window;
        options.size = {1024, 768};
    }
    ~DesktopWindow() override { unsetenv("SDL_VIDEODRIVER"); }

    void SetUp() override {
        EngineTest::SetUp();
        ASSERT_TRUE(TheWindow().HasContext());
        // The left half of the screen red, the right half green.
        Service<Renderer>().drawOverlay = [this](Batch2D& batch) {
            for (const auto& [from, texture] : {std::pair{0.f, &red}, {0.5f, &green}}) {
                const Vec2 low = Screen::Size() * Vec2(from, 0), high = Screen::Size() * Vec2(from + 0.5f, 1);
                const Vertex2D corners[] = {
                    {low, {0, 0}}, {{low.x, high.y}, {0, 1}}, {high, {1, 1}}, {{high.x, low.y}, {1, 0}}};
                batch.AddQuads(corners, {.texture = texture});
            }
        };
    }

    static Window& TheWindow() { return Service<Window>(); }
    static IVec2 WindowSize() { return {TheWindow().WindowSize().width, TheWindow().WindowSize().height}; }

    /// The system's event, as the window hands it on in the next frame.
    static void Deliver(SDL_Event event) {
        SDL_PushEvent(&event);
        TheWindow().PumpEvents();
        Input::BeginFrame(0);
    }

    /// Where the pointer lands on the screen when the system puts it at a pixel of the window, from its top left.
    static Vec2 PointerAt(IVec2 fromTop) {
        Deliver({.motion = {.type = SDL_MOUSEMOTION, .x = fromTop.x, .y = fromTop.y}});
        return Input::PointerPosition();
    }

    static Vec2 FingerAt(Vec2 fractionFromTop) {
        Deliver({.tfinger = {.type = SDL_FINGERDOWN, .x = fractionFromTop.x, .y = fractionFromTop.y}});
        return Input::Touches().at(0).position;
    }

    /// What the window itself shows after the frame is drawn.
    static Pixels WindowPicture() {
        Service<Renderer>().DrawFrame();
        const IVec2 size = WindowSize();
        Pixels picture(size.x, size.y);
        glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
        glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, picture.data.data());
        for (Rgba& pixel : picture.data) pixel.a = 255;
        return picture;
    }

    Texture red{Pixels(1, 1, kRed)}, green{Pixels(1, 1, kGreen)};
};

TEST_F(DesktopWindow, FullScreenKeepsTheSizeAskedForAndTheWindowShowsItScaledWithBars) {
    ASSERT_EQ(Screen::Size(), Vec2(1024, 768));
    Screen::SetResolution(1920, 1080, true);
    EXPECT_TRUE(Screen::IsFullscreen());
    EXPECT_EQ(Screen::Size(), Vec2(1920, 1080));
    EXPECT_EQ(WindowSize(), IVec2(1024, 768));
    // 16:9 in 4:3: as wide as the window, with bars of 96 pixels above and below.
    EXPECT_EQ(TheWindow().ShownArea(), (Rect{0, 96, 1024, 576}));

    const Pixels screen = Service<Renderer>().Screenshot();
    ASSERT_EQ(IVec2(screen.width, screen.height), IVec2(1920, 1080));
    EXPECT_EQ(screen.At(10, 1070), kRed);
    EXPECT_EQ(screen.At(1910, 10), kGreen);

    const Pixels picture = WindowPicture();
    const struct {
        IVec2 at;
        Rgba expected;
    } pixels[] = {{{2, 98}, kRed},     {{500, 384}, kRed}, {{524, 384}, kGreen}, {{1021, 669}, kGreen},
                  {{512, 94}, kBlack}, {{0, 0}, kBlack},   {{512, 674}, kBlack}, {{1023, 767}, kBlack}};
    for (const auto& [at, expected] : pixels) {
        EXPECT_EQ(picture.At(at.x, at.y), expected) << at.x << ", " << at.y;
    }
}

TEST_F(DesktopWindow, PointersAndFingersInAScaledWindowLandOnTheScreen) {
    Screen::SetResolution(1920, 1080, true);
    // One pixel of the window is 1.875 of the screen's; a window pixel is taken at its corner.
    constexpr float kWindowPixel = 2;
    const struct {
        IVec2 fromTop;
        Vec2 expected;
    } points[] = {
        {{512, 384}, {960, 540}},     // the window's centre is the screen's
        {{0, 96}, {0, 1080}},         // the picture's corners are the screen's
        {{1023, 96}, {1920, 1080}},   //
        {{0, 671}, {0, 0}},           //
        {{1023, 671}, {1920, 0}},     //
        {{0, 0}, {0, 1260}},          // the window's corners lie in the bars, off the screen
        {{1023, 767}, {1920, -180}},  //
        {{512, 40}, {960, 1183}},     //
    };
    for (const auto& [fromTop, expected] : points) {
        const Vec2 landed = PointerAt(fromTop);
        EXPECT_NEAR(landed.x, expected.x, kWindowPixel) << fromTop.x << ", " << fromTop.y;
        EXPECT_NEAR(landed.y, expected.y, kWindowPixel) << fromTop.x << ", " << fromTop.y;
    }
    const Vec2 finger = FingerAt({0.75f, 0.5f});
    EXPECT_NEAR(finger.x, 1440, kWindowPixel);
    EXPECT_NEAR(finger.y, 540, kWindowPixel);
}

TEST_F(DesktopWindow, LeavingFullScreenGivesTheScreenTheWindowsOwnSizeBack) {
    const auto expectTheWindowsOwnSize = [this](const char* how) {
        SCOPED_TRACE(how);
        EXPECT_FALSE(Screen::IsFullscreen());
        EXPECT_EQ(IVec2(Screen::Size()), WindowSize());
        EXPECT_EQ(TheWindow().ShownArea().Size(), Vec2(WindowSize()));
        const Pixels screen = Service<Renderer>().Screenshot();
        EXPECT_EQ(IVec2(screen.width, screen.height), WindowSize());
        EXPECT_EQ(PointerAt({10, 0}), Vec2(10, WindowSize().y - 1));
        // Drawn straight into the window again, left half red and right half green.
        const Pixels picture = WindowPicture();
        EXPECT_EQ(picture.At(2, 2), kRed);
        EXPECT_EQ(picture.At(WindowSize().x - 3, WindowSize().y - 3), kGreen);
    };

    Screen::SetResolution(1920, 1080, true);
    Screen::SetFullscreen(false);
    expectTheWindowsOwnSize("left by the game");

    Screen::SetResolution(1920, 1080, true);
    Screen::SetResolution(640, 480, false);
    EXPECT_EQ(Screen::Size(), Vec2(640, 480));
    expectTheWindowsOwnSize("a window size chosen");

    // The desktop takes the window out of full screen by itself.
    Screen::SetResolution(1920, 1080, true);
    ASSERT_EQ(SDL_SetWindowFullscreen(SDL_GL_GetCurrentWindow(), 0), 0);
    Deliver({.window = {.type = SDL_WINDOWEVENT, .event = SDL_WINDOWEVENT_RESTORED}});
    expectTheWindowsOwnSize("left by the desktop");
}

}  // namespace
