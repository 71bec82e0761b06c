// The `autoplay` command: whole runs, from the title back to the title.

#include <set>

#include "battle/flow/battle_scene_manager.h"
#include "battle/flow/player_base_manager.h"
#include "campaign/scenarios/game_mode.h"
#include "core/data_holders.h"
#include "core/game_parameters.h"
#include "core/save/save_data_container.h"
#include "core/save/save_data_manager.h"
#include "core/save/stored_values.h"
#include "core/shell/change_screen.h"
#include "core/shell/scene_names.h"
#include "drive/battle_bot.h"
#include "drive/command.h"
#include "drive/map_bot.h"
#include "drive/run_steps.h"
#include "engine/data/serializer.h"
#include "engine/world/scenes.h"
#include "progression/commanders/commander_data.h"
#include "progression/commanders/commander_database.h"
#include "progression/selection/commander_selection_ui.h"

namespace {

// The pause at the end of a turn outside battle, so that the loop looks at the screen about ten
// times a second instead of spinning.
constexpr float kGlanceSeconds = 0.1f;
/// No stop on the way takes this long, battles aside.
constexpr float kLongestStopSeconds = 180;

/// FNV-1a.
uint32_t Hash(std::string_view text, uint32_t hash = 2166136261u) {
    // The product wraps at 32 bits, as unsigned arithmetic does. The letter is unsigned so that a
    // byte above 127 is not sign-extended, which would give another hash wherever char is signed.
    // Passing an earlier result as the start value chains texts, so their order counts too.
    for (const unsigned char letter : text) hash = (hash ^ letter) * 16777619u;
    return hash;
}

KM_GameData& Run() {
    return KM_SaveDataContainer::Run();
}

// False during a change of scene even when the name already fits, so that nothing is tapped on a
// screen that is still coming or going.
bool IsIn(const char* scene) {
    return Scenes::ActiveName() == scene && !KM_ChangeScreen::Instance()->IsChanging();
}

/// The run as text, without the clock.
std::string StateOf(KM_GameData run) {
    // The parameter is a copy, so zeroing the clock leaves the live run alone. Two states that
    // differ only in play time give the same text and so the same hash.
    run.m_PlayTime = 0;
    return ToJson(run).Dump();
}

/// One run, by a player who is past the guided run and owns every commander.
class Autoplay {
public:
    Autoplay(const DriveOptions& options, int index)
        : m_Options(options), m_Index(index), m_Game(options), m_MapBot(options.seed) {}

    // The order matters: the profile is saved before BeginRun opens the title anew, and the
    // figures are read before LeaveGameOver taps the ended run away.
    Json Play() {
        MakeProfile();
        BeginRun();
        while (!IsIn(KM_SceneNames::GAMEOVER)) TakeATurn();
        Json figures = Figures();
        LeaveGameOver();
        return figures;
    }

private:
    Player& Hands() { return m_Game.Hands(); }

    void OpenTitle() {
        m_Game.options.scene = KM_SceneNames::TITLE;
        m_Game.Start().AwaitScene(KM_SceneNames::TITLE);
    }

    void MakeProfile() {
        OpenTitle();
        const std::shared_ptr<KM_GlobalData> profile = StoreSettledProfile();
        for (KM_GlobalData::CommanderStats& commander : profile->m_CommanderSaveData) {
            commander._unlock = true;
            commander._commanderAscensionLevel = m_Options.ascension;
        }
        KM_SaveDataManager::SaveGlobalData(profile);
    }

    void BeginRun() {
        OpenTitle();
        Hands().Tap("MainMenuUI/NewGame");
        PickCommander();
        Hands().Tap("Stage/Scenario");
        if (m_Options.endless) Hands().Tap("ScenarioDialog/Endless");
        Hands().Fill("ScenarioDialog/Seed", std::to_string(m_Options.seed));
        Hands().Tap("ScenarioDialog/Done");
        Hands().Tap("StartView/Start");
        AwaitMap();
        const bool isEndless = Run().gameMode == KM_GameMode::ENDLESS;
        // The choices were made by taps and typed text, so the run itself is asked whether they
        // arrived. Otherwise a missed tap would yield figures for another seed, ascension or mode.
        if (Run().randomSeed != m_Options.seed || Run().ascensionLevel != m_Options.ascension ||
            isEndless != m_Options.endless)
            throw std::runtime_error("the run is not the one that was chosen");
    }

