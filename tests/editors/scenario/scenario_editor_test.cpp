/*
 * Plays the scenario editor from its browser through the detail page to the sector panel, and
 * compares the page, the console and the module's JSON files. The set-up makes the module Trial
 * and waits until loading is over. The detail page saves texts, mode and enemy relics, while a
 * sector has its own panel with its own save and console, so the tests watch what each save may
 * change. Several tests write into scenario_base.json by hand and then open the scenario, some
 * after a restart, to see that a save keeps or refuses what the page cannot show.
 */
#include "editors/scenario/scenario_editor.h"
#include "campaign/scenarios/scenario_data_manager.h"
#include "content/widgets/event_editor_search_bar.h"
#include "core/shell/localizer.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui.h"
#include "support/game_test.h"

namespace {

// A test starts at the scenario browser of a new module without scenarios, which lets the key
// lists below be compared whole.
class ScenarioEditor : public GameTest {
protected:
    ScenarioEditor() { options.scene = "KM_ScenarioEditor"; }

    void SetUp() override {
        GameTest::SetUp();
        Hands().Tap("Browser/Add");
        Hands().Fill("ModuleWindow/Input", "Trial");
        Hands().Tap("ModuleWindow/Create");
        Hands().AwaitObject("Browser/Add");
        // Browser/Add was also the path of the button that began the module, so finding it does
        // not prove that the scenario browser is ready. The end of the loading does.
        Hands().Await("the loading", [] { return !Player::Find("Loading"); });
    }

    // Kept apart from File because tests also write to this path and compare the raw text.
    std::string PathOf(const std::string& file) const { return options.dataFolder + "/Mods/Trial/json/" + file; }
    Json File(const std::string& name) const { return Json::Parse(*Files::Read(PathOf(name))).value()["data"]; }
    Json Scenarios() const { return File("scenario_base.json"); }
    Json Texts() const { return File("text_content.json"); }
    static std::vector<std::string> KeysOf(const Json& object) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : object.Members()) keys.push_back(key);
        return keys;
    }
    static std::string Text(const std::string& path) { return Player::TextOf(Player::Find(path)); }
    // Reads what an input holds; Text reads what a label shows.
    static std::string FieldText(const std::string& path) {
        return Player::Find(path)->GetComponent<TextField>()->Text();
    }

    // Does not check the outcome, so a test can read the warning of a refused id and type another
    // into the menu that is still open.
    void Create(const std::string& id) {
        Hands().Tap("Browser/Add");
        Hands().Fill("Menu/Input", id);
        Hands().Tap("Menu/Create");
    }
    // Starts from the browser and finds the scenario by the id shown there, so an open page has to
    // be left first.
    void Open(const std::string& id) {
        Hands().Tap("Browser/=" + id);
        Hands().Tap("Menu/Edit");
        Hands().AwaitObject("Detail/Save");
    }
    // Positions count from 0, while the console counts from 1: position 0 is "sector_data[1]" in
    // its lines. An open sector panel has to be left before the next sector is opened.
    void EditSector(int position) {
        Hands().Tap(fmt::format("Sectors/Sector[{}]/Edit", position));
        Hands().AwaitObject("SectorPanel/Save");
    }
    /// Types into a search bar and ends editing, so that it checks the text.
    void Pick(const std::string& bar, const std::string& text) {
        Hands().Fill(bar + "/Input", text);
        Hands().PressKey(Key::Return);
    }
};

