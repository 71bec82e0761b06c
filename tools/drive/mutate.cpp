// The `mutate` command: damaged modules, pictures, maps and preferences, each loaded the way the game loads it.

#include <unistd.h>

#include <csignal>
#include <cstring>

#include "battle/map/map_data.h"
#include "battle/map/map_database.h"
#include "battle/map/map_loader.h"
#include "battle/map/map_manager.h"
#include "content/loading/event_mod_manager.h"
#include "content/loading/module_rules.h"
#include "content/modules/module.h"
#include "content/modules/module_files.h"
#include "content/modules/modules_database.h"
#include "core/data_holders.h"
#include "core/game_parameters.h"
#include "core/save/persistents.h"
#include "core/save/save_data_manager.h"
#include "core/save/stored_values.h"
#include "core/shell/scene_names.h"
#include "drive/command.h"
#include "drive/mutator.h"
#include "drive/run_steps.h"
#include "editors/level/map_save_load.h"
#include "engine/data/serializer.h"
#include "engine/data/strings.h"
#include "engine/data/templates.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/render/pixels.h"
#include "engine/world/scenes.h"
#include "frontend/menu/main_menu.h"

using Kesh::Qyv::LevelEditor::KM_MapData;
using Kesh::Qyv::LevelEditor::KM_MapLoader;

namespace {

constexpr int kCasesPerJob = 250;
/// Far more than any case takes, even under the sanitizers: a case that runs longer hangs.
constexpr unsigned kCaseSeconds = 120;
/// The data folder lies this deep in a folder of its own, so that a path that climbs out of it stays where it is seen.
constexpr const char* kDataBelow = "a/b/c/d/e/f/g/h/data";
constexpr const char* kModule = "Mods/fair/";
/// Every job begins from the same run, so that a case repeats alone.
constexpr int kRunSeed = 1;
constexpr const char* kMapName = "map_snow_small_000";
constexpr const char* kPictures[] = {"mod_cover.png",
                                     "images/cardIcon/ball.png",
                                     "images/relicIcon/ring.png",
                                     "images/eventBG/fair_day.png",
                                     "images/charaPortrait/juggler.png",
                                     "images/head/AD_T1_001_militia/headFront.png"};

enum class Kind { Module, Picture, Map, Preferences, Record, Mistake, BrokenRule };
constexpr int kKinds = 7;
constexpr const char* kKindNames[] = {"module file",   "picture",          "map",        "preferences",
                                      "stored record", "modder's mistake", "broken rule"};

/// A mistake that a modder makes, as a change of one file of the example module: `from` in its text becomes `to`
/// (when `from` is not empty), and the file `moved` goes to `movedTo`.
struct ModderMistake {
    const char* file;
    const char* from;
    const char* to;
    const char* moved = nullptr;
    const char* movedTo = nullptr;
};
const ModderMistake kModderMistakes[] = {
    {"mod_data.json", R"(["spell_data"])", R"(["Spell_Data"])"},
    {"mod_data.json", R"(["relic_data"])", R"(["relic_data.json"])"},
    {"mod_data.json", R"(["utility_data"])", R"(["utility_data", "utility_data"])"},
    {"mod_data.json", R"(["scenario_base"])", R"(["scenarios"])"},
    {"json/squad_data.json", "", "", "json/squad_data.json", "squad_data.json"},
    {"json/text_content.json", "} }", "}"},
    {"json/utility_data.json", R"({ "data": {)", R"({ "data": { "encore": { "pool_type": "EVENT" },)"},
    {"json/event_content.json", R"({ "data": {)",
     R"({ "data": { "fair": { "choice": [ { "choice_id": "a", "target_events": [ { "target_event_id": "fair", "chance": 1 } ] } ] },)"},
    {"json/event_content.json", R"("target_event_id": "fair_left", "chance": 1)",
     R"("target_event_id": "fair_left", "chance": 0)"},
    {"json/text_content.json", R"({ "data": {)", R"({ "data": { "fair_only_german": { "de": "Nur deutsch" },)"},
    {"json/scenario_base.json", R"("boss_event": ["boss_snow_start_3"])", R"("boss_event": [])"},
    {"json/scenario_base.json", R"("relicID": "RelicID_ENEMY_RANK001", )", ""},
    {"json/squad_data.json", R"("projectile_motion": "PARABOLIC", "projectile_prefab": "stone",)", ""},
    {"json/utility_data.json", R"("image_id": "icon_SpellArmorUp")", R"("image_id": "ball")",
     "images/cardIcon/ball.png", "images/cardIcon/ball.PNG"},
    // Whole files: one that no list names, and files that are not one object with their contents under "data".
    {"mod_data.json", R"("title": ["event_title"], )", ""},
    {"json/spell_data.json", R"({ "data": {} })", R"({ "spells": {} })"},
    {"json/relic_data.json", R"({ "data": {} })", R"({ "data": [] })"},
    {"json/event_title.json", R"({ "data": { "RANDOM_EVENT_STARTERS": ["fair"] } })",
     R"([{ "data": { "RANDOM_EVENT_STARTERS": ["fair"] } }])"},
    {"json/utility_data.json", R"({ "data": {)", R"({ "version": 2, "data": {)"},
};

/// What every case starts from.
struct Originals {
    std::vector<std::pair<std::string, std::string>> module;  ///< Paths in the module, and contents.
    std::string picture;
    std::string map;
    std::string preferences;
};

/// Every file below the folder that is not in the data folder.
std::vector<std::string> Strays(const std::string& sandbox) {
    std::vector<std::string> strays;
    for (const std::string& path : Files::ListTree(sandbox, ""))
        if (!path.starts_with(std::string(kDataBelow) + "/")) strays.push_back(path);
    return strays;
}

class Mutations {
public:
    Mutations(const DriveOptions& options, int first, int count)
        : m_Options(options),
          m_First(first),
          m_Count(count),
          m_Sandbox(Files::CreateTemporaryFolder()),
          m_Data(m_Sandbox + "/" + kDataBelow) {
        DriveOptions own = options;
        own.dataFolder = m_Data;
        m_Game.emplace(own);
        m_Game->options.scene = KM_SceneNames::TITLE;
    }
    ~Mutations() {
        m_Game.reset();
        Files::Remove(m_Sandbox);
    }

