/*
 * Puts modules as files into the `Mods` folder of the data folder, loads them through the real
 * loader, and checks both the warnings and what reached the databases. A test changes files with
 * `Put`, `Edit` or a symbolic link, calls `Load`, and compares the joined warnings, often in full,
 * so a changed wording or an additional line fails it too. `Load` empties the databases before it
 * fills them, but the files on disk stay, so a later load in the same test sees what earlier steps
 * and loads wrote. Two tests stop short of a full load: one drives the picture importer by itself,
 * the other only the search for module folders.
 */
#include <filesystem>
#include <map>

#include "battle/combat/attack.h"
#include "battle/units/unit_data.h"
#include "campaign/events/even_data_manager.h"
#include "campaign/scenarios/scenario_data_manager.h"
#include "cards/data/card_database.h"
#include "cards/data/squad_data.h"
#include "cards/data/squad_database.h"
#include "cards/relics/relic_database.h"
#include "content/images/image_database.h"
#include "content/images/image_importer.h"
#include "content/loading/event_mod_manager.h"
#include "content/loading/json_manager.h"
#include "content/modules/module_files.h"
#include "content/modules/modules_database.h"
#include "core/shell/localizer.h"
#include "engine/data/strings.h"
#include "engine/data/templates.h"
#include "engine/platform/files.h"
#include "engine/render/sprite.h"
#include "engine/render/texture.h"
#include "support/game_test.h"

namespace {

// Starts each test with the example module in `Mods/fair` and nothing loaded by the fixture
// itself. After `Load`, squads and pictures are read through `loader`, passages and scenarios
// through their singletons, and texts through the localizer's pool.
class Modules : public GameTest {
protected:
    // Made anew in `SetUp`; the way to the databases, `jsonManager` and `imageImporter` that the
    // tests inspect or drive.
    Ref<KM_EventModManager> loader;

    // The base class goes first, since the loader is instantiated from a template of the running
    // game and `Install` writes below `options.dataFolder`.
    void SetUp() override {
        GameTest::SetUp();
        loader = Instantiate(Templates::Get<KM_EventModManager>("content/module_loader"));
        Install("fair");
    }

    // `file` begins with the module's folder, as in "fair/json/squad_data.json", because one test
    // may hold several modules.
    std::string PathOf(const std::string& file) const { return options.dataFolder + "/Mods/" + file; }
    void Put(const std::string& file, const std::string& bytes) { Files::Write(PathOf(file), bytes); }
    // Replaces every occurrence of `from`. The assertion guards against an example whose wording
    // has moved on, which would otherwise leave the file unchanged and the test checking nothing.
    // It leaves only this function: the calling test is marked as failed but runs on.
    void Edit(const std::string& file, const std::string& from, const std::string& to) {
        const std::string text = Files::Read(PathOf(file)).value();
        ASSERT_TRUE(Contains(text, from)) << from;
        Put(file, ReplaceAll(text, from, to));
    }
    // Copies the JSON files of the documented example, so the docs themselves are under test.
    // Files of the same name are overwritten, which undoes earlier edits; files that the example
    // lacks stay where they are. Pictures are not copied, so a test that needs one puts it there.
    void Install(const std::string& folder) {
        const std::string example = Files::AssetFolder() + "/../docs/example_module";
        for (const std::string& file : Files::ListTree(example, ".json"))
            Put(folder + "/" + file, *Files::Read(example + "/" + file));
    }

    /// Loads everything as a new game does, and gives what was complained of.
    std::string Load() {
        // Drops what was logged before, so that the result holds only the warnings of this load.
        Log::TakeWarnings();
        // Both stores are emptied before the import. Without this a second load in one test would
        // meet the entries of the first, and counts such as one squad per load would not hold.
        loader->ClearDatabases();
        loader->jsonManager->ClearContentJsonNode();
        loader->ImportModulesFromModsFolder();
        // The base module goes in before the others, which is why its scenarios stand first in the
        // list of scenario IDs.
        loader->LoadModules_Base({Registry().basegameModule}, true, true, true, false);
        bool isDone = false;
        // The modules load over several frames, as their pictures are brought in a few at a time.
        // The callback marks the end, and the frames must be stepped here for it to come.
        loader->LoadModules_Mod(Registry().modModuleList, true, true, true, false, [&] { isDone = true; });
        EXPECT_TRUE(StepUntil([&] { return isDone; }));
        // `Text` reads from this pool, so it is filled once both kinds of module are loaded.
        KM_Localizer::PopulateTextContentPool();
        return Join(Log::TakeWarnings(), "\n");
    }