TEST_F(ScenarioEditor, CreatesRenamesCopiesAndDeletesScenariosInTheModuleFiles) {
    Create("alpha");
    const Json alpha = Scenarios()["alpha"];
    // The order of the keys is compared too, and so is that of the first sector's keys below.
    EXPECT_EQ(KeysOf(alpha),
              (std::vector<std::string>{"gamemode", "configID", "title", "desc", "sector_data", "enemy_relic"}));
    EXPECT_EQ(alpha["title"]["key"].AsString(), "alpha_title");
    EXPECT_EQ(KeysOf(alpha["sector_data"][0]),
              (std::vector<std::string>{"sector_data_id", "biome", "bossID", "custom_event", "elite_event",
                                        "boss_event", "sector_end_event"}));
    EXPECT_EQ(Texts()["alpha_desc"]["en"].AsString(), "default_scenario_desc");
    EXPECT_EQ(Text("Menu/Current"), "Current Scenario ID : alpha");
    // The record is read back from the file, sector-end passage and all.
    EXPECT_EQ(ScenarioDataManager::Instance()->GetScenarioFromPool_All("alpha")->sectorDataList.at(0).sectorEndEventId,
              "event_gamestart_notutorial_1");

    Hands().Tap("Menu/Confirm");
    // Differs from the first id only in its capital letter and is still a scenario of its own,
    // which is then renamed to beta.
    Create("Alpha");
    Hands().Tap("Menu/Rename");
    Hands().Fill("Menu/Input", "beta");
    Hands().Tap("Menu/Accept");
    EXPECT_EQ(KeysOf(Scenarios()), (std::vector<std::string>{"alpha", "beta"}));
    // The record points to its texts by key, so a rename has to change the key in the record along
    // with the one in the text file.
    EXPECT_EQ(Scenarios()["beta"]["desc"]["key"].AsString(), "beta_desc");
    EXPECT_FALSE(Texts().Has("Alpha_title"));
    EXPECT_EQ(Text("Menu/Current"), "Current ID: beta");

    Hands().Tap("Menu/Clone");
    // beta stays selected after the first copy, so the second asks for "beta - copy" again, which
    // exists. No third scenario is written, and a warning is logged.
    Hands().Tap("Menu/Clone");
    EXPECT_EQ(KeysOf(Scenarios()), (std::vector<std::string>{"alpha", "beta", "beta - copy"}));
    EXPECT_EQ(Texts()["beta - copy_title"]["en"].AsString(), "default_scenario_title");
    // The copy has to be in the running game's pool with its sectors, not only in the file.
    EXPECT_EQ(ScenarioDataManager::Instance()->GetScenarioFromPool_All("beta - copy")->sectorDataList.at(0).bossID,
              "boss_brumehorn");
    EXPECT_EQ(Log::TakeWarnings(), (std::vector<std::string>{"scenario with same name already exist!"}));

    // Still beta, as cloning did not move the selection. Its texts stay in the text file.
    Hands().Tap("Menu/Delete");
    EXPECT_EQ(KeysOf(Scenarios()), (std::vector<std::string>{"alpha", "beta - copy"}));
    EXPECT_TRUE(Texts().Has("beta_title"));
    EXPECT_EQ(Player::FindAll("Browser/=beta").size(), 0u);
}

TEST_F(ScenarioEditor, GoingBackFromAScenarioClosesItsPage) {
    Create("alpha");
    Hands().Tap("Menu/Edit");
    Hands().AwaitObject("Detail/Save");
    // Called directly, without a button. The browser has to be back with the scenario in its list.
    World::FindComponent<KM_ScenarioEditor>()->_Back();
    EXPECT_FALSE(Player::Find("Detail/Save"));
    EXPECT_TRUE(Player::Find("Browser/=alpha"));
}

TEST_F(ScenarioEditor, EnemyRelicBlocksHiddenFromAnEarlierScenarioAreNotChecked) {
    Create("alpha");
    Hands().Tap("Menu/Edit");
    // A second block, left with its sector 0, and never saved.
    Hands().Tap("EnemyRelics/Label/Add");
    // Left without saving, so the second block exists only in the page's rows. Sector 0 is refused
    // by a save, which would give the fault away if the block were still checked for beta.
    Hands().Tap("Detail/Exit");
    Create("beta");
    Hands().Tap("Menu/Edit");
    Hands().AwaitObject("Detail/Save");
    Hands().Tap("Detail/Save");
    EXPECT_EQ(Text("Detail/Console"), "Scenario Saved");
    // The one block that a new scenario is created with.
    EXPECT_EQ(Scenarios()["beta"]["enemy_relic"].Size(), 1);
}

