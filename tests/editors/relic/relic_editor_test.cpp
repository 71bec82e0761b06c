/*
 * Plays the relic editor through its buttons and fields and checks the outcome in the module's
 * JSON files as well as on the page. The fixture makes a module named Trial and stops at the
 * inventory; a test then creates a relic, opens its detail page, fills or picks values and saves.
 * Files are read again after the tap, so an earlier snapshot shows whether a refused save wrote
 * something. Where a test edits a file by hand, a revert or a restart brings the edit to the page.
 * The closing test loads a relic straight into the database instead.
 */
#include "editors/relic/relic_editor.h"
#include "cards/relics/relic_condition.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_database.h"
#include "content/loading/event_mod_manager.h"
#include "content/loading/json_manager.h"
#include "core/shell/localizer.h"
#include "editors/relic/relic_requirement_and_effect_ui.h"
#include "engine/data/json.h"
#include "engine/data/strings.h"
#include "engine/data/templates.h"
#include "engine/platform/files.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui.h"
#include "engine/world/log.h"
#include "support/game_test.h"

namespace {

// A test starts in the new module Trial, which holds no relics yet, so the key lists below can be
// compared whole.
class RelicEditor : public GameTest {
protected:
    // Set in the constructor, which googletest runs before SetUp, so the scene is already chosen
    // when GameTest::SetUp runs.
    RelicEditor() { options.scene = "KM_RelicEditor"; }

    void SetUp() override {
        GameTest::SetUp();
        Hands().Tap("Browser/Add");
        Hands().Fill("ModuleWindow/Input", "Trial");
        Hands().Tap("ModuleWindow/Create");
        // Test bodies tap Inventory/Add at once, so the set-up ends only when the inventory is
        // there.
        Hands().AwaitObject("Inventory");
    }

    // Parses the file anew at each call and returns what lies under "data", so a result kept in a
    // variable does not follow later saves. The file has to exist and hold valid JSON, since both
    // results are unwrapped unchecked.
    Json File(const std::string& name) const {
        return Json::Parse(*Files::Read(options.dataFolder + "/Mods/Trial/json/" + name)).value()["data"];
    }
    Json Relics() const { return File("relic_data.json"); }
    Json Texts() const { return File("text_content.json"); }

    // Keeps the order in which the object lists its members, so a comparison with a vector checks
    // the order of the keys along with their names.
    static std::vector<std::string> KeysOf(const Json& object) {
        std::vector<std::string> keys;
        for (const auto& [key, value] : object.Members()) keys.push_back(key);
        return keys;
    }