    /// Unless one is named, the runs take turns.
    void PickCommander() {
        const auto commanders = KM_SenceScripableDataSaver::Instance()->commanderDatabase->GetAllCommanderData();
        // With four commanders, run 5 takes index 5 % 4 = 1, the second of them. A named commander
        // is not checked here; the loop below finds out whether it exists.
        const std::string id =
            m_Options.commander.empty() ? commanders[m_Index % Count(commanders)]->commanderID : m_Options.commander;
        Hands().AwaitObject("CommanderSelectionUI");
        const auto selection = World::FindComponent<KM_CommanderSelectionUI>();
        for (int taps = 0; selection->ChosenCommanderData()->commanderID != id; ++taps) {
            // As many taps as there are commanders have brought no match, so going on would only
            // repeat them.
            if (taps == Count(commanders)) throw std::invalid_argument("there is no commander " + id);
            Hands().Tap("Commanders/Next");
        }
    }

    void AwaitMap() {
        Hands().Await("the map", [] { return IsIn(KM_SceneNames::WORLDMAP); });
    }

    // A battle scene goes to Fight even while the screen is changing, because SkipOpening does its
    // own waiting. Fight returns from here, so a battle skips both the pause and the progress
    // check.
    void TakeATurn() {
        if (Scenes::ActiveName() == KM_SceneNames::BATTLESCENE) return Fight();
        if (IsIn(KM_SceneNames::WORLDMAP)) {
            // With sectors set to 2, the run is given up once it stands in sector 3.
            if (Run().currentSectorNum > m_Options.sectors) m_MapBot.Surrender();
            m_MapBot.Act(Hands());
            if (m_Options.restarts) RestartIfSaved();
        }
        Hands().Wait(kGlanceSeconds);
        CheckProgress();
    }

    std::string Place() const {
        return fmt::format("sector {}, node {},{}", Run().currentSectorNum, Run().lastNodePosition.y,
                           Run().lastNodePosition.x);
    }

    void CheckProgress() {
        // A new sector or node restarts the clock. On the first call m_Place is still empty and
        // differs from any place, so the zero in m_ArrivedAt is replaced before the subtraction
        // below.
        if (std::exchange(m_Place, Place()) != Place()) m_ArrivedAt = Time::RealNow();
        if (Time::RealNow() - m_ArrivedAt < kLongestStopSeconds) return;
        throw Stall(fmt::format("no way on from {}:\n{}", m_Place, Player::Dump()));
    }

    void Fight() {
        BattleBot bot(Hands());
        bot.SkipOpening();
        // The win is called only once the fighting has begun. FightToTheEnd still follows, to wait
        // for the result and read it.
        if (m_Options.walkover) KM_BattleSceneManager::Instance()->InstantWin();
        const bool won = bot.FightToTheEnd();
        const int seconds = TruncateToInt(KM_PlayerBaseManager::Instance()->BattleElapsedTime());
        Hands().Tap("EndUI/MapButton");
        AwaitMap();

        // A whole percentage, rounded down: 37 of 80 gives 46. The lower bound of 1 keeps a
        // maximum of zero from dividing by zero.
        const int health = Run().Health() * 100 / std::max(Run().MaxHealth(), 1);
        Log::Info("autoplay {} after {} s with {}% health at {}", won ? "wins" : "loses", seconds, health, Place());
        ++m_Battles;
        m_BattleSeconds += seconds;
        if (won) {
            ++m_BattlesWon;
            m_HealthAfterWins += health;
        }
        // Each battle folds the state after it into the digest, so runs that part ways at one
        // battle differ from there on, hash collisions aside.
        m_Digest = Hash(StateOf(Run()), m_Digest);
        // The battle may have outlasted kLongestStopSeconds while the node stayed the same, so
        // without this the next CheckProgress could throw at once.
        m_ArrivedAt = Time::RealNow();
    }

    /// A state that is saved again after continuing is no reason to quit again.
    void RestartIfSaved() {
        // Comparing the stored text first spares loading the save on every turn when nothing was
        // written.
        const std::string stored = GameData::Storage::GetString(Run().saveDataName);
        if (std::exchange(m_Stored, stored) == stored) return;
        const int slot = KM_SenceScripableDataSaver::Instance()->gameParameters->SAVE_DATA_SLOT + 1;
        const auto saved = KM_SaveDataManager::LoadGameData(slot, false, "");
        if (!saved) throw std::runtime_error("the saved run cannot be read");
        // The hash leaves out play time, so a save that differs from an earlier one only in its
        // clock does not cause another restart.
        if (!m_SavePoints.insert(Hash(StateOf(*saved))).second) return;

        Log::Info("autoplay restarts at {}", Place());
        OpenTitle();
        // With a run saved, this button is expected to lead straight to the map, so no commander
        // or scenario is picked as in BeginRun.
        Hands().Tap("MainMenuUI/NewGame");
        Hands().AwaitScene(KM_SceneNames::WORLDMAP);
        if (Run().souls != saved->souls || Run().GetDeckCardAmount() != saved->GetDeckCardAmount())
            throw std::runtime_error("the run goes on with other souls or cards than it was saved with");
        m_ArrivedAt = Time::RealNow();
    }