TEST_F(ScenarioEditor, SavesTextsModeAndEnemyRelicsInTheOrderShown) {
    Create("alpha");
    // The editor does not change a scenario's map: an endless run is played on the endless one.
    Json document = *Json::Parse(*Files::Read(PathOf("scenario_base.json")));
    document.At("data").At("alpha").Set("configID", "MapNodeConfiguration_Endless");
    Files::Write(PathOf("scenario_base.json"), document.Dump());
    Hands().Tap("Menu/Edit");
    Hands().Fill("Detail/Title/Input", "The Short March");
    Hands().Tap("Detail/Endless");
    // A new scenario already has Block[0] for sector 1, so the added block is Block[1].
    Hands().Tap("EnemyRelics/Label/Add");
    Hands().Fill("Block[1]/Sector/Value", "3");
    Hands().Tap("Block[1]/AddRelic");
    Pick("Block[1]/Relic/Search", "Full Rations");
    // Zero is an amount like another and is kept; an empty field is refused in a later test.
    Hands().Fill("Block[1]/Relic/Amount", "0");
    Hands().Tap("Detail/Save");

    EXPECT_EQ(Text("Detail/Console"), "Scenario Saved");
    const Json alpha = Scenarios()["alpha"];
    EXPECT_EQ(alpha["gamemode"].AsString(), "ENDLESS");
    EXPECT_EQ(Texts()["alpha_title"]["en"].AsString(), "The Short March");
    EXPECT_EQ(alpha["enemy_relic"][0]["sector"].AsString(), "1");
    EXPECT_EQ(alpha["enemy_relic"][1]["sector"].AsString(), "3");
    // Picked by name, saved by id.
    EXPECT_EQ(alpha["enemy_relic"][1]["relic_data"][0]["relicID"].AsString(), "RelicID_ENEMY_001");
    EXPECT_EQ(alpha["enemy_relic"][1]["relic_data"][0]["amount"].AsString(), "0");
    EXPECT_EQ(KeysOf(alpha["enemy_relic"][1]["relic_data"][0]), (std::vector<std::string>{"amount", "relicID"}));
}

// The editor shows no map: a mode that the scenario's map is not made for is refused in the load's words.
TEST_F(ScenarioEditor, AModeOfTheOtherMapIsNotSaved) {
    Create("alpha");
    // Compared as raw text, so even a rewrite with the same values in another layout would be
    // noticed.
    const std::string written = *Files::Read(PathOf("scenario_base.json"));
    Hands().Tap("Menu/Edit");
    Hands().Tap("Detail/Endless");
    Hands().Tap("Detail/Save");
    EXPECT_EQ(Text("Detail/Console"),
              "NOT SAVED: scenario_base.json, alpha: \"configID\" is \"MapNodeConfiguration_Campaign\", the map of a "
              "campaign, but \"gamemode\" is ENDLESS: the game plays an endless run on it");
    Hands().Tap("Confirmation/=OK");
    EXPECT_EQ(*Files::Read(PathOf("scenario_base.json")), written);
    // Back to the mode that fits the map: the earlier refusal must not hold up a later save.
    Hands().Tap("Detail/Campaign");
    Hands().Fill("Detail/Title/Input", "The Long March");
    Hands().Tap("Detail/Save");
    EXPECT_EQ(Text("Detail/Console"), "Scenario Saved");
    EXPECT_EQ(Scenarios()["alpha"]["gamemode"].AsString(), "CAMPAIGN");
}

TEST_F(ScenarioEditor, SavesUnderTheLanguageOfTheTopBarAndRevertsToWhatWasSaved) {
    Create("alpha");
    Hands().Tap("Menu/Edit");
    // Bounded, so that a language which never comes up ends in the assertion below and not in an
    // endless loop.
    for (int i = 0; i < 9 && KM_Localizer::CurrentLanguage().LangCode() != "de"; ++i) Hands().Tap("TopBar/Next");
    ASSERT_EQ(KM_Localizer::CurrentLanguage().LangCode(), "de");
    Hands().Fill("Detail/Title/Input", "Der kurze Marsch");
    Hands().Tap("Detail/Save");
    EXPECT_EQ(Texts()["alpha_title"]["de"].AsString(), "Der kurze Marsch");
    EXPECT_EQ(Texts()["alpha_title"]["en"].AsString(), "default_scenario_title");

    Hands().Fill("Detail/Title/Input", "Unsaved");
    Hands().Tap("Detail/Revert");
    // Goes back to the last saved text, not to the default the scenario was created with.
    EXPECT_EQ(FieldText("Detail/Title/Input"), "Der kurze Marsch");
}

