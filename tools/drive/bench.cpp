// The `bench` command: speed and memory, measured in real battles. Only a release build's figures mean anything.

#include <sys/resource.h>
#include <unistd.h>
#include <ctime>
#include <fstream>

#include "battle/buildings/building.h"
#include "battle/flow/battle_scene_manager.h"
#include "battle/flow/enemies_manager.h"
#include "battle/flow/player_base_manager.h"
#include "battle/flow/practice_battle.h"
#include "battle/lanes/signpost.h"
#include "battle/lanes/signpost_runtime_sets.h"
#include "battle/units/runtime_sets.h"
#include "battle/units/squad_manager.h"
#include "battle/units/unit.h"
#include "battle/units/unit_runtime_sets.h"
#include "cards/data/squad_data.h"
#include "core/data_holders.h"
#include "core/shell/scene_names.h"
#include "drive/battle_bot.h"
#include "drive/command.h"
#include "drive/run_steps.h"
#include "engine/render/renderer.h"
#include "engine/world/scenes.h"

namespace {

constexpr const char* kBattle = "battleID_snow_T3_destroy_001";
constexpr int kWarmUpFrames = 180;
constexpr int kMeasuredFrames = 900;
constexpr int kDrawnFrames = 90;

double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

double Timed(const Action& work, clockid_t clock = CLOCK_MONOTONIC) {
    const double start = Milliseconds(clock);
    work();
    return Milliseconds(clock) - start;
}

Json Rounded(double value) {
    return std::round(value * 100) / 100;
}

Json Percentile(std::vector<double> samples, int percent) {
    std::ranges::sort(samples);
    return Rounded(samples.at(samples.size() * percent / 100));
}

double ResidentMegabytes() {
    long pages = 0;
    std::ifstream("/proc/self/statm") >> pages >> pages;
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Keeps so many living units fighting around the signposts that lie furthest from both bases.
class Melee {
    static constexpr float kSpread = 2;

public:
    explicit Melee(int units) : m_UnitsPerSide(units / 2) {
        for (const Ref<KM_Signpost>& post : KM_SenceScripableDataSaver::Instance()->m_SignpostRuntimeSets->Entities()) {
            m_Places.push_back(post->Position());
        }
        const Vec3 ours = KM_PlayerBaseManager::Instance()->PlayerBase()->Position();
        const Vec3 theirs = World::FindComponent<KM_EnemiesManager>()->EnemyBase()->Position();
        std::ranges::sort(m_Places, std::greater(),
                          [&](const Vec3& p) { return std::min(Distance(p, ours), Distance(p, theirs)); });
        m_Places.resize(std::min<size_t>(m_Places.size(), 3));
    }

    void Reinforce() {
        const KM_SO_RuntimeSetsDatabase& sets = *KM_BattleSceneManager::Instance()->RuntimeSetsDatabase();
        if (Living(*sets.playerUnitRuntimeSets) < m_UnitsPerSide) Summon("AD", true);
        if (Living(*sets.enemyUnitRuntimeSets) < m_UnitsPerSide) Summon("LA", false);
        ReturnStrays(*sets.playerUnitRuntimeSets, *sets.enemyUnitRuntimeSets);
        ReturnStrays(*sets.enemyUnitRuntimeSets, *sets.playerUnitRuntimeSets);
    }

private:
    static int Living(const KM_SO_UnitRuntimeSets& set) {
        return static_cast<int>(
            std::ranges::count_if(set.Entities(), [](const Ref<KM_Unit>& unit) { return unit && !unit->IsDead(); }));
    }

    void Summon(const char* faction, bool isPlayers) {
        const std::string id = fmt::format("SquadID_{}_T1_00{}_1_0", faction, m_Chance.Range(1, 4));
        KM_SquadManager::Instance()->SpawnSummonedSquad_Immediately(&Assets::Get<KM_SO_SquadData>(id), Place(),
                                                                    isPlayers);
    }

    /// Somewhere in the thick of one of the fights.
    Vec3 Place() {
        const Vec2 offset = m_Chance.InsideUnitCircle() * kSpread;
        return m_Places.at(m_Chance.Range(0, Count(m_Places))) + Vec3(offset.x, 0, offset.y);
    }

    static std::vector<Vec3> LivingPlaces(const KM_SO_UnitRuntimeSets& set) {
        std::vector<Vec3> places;
        for (const Ref<KM_Unit>& unit : set.Entities()) {
            if (unit && !unit->IsDead()) places.push_back(unit->Position());
        }
        return places;
    }

    /// A unit that has seen off the foes around it walks its lane on, and may meet nobody for a long time: it is put
    /// beside a living foe.
    void ReturnStrays(const KM_SO_UnitRuntimeSets& set, const KM_SO_UnitRuntimeSets& foes) {
        const std::vector<Vec3> targets = LivingPlaces(foes);
        if (targets.empty()) return;
        for (const Ref<KM_Unit>& unit : set.Entities()) {
            if (!unit || unit->IsDead()) continue;
            const Vec3 here = unit->Position();
            const float sight = unit->GetViewDistance();
            if (std::ranges::any_of(targets, [&](const Vec3& foe) { return Distance(here, foe) <= sight; })) continue;
            const Vec2 offset = m_Chance.InsideUnitCircle() * kSpread;
            unit->SetPosition(targets.at(m_Chance.Range(0, Count(targets))) + Vec3(offset.x, 0, offset.y));
        }
    }

    int m_UnitsPerSide;
    std::vector<Vec3> m_Places;
    RandomGenerator m_Chance;
};

/// Starts the battle and gives the time of the frames that load it.
double OpenBattle(Player& player, const std::string& id, int seed) {
    // A new player's first battle is the guided one, which holds the field still until a card is played.
    StoreSettledProfile();
    const int loads = Scenes::LoadCount();
    PracticeBattle{id, {}, seed}.Start();
    player.Await("the scene change", Scenes::IsLoading);
    const double loading = Timed([&] {
        player.Await("the battle", [&] { return Scenes::LoadCount() > loads; });
        player.Step(3);
    });
    BattleBot(player).SkipOpening();
    return loading;
}

/// The time of each `frame` of a melee of that size.
std::vector<double> TimeMelee(Player& player, int units, int frames, const std::function<double()>& frame) {
    Melee melee(units);
    std::vector<double> samples;
    for (int i = -kWarmUpFrames; i < frames; ++i) {
        melee.Reinforce();
        if (i < 0) player.Step();
        if (i >= 0) samples.push_back(frame());
    }
    return samples;
}

void MeasureSimulation(const DriveOptions& options, Json& figures) {
    Playthrough game(options);
    game.options.scene = "Empty";
    for (const int units : {100, 200, 400}) {
        Player& player = game.Start();
        player.AwaitScene("Empty");
        OpenBattle(player, kBattle, options.seed);
        const auto step = [&] { return Timed([&] { player.Step(); }, CLOCK_THREAD_CPUTIME_ID); };
        const std::vector<double> samples = TimeMelee(player, units, kMeasuredFrames, step);
        figures.Set(fmt::format("sim_ms_{}", units), Percentile(samples, 50));
        if (units == 200) figures.Set("sim_p99_ms_200", Percentile(samples, 99));
    }
}

void MeasureDrawing(DriveOptions options, Json& figures) {
    options.size = {1280, 720};
    options.scene = KM_SceneNames::TITLE;
    Playthrough game(options, true);
    figures.Set("start_ms", Rounded(Timed([&] {
                    game.Start().AwaitScene(options.scene);
                    game.Hands().DrawFrame();
                })));

    Player& player = game.Hands();
    const double loading = OpenBattle(player, kBattle, options.seed);
    figures.Set("battle_load_ms", Rounded(loading + Timed([&] { player.DrawFrame(); })));
    figures.Set(
        "frame_ms_720p",
        Percentile(TimeMelee(player, 200, kDrawnFrames, [&] { return Timed([&] { player.DrawFrame(); }); }), 50));
    figures.Set("draw_calls", Service<Renderer>().DrawCalls());
    if (!options.pictures.empty()) player.SavePicture(options.pictures + "/bench.png");

    // Five fields in turn, so that the 5th and the 50th battle are fought on the same one and their memory compares.
    for (int battle = 2; battle <= 50; ++battle) {
        OpenBattle(player, kBattle, options.seed + battle % 5);
        TimeMelee(player, 40, 0, {});
        player.DrawFrame();
        if (battle == 5 || battle == 50) figures.Set(fmt::format("mb_battle_{}", battle), Rounded(ResidentMegabytes()));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    figures.Set("peak_mb", static_cast<int>(usage.ru_maxrss / 1024));
}

Json RunBench(const DriveOptions& options) {
    Json figures;
    MeasureDrawing(options, figures);
    MeasureSimulation(options, figures);
    return figures;
}

}  // namespace

REGISTER_DRIVE_COMMAND("bench", "Measure speed and memory in real battles", RunBench);
