// The `bench` command: speed and memory, measured in real battles. Only a release build's figures mean anything.

#include <sys/resource.h>
#include <unistd.h>
#include <ctime>
#include <fstream>
#include <map>
#include <string>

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
#include "content/loading/event_mod_manager.h"
#include "content/modules/modules_database.h"
#include "core/data_holders.h"
#include "core/shell/scene_names.h"
#include "drive/battle_bot.h"
#include "drive/command.h"
#include "drive/run_steps.h"
#include "engine/platform/files.h"
#include "engine/render/renderer.h"
#include "engine/world/scenes.h"
#include "frontend/menu/main_menu.h"

namespace {

// Measures three things in turn: how long generated modules take to load, how fast drawn battle
// frames are and how memory grows, and how much processor time a simulated frame takes. All
// results go into one Json that RunBench returns. Battles are opened through OpenBattle and kept
// busy by Melee, which TimeMelee calls before each frame, so that every sample is taken with
// fighting going on. Module sizes come from LargeModule, whose texts are derived from their keys
// rather than from a shared random source. Melee looks up the bases and signposts when it is
// built, so a battle must be open by then.
constexpr const char* kBattle = "battleID_snow_T3_destroy_001";
// These frames run under negative indexes in TimeMelee and give no samples, so the field can fill
// before timing begins.
constexpr int kWarmUpFrames = 180;
// With 900 samples the 99th percentile is the one at index 891, which leaves eight slower frames
// above it, so a single hitch does not decide the figure.
constexpr int kMeasuredFrames = 900;
constexpr int kDrawnFrames = 90;

// A reading means nothing alone; only the difference between two readings of the same clock does.
// For example 2 s and 500,000,000 ns give 2500.
double Milliseconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The default clock runs on while the thread waits, so it gives the time a player would feel. With
// the thread's processor clock, waiting and work done on other threads are left out.
double Timed(const Action& work, clockid_t clock = CLOCK_MONOTONIC) {
    const double start = Milliseconds(clock);
    work();
    return Milliseconds(clock) - start;
}

// Keeps two decimals: 12.3456 becomes 1234.56, then 1235, then 12.35.
Json Rounded(double value) {
    return std::round(value * 100) / 100;
}

// Takes the samples by value because sorting must not disturb the caller's list. The index is a
// whole-number division: 900 samples at 50 percent give index 450. An empty list or 100 percent
// points past the end, and at() throws.
Json Percentile(std::vector<double> samples, int percent) {
    std::ranges::sort(samples);
    return Rounded(samples.at(samples.size() * percent / 100));
}

double ResidentMegabytes() {
    long pages = 0;
    // The first number in statm is the total size and the second the resident part. Both are read
    // into the same variable, so the second overwrites the first.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    // The file counts in pages, so 25,600 pages of 4096 bytes come to 100 megabytes of 1,048,576
    // bytes.
    return static_cast<double>(pages * sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// Keeps so many living units fighting around the signposts that lie furthest from both bases.
class Melee {
    // The largest distance, in world units, between a chosen spot and the place where a unit or
    // squad is put.
    static constexpr float kSpread = 2;

public:
    // Half of the units go to each side, rounded down. The battle scene must be live, since the
    // signposts and both bases are read here once and not again.
    explicit Melee(int units) : m_UnitsPerSide(units / 2) {
        for (const Ref<KM_Signpost>& post : KM_SenceScripableDataSaver::Instance()->m_SignpostRuntimeSets->Entities()) {
            m_Places.push_back(post->Position());
        }
        const Vec3 ours = KM_PlayerBaseManager::Instance()->PlayerBase()->Position();
        const Vec3 theirs = World::FindComponent<KM_EnemiesManager>()->EnemyBase()->Position();
        // A post counts by its distance to the nearer base, largest first. One that lies 30 from
        // ours and 10 from theirs counts as 10 and comes after one that lies 20 from both.
        std::ranges::sort(m_Places, std::greater(),
                          [&](const Vec3& p) { return std::min(Distance(p, ours), Distance(p, theirs)); });
        // The minimum keeps resize from adding places at the origin on a map with fewer than three
        // signposts.
        m_Places.resize(std::min<size_t>(m_Places.size(), 3));
    }

    // Summons at most one squad for each side per call, so a large melee fills up over many
    // frames. The count is checked before the squad arrives, so a side can end up somewhat above
    // its share.
    void Reinforce() {
        const KM_SO_RuntimeSetsDatabase& sets = *KM_BattleSceneManager::Instance()->RuntimeSetsDatabase();
        if (Living(*sets.playerUnitRuntimeSets) < m_UnitsPerSide) Summon("AD", true);
        if (Living(*sets.enemyUnitRuntimeSets) < m_UnitsPerSide) Summon("LA", false);
        ReturnStrays(*sets.playerUnitRuntimeSets, *sets.enemyUnitRuntimeSets);
        // Runs after the player's strays were moved, so it reads their new places, and an enemy
        // that now has one of them in sight stays where it is.
        ReturnStrays(*sets.enemyUnitRuntimeSets, *sets.playerUnitRuntimeSets);
    }

private:
    // The set can hold empty references and dead units; neither counts, or a side would stop being
    // reinforced while too few of its units still fight.
    static int Living(const KM_SO_UnitRuntimeSets& set) {
        return static_cast<int>(
            std::ranges::count_if(set.Entities(), [](const Ref<KM_Unit>& unit) { return unit && !unit->IsDead(); }));
    }

    // The faction and a random number complete the squad's id, as in SquadID_AD_T1_002_1_0.
    void Summon(const char* faction, bool isPlayers) {
        const std::string id = fmt::format("SquadID_{}_T1_00{}_1_0", faction, m_Chance.Range(1, 4));
        KM_SquadManager::Instance()->SpawnSummonedSquad_Immediately(&Assets::Get<KM_SO_SquadData>(id), Place(),
                                                                    isPlayers);
    }

    /// Somewhere in the thick of one of the fights.
    Vec3 Place() {
        // The random offset is flat: its y goes into the world's z, and the height stays that of
        // the signpost.
        const Vec2 offset = m_Chance.InsideUnitCircle() * kSpread;
        return m_Places.at(m_Chance.Range(0, Count(m_Places))) + Vec3(offset.x, 0, offset.y);
    }

    // Copies the positions out, so the caller works on a snapshot that does not change while it
    // moves units.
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
        // Without a living foe there is no place to move to, and picking from the empty list below
        // would fail.
        if (targets.empty()) return;
        for (const Ref<KM_Unit>& unit : set.Entities()) {
            if (!unit || unit->IsDead()) continue;
            const Vec3 here = unit->Position();
            const float sight = unit->GetViewDistance();
            // One foe at or within the unit's own view distance is enough to leave it alone. With
            // a sight of 10, a nearest foe at 10 keeps it in place and one at 12 gets it moved.
            if (std::ranges::any_of(targets, [&](const Vec3& foe) { return Distance(here, foe) <= sight; })) continue;
            const Vec2 offset = m_Chance.InsideUnitCircle() * kSpread;
            unit->SetPosition(targets.at(m_Chance.Range(0, Count(targets))) + Vec3(offset.x, 0, offset.y));
        }
    }

    int m_UnitsPerSide;
    // At most three places, set by the constructor. Place picks from them, so the map must have at
    // least one signpost.
    std::vector<Vec3> m_Places;
    RandomGenerator m_Chance;
};

/// Starts the battle and gives the time of the frames that load it.
double OpenBattle(Player& player, const std::string& id, int seed) {
    // A new player's first battle is the guided one, which holds the field still until a card is played.
    StoreSettledProfile();
    // Taken before the battle starts, so that the wait below can tell the new load from those
    // already done.
    const int loads = Scenes::LoadCount();
    PracticeBattle{id, {}, seed}.Start();
    // The clock starts only once the change is under way, so the steps before it are not part of
    // the loading time.
    player.Await("the scene change", Scenes::IsLoading);
    const double loading = Timed([&] {
        player.Await("the battle", [&] { return Scenes::LoadCount() > loads; });
        // The first three steps in the new scene count as loading too.
        player.Step(3);
    });
    // Comes after the timing, so the length of the opening has no effect on the figure returned.
    BattleBot(player).SkipOpening();
    return loading;
}

/// The time of each `frame` of a melee of that size.
std::vector<double> TimeMelee(Player& player, int units, int frames, const std::function<double()>& frame) {
    Melee melee(units);
    std::vector<double> samples;
    // With 900 frames the loop makes 1080 rounds and returns 900 samples. With 0 frames it only
    // warms up and never calls `frame`, which may then be empty.
    for (int i = -kWarmUpFrames; i < frames; ++i) {
        // Stays outside the timed call, so the cost of summoning and moving units here is not in
        // the sample.
        melee.Reinforce();
        if (i < 0) player.Step();
        if (i >= 0) samples.push_back(frame());
    }
    return samples;
}

// Each size gets a freshly started game, so units and memory from a smaller melee do not weigh on
// a larger one.
void MeasureSimulation(const DriveOptions& options, Json& figures) {
    Playthrough game(options);
    game.options.scene = "Empty";
    for (const int units : {100, 200, 400}) {
        Player& player = game.Start();
        player.AwaitScene("Empty");
        OpenBattle(player, kBattle, options.seed);
        // Uses the thread's processor time, because nothing is drawn here and time spent waiting
        // or lost to other programs should not count.
        const auto step = [&] { return Timed([&] { player.Step(); }, CLOCK_THREAD_CPUTIME_ID); };
        const std::vector<double> samples = TimeMelee(player, units, kMeasuredFrames, step);
        figures.Set(fmt::format("sim_ms_{}", units), Percentile(samples, 50));
        // The slowest frames are reported for the middle size only; the other two give a median.
        if (units == 200) figures.Set("sim_p99_ms_200", Percentile(samples, 99));
    }
}

// Takes the options by value, since it changes the size and scene and the caller passes the same
// options on to MeasureSimulation.
void MeasureDrawing(DriveOptions options, Json& figures) {
    options.size = {1280, 720};
    options.scene = KM_SceneNames::TITLE;
    Playthrough game(options, true);
    // Covers everything from starting the game to the first drawn frame of the title scene.
    figures.Set("start_ms", Rounded(Timed([&] {
                    game.Start().AwaitScene(options.scene);
                    game.Hands().DrawFrame();
                })));

    Player& player = game.Hands();
    const double loading = OpenBattle(player, kBattle, options.seed);
    // OpenBattle only steps the game, so the first drawn frame is timed apart and added. Skipping
    // the opening lies between the two and is not counted.
    figures.Set("battle_load_ms", Rounded(loading + Timed([&] { player.DrawFrame(); })));
    figures.Set(
        "frame_ms_720p",
        Percentile(TimeMelee(player, 200, kDrawnFrames, [&] { return Timed([&] { player.DrawFrame(); }); }), 50));
    // Read straight after the last frame of the melee, before the picture or another battle draws
    // anything.
    figures.Set("draw_calls", Service<Renderer>().DrawCalls());
    if (!options.pictures.empty()) player.SavePicture(options.pictures + "/bench.png");

    // Five fields in turn, so that the 5th and the 50th battle are fought on the same one and their memory compares.
    for (int battle = 2; battle <= 50; ++battle) {
        // Both 5 % 5 and 50 % 5 are 0, so those two battles use the plain seed, the same as the
        // first battle did.
        OpenBattle(player, kBattle, options.seed + battle % 5);
        // Zero measured frames: a small melee of 40 units runs through the warm-up and its empty
        // result is dropped.
        TimeMelee(player, 40, 0, {});
        player.DrawFrame();
        if (battle == 5 || battle == 50) figures.Set(fmt::format("mb_battle_{}", battle), Rounded(ResidentMegabytes()));
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this in kilobytes. It is the peak since the process began, so the module loads
    // that RunBench does first are part of it.
    figures.Set("peak_mb", static_cast<int>(usage.ru_maxrss / 1024));
}

/// Texts of ordinary length in the languages of a generated module, made of a few words of each.
class Phrases {
public:
    // The same seed gives the same texts. Adding 1 keeps a seed of 0 from starting at 0, and the
    // product may wrap, which is well defined for unsigned numbers.
    explicit Phrases(uint32_t seed) : m_State(seed * 2654435761u + 1) {}

    /// From `fewest` to `most` words (in Chinese, pairs of characters) of the language, and among those of a text a
    /// figure; a tagged text shows tags as well.
    std::string Make(const std::string& code, int fewest, int most, bool tagged) {
        static const std::map<std::string, std::vector<std::string_view>> kWords{
            {"en", {"foe",   "lane", "ally",  "squad",  "damage", "armor", "card", "draw",   "burn", "frost", "ember",
                    "grave", "bone", "march", "shield", "each",   "until", "turn", "strike", "the",  "and",   "to"}},
            {"de",
             {"Feind", "Bahn",    "Verbündeter", "Trupp",  "Schaden", "Rüstung", "Karte", "ziehen", "Glut", "Frost",
              "Grab",  "Knochen", "Marsch",      "Schild", "jeder",   "bis",     "Zug",   "Schlag", "der",  "und"}},
            {"fr", {"ennemi", "voie", "allié",  "escouade", "dégâts", "armure",   "carte", "piocher", "braise", "givre",
                    "tombe",  "os",   "marche", "bouclier", "chaque", "jusqu'au", "tour",  "frappe",  "le",     "et"}},
            {"zh-CN",
             {"敌人", "伤害", "造成", "抽牌", "护甲", "部队", "每个", "回合", "火焰", "冰霜", "骨头", "行军", "盾牌",
              "直到", "攻击", "盟友"}}};
        // A language without a word list makes at() throw, so a new code needs its words in the
        // table first.
        const std::vector<std::string_view>& words = kWords.at(code);
        const bool spaced = code != "zh-CN";
        // For 4 to 12 words the remainder is taken by 9, giving 0 to 8, so both ends can occur.
        const int count = fewest + static_cast<int>(Next() % static_cast<uint32_t>(most - fewest + 1));
        // Names have no figure; a text has one, and a tagged text shows it bold and one word in colour.
        const int figureAt = count < 4 ? -1 : static_cast<int>(Next() % static_cast<uint32_t>(count));
        // The coloured word follows the figure and wraps round: with 5 words and the figure at 4
        // it is word 0. From four words up the two can never fall on the same one.
        const int colouredAt = tagged && count >= 4 ? (figureAt + 1) % count : -1;
        std::string text;
        for (int word = 0; word < count; ++word) {
            if (word > 0 && spaced) text += ' ';
            if (word == figureAt) {
                // Gives figures from 2 to 41.
                const std::string figure = std::to_string(2 + Next() % 40);
                text += tagged ? "<b>" + figure + "</b>" : figure;
            } else if (word == colouredAt) {
                text += fmt::format("<color=#f0c060>{}</color>", words[Next() % words.size()]);
            } else {
                text += words[Next() % words.size()];
            }
        }
        return text;
    }

private:
    // A linear generator that relies on unsigned wrapping. The low 8 bits are dropped, since in
    // such a generator the lowest bits repeat after very few steps; 24 bits remain.
    uint32_t Next() {
        m_State = m_State * 1664525u + 1013904223u;
        return m_State >> 8;
    }

    uint32_t m_State;
};

/// The files of a module with about so many bytes, shaped as a module that a writer would make: cards of each kind,
/// relics and passages, each with its own name and text in English, German and French, and every other one also in
/// Chinese, of ordinary lengths, some with tags.
std::map<std::string, std::string> LargeModule(size_t bytes) {
    // Each string collects the inner entries of one JSON file, without the outer braces, which are
    // added only at the end.
    std::string texts, utilities, spells, squads, relics, passages, starters;
    // Adds one key with its languages to the texts. `after` is put behind the text in each
    // language.
    const auto text = [&](const std::string& key, int index, int fewest, int most, const char* after = "") {
        // Seeding from the key gives each key its own texts, whatever was generated before it.
        Phrases phrases(static_cast<uint32_t>(std::hash<std::string>()(key)));
        const bool tagged = index % 5 == 0;
        std::string entry = fmt::format(R"({}"{}":{{)", texts.empty() ? "" : ",", key);
        for (const char* code : {"en", "de", "fr", "zh-CN"}) {
            if (std::string_view(code) == "zh-CN" && index % 2 != 0) continue;
            // A comma is needed except right after the opening brace, which the last character of
            // the entry shows.
            entry += fmt::format(R"({}"{}":"{}{}")", entry.ends_with('{') ? "" : ",", code,
                                 phrases.Make(code, fewest, most, tagged), after);
        }
        texts += entry + "}";
    };
    // Writes the two texts that the records below name as `_title` and `_desc`; the id must match
    // theirs.
    const auto card = [&](const std::string& id, int index) {
        text(id + "_title", index, 1, 3);
        text(id + "_desc", index, 4, 12);
    };
    for (int i = 0; texts.size() + utilities.size() + spells.size() + squads.size() + relics.size() + passages.size() +
                        starters.size() <
                    bytes;
         ++i) {
        // Serves the three kinds that get a record in every round. Relics and passages skip
        // rounds, so they look at their own string instead.
        const char* comma = i > 0 ? "," : "";
        card(fmt::format("bu{}", i), i);
        // Each card upgrades to the next one, so bu0 names bu1. The last one made names a card
        // that does not exist until its reference is replaced after the loop.
        utilities += fmt::format(
            R"({0}"bu{1}":{{"name":"bu{1}_title","desc":"bu{1}_desc","image_id":"icon_SpellArmorUp","tier":"1",)"
            R"("level":"1","mana_cost":"10","pool_type":"EVENT","target_commanders":"UNIVERSAL",)"
            R"("card_effect":["CE_Draw2"],"discard_behavior":"EXHAUST","upgrade_to":["bu{2}"]}})",
            comma, i, i + 1);
        card(fmt::format("bs{}", i), i);
        spells += fmt::format(
            R"({0}"bs{1}":{{"name":"bs{1}_title","desc":"bs{1}_desc","tier":"1","mana_cost":"20","pool_type":"EVENT",)"
            R"("spell_targeting":"ANYWHERE"}})",
            comma, i);
        card(fmt::format("bq{}", i), i);
        squads += fmt::format(
            R"({0}"bq{1}":{{"name":"bq{1}_title","desc":"bq{1}_desc","tier":"1","level":"1","mana_cost":"25",)"
            R"("pool_type":"EVENT","target_commanders":"UNIVERSAL","unit_count":"3","unit_size":"MEDIUM",)"
            R"("health":"80","armor":"0","view_distance":"10","move_speed":"3.5","attack_type":"MELEE",)"
            R"("damage_min":"14","damage_max":"22","crit_rate":"10","crit_multiplier":"2","hits_per_attack":"1",)"
            R"("hits_delay":"0","rest_time":"0","attack_range":"6","attack_speed":"100","attack_area":"Direct",)"
            R"("attack_anim":"AttackAnim_Swing","head":"AD_T1_001_militia","body":"AD_T1_001_militia",)"
            R"("arm_sprite_left":"dagger_01","arm_sprite_right":"AD_T1_001_militia"}})",
            comma, i);
        if (i % 2 == 0) {
            text(fmt::format("br{}_title", i), i, 1, 3);
            text(fmt::format("br{}_desc", i), i, 4, 12);
            relics += fmt::format(
                R"({0}"br{1}":{{"name":"br{1}_title","desc":"br{1}_desc","image_id":"relic_whetstone","tier":"1",)"
                R"("shop_cost":"120","appear_in_shop":true,"target_commanders":"UNIVERSAL","pool_type":"EVENT",)"
                R"("relic_effect":["RE_BaseHealth_Plus25"]}})",
                relics.empty() ? "" : ",", i);
        }
        // A round of this kind writes five texts and two records: the passage and the end that
        // both of its choices lead to.
        if (i % 4 == 0) {
            // A passage of two choices, each leading on to its end.
            const std::string id = fmt::format("bp{}", i);
            text(id + "_title", i, 2, 4);
            text(id + "_dialog", i, 25, 60);
            text(id + "_stay", i, 3, 8, " [COMMAND]");
            text(id + "_go", i, 3, 8, " [COMMAND]");
            text(id + "_end", i, 10, 30);
            // The end shares the passage's title, and its command names the utility card made in
            // the same round, so that card is sure to exist.
            passages += fmt::format(
                R"({0}"{1}":{{"title":{{"key":"{1}_title","type":"mod"}},"dialog":{{"key":"{1}_dialog","type":"mod"}},)"
                R"("choice":[{{"choice_id":"stay","dialog":{{"key":"{1}_stay","type":"mod"}},)"
                R"("target_events":[{{"target_event_id":"{1}_end","chance":1}}]}},)"
                R"({{"choice_id":"go","dialog":{{"key":"{1}_go","type":"mod"}},)"
                R"("target_events":[{{"target_event_id":"{1}_end","chance":1}}]}}]}},)"
                R"("{1}_end":{{"title":{{"key":"{1}_title","type":"mod"}},"dialog":{{"key":"{1}_end","type":"mod"}},)"
                R"("command":["GET_Utility_Preset_bu{2}"]}})",
                passages.empty() ? "" : ",", id, i);
            // Only the passage itself is listed as a start; its end is reached through a choice.
            starters += fmt::format(R"({}"{}")", starters.empty() ? "" : ",", id);
        }
    }
    // The last card leads on to the first.
    utilities.replace(utilities.rfind(R"(["bu)"), std::string::npos, R"(["bu0"]})");
    // The keys are paths below the module's folder. The names listed in mod_data.json must match
    // the files under json/ without their ending.
    return {{"mod_data.json", R"({"data":{"mod_name":"Bench","mandatory_files":{"dialog":["text_content"],)"
                              R"("content":["event_content"],"title":["event_title"],)"
                              R"("relic_data":["relic_data"],"utility_data":["utility_data"],)"
                              R"("spell_data":["spell_data"],"squad_data":["squad_data"]}}})"},
            {"json/text_content.json", "{\"data\":{" + texts + "}}"},
            {"json/event_content.json", "{\"data\":{" + passages + "}}"},
            {"json/event_title.json", R"({"data":{"RANDOM_EVENT_STARTERS":[)" + starters + "]}}"},
            {"json/relic_data.json", "{\"data\":{" + relics + "}}"},
            {"json/utility_data.json", "{\"data\":{" + utilities + "}}"},
            {"json/spell_data.json", "{\"data\":{" + spells + "}}"},
            {"json/squad_data.json", R"({"data":{"enemy_squad":{},"player_squad":{)" + squads + "}}}"}};
}

/// The seconds it takes to find and load a module of about so many bytes as a new run loads it, from the title: the
/// better of two loads, as other programs share the machine.
double LoadModuleOfSize(const DriveOptions& options, size_t bytes) {
    Playthrough game(options);
    game.options.scene = KM_SceneNames::TITLE;
    for (const auto& [file, text] : LargeModule(bytes))
        Files::Write(game.options.dataFolder + "/Mods/bench/" + file, text);
    // The module's files are written before the game starts, so they are in place when the import
    // looks for them.
    Player& player = game.Start();
    player.AwaitScene(KM_SceneNames::TITLE);
    const Ref<KM_MainMenu> menu = KM_MainMenu::Instance();
    const auto load = [&] {
        // Clearing first makes the second load do the full work again instead of finding the first
        // one's data.
        menu->eventModManager->ClearDatabases();
        menu->eventModManager->ImportModulesFromModsFolder();
        bool isDone = false;
        menu->LoadMods({}, KM_SenceScripableDataSaver::Instance()->moduleDatabase->modModuleList,
                       [&] { isDone = true; });
        // The callback writes to a local variable, so this wait must not return before it has run.
        player.Await("the module", [&] { return isDone; });
    };
    // Timed gives milliseconds; the division turns the better of the two loads into seconds.
    return std::min(Timed(load), Timed(load)) / 1e3;
}

/// A module's load must grow with its size, not with its square.
void MeasureModuleLoading(const DriveOptions& options, Json& figures) {
    // Ten times the size: a load that grows in step gives a ratio near 10, one that grows with the
    // square a ratio near 100.
    constexpr size_t kSmall = 3'000'000, kLarge = 30'000'000;
    const double small = LoadModuleOfSize(options, kSmall), large = LoadModuleOfSize(options, kLarge);
    figures.Set("module_load_s_3mb", Rounded(small)).Set("module_load_s_30mb", Rounded(large));
    // Reports the worse of the two rates. Loads of 0.3 s and 6 s give 0.1 and 0.2 per megabyte, so
    // 0.2 is kept, with three decimals as the values are small.
    figures.Set("module_load_s_per_mb", std::round(std::max(small / 3, large / 30) * 1000) / 1000);
    figures.Set("module_load_30mb_to_3mb", Rounded(large / small));
}

/// `bench module` measures only the load of the generated modules.
Json RunBench(const DriveOptions& options) {
    Json figures;
    MeasureModuleLoading(options, figures);
    // Leaves before any battle is opened, so this target gives only the module figures.
    if (options.target == "module") return figures;
    MeasureDrawing(options, figures);
    MeasureSimulation(options, figures);
    return figures;
}

}  // namespace

REGISTER_DRIVE_COMMAND("bench", "Measure speed and memory in real battles", RunBench);