TEST_F(ScenarioEditor, RefusesToSaveFaultyRelicRowsOrNoSectorAndWritesNothing) {
    Create("alpha");
    Hands().Tap("Menu/Edit");
    const Json before = Scenarios();
    Hands().Tap("Block/AddRelic");
    // Typed without Return, so the name is still unchecked when the save comes.
    Hands().Fill("Relic/Search/Input", "Nobody's Relic");
    Hands().Fill("Relic/Amount", "");
    Hands().Fill("Block/Sector/Value", "0");
    Hands().Tap("Detail/Save");
    // The three faults are listed together, sector first, then relic, then amount; the first does
    // not end the check.
    EXPECT_EQ(Text("Detail/Console"),
              "Sector Num for enemy relic data must be at least 1!\nRelic event for \"Nobody's Relic\" not found!\n"
              "\"amount\" is missing: the game uses 0\n");
    EXPECT_EQ(Scenarios(), before);
    // Typed whole, and read as the load reads it.
    Pick("Relic/Search", "Full Rations");
    Hands().Fill("Block/Sector/Value", "1");
    // Read as a number and found above the limit of 100. A reading that stopped at the "e" would
    // have accepted it as 1.
    Hands().Fill("Relic/Amount", "1e12");
    Hands().Tap("Detail/Save");
    EXPECT_EQ(Text("Detail/Console"), "\"amount\" is \"1e12\", more than 100: the game uses 100\n");
    EXPECT_EQ(Scenarios(), before);

    // Takes the block off the page, so that the lack of a sector is the only fault left.
    Hands().Tap("Block/DeleteBlock");
    EditSector(0);
    Hands().Tap("SectorPanel/Delete");
    Hands().Tap("Confirmation/Yes");
    Hands().Tap("Detail/Save");
    EXPECT_EQ(Text("Detail/Console"), "You need to make at least one sector data!");
    // Neither the deleted block nor the deleted sector has reached the file, since the save was
    // refused.
    EXPECT_EQ(Scenarios()["alpha"]["enemy_relic"], before["alpha"]["enemy_relic"]);
}

TEST_F(ScenarioEditor, SectorsAreSavedByTheirPlaceSoThatNoSaveUndoesAnother) {
    Create("alpha");
    Hands().Tap("Menu/Edit");
    Hands().Tap("Sectors/Label/Add");
    EditSector(1);
    // The new sector takes the id of the first: both stay, each in its place.
    Hands().Fill("SectorPanel/SectorID/Value", "sector_data_1");
    Hands().Tap("Biomes/DESERT");
    Hands().Tap("SectorPanel/Save");
    EXPECT_EQ(Text("SectorPanel/Console"), "Sector Data Saved");
    Hands().Tap("Biomes/TEMPLE");
    // Saved a second time from the same panel: the change must land in place 1 again and not add a
    // third sector.
    Hands().Tap("SectorPanel/Save");
    Hands().Tap("SectorPanel/Exit");
    EditSector(0);
    Hands().Fill("SectorPanel/SectorID/Value", "first");
    Hands().Tap("SectorPanel/Save");

    const Json sectors = Scenarios()["alpha"]["sector_data"];
    ASSERT_EQ(sectors.Size(), 2);
    EXPECT_EQ(sectors[0]["sector_data_id"].AsString(), "first");
    // The first sector still has its one biome; desert and temple went to the second alone.
    EXPECT_EQ(sectors[0]["biome"], Json::Array({"snow"}));
    EXPECT_EQ(sectors[1]["sector_data_id"].AsString(), "sector_data_1");
    EXPECT_EQ(sectors[1]["biome"], Json::Array({"snow", "desert", "temple"}));

    // A deletion reaches the file with the next sector save, which takes the sector shown even when another has its
    // id, and gives each sector left what the file holds of it alone.
    Hands().Tap("SectorPanel/Exit");
    EditSector(1);
    // Now both are called "first", so the deletion below cannot be told from the ids either.
    Hands().Fill("SectorPanel/SectorID/Value", "first");
    Hands().Tap("SectorPanel/Save");
    Json document = *Json::Parse(*Files::Read(PathOf("scenario_base.json")));
    // A key that the editor does not know marks the second sector in the file.
    document.At("data").At("alpha").At("sector_data").Items().at(1).Set("weather", "fog");
    Files::Write(PathOf("scenario_base.json"), document.Dump());
    const Json beforeDelete = Scenarios();
    Hands().Tap("SectorPanel/Exit");
    EditSector(0);
    Hands().Tap("SectorPanel/Delete");
    Hands().Tap("Confirmation/Yes");
    // Deleting changes the page alone; the file waits for the next sector save.
    EXPECT_EQ(Scenarios(), beforeDelete);
    // The former second sector has moved up to place 0, as its desert toggle shows.
    EditSector(0);
    EXPECT_EQ(Player::Find("Biomes/DESERT")->GetComponent<Toggle>()->IsOn(), true);
    Hands().Tap("SectorPanel/Save");
    const Json left = Scenarios()["alpha"]["sector_data"];
    ASSERT_EQ(left.Size(), 1);
    EXPECT_EQ(left[0]["biome"], Json::Array({"snow", "desert", "temple"}));
    // The fog proves that the save took the right entry of the file. Matched by its new place, 0,
    // it would have been merged with the deleted sector, which has no weather.
    EXPECT_EQ(left[0]["weather"].AsString(), "fog");
}