    // Neither waits nor checks that the relic was made: after a refused id the menu stays open
    // with its warning, and the next id can be typed into the same input.
    void Create(const std::string& id) {
        Hands().Tap("Inventory/Add");
        Hands().Fill("Menu/Input", id);
        Hands().Tap("Menu/Create");
    }
    // Acts on the relic that the menu is showing, such as the one just created, and needs that
    // menu to be open.
    void Rename(const std::string& id) {
        Hands().Tap("Menu/Rename");
        Hands().Fill("Menu/Input", id);
        Hands().Tap("Menu/Accept");
    }
    /// Creates the relic and opens it on the detail page.
    void CreateAndOpen(const std::string& id) {
        Create(id);
        Hands().Tap("Menu/Edit");
        Hands().AwaitObject("Detail");
    }
    // Adds a row and types into the last one: with two rows already there, the tap makes three and
    // the text goes into Row[2]. The label is not checked here, so a text that names nothing can
    // be entered as well.
    void Pick(const std::string& list, const std::string& label) {
        Hands().Tap(list + "/Add");
        const auto rows = Player::FindAll(list + "/Row/Search/Input");
        Hands().Fill(fmt::format("{}/Row[{}]/Search/Input", list, rows.size() - 1), label);
    }
    std::string Console() { return Player::TextOf(Player::Find("Detail/Console")); }
};

TEST_F(RelicEditor, CreatesRenamesCopiesAndDeletesRelicsInTheModuleFiles) {
    Create("Lantern");
    // A new relic is written with a full set of keys, in this order, before its detail page has
    // been opened.
    EXPECT_EQ(KeysOf(Relics()["Lantern"]),
              (std::vector<std::string>{"name", "desc", "image_id", "tier", "shop_cost", "pool_type", "enemy_only",
                                        "show_require", "appear_in_shop", "active_time", "require", "relic_effect",
                                        "update_effect", "update_tick", "target_commanders"}));
    EXPECT_EQ(Relics()["Lantern"]["image_id"].AsString(), "Book_2");
    // The texts live in a file of their own under keys built from the id: "relic_" + "Lantern" +
    // "_title".
    EXPECT_EQ(Texts()["relic_Lantern_title"]["en"].AsString(), "default_name");
    EXPECT_EQ(Player::TextOf(Player::Find("Menu/Current")), "Current Relic ID : Lantern");

    Hands().Tap("Menu/Confirm");
    // The second Lantern is refused and the menu stays open, so Bell is typed into the same input
    // and becomes the relic that is renamed next.
    Create("Lantern");
    EXPECT_EQ(Player::TextOf(Player::Find("Menu/Warning")), "That title already exist!");
    Hands().Fill("Menu/Input", "Bell");
    Hands().Tap("Menu/Create");

    Rename("Lamp");
    EXPECT_EQ(KeysOf(Relics()), (std::vector<std::string>{"Lantern", "Lamp"}));
    EXPECT_EQ(Relics()["Lamp"]["name"].AsString(), "relic_Lamp_title");
    // A rename has to move the texts too: relic_Bell_title goes and relic_Lamp_title comes, or the
    // entry would point at a key that has no text.
    EXPECT_FALSE(Texts().Has("relic_Bell_title"));
    EXPECT_EQ(Texts()["relic_Lamp_desc"]["en"].AsString(), "default_desc");
    EXPECT_EQ(Player::TextOf(Player::Find("Menu/Current")), "Current ID: Lamp");

    Hands().Tap("Menu/Clone");
    // Cloning leaves Lamp selected, so the second tap asks for "Lamp - copy" again. That id is
    // taken: no third relic is written, and one warning is logged.
    Hands().Tap("Menu/Clone");
    EXPECT_EQ(KeysOf(Relics()), (std::vector<std::string>{"Lantern", "Lamp", "Lamp - copy"}));
    EXPECT_EQ(Texts()["relic_Lamp - copy_title"]["en"].AsString(), "default_name");
    EXPECT_EQ(Log::TakeWarnings(), (std::vector<std::string>{"relic  with same name already exist!"}));

    // Lamp is still the selected relic after the two clones, so it is deleted and its copy stays.
    Hands().Tap("Menu/Delete");
    EXPECT_EQ(KeysOf(Relics()), (std::vector<std::string>{"Lantern", "Lamp - copy"}));
    // Deleting takes the relic out of the relic file but leaves its texts in the text file.
    EXPECT_TRUE(Texts().Has("relic_Lamp_title"));
    // The inventory shows names, not ids: Lantern and "Lamp - copy" both still carry the default
    // name, hence two matches.
    EXPECT_EQ(Player::FindAll("Inventory/Relics/default_name").size(), 2u);
}

TEST_F(RelicEditor, ARelicsIdIsPlainText) {
    Create("../relicIcon/x");
    EXPECT_EQ(Player::TextOf(Player::Find("Menu/Warning")), "Title can't hold \"/\" or \"\\\"!");
    // A space at the end and two dots in a row are refused as well; here it is enough that some
    // warning is shown.
    for (const std::string id : {"Lantern ", "Lan..tern"}) {
        Hands().Fill("Menu/Input", id);
        Hands().Tap("Menu/Create");
        EXPECT_NE(Player::TextOf(Player::Find("Menu/Warning")), "") << id;
    }
    // None of the three refused ids has left an entry behind.
    EXPECT_EQ(Relics().Members().size(), 0u);
    Hands().Fill("Menu/Input", "Lantern");
    Hands().Tap("Menu/Create");
    // Renaming goes by the same rule as creating, and a refusal leaves the relic under its old id.
    Rename("Lan/tern");
    EXPECT_EQ(Player::TextOf(Player::Find("Menu/Warning")), "Title can't hold \"/\" or \"\\\"!");
    EXPECT_EQ(KeysOf(Relics()), std::vector<std::string>{"Lantern"});
}

TEST_F(RelicEditor, GoingBackFromARelicClosesItsPage) {
    CreateAndOpen("Lantern");
    // Without this the last check would also pass if the page had never opened.
    ASSERT_TRUE(Player::Find("Detail/Save"));
    World::FindComponent<KM_InGameRelicEditor>()->_Back();
    Hands().AwaitObject("Inventory");
    EXPECT_FALSE(Player::Find("Detail/Save"));
}

TEST_F(RelicEditor, ItsTwoColumnsShareAWideScreenWithoutCoveringEachOther) {
    // Set before the page is opened, so that it is laid out at this size: 2400 by 1080 is about
    // 2.22 to 1, wider than the 1.78 of a 16:9 screen.
    Screen::SetResolution(2400, 1080, false);
    CreateAndOpen("wide");
    EXPECT_FALSE(UiRect::Of(*Player::Find("Detail/Looks"))
                     .ScreenRect()
                     .Overlaps(UiRect::Of(*Player::Find("Detail/Rules")).ScreenRect()));
    Hands().Fill("Detail/Name/Input", "Wide Lantern");
}

// What is picked by its label is saved by its id or number: "Sir Ossric" as commander_knight, EPIC
// as 4, the Stitches effect as RE_AbilityStitches.
TEST_F(RelicEditor, SavesTheOwnerByIdAndAddsTheSceneRequirementThatTheEffectsCallFor) {
    CreateAndOpen("Lantern");
    Hands().Tap("Owner/Value");
    Hands().Tap("=Sir Ossric");
    Hands().Tap("Tier/Value");
    Hands().Tap("=EPIC");
    // A decimal comma is accepted in this field and saved as a point, 1.5. The whole-number shop
    // cost refuses "1,000" in a later test.
    Hands().Fill("ActiveTime/Value", "1,5");
    Pick("Effects", "Own units learn Stitches");
    Hands().Tap("Detail/Save");

    EXPECT_EQ(Console(), "RELIC SAVED SUCCESSFULLY");
    const Json relic = Relics()["Lantern"];
    EXPECT_EQ(relic["target_commanders"].AsString(), "commander_knight");
    EXPECT_EQ(relic["tier"].AsString(), "4");
    EXPECT_EQ(relic["active_time"].AsString(), "1.5");
    EXPECT_EQ(relic["relic_effect"], Json::Array({"RE_AbilityStitches"}));
    // No requirement was picked; the save added this one because the effect belongs to battles.
    EXPECT_EQ(relic["require"], Json::Array({"RC_InBattle"}));
    // The scene requirement is decided anew on each save, so it is never shown.
    EXPECT_EQ(Player::FindAll("Requirements/Row").size(), 0u);
}

TEST_F(RelicEditor, AddsASceneRequirementOnlyForRelicsOfOneKindOfScene) {
    struct Case {
        std::vector<std::string> effects, requirements;
        Json require;
    };
    // The scene requirement is added when effects and requirements point to one kind of scene.
    // Stitches alone gives RC_InBattle, and base health alone gives RC_OnWorldMap. Base health
    // together with a mana requirement points to both, so only the picked requirement is saved.
    // Souls for each upgrade, like an empty relic, points to neither and gets nothing.
    const std::vector<Case> cases = {
        {{"Own units learn Stitches"}, {}, Json::Array({"RC_InBattle"})},
        {{"Base maximum health +300"}, {}, Json::Array({"RC_OnWorldMap"})},
        {{"Base maximum health +300"}, {"Mana at least 60"}, Json::Array({"RC_ManaAtLeast_60"})},
        {{"Souls for each upgrade +30"}, {}, Json::Array()},
        {{}, {}, Json::Array()},
    };
    for (size_t i = 0; i < cases.size(); ++i) {
        // One relic for each case, so that the "require" read back was written by this case alone.
        const std::string id = "Relic" + std::to_string(i);
        CreateAndOpen(id);
        for (const std::string& label : cases[i].effects) Pick("Effects", label);
        for (const std::string& label : cases[i].requirements) Pick("Requirements", label);
        Hands().Tap("Detail/Save");
        EXPECT_EQ(Relics()[id]["require"], cases[i].require) << i;
        // Back to the inventory, where the next round's Create begins.
        Hands().Tap("Detail/Exit");
    }
}

TEST_F(RelicEditor, RefusesToSaveWhatTheGameCouldNotReadAndWritesNothing) {
    CreateAndOpen("Lantern");
    // Taken after the creation, so it holds the default values that each refused save below must
    // leave as they are.
    const Json before = Relics();
    // In the words that the loader would log.
    for (const auto& [field, text, console] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"ShopCost/Value", "", "\"shop_cost\" is missing: the game uses 0\n"},
             {"ShopCost/Value", "99999999",
              "\"shop_cost\" is \"99999999\", more than 1000000: the game uses 1000000\n"},
             {"ShopCost/Value", "-5", "\"shop_cost\" is \"-5\", less than 0: the game uses 0\n"},
             {"ActiveTime/Value", "", "\"active_time\" is missing: the game uses 0\n"},
             // Typed whole, as the load reads it: nothing is dropped on the way into the field.
             {"ShopCost/Value", "1e12", "\"shop_cost\" is \"1e12\", more than 1000000: the game uses 1000000\n"},
             {"ShopCost/Value", "1,000", "\"shop_cost\" is \"1,000\", not a whole number: the game uses 0\n"},
             {"ActiveTime/Value", "soon", "\"active_time\" is \"soon\", not a number: the game uses 0\n"}}) {
        // The console names the value the game would use in place of the typed one: 99999999 and
        // 1e12 are cut to 1000000, -5 is raised to 0, and a text that is no number counts as 0.
        Hands().Fill(field, text);
        Hands().Tap("Detail/Save");
        EXPECT_EQ(Console(), console) << field << " " << text;
        EXPECT_EQ(Relics(), before);
        // Puts the field back to what the file holds. Otherwise a faulty shop cost would still be
        // on the page when the active time is tried, and the console would not match one line.
        Hands().Tap("Detail/Revert");
    }

    // Picked after the last revert, so the number fields are in order and the console holds this
    // one line.
    Pick("Requirements", "Nobody knows this");
    Hands().Tap("Detail/Save");
    EXPECT_EQ(Console(), "\"require\" names no relic condition \"Nobody knows this\"\n");
    EXPECT_EQ(Relics(), before);
}