    Json Run() {
        Prepare();
        int complaints = 0;
        for (int index = m_First; index < m_First + m_Count; ++index) {
            const int seed = m_Options.seed + index;
            const Kind kind = static_cast<Kind>(seed % kKinds);
            // Should it crash or hang, this names the case.
            std::fprintf(stderr, "mutation %d: %s (repeat with: mutate --mutations 1 --seed %d)\n", index,
                         kKindNames[static_cast<int>(kind)], seed);
            alarm(kCaseSeconds);
            Try(kind, seed);
            alarm(0);
            complaints += Judge(index);
        }
        // Complaints are taken case by case; the faults are errors of the whole job.
        for (const std::string& fault : m_Faults) Log::Error("{}", fault);
        return Json::Object({{"mutations", m_Count}, {"complaints", complaints}});
    }

private:
    Player& Hands() { return m_Game->Hands(); }

    /// A profile past the guided run, a stored run, and the example module with pictures.
    void Prepare() {
        Player& hands = m_Game->Start();
        hands.AwaitScene(KM_SceneNames::TITLE);
        StoreSettledProfile();
        BeginRun(hands, KM_SaveDataManager::FIRST_COMMANDER_ID, kRunSeed);
        Preferences::Flush();
        m_Originals.preferences = Files::Read(m_Data + "/" + std::string("preferences.json")).value();
        m_Originals.map = ToJson(*Assets::Get<KM_SO_MapData>(kMapName).MapData()).Dump(1);

        const std::string example = Files::AssetFolder() + "/../docs/example_module";
        for (const std::string& file : Files::ListTree(example, ".json"))
            m_Originals.module.emplace_back(file, *Files::Read(example + "/" + file));
        Pixels pixels(24, 24);
        for (int i = 0; i < 24 * 24; ++i)
            pixels.data[i] = {uint8_t(i * 7), uint8_t(i * 3), uint8_t(255 - i), uint8_t(i % 2 ? 255 : 128)};
        m_Originals.picture = EncodePng(pixels);
        OpenTitle();
    }