TEST_F(ScenarioEditor, IdsOfScenariosAndSectorsArePlainText) {
    // Three rules are tried, on creating as well as on renaming: no slash, no space at the start,
    // no two dots in a row.
    Create("al/pha");
    EXPECT_EQ(Text("Menu/Warning"), "Title can't hold \"/\" or \"\\\"!");
    Hands().Fill("Menu/Input", " alpha");
    Hands().Tap("Menu/Create");
    EXPECT_EQ(Text("Menu/Warning"), "Title can't start or end with a space!");
    Hands().Fill("Menu/Input", "alpha");
    Hands().Tap("Menu/Create");
    Hands().Tap("Menu/Rename");
    Hands().Fill("Menu/Input", "al..pha");
    Hands().Tap("Menu/Accept");
    EXPECT_EQ(Text("Menu/Warning"), "Title can't hold \"..\"!");
    EXPECT_EQ(KeysOf(Scenarios()), std::vector<std::string>{"alpha"});

    Hands().Tap("Menu/Edit");
    EditSector(0);
    const Json before = Scenarios();
    // Breaks two of the rules, slash and double dot, but only the slash is reported.
    Hands().Fill("SectorPanel/SectorID/Value", "../first");
    Hands().Tap("SectorPanel/Save");
    EXPECT_EQ(Text("SectorPanel/Console"), "Sector ID can't hold \"/\" or \"\\\"!\n");
    EXPECT_EQ(Scenarios(), before);
}

TEST_F(ScenarioEditor, ItsTwoColumnsShareAWideScreenWithoutCoveringEachOther) {
    // Set before the pages are opened, so that they are laid out for a screen of about 2.22 to 1.
    Screen::SetResolution(2400, 1080, false);
    const auto covers = [](const std::string& left, const std::string& right) {
        return UiRect::Of(*Player::Find(left)).ScreenRect().Overlaps(UiRect::Of(*Player::Find(right)).ScreenRect());
    };
    Create("wide");
    Hands().Tap("Menu/Edit");
    Hands().AwaitObject("Detail/Save");
    EXPECT_FALSE(covers("Detail/Story", "Detail/Plan"));
    // The enemy relics' add button sits at the right of the first column.
    Hands().Tap("EnemyRelics/Label/Add");
    EditSector(0);
    EXPECT_FALSE(covers("SectorPanel/Sector", "SectorPanel/Passages"));
    Hands().Tap("Elites/Label/Add");
}

