// The `kills` command: the game is killed while it saves, and the next launch must find the profile and the run whole.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "core/data_holders.h"
#include "core/game_parameters.h"
#include "core/save/save_data_manager.h"
#include "core/shell/scene_names.h"
#include "drive/command.h"
#include "drive/run_steps.h"
#include "engine/data/serializer.h"
#include "engine/platform/files.h"

namespace {

/// Long enough for a few saves, so that a kill lands before, inside and between them.
constexpr int kLongestDelayMicroseconds = 100000;

struct Records {
    std::shared_ptr<KM_GlobalData> profile;
    std::shared_ptr<KM_GameData> run;
};

int RunSlot() {
    return KM_SenceScripableDataSaver::Instance()->gameParameters->SAVE_DATA_SLOT + 1;
}

/// What the game finds on the disk.
Records Load() {
    return {KM_SaveDataManager::LoadGlobalData(false, ""), KM_SaveDataManager::LoadGameData(RunSlot(), false, "")};
}

/// Each save of a generation stamps its number into both records, the profile first.
int& ProfileMark(KM_GlobalData& profile) {
    return profile.m_CommanderSaveData.at(0)._commmanderEXP;
}
int& RunMark(KM_GameData& run) {
    return run.souls;
}

/// The records as text without their marks. Runs name assets, so this is taken while their game is running.
std::string Unmarked(const Records& records) {
    KM_GlobalData profile = *records.profile;
    KM_GameData run = *records.run;
    ProfileMark(profile) = RunMark(run) = 0;
    return ToJson(profile).Dump() + ToJson(run).Dump();
}

/// Saves generation after generation until it is killed, telling the pipe each one that is done.
[[noreturn]] void SaveUntilKilled(Records records, int generation, int pipe) {
    for (;;) {
        ++generation;
        ProfileMark(*records.profile) = generation;
        KM_SaveDataManager::SaveGlobalData(records.profile);
        RunMark(*records.run) = generation;
        KM_SaveDataManager::SaveGameData(records.run);
        if (write(pipe, &generation, sizeof generation) != sizeof generation) _exit(1);
    }
}

/// The last generation that the child reported as saved.
int LastReported(int pipe, int before, int& saves) {
    int generation = before;
    for (int next; read(pipe, &next, sizeof next) == sizeof next; ++saves) generation = next;
    return generation;
}

/// Empty when the records are one of the generations the killed game may have left, and whole.
std::string Judge(const Records& found, const std::string& before, int reported) {
    if (!found.profile || !found.run) return "the profile or the run cannot be read";
    const int profileMark = ProfileMark(*found.profile), runMark = RunMark(*found.run);
    if (profileMark < reported || profileMark > reported + 1 || runMark < profileMark - 1 || runMark > profileMark)
        return fmt::format("the profile is of generation {} and the run of {}, but {} was saved", profileMark, runMark,
                           reported);
    if (Unmarked(found) != before) return "the profile or the run differs from the one that was saved";
    if (Files::Exists(Files::DataFolder() + "/preferences.damaged.json")) return "the preferences were damaged";
    return {};
}

Json RunKills(const DriveOptions& options) {
    Playthrough game(options);
    game.options.scene = KM_SceneNames::TITLE;
    Player& player = game.Start();
    player.AwaitScene(KM_SceneNames::TITLE);
    StoreSettledProfile();
    BeginRun(player, KM_SaveDataManager::FIRST_COMMANDER_ID, options.seed);

    RandomGenerator chance(options.seed);
    int saves = 0, torn = 0;
    Records before = Load();
    // Both records start at the same generation.
    ProfileMark(*before.profile) = RunMark(*before.run);
    KM_SaveDataManager::SaveGlobalData(before.profile);
    const int kills = std::max(options.kills, 1);
    for (int round = 0; round < kills; ++round) {
        const int generation = RunMark(*before.run);
        const std::string beforeText = Unmarked(before);
        int pipes[2];
        if (pipe(pipes) != 0) throw std::runtime_error("no pipe for the saving game");
        std::fflush(nullptr);
        const pid_t saver = fork();
        if (saver < 0) throw std::runtime_error("cannot start the saving game");
        if (saver == 0) {
            close(pipes[0]);
            SaveUntilKilled(before, generation, pipes[1]);
        }
        close(pipes[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(chance.Range(0, kLongestDelayMicroseconds)));
        kill(saver, SIGKILL);
        waitpid(saver, nullptr, 0);
        const int reported = LastReported(pipes[0], generation, saves);
        close(pipes[0]);
        for (const char* name : {"/preferences.json.tmp", "/preferences.previous.json.tmp"})
            torn += Files::Exists(Files::DataFolder() + name);

        game.Start().AwaitScene(KM_SceneNames::TITLE);
        const Records found = Load();
        if (const std::string fault = Judge(found, beforeText, reported); !fault.empty())
            throw std::runtime_error(fmt::format("after kill {} of {}: {}", round + 1, kills, fault));
        before = found;
    }
    return Json::Object({{"kills", kills}, {"saves", saves}, {"torn_writes", torn}});
}

}  // namespace

REGISTER_DRIVE_COMMAND("kills", "Kill the game while it saves, and check what the next launch finds", RunKills);