TEST_F(RelicEditor, SaysSoWhenTheModuleCannotBeWrittenAndKeepsItsFilesWhole) {
    CreateAndOpen("Lantern");
    // Both files are compared, since a save touches both and a failure in one must hold back the
    // other.
    const Json texts = Texts();
    const Json relics = Relics();
    // A folder where the text file's temporary copy would go: its writing fails.
    Files::Write(options.dataFolder + "/Mods/Trial/json/text_content.json.tmp/in_the_way", "");
    // One change for each file: the name belongs to the text file, the cost to the relic file. Had
    // the relic file been written on its own, the cost of 40 would show up in it.
    Hands().Fill("Detail/Name/Input", "Ossric's Lantern");
    Hands().Fill("ShopCost/Value", "40");
    Hands().Tap("Detail/Save");

    EXPECT_EQ(Console(), "NOT SAVED: text_content.json could not be written.");
    EXPECT_TRUE(Player::Find("Confirmation"));
    EXPECT_EQ(Texts(), texts);
    EXPECT_EQ(Relics(), relics);
}

// A text that the game would draw otherwise than it was typed is refused in the words of the load.
TEST_F(RelicEditor, RefusesATextWhoseTagsOrPlaceholdersTheGameWouldShowAsWritten) {
    CreateAndOpen("Lantern");
    const Json texts = Texts();
    for (const auto& [field, typed, line] : std::vector<std::tuple<std::string, std::string, std::string>>{
             {"Detail/Name/Input", "<color=red>Lantern",
              "relic_Lantern_title: \"en\" opens \"<color=red>\" and never closes it, so it holds to the end of the "
              "text"},
             {"Detail/Description/Input", "A <blink>bell</blink>", "relic_Lantern_desc: \"en\" holds"},
         }) {
        Hands().Fill(field, typed);
        Hands().Tap("Detail/Save");
        // Only part of the line is compared, as the second case gives just its beginning.
        EXPECT_TRUE(Contains(Console(), "NOT SAVED: text_content.json, " + line)) << Console();
        EXPECT_EQ(Texts(), texts) << typed;
        // The tags that the line quotes are shown as typed, not drawn.
        for (const Ref<Label>& label : Player::Find("Confirmation")->GetComponentsInChildren<Label>()) {
            // The box has other labels too, such as its OK button; the check concerns the one that
            // quotes the typed text.
            if (Contains(label->Text(), "NOT SAVED")) {
                EXPECT_FALSE(label->style.richText);
            }
        }
        EXPECT_FALSE(Player::Find("Detail/Console")->GetComponent<Label>()->style.richText);
        // The box is closed before the page behind it is used again.
        Hands().Tap("Confirmation/=OK");
        Hands().Tap("Detail/Revert");
    }
    // In another language, a placeholder that the English text does not hold would show as written.
    for (int i = 0; i < 9 && KM_Localizer::CurrentLanguage().LangCode() != "fr"; ++i) Hands().Tap("TopBar/Next");
    ASSERT_EQ(KM_Localizer::CurrentLanguage().LangCode(), "fr");
    // The English text is still "default_name", which holds no [COMMANDE].
    Hands().Fill("Detail/Name/Input", "Lanterne [COMMANDE]");
    Hands().Tap("Detail/Save");
    EXPECT_EQ(Console(),
              "NOT SAVED: text_content.json, relic_Lantern_title: \"fr\" holds [COMMANDE], which its English text "
              "does not, so it shows as written");
    EXPECT_EQ(Texts(), texts);
    Hands().Tap("Confirmation/=OK");
    // A tag that is closed again is accepted and saved as typed, so tags as such are not refused.
    Hands().Fill("Detail/Name/Input", "<b>Lanterne</b>");
    Hands().Tap("Detail/Save");
    EXPECT_EQ(Texts()["relic_Lantern_title"]["fr"].AsString(), "<b>Lanterne</b>");
}

