#pragma once

#include <optional>
#include <string>

#include "engine/world/maths.h"

struct ApplicationOptions {
    enum class Display { Window, Offscreen, None };

    std::string title;
    std::string version;
    std::string dataFolder;   ///< By the XDG rules when empty.
    std::string assetFolder;  ///< Beside the program when empty.
    std::string bootScene;    ///< Opened in the first frame; none when empty.
    std::string scene;        ///< `--scene`: where the boot scene should go on to, in place of its usual next scene.
    IVec2 size{1600, 900};
    Display display = Display::Window;
    bool sound = true;
    bool log = false;
    bool cheats = false;
    std::optional<int> seed;  ///< Makes every random series repeatable.
    std::string locale;       ///< Such as "de_DE", in place of the system's.
};

/// The running game. There is one at a time; everything the engine holds ends with it.
class Application {
public:
    /// Throws, with one line for the player, when it cannot start.
    explicit Application(ApplicationOptions options);
    Application(const Application&) = delete;
    /// Runs the quit hooks, saves the preferences and destroys the world.
    ~Application();

    /// Steps by the wall clock until asked to quit.
    void Run();
    /// One frame that lasts so long.
    void Step(float realSeconds, bool draw = false);

    static const ApplicationOptions& Options();
    /// Ends Run after this frame.
    static void Quit();
    static bool IsQuitting();

private:
    void Start();
    void Simulate();
};