TEST_F(ScenarioEditor, KeepsWhatTheEditorDoesNotShowOfAHandWrittenSector) {
    Create("alpha");
    Hands().Tap("Menu/Confirm");
    // By hand: a boss that is not there, a key and a boss passage that the editor does not show, a lost relic.
    Json document = *Json::Parse(*Files::Read(PathOf("scenario_base.json")));
    // A reference into the document, so the edits below are part of what Dump writes.
    Json& sector = document.At("data").At("alpha").At("sector_data").Items().at(0);
    sector.Set("bossID", "boss_lost").Set("weather", "fog");
    sector.At("boss_event").Add("boss_snow_start_1");
    Json lost = Json::Object();
    lost.Set("amount", "1").Set("relicID", "RelicID_LOST");
    document.At("data").At("alpha").At("enemy_relic").Items().at(0).At("relic_data").Add(std::move(lost));
    Files::Write(PathOf("scenario_base.json"), document.Dump());
    // Opens the module again from disk, so that the hand-written values go through the load.
    Restart();
    Hands().Tap("Browser/=Trial");
    Hands().Tap("ModuleWindow/Edit");
    Hands().AwaitObject("Browser/=alpha");
    Open("alpha");
    // So is an enemy relic of an id that names none.
    EXPECT_EQ(Player::Find("Relic/Search")->GetComponent<KM_EventEditor_SearchBar>()->GetSearchBarValue(),
              "RelicID_LOST");
    EditSector(0);

    const auto boss = Player::Find("Boss/Value")->GetComponent<KM_EventEditor_SearchBar>();
    EXPECT_EQ(boss->GetSearchBarValue(), "boss_lost");
    // The lost boss is shown, not swapped for another, but the sector cannot be saved with it.
    Hands().Tap("SectorPanel/Save");
    EXPECT_EQ(Text("SectorPanel/Console"), "Boss \"boss_lost\" not found!\n");
    Pick("Boss/Value", "Rimeholt Yeti");
    Hands().Tap("SectorPanel/Save");

    const Json saved = Scenarios()["alpha"]["sector_data"][0];
    EXPECT_EQ(saved["bossID"].AsString(), "boss_brumehorn");
    EXPECT_EQ(saved["weather"].AsString(), "fog");
    // The editor shows one boss passage. It is written first, and the one added by hand follows it
    // instead of being dropped.
    EXPECT_EQ(saved["boss_event"], Json::Array({"boss_snow_start_3", "boss_snow_start_1"}));
    // The editor's keys in its own order, the others after them.
    EXPECT_EQ(KeysOf(saved), (std::vector<std::string>{"sector_data_id", "bossID", "sector_end_event", "biome",
                                                       "boss_event", "elite_event", "custom_event", "weather"}));
}

TEST_F(ScenarioEditor, AnAmountTheGameNamesIsNotSavedAsItsStandInUntilAnotherIsTyped) {
    // A null reads as the amount left out, but the load names it, and a save would write its 0 in silence.
    const std::vector<std::tuple<std::string, Json, std::string, std::string>> cases = {
        {"alpha", Json("500"), "100", "is \"500\", more than 100: the game uses 100"},
        {"beta", Json(), "0", "is null, not a whole number: the game uses 0"},
    };
    // Both scenarios are prepared before the single restart, so one snapshot of the file serves
    // both refusals.
    for (const auto& [id, amount, shown, line] : cases) {
        Create(id);
        Hands().Tap("Menu/Confirm");
        Json document = *Json::Parse(*Files::Read(PathOf("scenario_base.json")));
        Json relic = Json::Object();
        relic.Set("amount", amount).Set("relicID", "RelicID_ENEMY_RANK001");
        document.At("data").At(id).At("enemy_relic").Items().at(0).At("relic_data").Add(std::move(relic));
        Files::Write(PathOf("scenario_base.json"), document.Dump());
    }
    const std::string written = *Files::Read(PathOf("scenario_base.json"));
    Restart();
    Hands().Tap("Browser/=Trial");
    Hands().Tap("ModuleWindow/Edit");
    for (const auto& [id, amount, shown, line] : cases) {
        Hands().AwaitObject("Browser/=" + id);
        Open(id);
        // The field shows what the game would use: 100 for 500, and 0 for null. Saving that
        // unasked would replace the written value.
        ASSERT_EQ(FieldText("Relic/Amount"), shown) << id;
        Hands().Tap("Detail/Save");
        EXPECT_EQ(Text("Detail/Console"),
                  "NOT SAVED: scenario_base.json, " + id + ": \"enemy_relic[1].relic_data[1].amount\" " + line);
        Hands().Tap("Confirmation/=OK");
        EXPECT_EQ(*Files::Read(PathOf("scenario_base.json")), written) << id;
        // Back to the browser, where the next scenario is opened by its id.
        World::FindComponent<KM_ScenarioEditor>()->_Back();
    }
    Open("alpha");
    // A number other than the 100 already shown, so it counts as typed. The null that beta still
    // holds does not stop alpha from being saved.
    Hands().Fill("Relic/Amount", "99");
    Hands().Tap("Detail/Save");
    EXPECT_EQ(Scenarios()["alpha"]["enemy_relic"][0]["relic_data"][0]["amount"].AsString(), "99");
}

