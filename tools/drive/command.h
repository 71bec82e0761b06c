#pragma once

#include <functional>
#include <memory>
#include <string>

#include "drive/player.h"
#include "engine/data/json.h"

/// The driver's command line. Each command reads the options that concern it.
struct DriveOptions {
    std::string target;  ///< The script's file, or the folder for the screens.
    std::string dataFolder;
    std::string pictures;
    std::string scene;
    std::string language;
    std::string commander;
    IVec2 size{1920, 1080};
    /// Every `--size` given, in order; `size` is the first.
    std::vector<IVec2> sizes;
    std::string map;
    /// clearance: the zoom indexes that a battle fought before left stored, one measure for each.
    std::vector<int> zooms;
    int seed = 1;
    int jobs = 1;
    int runs = 1;
    int sample = 0;
    int frames = 10000;
    int kills = 500;
    int mutations = 10000;
    int ascension = 0;
    int sectors = 4;
    bool endless = false;
    bool restarts = false;
    bool walkover = false;
    bool log = false;
    bool cheats = false;
};

/// A command gives its figures. The driver adds "errors" and "stalls", and fails if either is not 0.
class DriveCommands {
public:
    using Function = Json (*)(const DriveOptions& options);
    struct Entry {
        std::string name;
        std::string help;
        Function run;
    };
    static bool Add(const char* name, const char* help, Function run);
    static const std::vector<Entry>& All();
};

#define REGISTER_DRIVE_COMMAND(name, help, function) \
    static const bool ENGINE_JOIN(kCommand, __COUNTER__) = DriveCommands::Add(name, help, function)

/// The game under the driver: silent, seeded, on a temporary data folder unless the options name one.
class Playthrough {
public:
    /// Change these before Start.
    ApplicationOptions options;

    explicit Playthrough(const DriveOptions& drive, bool withPictures = false);
    Playthrough(const Playthrough&) = delete;
    ~Playthrough();

    /// Starts the game, quitting it first if it is running.
    Player& Start();
    /// Starts the game if need be.
    Player& Hands();
    /// Quits the game, which leaves the data folder as the game left it.
    void Stop();

private:
    bool m_IsTemporary;
    std::unique_ptr<Application> m_Application;
    std::optional<Player> m_Player;
};

/// Runs one piece of work, and adds to its figures the "errors" it logged and its "stalls".
Json Measure(const std::function<Json()>& work);

/// Measures `work` for each index in a process of its own, `jobs` at a time, showing progress under that title.
/// A process that dies counts as one error. Call it while no game is running.
std::vector<Json> RunJobs(const std::string& title, int count, int jobs, const std::function<Json(int index)>& work);

/// Adds up the whole numbers of the same name.
Json SumFigures(const std::vector<Json>& results);