    KM_SO_ModulesDatabase& Registry() { return *loader->SO_ModulesDatabase; }
    // Squads of modules only; those of the base game are not counted, so the example by itself
    // gives one.
    std::vector<KM_SO_SquadData*> Squads() { return loader->SO_SquadDatabase->GetCardDataList_Mod<KM_SO_SquadData>(); }
    static EventPool& Events() { return *EvenDataManager::Instance(); }
    // Gives an empty string for a key that no module text has, which tests use to show that a text
    // is gone or was never read.
    static std::string Text(const char* key, const char* language) {
        return KM_Localizer::GetTextContentFromPoolAllByLanguage(key, "mod", language);
    }
};

TEST_F(Modules, TheBaseModuleAndTheExampleLoadWithoutComplaint) {
    EXPECT_EQ(Load(), "");
    // Two scenarios of the base game, then the one of the example. Other tests count on this:
    // three scenarios mean that `fair_day` was kept, two that it was dropped.
    EXPECT_EQ(ScenarioDataManager::Instance()->GetAllScenarioID(),
              (std::vector<std::string>{"scenario_01", "scenario_endless", "fair_day"}));
    EXPECT_TRUE(Events().GetEventWithIDFromPool_All("fair_hired"));
    // Asked for in German, `fair_day_title` gives the same words as in English, while `fair_title`
    // has German words of its own.
    EXPECT_EQ(Text("fair_title", "de") + "/" + Text("fair_day_title", "de"), "Der Markmarkt/Fair Day");

    ASSERT_EQ(Squads().size(), 1);
    EXPECT_EQ(Squads()[0]->GetCardName(), "Jugglers");
    // The example's squad has a `unit_count` of 3 and a `health` of 80 for each unit, and 3 * 80 =
    // 240.
    EXPECT_EQ(Squads()[0]->GetTotalHealth(), 240);
    EXPECT_FLOAT_EQ(Squads()[0]->SquadMembers()[0].m_UnitData->NormalAttackBehavior()->CriticalRate(), 0.1f);
}

TEST_F(Modules, AModuleWrittenFromTheDocsAloneLoadsWithoutComplaint) {
    // The path ends in a slash because the listed names are relative to the folder and are
    // appended directly. The endings are listed one after the other, as this module brings
    // pictures along with its JSON.
    const std::string written = Files::AssetFolder() + "/../tests/play/files/ember_road/";
    for (const char* ending : {".json", ".png"}) {
        for (const std::string& file : Files::ListTree(written, ending))
            Put("ember_road/" + file, *Files::Read(written + file));
    }
    EXPECT_EQ(Load(), "");
    EXPECT_EQ(ScenarioDataManager::Instance()->GetAllScenarioID().back(), "ember_march");
    EXPECT_TRUE(Events().GetEventWithIDFromPool_All("inn_left"));
    EXPECT_EQ(Text("inn_title", "de"), "Das Aschewirtshaus");
    EXPECT_TRUE(loader->SO_RelicDatabase->GetRelicDataByID_Player("ember_charm"));
    EXPECT_TRUE(loader->SO_SpellDatabase->GetCardDataById("cinder"));
    EXPECT_TRUE(loader->SO_ImageDatabase->GetRelicSpriteByID("ember_charm"));
    EXPECT_TRUE(loader->SO_ImageDatabase->GetPortraitSpriteByID("innkeeper"));
    // The example from `SetUp` is loaded too, so its one squad counts beside the one of this
    // module. The assertion stops the test before the index below could run past the end.
    ASSERT_EQ(Squads().size(), 2);
    EXPECT_FLOAT_EQ(Squads()[1]->SquadMembers()[0].m_UnitData->UnitStats().MoveSpeed(), 3.5f);
}

TEST_F(Modules, WhatIsWrongIsNamedAndSkipped) {
    struct Case {
        // One edit to a freshly installed example: `from` becomes `to` in `file`. An empty
        // `complaint` demands a load without any warning; otherwise the text must occur somewhere
        // in the warnings.
        const char *file, *from, *to, *complaint;
        // What must be left after the load: squads of modules, and scenarios including the two of
        // the base game. So 1 and 3 mean that nothing was dropped, 0 and 3 that only the squad was
        // lost, 1 and 2 that only the scenario was, and 0 and 2 that the whole module was left
        // out.
        int squads, scenarios;
    };
    // The rows show how far a mistake reaches. A bad value is replaced and its entry stays: "3,5"
    // passes as a number, 1e9 is cut to 100, "2.5" becomes 2. A scenario without its map
    // configuration or biome is dropped alone. Unbalanced braces cost the whole squad file, and a
    // descriptor without `data` costs the module.
    const Case cases[] = {
        {"json/squad_data.json", "\"3.5\"", "\"3,5\"", "", 1, 3},
        // A number that its rule does not allow is named, and the entry plays with the stand-in.
        {"json/squad_data.json", "\"3.5\"", "\"-3\"",
         "squad_data.json, jugglers: \"move_speed\" is \"-3\", not digits with at most one point or comma: the game "
         "uses 0",
         1, 3},
        {"json/squad_data.json", "\"stone\"", "\"anvil\"", "\"projectile_prefab\" names no projectile \"anvil\"", 1, 3},
        {"json/squad_data.json", "\"unit_count\": \"3\"", "\"unit_count\": 1e9",
         "\"unit_count\" is 1e9, more than 100: the game uses 100", 1, 3},
        {"json/squad_data.json", "} } } }", "", "module Marrow Fair, squad_data.json", 0, 3},
        {"json/relic_data.json", "{}", R"({"r": {"pool_type": "BASE", "tier": 99999}})",
         "r: \"tier\" is 99999, more than 100: the game uses 100", 1, 3},
        {"json/scenario_base.json", "_Campaign", "_Other", "no map configuration", 1, 2},
        {"json/scenario_base.json", "\"3\"", "\"2.5\"", ".index\" is \"2.5\", not a whole number: the game uses 2", 1,
         3},
        {"json/scenario_base.json", "[\"snow\"]", "[]", "has no \"biome\", which every sector needs", 1, 2},
        {"json/event_content.json", "\"fair_left\", \"chance\"", "\"gone\", \"chance\"", "KEY gone FOR CHOICE AT fair",
         1, 3},
        {"mod_data.json", "[\"squad_data\"]", "[\"../../../out\"]", "not a plain file name", 0, 3},
        {"mod_data.json", "\"data\"", "\"date\"", "module fair, mod_data.json", 0, 2},
        {"mod_data.json", "\"squad_data\": [", "\"squads\": [",
         "mod_data.json, mandatory_files: \"squads\" is none of content, scenario, title, dialog, relic_data, "
         "utility_data, spell_data or squad_data",
         1, 3},
        // The kind's own file stands for a list that is none.
        {"mod_data.json", "[\"squad_data\"]", "\"squad_data\"",
         "mod_data.json, squad_data: \"squad_data\" is not a list of file names, so the game reads squad_data.json", 1,
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.to);
        // Writes the example's files over the edit of the previous row, so that each row holds
        // exactly one mistake.
        Install("fair");
        Edit(std::string("fair/") + c.file, c.from, c.to);
        const std::string complaints = Load();
        EXPECT_TRUE(*c.complaint ? Contains(complaints, c.complaint) : complaints.empty()) << complaints;
        EXPECT_EQ(Squads().size(), c.squads);
        EXPECT_EQ(ScenarioDataManager::Instance()->scenarioList.size(), c.scenarios);
    }
    // The row that lists "../../../out" would climb from `Mods/fair/json` through `fair` and
    // `Mods` to the data folder itself. A file made there would show that the name had been
    // followed.
    EXPECT_FALSE(Files::Exists(options.dataFolder + "/out.json"));
}

TEST_F(Modules, LongChainsAndCyclesEndAndUndefinedStartersAreNotOffered) {
    // Passage i sells a way to passage i + 1, and passage 1999 leads back to 0. This gives both a
    // chain of 2000 links and a cycle, and a walk over the passages must neither run forever nor
    // exhaust the stack on it.
    constexpr int kLength = 2000;
    Json passages;
    for (int i = 0; i < kLength; ++i)
        passages.At("data").At(std::to_string(i)).At("shop").Set("buy", std::to_string((i + 1) % kLength));
    Put("fair/json/event_content.json", passages.Dump());
    Put("fair/json/event_title.json", R"({"data": {"RANDOM_EVENT_STARTERS": ["0", "nowhere", "nowhere"]}})");
    // Expected twice below, since "nowhere" is listed twice and each listing is named.
    const std::string undefined =
        "module Marrow Fair, event_title.json, RANDOM_EVENT_STARTERS: names no passage \"nowhere\"";
    // The new passages replace the whole event file, so the example's passage "fair" is gone and
    // its scenario is named for still pointing to it.
    EXPECT_EQ(Load(),
              "module Marrow Fair, scenario_base.json, fair_day: \"sector_data[1].custom_event[1].target_event_id\" "
              "names no passage \"fair\"\n" +
                  undefined + "\n" + undefined);
    // The link farthest from the starter "0".
    EXPECT_TRUE(Events().CheckIfEventWithSameIDExist(std::to_string(kLength - 1)));
    EXPECT_EQ(std::ranges::count(Events().GetAllRandomEventPassagesID(), "nowhere"), 0);
}

TEST_F(Modules, TheFirstWinsTextsAndTheLastWinsPictures) {
    // The same example under another folder and module name, so the two modules share their IDs
    // and the load must choose between them. `fair` is loaded before `second`.
    Install("second");
    Edit("second/mod_data.json", "Marrow Fair", "Second");
    Edit("second/json/text_content.json", "Fair Day", "Second Day");
    Put("fair/images/cardIcon/ball.png", EncodePng(Pixels(4, 4)));
    Put("second/images/cardIcon/ball.png", EncodePng(Pixels(8, 8)));
    // The first 40 bytes of a picture cannot be decoded, so the file must be named, while the
    // pictures beside it still load.
    Put("fair/images/cardIcon/torn.png", EncodePng(Pixels(4, 4)).substr(0, 40));
    Put("fair/images/head/AD_T1_001_militia/headFront.png", EncodePng(Pixels(16, 16)));
    EXPECT_TRUE(Contains(Load(), "torn.png"));

    EXPECT_EQ(Text("fair_day_title", "en"), "Fair Day");
    const KM_SO_ImageDatabase::SpriteGroup& first = loader->SO_ImageDatabase->cardSpriteList.front();
    // Joins ID and width into one value: the picture 8 wide comes from `second`, the one 4 wide
    // from `fair`.
    EXPECT_EQ(first.ID + std::to_string(first.sprite->Width()), "ball8");
    const Sprite* head = Squads().at(0)->SquadMembers()[0].m_UnitData->HeadSprite();
    // 16 pixels make 0.16 world units, thus 100 pixels to the unit.
    EXPECT_EQ(head->WorldSize(), Vec2(0.16f));
    // Neither `Install` nor this test puts a picture there, so its presence shows that the load
    // wrote the sample head.
    EXPECT_TRUE(Files::Exists(PathOf("second/images/head/sample/headBack.png")));
}

TEST_F(Modules, TheFirstModuleWinsASquadWhateverTheOtherHasToImport) {
    Install("second");
    Edit("second/mod_data.json", "Marrow Fair", "Second");
    // Makes the winner visible in one number: three units of 10 health would give 30, the squad of
    // `fair` gives 240.
    Edit("second/json/squad_data.json", "\"health\": \"80\"", "\"health\": \"10\"");
    // At most one picture of a kind arrives in a frame, so three card icons keep `second` busy
    // over several frames while `fair` has none to bring in. Which squad wins must not hang on
    // which module finishes first.
    for (const char* name : {"a", "b", "c"})
        Put(std::string("second/images/cardIcon/") + name + ".png", EncodePng(Pixels(4, 4)));
    EXPECT_EQ(Load(), "");
    ASSERT_EQ(Squads().size(), 1);
    EXPECT_EQ(Squads()[0]->GetTotalHealth(), 240);
}

TEST_F(Modules, TextEditsChangeOnlyTheModulesOwnTextsAndKeepATextMovedOntoItself) {
    EXPECT_EQ(Load(), "");
    KM_JSONManager& reader = *loader->jsonManager;
    // A key that does not exist yet is created by the edit.
    reader.ModifyTextContent_Mod("fair_new", "Neu", "de", "Marrow Fair");
    // No module named "Other" is loaded, so the text of the same key in Marrow Fair must keep its
    // words.
    reader.ModifyTextContent_Mod("fair_title", "Elsewhere", "en", "Other");
    EXPECT_EQ(Text("fair_new", "de") + "/" + Text("fair_title", "en"), "Neu/The Marrow Fair");

    // A move that wrote the new key and then erased the old one would lose the text when both are
    // the same.
    reader.SwitchTextContent_Mod("fair_title", "fair_title", "Marrow Fair");
    EXPECT_EQ(Text("fair_title", "de"), "Der Markmarkt");
    reader.SwitchTextContent_Mod("fair_title", "fair_name", "Marrow Fair");
    reader.CopyTextContent_Mod("fair_name", "fair_copy", "Marrow Fair");
    reader.RemoveTextContent_Mod("fair_name", "Marrow Fair");
    // `fair_title` was moved away and `fair_name` removed, so both are empty. The copy was taken
    // before the removal and stands by itself, with the German text carried along. The edits show
    // without filling the pool again.
    EXPECT_EQ(Text("fair_title", "en") + "/" + Text("fair_name", "en") + "/" + Text("fair_copy", "de"),
              "//Der Markmarkt");
}

TEST_F(Modules, PicturesAreDecodedOneOfEachKindAFrameAndAVanishedPortraitSaysSo) {
    // Built by hand rather than found in `Mods`, so that nothing but the importer acts on it and
    // its frames can be counted.
    auto* module = Assets::Create<KM_SO_Module>("pictures");
    module->modName = "pictures";
    module->mod_folderPath = PathOf("pictures");
    std::vector<std::string> icons;
    for (const char* name : {"a", "b", "c"}) {
        icons.push_back(PathOf(std::string("pictures/") + name + ".png"));
        Files::Write(icons.back(), EncodePng(Pixels(4, 4)));
    }
    Log::TakeWarnings();
    bool isDone = false;
    KM_ImageImporter& importer = *loader->imageImporter;
    // Starts a routine that goes on with the frames. One file serves as a background, all three
    // serve as card icons, and two of the paths lead to nothing.
    importer.StartRoutine(importer.ImportImageFiles_Mod(module, {PathOf("pictures/gone.png")}, {icons[0]}, {}, icons,
                                                        {PathOf("pictures/gone")}, [&] { isDone = true; }));
    // A single frame, after which the import may have begun but must not have brought in all three
    // icons.
    Step();
    // Each frame brings at most one of a kind, so that the loading screen keeps moving.
    EXPECT_LE(module->cardIconList.size(), 1);
    EXPECT_TRUE(StepUntil([&] { return isDone; }));
    // Three card icons and one background.
    EXPECT_EQ(module->cardIconList.size() + module->imageBGList.size(), 4);
    // Two paths lead to nothing, yet exactly one warning is expected.
    EXPECT_EQ(Join(Log::TakeWarnings(), "\n"), "NO FILE");
}

TEST_F(Modules, FolderModulesAreFoundInNameOrder) {
    // Takes away the example from `SetUp`, so that the list below holds only the modules written
    // here.
    Files::Remove(PathOf("fair"));
    // Deliberately out of order, so that finding the modules in the order of their creation would
    // fail.
    const std::vector<std::string> written = {"zeta", "alpha", "mid", "omega", "beta", "kappa"};
    for (const std::string& name : written)
        Put(name + "/mod_data.json", R"({"data": {"mod_name": ")" + name + R"("}})");
    // A copied folder whose name was kept is found too, and named, as the picker shows the two alike.
    Put("mid copy/mod_data.json", R"({"data": {"mod_name": "mid"}})");
    Log::TakeWarnings();
    loader->ImportModulesFromModsFolder();
    std::vector<std::string> found;
    for (const KM_SO_Module* module : Registry().modModuleList) found.push_back(module->modName);
    EXPECT_EQ(found, (std::vector<std::string>{"alpha", "beta", "kappa", "mid", "mid", "omega", "zeta"}));
    // The pair gives one line, not one for each of the two, and it names the folder of the other
    // module.
    EXPECT_EQ(Log::TakeWarnings(),
              std::vector<std::string>{"module mid, mod_data.json, mod_name: the module in Mods/mid has this name "
                                       "too, so the picker shows the two alike"});
}

TEST_F(Modules, DescriptorsAreCompletedAndSavesGoToTheListedFile) {
    // Has only the `dialog` list, with a file name other than the standard one, and a key "by"
    // that is none of the descriptor's own.
    Put("fair/mod_data.json", R"({"data": {"mod_name": "Old", "by": "me", "mandatory_files": {"dialog": ["words"]}}})");
    Put("fair/json/words.json", R"({"data": {}})");
    for (const char* file : {"spell_data", "event_content", "event_title", "scenario_base", "text_content"})
        Files::Remove(PathOf(fmt::format("fair/json/{}.json", file)));
    // The lists that it lacks are made, with their files, in silence.
    EXPECT_FALSE(Contains(Load(), "mod_data.json"));
    // Found by the name in the descriptor, "Old", not by its folder `fair`.
    KM_SO_Module& module = *Registry().GetModuleByID_Mod("Old");
    const Json descriptor = *Json::Parse(*Files::Read(PathOf("fair/mod_data.json")));
    // The descriptor on disk was rewritten: the lacking list now names the standard file, and the
    // foreign key "by" came through.
    EXPECT_EQ(descriptor["data"]["by"].AsString() + descriptor["data"]["mandatory_files"]["spell_data"].Dump(),
              "me[\"spell_data\"]");

    // The text goes to `words.json`, the file that the `dialog` list names. The value ends in an
    // escaped backslash right before its closing quote, and "y,z" holds a comma inside a text; a
    // writer that lost track of where a text ends would break lines in the wrong place.
    ASSERT_TRUE(ModuleFile::For(&KM_SO_Module::dialogAsset).Save(module, *Json::Parse(R"({"a":"x\\","b":["y,z"]})")));
    EXPECT_EQ(Files::Read(PathOf("fair/json/words.json")), "{\n\t\"a\": \"x\\\\\",\n\t\"b\": [\n\t\t\"y,z\"\n\t]\n}");
}

TEST_F(Modules, AListedFileThatIsMissingIsNamedAndOnlyACardFileIsMade) {
    // The edits of this test add up, as it never installs the example again. That is why the line
    // about `relics.json` comes back in each of the later loads.
    Edit("fair/mod_data.json", "[\"relic_data\"]", "[\"relics\"]");
    EXPECT_EQ(Load(),
              "module Marrow Fair, mod_data.json, relic_data: relics.json is not there, so it is left out; there is "
              "relic_data.json, which no list names");
    // A missing relic file is only named, unlike the missing spell and squad files below, which
    // are written.
    EXPECT_FALSE(Files::Exists(PathOf("fair/json/relics.json")));
    // A listed card file that is missing is written from the template, and the line says so.
    Edit("fair/mod_data.json", "[\"spell_data\"]", "[\"spells\"]");
    EXPECT_EQ(Load(),
              "module Marrow Fair, mod_data.json, relic_data: relics.json is not there, so it is left out; there is "
              "relic_data.json, which no list names\n"
              "module Marrow Fair, mod_data.json, spell_data: spells.json was not there, so the game wrote an "
              "empty one and read that; there is spell_data.json, which no list names");
    EXPECT_TRUE(Files::Exists(PathOf("fair/json/spells.json")));
    // At the next launch the file that was written is there, empty, and the modder's own is still elsewhere.
    Put("fair/spells.json", R"({"data": {}})");
    // `spells.json` now exists because the previous load wrote it, so the complaint changes from
    // missing to empty. The file just put beside `json/`, not in it, is pointed out but not read.
    EXPECT_EQ(Load(),
              "module Marrow Fair, mod_data.json, relic_data: relics.json is not there, so it is left out; there is "
              "relic_data.json, which no list names\n"
              "module Marrow Fair, mod_data.json, spell_data: spells.json is empty; there is spells.json in "
              "the module, but the game reads files only from json/");
    // That line stands for the cards the file would have held: the passage that gives one is not named for it.
    Edit("fair/mod_data.json", "[\"squad_data\"]", "[\"Squad_Data\"]");
    // The listed name differs from the file only in case. It still counts as missing, and the
    // warning points to the file that was probably meant.
    EXPECT_EQ(Load(),
              "module Marrow Fair, mod_data.json, relic_data: relics.json is not there, so it is left out; there is "
              "relic_data.json, which no list names\n"
              "module Marrow Fair, mod_data.json, spell_data: spells.json is empty; there is spells.json in "
              "the module, but the game reads files only from json/\n"
              "module Marrow Fair, mod_data.json, squad_data: Squad_Data.json was not there, so the game wrote "
              "an empty one and read that; there is squad_data.json, whose name differs in letter case");
}

TEST_F(Modules, ABrokenFileIsNamedOnceForAllThatItHeld) {
    for (const char* file : {"json/event_content.json", "json/text_content.json", "json/squad_data.json"}) {
        SCOPED_TRACE(file);
        Install("fair");
        // The stray comma makes the file unreadable as JSON. Other files of the module refer to
        // what it held, and those references must not each add a line of their own.
        Edit(std::string("fair/") + file, "{ \"data\": {", "{ \"data\": {,");
        EXPECT_EQ(Count(Split(Load(), '\n')), 1);
    }
}

TEST_F(Modules, TheCoverIsStretchedOverASquareOf512) {
    // Two pixels side by side, red on the left and blue on the right, so that stretching shows in
    // both directions: the width grows 256 times and the height 512 times.
    Pixels cover(2, 1, {255, 0, 0, 255});
    cover.At(1, 0) = {0, 0, 255, 255};
    Put("fair/mod_cover.png", EncodePng(cover));
    EXPECT_EQ(Load(), "");
    Texture& shown = *Registry().GetModuleByID_Mod("Marrow Fair")->mod_cover_image;
    ASSERT_EQ(shown.Size(), Vec2(512));
    EXPECT_EQ(shown.ReadPixels().At(0, 300), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(shown.ReadPixels().At(511, 0), (Rgba{0, 0, 255, 255}));
    // The centre of column 255 falls on (255 + 0.5) * 2 / 512 - 0.5 = 0.498 between the two source
    // pixels. Red is then 255 * 0.502 = 128 and blue 255 * 0.498 = 127. The row does not matter,
    // as the source has only one.
    EXPECT_EQ(shown.ReadPixels().At(255, 256), (Rgba{128, 0, 127, 255}));
}

TEST_F(Modules, AFileThatIsNotOneObjectWithItsContentsUnderDataOrThatNoListNamesIsNamedOnce) {
    struct Case {
        // `text` replaces the whole file; a null `text` stands for the row that empties the
        // `relic_data` list instead. `line` is the complete output of the load.
        const char *file, *text, *line;
    };
    const Case cases[] = {
        {"mod_data.json", R"([{"data":{"mod_name":"Marrow Fair"}}])",
         "module fair, mod_data.json: it is a list, not one object with its contents under \"data\", so the module is "
         "left out"},
        {"json/text_content.json", R"("hello")",
         "module Marrow Fair, text_content.json: it is a text, not one object with its contents under \"data\", so "
         "the file is left out"},
        {"json/utility_data.json", R"({"data":null})",
         "module Marrow Fair, utility_data.json: \"data\" is null, not an object, so the file is left out"},
        {"json/spell_data.json", R"({"cards":{},"data":{},"notes":"mine"})",
         "module Marrow Fair, spell_data.json: holds \"cards\", \"notes\" beside \"data\"; the game reads only "
         "\"data\", so it leaves them out"},
        // An empty list names no file, and what else is in json/ is not a content file.
        {"mod_data.json", nullptr,
         "module Marrow Fair, mod_data.json, relic_data: lists no file, so the game reads none of this kind; there is "
         "relic_data.json, which no list names"},
    };
    for (const Case& mistake : cases) {
        SCOPED_TRACE(mistake.file);
        Install("fair");
        // Lies in `json/` in each round without being named, since it is no content file.
        Put("fair/json/notes.txt", "not a content file");
        if (mistake.text) {
            Put(std::string("fair/") + mistake.file, mistake.text);
        } else {
            Edit("fair/mod_data.json", "[\"relic_data\"]", "[]");
        }
        EXPECT_EQ(Load(), mistake.line);
    }
}

/// Everything that the game keeps in a folder, with its bytes.
std::map<std::string, std::string> HeldIn(const std::string& folder) {
    // Keyed by path with the bytes as value, so comparing two such maps shows a file that was
    // added, removed or changed. A file that cannot be read counts as empty.
    std::map<std::string, std::string> held;
    for (const std::string& file : Files::ListTree(folder, ""))
        held[file] = Files::Read(folder + "/" + file).value_or("");
    return held;
}

TEST_F(Modules, ALinkOutOfTheModulesFolderIsNamedAndNeitherReadNorWrittenThrough) {
    const std::string outside = options.dataFolder + "/outside";
    Files::Write(outside + "/picture.png", EncodePng(Pixels(4, 4)));
    Files::Write(outside + "/texts.json", R"({"data":{"fair_title":{"en":"Not the module's"}}})");
    Files::Write(outside + "/mod_data.json", R"({"data":{"mod_name":"Far Away","mandatory_files":{}}})");
    Files::CreateFolder(outside + "/heads");
    // Taken after the last file is placed outside and before the first load, so that any later
    // difference comes from the game.
    const std::map<std::string, std::string> before = HeldIn(outside);
    const auto link = [&](const std::string& to, const std::string& at) {
        // Creating a link does not create the folders above it. "away" has no slash, as it lies
        // directly in `Mods`.
        if (Contains(at, "/")) Files::CreateFolder(PathOf(at.substr(0, at.rfind('/'))));
        std::filesystem::create_symlink(to, PathOf(at));
    };
    link(options.dataFolder + "/preferences.json", "fair/images/cardIcon/prefs.png");
    // A relative link is resolved from the folder that holds it: four steps up from
    // `Mods/fair/images/relicIcon` is the data folder, so this too ends up outside.
    link("../../../../outside/picture.png", "fair/images/relicIcon/far.png");
    link(outside + "/picture.png", "fair/mod_cover.png");
    link(outside + "/heads", "fair/images/head");
    // A link cannot be created over an existing file, so the module's own file has to go first.
    Files::Remove(PathOf("fair/json/text_content.json"));
    link(outside + "/texts.json", "fair/json/text_content.json");
    Install("other");
    Files::Remove(PathOf("other/mod_data.json"));
    link(outside + "/mod_data.json", "other/mod_data.json");
    // Here the module folder itself is the link, not something in it.
    link(outside, "away");

    EXPECT_EQ(Load(),
              "module away, Mods/away: links to a place outside Mods, so the game leaves the module out\n"
              "module Marrow Fair, json/text_content.json: links to a place outside the module's folder, so the "
              "game leaves it out\n"
              "module Marrow Fair, mod_cover.png: links to a place outside the module's folder, so the game leaves "
              "it out\n"
              "module other, mod_data.json: links to a place outside the module's folder, so the game leaves the "
              "module out\n"
              "module Marrow Fair, images/head: links to a place outside the module's folder, so the game leaves it "
              "out\n"
              "module Marrow Fair, images/relicIcon/far.png: links to a place outside the module's folder, so the "
              "game leaves it out\n"
              "module Marrow Fair, images/cardIcon/prefs.png: links to a place outside the module's folder, so the "
              "game leaves it out");
    // Only `fair` is left: `away` is a link as a whole, and `other` has its descriptor behind one.
    ASSERT_EQ(Registry().modModuleList.size(), 1u);
    const KM_SO_Module& module = *Registry().modModuleList[0];
    EXPECT_EQ(module.dialogAsset, "");
    EXPECT_EQ(Text("fair_title", "en"), "");
    EXPECT_FALSE(module.mod_cover_image);
    // The folder for heads is a link as well, so not even the sample head may be there.
    EXPECT_FALSE(module.GetCardIcon("prefs") || module.GetRelicIcon("far") || module.GetHeadPart("sample"));

    // The editors cannot write through the link either.
    KM_SO_Module& edited = *Registry().modModuleList[0];
    EXPECT_FALSE(ModuleFile::For(&KM_SO_Module::dialogAsset).Save(edited, *Json::Parse(R"({"data":{}})")));
    EXPECT_EQ(Count(Log::TakeWarnings()), 1);
    // Covers the load and the save alike: neither changed a byte outside.
    EXPECT_EQ(HeldIn(outside), before);
}

TEST_F(Modules, AContentFolderLinkedOutIsNamedOnceForAllItHolds) {
    const std::string outside = options.dataFolder + "/outside/json";
    for (const std::string& file : Files::ListFiles(PathOf("fair/json")))
        Files::Write(outside + "/" + file, *Files::Read(PathOf("fair/json/" + file)));
    // No list names this file. Had the game looked into the linked folder, it could have been
    // named in a second line.
    Files::Write(outside + "/stray.json", R"({"data":{}})");
    Files::Remove(PathOf("fair/json"));
    std::filesystem::create_symlink(outside, PathOf("fair/json"));
    const std::map<std::string, std::string> before = HeldIn(outside);
    // One line stands for the folder, without another for each content file that cannot be reached
    // through it.
    EXPECT_EQ(Load(),
              "module Marrow Fair, json: links to a place outside the module's folder, so the game leaves it out");
    // Card files that are missing are otherwise written from the template; here that would write
    // through the link.
    EXPECT_EQ(HeldIn(outside), before);
    EXPECT_TRUE(Squads().empty());
}

TEST_F(Modules, ALinkThatStaysInsideTheModulesFolderIsFollowed) {
    Put("fair/texts/all.json", *Files::Read(PathOf("fair/json/text_content.json")));
    Files::Remove(PathOf("fair/json/text_content.json"));
    // Resolved from `fair/json`, this leads to `fair/texts/all.json`. Leaving `json/` is allowed
    // as long as the target stays in the module's folder.
    std::filesystem::create_symlink("../texts/all.json", PathOf("fair/json/text_content.json"));
    Files::Write(PathOf("fair/pictures/ball.png"), EncodePng(Pixels(4, 4)));
    Files::CreateFolder(PathOf("fair/images"));
    // The other kind of link: to a folder rather than a file, and by its full path rather than a
    // relative one.
    std::filesystem::create_symlink(PathOf("fair/pictures"), PathOf("fair/images/cardIcon"));
    EXPECT_EQ(Load(), "");
    EXPECT_EQ(Text("fair_title", "en"), "The Marrow Fair");
    EXPECT_TRUE(Registry().modModuleList.at(0)->GetCardIcon("ball"));
}

}  // namespace