TEST_F(ScenarioEditor, ChecksOnlyTheRowsShownAndOnlyTheFirstFaultyPinnedPassage) {
    Create("alpha");
    Hands().Tap("Menu/Edit");
    EditSector(0);
    // Two pinned passages, both left empty, yet the console below names a pinned passage only
    // once.
    for (int i = 0; i < 2; ++i) Hands().Tap("Pinned/Label/Add");
    Hands().Fill("PinnedPassage[0]/MapRow/Value", "");
    Hands().Tap("Elites/Label/Add");
    Hands().Tap("SectorPanel/Save");
    // The names are empty, hence the two spaces in a row. An empty map row counts as below 1.
    EXPECT_EQ(
        Text("SectorPanel/Console"),
        "Elite event for \"\" not found!\nCustom event for  not found!\nSector Y Index for  must be at least 1!\n");

    // Rows hidden when a sector with fewer of them is shown count for nothing.
    Hands().Tap("SectorPanel/Exit");
    // A new sector has no elite or pinned rows, so the panel's rows from the first sector are
    // hidden, still with their faults.
    Hands().Tap("Sectors/Label/Add");
    EditSector(1);
    Hands().Tap("SectorPanel/Save");
    EXPECT_EQ(Text("SectorPanel/Console"), "Sector Data Saved");
    EXPECT_EQ(Scenarios()["alpha"]["sector_data"][1]["custom_event"], Json::Array());
}

TEST_F(ScenarioEditor, APinnedPassageOfANullRowIsNotSavedUntilOneIsTyped) {
    Create("alpha");
    Hands().Tap("Menu/Confirm");
    Json document = *Json::Parse(*Files::Read(PathOf("scenario_base.json")));
    Json pin = Json::Object();
    // The index is there but null, while the passage itself is one that exists, so the row is the
    // only fault.
    pin.Set("index", Json()).Set("sector", "1").Set("target_event_id", "event_gamestart_notutorial_1");
    pin.Set("target_commanders", Json::Array());
    document.At("data").At("alpha").At("sector_data").Items().at(0).At("custom_event").Add(std::move(pin));
    Files::Write(PathOf("scenario_base.json"), document.Dump());
    const std::string written = *Files::Read(PathOf("scenario_base.json"));
    Restart();
    Hands().Tap("Browser/=Trial");
    Hands().Tap("ModuleWindow/Edit");
    Hands().AwaitObject("Browser/=alpha");
    Open("alpha");
    EditSector(0);
    Hands().Tap("SectorPanel/Save");
    // The row reads as 0, which the pinned passages' own check refuses before the file is looked at.
    EXPECT_EQ(Text("SectorPanel/Console"), "Sector Y Index for event_gamestart_notutorial_1 must be at least 1!\n");
    EXPECT_EQ(*Files::Read(PathOf("scenario_base.json")), written);
    // Row 3 can hold a passage, as the next test shows, so the pin is saved once the number is
    // typed.
    Hands().Fill("PinnedPassage/MapRow/Value", "3");
    Hands().Tap("SectorPanel/Save");
    EXPECT_EQ(Text("SectorPanel/Console"), "Sector Data Saved");
    EXPECT_EQ(Scenarios()["alpha"]["sector_data"][0]["custom_event"][0]["index"].AsString(), "3");
}

TEST_F(ScenarioEditor, APinOnARowWithoutEventNodesIsNotSavedUntilItIsMoved) {
    Create("alpha");
    Hands().Tap("Menu/Edit");
    EditSector(0);
    Hands().Tap("Pinned/Label/Add");
    Pick("PinnedPassage/Passage/Value", "event_gamestart_notutorial_1");
    // Row 2 passes the check for at least 1. It is the check in the file's terms, with "NOT SAVED"
    // and the path of the value, that refuses it.
    Hands().Fill("PinnedPassage/MapRow/Value", "2");
    const std::string written = Files::Read(PathOf("scenario_base.json")).value();
    Hands().Tap("SectorPanel/Save");
    EXPECT_EQ(Text("SectorPanel/Console"),
              "NOT SAVED: scenario_base.json, alpha: "
              "\"sector_data[1].custom_event[1].index\" is row 2, which has no event "
              "node on the map");
    EXPECT_EQ(Files::Read(PathOf("scenario_base.json")).value(), written);

    // Moving the pin by one row is enough: the passage stays, and row 3 is written as the index.
    Hands().Fill("PinnedPassage/MapRow/Value", "3");
    Hands().Tap("SectorPanel/Save");
    EXPECT_EQ(Text("SectorPanel/Console"), "Sector Data Saved");
    EXPECT_EQ(Scenarios()["alpha"]["sector_data"][0]["custom_event"][0]["index"].AsString(), "3");
}

}  // namespace
