/*
 * Turns the command line into one DriveOptions, runs the one chosen command with it and prints the
 * resulting figures as a line of JSON. The subcommands are built from the table of DriveCommands,
 * and the same table is searched by name after parsing to find the function to run. The options
 * are shared by all commands, and the help text names the command where an option belongs to
 * particular ones. The exit code is derived from the figures, so a calling script need not read
 * the JSON.
 */
#include <cstdio>

#include <CLI/CLI.hpp>

#include "app/options.h"
#include "drive/command.h"

int main(int argc, char** argv) {
    DriveOptions options;
    std::vector<std::string> sizes;

    CLI::App line("Plays the game by touches and keys on a fixed clock, and reports one line of JSON.");
    // Exactly one command must be given. Fallthrough lets the shared options follow its name, as
    // in "monkey --frames 100". Subcommands inherit this setting when they are added, so it must
    // come before the loop.
    line.require_subcommand(1)->fallthrough();
    for (const DriveCommands::Entry& command : DriveCommands::All()) {
        line.add_subcommand(command.name, command.help)->add_option("target", options.target, "File or folder");
    }
    line.add_option("--data-dir", options.dataFolder, "Use this data folder, not a temporary one");
    line.add_option("--pictures", options.pictures, "Folder for a script's pictures; without it none are taken");
    line.add_option("--scene", options.scene, "Open this scene after start-up");
    line.add_option("--language", options.language, "The system's language, such as de or zh-CN");
    line.add_option("--size", sizes, "Screen size; clearance takes several")->take_all();
    line.add_option("--seed", options.seed, "Seed of all chance");
    line.add_option("--jobs", options.jobs, "Processes to run side by side");
    line.add_option("--runs", options.runs, "autoplay: how many runs");
    line.add_option("--commander", options.commander, "autoplay: the commander's id");
    line.add_option("--ascension", options.ascension, "autoplay: the ascension level");
    line.add_flag("--endless", options.endless, "autoplay: the endless mode");
    line.add_option("--sectors", options.sectors, "autoplay: surrender after so many sectors");
    line.add_flag("--restarts", options.restarts, "autoplay: quit at every save of the run, and continue it");
    line.add_flag("--walkover", options.walkover, "autoplay: win each battle as soon as it begins");
    line.add_option("--sample", options.sample, "battles, clearance: play only so many");
    line.add_option("--map", options.map, "clearance: only this map");
    line.add_option("--zoom", options.zooms, "clearance: open each battle at this stored zoom index; takes several")
        ->take_all();
    line.add_option("--frames", options.frames, "monkey: how many frames");
    line.add_option("--kills", options.kills, "kills: how many times the game is killed while it saves");
    line.add_option("--mutations", options.mutations, "mutate: how many damaged files are loaded");
    line.add_flag("--log", options.log, "Keep logging on");
    line.add_flag("--cheats", options.cheats, "Show the debug panels' buttons");
    // Returns from main here after a parse error or a request for help, so nothing below runs with
    // half-read options.
    CLI11_PARSE(line, argc, argv);

    const std::string name = line.get_subcommands().front()->get_name();
    // The name comes from a subcommand made from this same table, so the search finds an entry and
    // the result is used without a test.
    const auto command = std::ranges::find(DriveCommands::All(), name, &DriveCommands::Entry::name);
    const Json figures = Measure([&] {
        for (const std::string& size : sizes) options.sizes.push_back(ParseWindowSize(size));
        // Commands that use a single size get the first one given. Without --size, options.size
        // keeps its default.
        if (!options.sizes.empty()) options.size = options.sizes.front();
        return command->run(options);
    });
    std::printf("%s\n", figures.Dump().c_str());
    // The sum is compared with 0 before the choice is made: no errors, 1 stall and no failures
    // give exit code 1.
    return figures["errors"].AsInt() + figures["stalls"].AsInt() + figures["failed"].AsInt() == 0 ? 0 : 1;
}