    Json Figures() const {
        const KM_GameData& run = Run();
        // A win takes precedence over a surrender. Any other end is named by where it happened,
        // such as "sector 2 row 07", so that equal ends can be counted together.
        const std::string end =
            run.isCampaignWin   ? "won"
            : run.isSurrendered ? "surrendered"
                                : fmt::format("sector {} row {:02.0f}", run.currentSectorNum, run.lastNodePosition.y);
        return Json::Object({{"finished", 1},
                             {"won", run.isCampaignWin ? 1 : 0},
                             {"first_sector_won", run.currentSectorNum > 1 || run.isCampaignWin ? 1 : 0},
                             {"battles", m_Battles},
                             {"battles_won", m_BattlesWon},
                             {"battle_seconds", m_BattleSeconds},
                             {"health_after_wins", m_HealthAfterWins},
                             {"restarts", Count(m_SavePoints)},
                             {"end", end},
                             {"digest", std::to_string(Hash(StateOf(run), m_Digest))}});
    }

    void LeaveGameOver() {
        Hands().Await(
            "the way back to the title",
            [&] {
                // Each poll taps whichever of these buttons can be reached, and goes on until the
                // title is there.
                for (const char* path : {"Ok", "GameOverUI/Back"}) {
                    for (const Ref<SceneObject>& button : Player::FindAll(path))
                        if (const std::optional<Vec2> point = Player::ReachablePoint(button)) Hands().TapAt(*point);
                }
                return IsIn(KM_SceneNames::TITLE);
            },
            kLongestStopSeconds);
        Hands().AwaitReachable("MainMenuUI/NewGame");
    }

    DriveOptions m_Options;
    int m_Index;
    Playthrough m_Game;
    MapBot m_MapBot;
    std::string m_Place;
    double m_ArrivedAt = 0;
    std::string m_Stored;
    std::set<uint32_t> m_SavePoints;
    uint32_t m_Digest = Hash("");
    int m_Battles = 0;
    int m_BattlesWon = 0;
    int m_BattleSeconds = 0;
    int m_HealthAfterWins = 0;
};

// The options are a copy, so the shift stays within this run: from seed 100, run 3 plays seed 103.
// Replaying it alone also takes naming its commander, since PickCommander goes by the index.
Json PlayRun(DriveOptions options, int index) {
    options.seed += index;
    Json figures = Measure([&] { return Autoplay(options, index).Play(); });
    if (figures["errors"].AsInt() + figures["stalls"].AsInt() > 0)
        std::fprintf(stderr, "that was run %d, with seed %d\n", index, options.seed);
    // Whoever runs the job counts the errors.
    figures.Set("errors", 0);
    return figures;
}

Json RunAutoplay(const DriveOptions& options) {
    std::vector<Json> results =
        RunJobs("autoplay", options.runs, options.jobs, [&](int index) { return PlayRun(options, index); });
    // This is folded in the order of the results, and before the entry without a digest is put in
    // front of them.
    uint32_t digest = Hash("");
    std::map<std::string, int> ends;
    for (const Json& result : results) {
        digest = Hash(result["digest"].AsString(), digest);
        if (result["finished"].AsInt() > 0) ++ends[result["end"].AsString()];
    }
    // This entry brings in the number of runs asked for, and a zero that keeps "finished" among
    // the figures even if no run gets that far.
    results.insert(results.begin(), Json::Object({{"runs", options.runs}, {"finished", 0}}));

    Json figures = SumFigures(results);
    // Replaces a sum by its mean, rounded down: 500 seconds over 3 battles give 166. It divides
    // the totals of all runs, so each battle weighs the same whichever run it came from. A count
    // of zero divides by 1 instead.
    const auto average = [&](const char* sum, const char* count, const char* name) {
        figures.Set(name, figures[sum].AsInt() / std::max(figures[count].AsInt(), 1));
        figures.Remove(sum);
    };
    average("battle_seconds", "battles", "mean_battle_seconds");
    average("health_after_wins", "battles_won", "mean_health_percent");
    figures.Set("ends", ToJson(ends));
    figures.Set("digest", fmt::format("{:08x}", digest));
    return figures;
}

}  // namespace

REGISTER_DRIVE_COMMAND("autoplay", "Play whole runs from the title", RunAutoplay);