TEST_F(RelicEditor, ShowsAnIdThatNamesNothingInRedInsteadOfDroppingIt) {
    CreateAndOpen("Lantern");
    Pick("Effects", "Own units learn Stitches");
    Hands().Tap("Detail/Save");
    const std::string path = options.dataFolder + "/Mods/Trial/json/relic_data.json";
    const std::string text = *Files::Read(path);
    // Joins the text before the id, the new id and the text after the old one. The id has to be in
    // the file, which the save above made sure of.
    Files::Write(path, text.substr(0, text.find("RE_AbilityStitches")) + "RE_Lost" +
                           text.substr(text.find("RE_AbilityStitches") + std::string("RE_AbilityStitches").size()));

    // Revert reads the relic from the file again, which brings the hand edit to the page without a
    // restart.
    Hands().Tap("Detail/Revert");
    EXPECT_EQ(Player::Find("Effects/Row/Search/Input")->GetComponent<TextField>()->Text(), "RE_Lost");
    Hands().Tap("Detail/Save");
    EXPECT_EQ(Console(), "\"relic_effect\" names no relic effect \"RE_Lost\"\n");
    EXPECT_EQ(Relics()["Lantern"]["relic_effect"], Json::Array({"RE_Lost"}));
}

// A null of the file reads as left out, but the load names it: it is shown, and not saved as a number in silence.
TEST_F(RelicEditor, ANullInTheFileIsShownAndNotSavedAsANumber) {
    CreateAndOpen("Lantern");
    const std::string path = options.dataFolder + "/Mods/Trial/json/relic_data.json";
    Json document = *Json::Parse(*Files::Read(path));
    // The key stays in the file with null as its value, which is a different case from a key that
    // has been removed.
    document.At("data").At("Lantern").Set("shop_cost", Json());
    Files::Write(path, document.Dump());
    const Json before = Relics();
    Hands().Tap("Detail/Revert");
    EXPECT_EQ(Player::Find("ShopCost/Value")->GetComponent<TextField>()->Text(), "null");
    Hands().Tap("Detail/Save");
    EXPECT_EQ(Console(), "\"shop_cost\" is null, not a whole number: the game uses 0\n");
    EXPECT_EQ(Relics(), before);
    // The same number the game would have used, but now typed by the modder, so it is saved.
    Hands().Fill("ShopCost/Value", "0");
    Hands().Tap("Detail/Save");
    EXPECT_EQ(Relics()["Lantern"]["shop_cost"].AsString(), "0");
}

