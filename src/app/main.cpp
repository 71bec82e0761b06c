/*
 * Turns the command line into ApplicationOptions and runs the application with them. The parser
 * writes straight into the fields that GameOptions filled in; only the window size goes through a
 * string first, which is checked after parsing.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/options.h"

int main(int argc, char** argv) {
    ApplicationOptions options = GameOptions();
    std::string size;

    CLI::App command(options.title + ": a deck-builder with real-time battles.");
    command.set_version_flag("--version", options.title + " " + options.version);
    command.add_option("--data-dir", options.dataFolder, "Folder for saves, mods, maps and the log");
    command.add_option("--scene", options.scene, "Open this scene, such as KM_EditorMainMenu or KM_LevelEditor");
    command.add_option("--size", size, "Window size, such as 1920x1080");
    command.add_flag("--log", options.log, "Keep logging on");
    command.add_flag("--cheats", options.cheats, "Show the debug panels' buttons");
    command.failure_message([](const CLI::App*, const CLI::Error& error) { return error.what() + std::string("\n"); });
    CLI11_PARSE(command, argc, argv);

    try {
        // ParseWindowSize throws inside the try block, so a bad size is reported on stderr and
        // returns 1.
        if (!size.empty()) options.size = ParseWindowSize(size);
        Application(options).Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "velmoor: %s\n", error.what());
        return 1;
    }
    return 0;
}