    void OpenTitle() {
        m_Game->Start().AwaitScene(KM_SceneNames::TITLE);
        Hands().Await("the menu", [] { return KM_MainMenu::Instance() && KM_MainMenu::Instance()->eventModManager; });
    }

    void Try(Kind kind, int seed) {
        Mutator mutator(seed, {"../outside", "../../../../../../../../../outside", m_Sandbox + "/outside"});
        try {
            if (std::exchange(m_IsStoreDamaged, false)) RestorePreferences();
            switch (kind) {
                case Kind::Module: return LoadModule(mutator, false);
                case Kind::Picture: return LoadModule(mutator, true);
                case Kind::Map: return BuildMap(mutator);
                case Kind::Preferences: m_IsStoreDamaged = true; return Relaunch(mutator);
                case Kind::Record: m_IsStoreDamaged = true; return ContinueRecord(mutator);
                case Kind::Mistake: return LoadMistake(mutator);
                case Kind::BrokenRule: return LoadBrokenRule(mutator);
            }
        } catch (const Stall&) {
            throw;
        } catch (const std::exception& error) {
            Log::Error("exception: {}", error.what());
        }
    }

    /// Installs the example module with one of a modder's mistakes, which its load must name.
    void LoadMistake(Mutator& mutator) {
        const ModderMistake& mistake = kModderMistakes[mutator.Range(0, static_cast<int>(std::size(kModderMistakes)))];
        InstallModule(nullptr, false);
        const std::string folder = m_Data + "/" + kModule;
        std::string text = *Files::Read(folder + mistake.file);
        if (*mistake.from) {
            const size_t at = text.find(mistake.from);
            if (at == text.npos) throw std::logic_error(std::string("the example no longer holds ") + mistake.from);
            Files::Write(folder + mistake.file, text.replace(at, std::strlen(mistake.from), mistake.to));
        }
        if (mistake.moved) {
            Files::Write(folder + mistake.movedTo, *Files::Read(folder + mistake.moved));
            Files::Remove(folder + mistake.moved);
        }
        LoadInstalled();
        const std::vector<std::string> lines = Log::TakeWarnings();
        if (std::ranges::none_of(lines,
                                 [](const std::string& line) { return line.starts_with("module Marrow Fair, "); }))
            m_Faults.push_back(fmt::format("a mistake in {} was not named: {}", mistake.file, mistake.to));
        m_Complaints += Count(lines);
    }