// A value that the load names and that a picker, a toggle or a list cannot show as written is kept as the file holds
// it while its field is left alone: the save never turns it into the field's first choice in silence.
TEST_F(RelicEditor, KeepsWhatItCannotShowUntilItsFieldIsChanged) {
    CreateAndOpen("Lantern");
    const std::string path = options.dataFolder + "/Mods/Trial/json/relic_data.json";
    for (const auto& [key, written] :
         std::vector<std::pair<std::string, Json>>{{"image_id", Json("moth.png")},
                                                   {"pool_type", Json()},  // left out
                                                   {"enemy_only", Json("yes")},
                                                   {"relic_effect", Json::Object({{"RE_BaseHealth_Plus25", true}})}}) {
        Json document = *Json::Parse(*Files::Read(path));
        Json& entry = document.At("data").At("Lantern");
        // In this table a null means that the key is taken out, not that null is written.
        if (written.IsNull()) {
            entry.Remove(key);
        } else {
            entry.Set(key, written);
        }
        Files::Write(path, document.Dump());
        // Empties the log, so that the warnings read below come from this round's revert and save.
        Log::TakeWarnings();
        Hands().Tap("Detail/Revert");
        Hands().Tap("Detail/Save");
        EXPECT_EQ(Console(), "RELIC SAVED SUCCESSFULLY") << key;
        // A relic that the load refuses is named as an entry of its own file.
        for (const std::string& warning : Log::TakeWarnings())
            EXPECT_TRUE(Contains(warning, "relic_data.json, Lantern:")) << warning;
        const Json relics = Relics();
        // Find gives a null pointer for a key that is not there; it is compared as null, which
        // matches the "pool_type" case, so a default written in its place would be noticed.
        const Json* saved = relics["Lantern"].Find(key);
        EXPECT_EQ((saved ? *saved : Json()).Dump(), written.Dump()) << key;
    }
    // Once the modder changes the field, what it shows is what is saved.
    Hands().Tap("EnemyOnly");
    Hands().Tap("Detail/Save");
    EXPECT_EQ(Relics()["Lantern"]["enemy_only"], Json(true));
}