    /// Installs the example module with one value that breaks its key's rule, in one of the ways that the rule
    /// allows; its load must name it on exactly one line.
    void LoadBrokenRule(Mutator& mutator) {
        InstallModule(nullptr, false);
        // With its back, the example's head is whole, and the module loads without a line.
        Files::Write(m_Data + "/" + kModule + "images/head/AD_T1_001_militia/headBack.png", m_Originals.picture);
        const std::vector<FileRules>& files = ContentFileRules();
        const FileRules& rules = files[mutator.Range(0, Count(files))];
        const std::string path = m_Data + "/" + kModule + "json/" + ModuleFile::For(rules.file).standardName;
        Json document = *Json::Parse(*Files::Read(path));
        if (rules.entryRule) {
            // The starters are lists of ids: one may hold null, be named wrongly or be written twice.
            Json& data = document.At("data");
            static const char* const kWays[] = {"null", "unknown", "twice"};
            const std::string way = kWays[mutator.Range(0, 3)];
            if (way == "null") data.At("RANDOM_EVENT_STARTERS").Add(Json());
            if (way == "unknown") data.Set("RANDOM_EVENT_STARTER", Json::Array());
            if (way == "twice") data.Members().push_back(data.Members().front());
            return Judge(path, document.Dump(), ModuleFile::For(rules.file).standardName, "RANDOM_EVENT_STARTERS", "",
                         way);
        }
        const Json starters = *Json::Parse(*Files::Read(m_Data + "/" + kModule + "json/event_title.json"));
        std::vector<std::pair<std::string, Json*>> entries;
        for (Json* list : rules.entryLists.empty() ? std::vector<Json*>{&document.At("data")}
                                                   : std::vector<Json*>{&document.At("data").At("player_squad"),
                                                                        &document.At("data").At("enemy_squad")}) {
            for (Json::Member& member : list->Members()) {
                // Only the passages that a starter leads to are read.
                const bool isStarter =
                    std::ranges::count(starters["data"]["RANDOM_EVENT_STARTERS"].Items(), Json(member.key)) > 0;
                if (!rules.isPassages || isStarter) entries.emplace_back(member.key, &member.value);
            }
        }
        if (entries.empty()) return;
        const auto& [id, entry] = entries[mutator.Range(0, Count(entries))];
        // Every object of the entry with its rules.
        std::vector<std::pair<Json*, const ObjectRules*>> objects;
        const std::function<void(Json&, const std::string&)> visit = [&](Json& object, const std::string& at) {
            const auto found =
                std::ranges::find(rules.objects, at, [](const ObjectRules& o) { return std::string(o.path); });
            if (found == rules.objects.end() || !object.IsObject()) return;
            objects.emplace_back(&object, &*found);
            for (Json::Member& member : object.Members()) {
                const std::string below = at.empty() ? member.key : at + "." + member.key;
                if (member.value.IsObject()) visit(member.value, below);
                for (Json& item : member.value.Items()) visit(item, below + "[]");
            }
        };
        visit(*entry, "");
        auto [object, kind] = objects[mutator.Range(0, Count(objects))];
        KeyRule chosen{"", KeyRule::Shape::Text};
        std::string anyKey;  // Outlives the changes to the object.
        if (!kind->keys.empty()) {
            chosen = kind->keys[mutator.Range(0, Count(kind->keys))];
        } else if (kind->anyKey && object->Size() > 0) {
            chosen = *kind->anyKey;
            anyKey = object->Members()[mutator.Range(0, object->Size())].key;
            chosen.key = anyKey.c_str();
        } else {
            return;
        }
        const std::string breach = Break(mutator, chosen, *object, id, rules.file);
        Judge(path, document.Dump(), ModuleFile::For(rules.file).standardName, id, chosen.key, breach);
    }

    /// Loads the module with the file broken so, and keeps it as a fault unless exactly one line names it.
    void Judge(const std::string& path, const std::string& text, const char* file, const std::string& id,
               const std::string& key, const std::string& breach) {
        Files::Write(path, text);
        LoadInstalled();
        const std::vector<std::string> lines = Log::TakeWarnings();
        if (Count(lines) != 1)
            m_Faults.push_back(fmt::format("{}, {}: \"{}\" {} gave {} lines: {}", file, id, key, breach, Count(lines),
                                           Join(lines, " | ")));
        m_Complaints += Count(lines);
    }