// An id that the load would name is refused in the words of its line.
TEST_F(RelicEditor, RefusesAnIdInTheWordsOfTheLoad) {
    CreateAndOpen("Lantern");
    const Json before = Relics();
    // A real id, but of an effect. The line therefore says what it is, where an unknown name gets
    // no such hint.
    Pick("Requirements", "RE_BaseHealth_Plus25");
    Hands().Tap("Detail/Save");
    EXPECT_EQ(Console(), "\"require\" names no relic condition \"RE_BaseHealth_Plus25\": it is a relic effect\n");
    EXPECT_EQ(Relics(), before);
}

TEST_F(RelicEditor, HiddenRowsOfAnEarlierRelicAreNeitherShownNorSaved) {
    CreateAndOpen("Many");
    // Three rows here against one in the next relic, so two rows of the list are left over when
    // Few is shown.
    for (const char* label : {"Mana at least 60", "Mana below 15", "During a mulligan"}) Pick("Requirements", label);
    Hands().Tap("Detail/Save");
    Hands().Tap("Detail/Exit");
    CreateAndOpen("Few");
    Pick("Requirements", "Mana below 15");
    Hands().Tap("Detail/Save");

    EXPECT_EQ(Player::FindAll("Requirements/Row").size(), 1u);
    // The picked requirement comes first and the scene requirement after it. RC_ManaAtLeast_60 and
    // RC_Mulligan from Many must not turn up.
    EXPECT_EQ(Relics()["Few"]["require"], Json::Array({"RC_ManaBelow_15", "RC_InBattle"}));
}