    /// One way of breaking the rule of the key in the object, chosen at random among those that the rule allows; what
    /// was done, or empty when the rule allows none.
    static std::string Break(Mutator& mutator, const KeyRule& rule, Json& object, const std::string& id,
                             std::string KM_SO_Module::*file) {
        using Shape = KeyRule::Shape;
        const bool isNumber =
            rule.shape == Shape::Whole || rule.shape == Shape::Number || rule.shape == Shape::DecimalText;
        const bool isId = rule.shape == Shape::Id || (rule.shape == Shape::List && rule.item == Shape::Id);
        std::vector<std::string> ways = {"unknown"};
        if (rule.named != KeyRule::Named::MissingByReader && rule.named != KeyRule::Named::Elsewhere)
            ways.insert(ways.end(), {"null", "shape"});
        if (object.Has(rule.key)) ways.emplace_back("twice");
        if (isNumber) ways.emplace_back("range");
        if (isId && rule.named == KeyRule::Named::Here) ways.emplace_back("path");
        if (rule.isNotSelf) ways.emplace_back("self");
        const bool isCommand =
            rule.shape == Shape::List && rule.item == Shape::Tag && std::string_view(rule.names) == "command tag";
        if (isCommand || (rule.isNotSelf && file != &KM_SO_Module::squad_data_Asset)) ways.emplace_back("kind");
        const std::string way = ways[mutator.Range(0, Count(ways))];
        const auto put = [&](Json value) {
            if (rule.shape == Shape::List && rule.item != Shape::Object) value = Json::Array({std::move(value)});
            object.Set(rule.key, std::move(value));
        };
        if (way == "unknown") {
            object.Set(std::string(rule.key) + "_x", Json("1"));
        } else if (way == "null") {
            object.Set(rule.key, Json());
        } else if (way == "shape") {
            const bool isSingle = rule.shape != Shape::List && rule.shape != Shape::Object &&
                                  rule.shape != Shape::TextReference && rule.shape != Shape::Flag;
            object.Set(rule.key, isSingle ? Json::Array({Json("1")}) : Json(std::string("x")));
        } else if (way == "twice") {
            Json::Member copy = *std::ranges::find(object.Members(), std::string(rule.key), &Json::Member::key);
            object.Members().push_back(std::move(copy));
        } else if (way == "range") {
            const bool isBelow = rule.number->form != NumberRule::Form::DecimalText && mutator.Range(0, 2) == 0;
            const int wrong = isBelow ? (rule.number->form == NumberRule::Form::Decimal ? -rule.number->largest
                                                                                        : rule.number->smallest) -
                                            1
                                      : rule.number->largest + 1;
            object.Set(rule.key, Json(std::to_string(wrong)));
        } else if (way == "path") {
            static const char* const kPaths[] = {"../relicIcon/ring", "a/b", "\\", ".."};
            put(Json(std::string(kPaths[mutator.Range(0, 4)])));
        } else if (way == "self") {
            put(Json(id));
        } else if (way == "kind") {
            // A utility card where a spell is wanted, or the example's squad where a card of another kind is.
            put(Json(std::string(rule.isNotSelf ? "jugglers" : "GET_Spell_Preset_encore")));
        }
        return way;
    }

    /// Installs the example module with one or two files damaged, and loads it as the menu does for a new game.
    void LoadModule(Mutator& mutator, bool picture) {
        InstallModule(&mutator, picture);
        LoadInstalled();
    }

    /// The example module, with damage when there is a mutator: to a picture or else to its files.
    void InstallModule(Mutator* mutator, bool picture) {
        if (Scenes::ActiveName() != KM_SceneNames::TITLE) OpenTitle();
        Files::Remove(m_Data + "/" + std::string("Mods"));
        if (!mutator) {
            for (const auto& [file, text] : m_Originals.module) Files::Write(m_Data + "/" + kModule + file, text);
            for (const char* place : kPictures) Files::Write(m_Data + "/" + kModule + place, m_Originals.picture);
            return;
        }
        const int damaged = mutator->Range(0, Count(m_Originals.module));
        for (int i = 0; i < Count(m_Originals.module); ++i) {
            const auto& [file, text] = m_Originals.module[i];
            const bool isDamaged = !picture && (i == damaged || mutator->Range(0, 8) == 0);
            Files::Write(m_Data + "/" + kModule + file, isDamaged ? mutator->Text(text) : text);
        }
        for (const char* place : kPictures) {
            const bool isDamaged = picture && mutator->Range(0, 3) == 0;
            Files::Write(m_Data + "/" + kModule + place,
                         isDamaged ? mutator->Png(m_Originals.picture) : m_Originals.picture);
        }
    }

    void LoadInstalled() {
        const Ref<KM_MainMenu> menu = KM_MainMenu::Instance();
        menu->eventModManager->ClearDatabases();
        menu->eventModManager->ImportModulesFromModsFolder();
        bool isDone = false;
        const auto& modules = KM_SenceScripableDataSaver::Instance()->moduleDatabase->modModuleList;
        menu->LoadMods({}, modules, [&] { isDone = true; });
        Hands().Await("the modules", [&] { return isDone; });
        Hands().Step();
    }

    /// A map file as the level editor saves it, loaded as its windows load one, and built on a field.
    void BuildMap(Mutator& mutator) {
        const std::string file = std::string(kMapName) + KM_MapSaveLoad::m_MapFileType;
        std::string bytes = KM_MapSaveLoad::WrapText(mutator.Text(m_Originals.map));
        if (mutator.Range(0, 4) == 0) bytes = mutator.Bytes(std::move(bytes));
        Files::Write(KM_MapSaveLoad::MapFolder() + "/" + file, bytes);
        const std::shared_ptr<KM_MapData> map = KM_MapSaveLoad::LoadMap(file);
        if (!map) return;
        KM_MapLoader::MapToTest() = map;
        if (const Ref<KM_MapManager> last = KM_MapManager::Existing()) Destroy(last->Object());
        Hands().Step();
        PersistentsDataManager::Instance()->battlePersistents.currentMapData = &Assets::Get<KM_SO_MapData>(kMapName);
        Instantiate(Templates::Get("battle/field"));
        Hands().Step(10);
        KM_MapLoader::MapToTest().reset();
        if (const Ref<KM_MapManager> field = KM_MapManager::Existing()) Destroy(field->Object());
        Hands().Step();
    }

    /// A damaged preferences file, or its previous copy, met by the next launch.
    void Relaunch(Mutator& mutator) {
        // Quit first, or the game would write its own preferences over the damaged ones.
        m_Game->Stop();
        const bool both = mutator.Range(0, 4) == 0;
        const std::string file = m_Data + "/preferences.json";
        Files::Write(file, mutator.Text(m_Originals.preferences));
        Files::Write(m_Data + "/preferences.previous.json",
                     both ? mutator.Text(m_Originals.preferences) : m_Originals.preferences);
        Files::Remove(m_Data + "/preferences.damaged.json");
        OpenTitle();
        Hands().Step(10);
    }

    /// Each case starts from the preferences that the job began with.
    void RestorePreferences() {
        m_Game->Stop();
        Files::Write(m_Data + "/preferences.json", m_Originals.preferences);
        Files::Write(m_Data + "/preferences.previous.json", m_Originals.preferences);
        Files::Remove(m_Data + "/preferences.damaged.json");
        OpenTitle();
    }

    /// A profile or a run that reads as the game's own, with damage inside, continued from the title.
    void ContinueRecord(Mutator& mutator) {
        const bool isRun = mutator.Range(0, 3) != 0;
        const std::string key =
            isRun ? "saveData_" +
                        std::to_string(KM_SenceScripableDataSaver::Instance()->gameParameters->SAVE_DATA_SLOT + 1)
                  : "GlobalData";
        OpenTitle();
        std::string record = GameData::Storage::GetString(key);
        if (record.empty()) return;
        GameData::Storage::Set(key, mutator.Text(record));
        OpenTitle();
        KM_MainMenu::Instance()->StartEnterGame();
        Hands().Wait(2);
    }

    /// Counts the complaints, which bad input deserves, and keeps as a fault each exception and stray file.
    int Judge(int index) {
        int complaints = 0;
        std::vector<std::string> faults;
        for (std::string& error : Log::TakeErrors()) {
            if (error.starts_with("exception") || error.starts_with("unknown exception"))
                faults.push_back(std::move(error));
            else
                ++complaints;
        }
        for (const std::string& stray : Strays(m_Sandbox))
            faults.push_back("a file was written outside the data folder: " + stray);
        for (const std::string& stray : Strays(m_Sandbox)) Files::Remove(m_Sandbox + "/" + stray);
        for (const std::string& fault : faults) m_Faults.push_back(fmt::format("mutation {}: {}", index, fault));
        return complaints + std::exchange(m_Complaints, 0) + Count(Log::TakeWarnings());
    }

    const DriveOptions& m_Options;
    int m_First, m_Count;
    std::string m_Sandbox, m_Data;
    std::optional<Playthrough> m_Game;
    Originals m_Originals;
    std::vector<std::string> m_Faults;
    bool m_IsStoreDamaged = false;
    int m_Complaints = 0;  ///< Complaints that a case has taken already.
};

Json RunMutations(const DriveOptions& options) {
    const int total = std::max(options.mutations, 1);
    const int jobs = (total + kCasesPerJob - 1) / kCasesPerJob;
    return SumFigures(RunJobs("mutate", jobs, options.jobs, [&](int job) {
        const int first = job * kCasesPerJob;
        return Mutations(options, first, std::min(kCasesPerJob, total - first)).Run();
    }));
}

}  // namespace

REGISTER_DRIVE_COMMAND("mutate", "Load damaged modules, pictures, maps and preferences (--mutations N)", RunMutations);