TEST_F(RelicEditor, HidingARowByItsIndexHidesThatRowOnly) {
    CreateAndOpen("Three");
    for (const char* label : {"Mana at least 60", "Mana below 15", "During a mulligan"}) Pick("Requirements", label);
    const auto list = Player::Find("Requirements")->GetComponent<KM_RelicEditor_RelicRequirementAndEffectUI>();
    // Indexes count from 0: 1 hides "Mana below 15", the second row. 3 lies past the last row, 2,
    // and hides nothing. Counted from 1, the two calls would leave a single row.
    list->HideRelicRequirementOrEffectByIndex(1);
    list->HideRelicRequirementOrEffectByIndex(3);

    EXPECT_EQ(list->GetCurrentRelicRequirementOrEffectCount(), 2);
    std::vector<std::string> ids;
    for (const KM_SO_RelicCondition* condition : list->GetRelicConditionList())
        ids.push_back(condition->relicConditionID);
    EXPECT_EQ(ids, (std::vector<std::string>{"RC_ManaAtLeast_60", "RC_Mulligan"}));
}

TEST_F(RelicEditor, WritesTheRelicFileThatTheDescriptorNames) {
    const std::string folder = options.dataFolder + "/Mods/Trial/";
    Json descriptor = *Json::Parse(*Files::Read(folder + "mod_data.json"));
    // The descriptor names the file without its folder and extension: "my_relics" is
    // json/my_relics.json.
    descriptor.At("data").At("mandatory_files").Set("relic_data", Json::Array({"my_relics"}));
    Files::Write(folder + "mod_data.json", descriptor.Dump());
    Files::Write(folder + "json/my_relics.json", R"({"data":{}})");
    // The module is opened afresh so that the changed descriptor is the one in use.
    Restart();
    Hands().Tap("Browser/=Trial");
    Hands().Tap("ModuleWindow/Edit");
    Hands().AwaitObject("Inventory");

    Create("Lantern");
    EXPECT_TRUE(File("my_relics.json").Has("Lantern"));
    // relic_data.json is still there from the module's creation, but the descriptor no longer
    // names it, so nothing may be written to it.
    EXPECT_FALSE(Relics().Has("Lantern"));
}

TEST_F(RelicEditor, WritesTheTextsOfTheLanguageChosenInTheTopBarOnly) {
    CreateAndOpen("Lantern");
    for (int i = 0; i < 9 && KM_Localizer::CurrentLanguage().LangCode() != "fr"; ++i) Hands().Tap("TopBar/Next");
    ASSERT_EQ(KM_Localizer::CurrentLanguage().LangCode(), "fr");
    // A relic without a French text shows its English one.
    EXPECT_EQ(Player::Find("Detail/Name/Input")->GetComponent<TextField>()->Text(), "default_name");
    Hands().Fill("Detail/Name/Input", "Lanterne");
    Hands().Tap("Detail/Save");

    EXPECT_EQ(Texts()["relic_Lantern_title"]["fr"].AsString(), "Lanterne");
    EXPECT_EQ(Texts()["relic_Lantern_title"]["en"].AsString(), "default_name");
    // The description was not touched, yet the save writes what its field shows, the English text,
    // under French.
    EXPECT_EQ(Texts()["relic_Lantern_desc"]["fr"].AsString(), "default_desc");
}

using RelicPools = GameTest;

TEST_F(RelicPools, ACommanderSpecificModuleRelicIsOpenToItsOwnerOnly) {
    // What the editor writes for a relic of Sir Ossric's, read as a run reads it.
    const auto loader = Instantiate(Templates::Get<KM_EventModManager>("content/module_loader"));
    KM_SO_RelicDatabase& relics = *loader->SO_RelicDatabase;
    // The pool type is BASE and the relic may appear in the shop, so the owner is what decides
    // between the two runs below.
    loader->jsonManager->LoadRelicFile_Base(R"({"data":{"Lantern":{"name":"n","desc":"d","tier":"1",
        "pool_type":"BASE","appear_in_shop":true,"target_commanders":"commander_knight"}}})");
    KM_SO_RelicData* lantern = relics.GetRelicDataByID_Player("Lantern");
    // A null pointer would be counted zero times and let the second commander's check pass for the
    // wrong reason.
    ASSERT_TRUE(lantern);
    relics.InitInGamePool("commander_knight", {});
    EXPECT_EQ(std::ranges::count(relics.currentDraftableRelicPoolAll, lantern), 1);
    // The pool has to be built anew, not added to: the relic from the knight's run must be gone.
    relics.InitInGamePool("commander_doll", {});
    EXPECT_EQ(std::ranges::count(relics.currentDraftableRelicPoolAll, lantern), 0);
    relics.ResetRelicDatabase_Mod();
}

}  // namespace
