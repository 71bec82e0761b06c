/*
 * Drives the event editor's scene through its own controls and checks the outcome in the module's
 * JSON files, the live event pool and the texts on screen. The fixture copies the example module
 * into the test's data folder, lengthens one command list and opens the module before a test body
 * starts. A test that needs other stored content changes the files with Edit and opens the module
 * again, since the editor works on what it has loaded. Passages, Texts and Starters parse their
 * file anew at each call, so they show what a save has written, while Pool gives the game's shared
 * data in memory.
 */
#include "editors/event/event_editor.h"
#include "campaign/events/even_data_manager.h"
#include "campaign/events/event_tag_manager.h"
#include "cards/data/card_data.h"
#include "content/widgets/event_editor_search_bar.h"
#include "core/data_holders.h"
#include "core/shell/localizer.h"
#include "editors/event/event_image_groups.h"
#include "editors/event/event_tag_editor.h"
#include "editors/widgets/biome_holder.h"
#include "engine/data/strings.h"
#include "engine/platform/files.h"
#include "engine/ui/ui.h"
#include "support/game_test.h"

namespace {

/// The event editor on the example module, which is installed as "fair" before the scene starts.
class EventEditor : public GameTest {
protected:
    // The scene is named in the constructor, which runs before SetUp, so the base class already
    // finds it there.
    EventEditor() { options.scene = "KM_EventEditor"; }

    // The files have to be in place before OpenModule, which looks for the module by its title in
    // the editor's list.
    void SetUp() override {
        GameTest::SetUp();
        const std::string example = Files::AssetFolder() + "/../docs/example_module";
        // The listed paths are relative to the example folder, so the same path serves for reading
        // there and for writing under Mods/fair.
        for (const std::string& file : Files::ListTree(example, ".json")) Put(file, *Files::Read(example + "/" + file));
        // Turns one command of fair_hired into three. The test on stored commands counts on these
        // three, in this order, ahead of the jugglers preset that follows them in the module.
        Edit("json/event_content.json", R"("GETFORCED_Souls_Flat_-20")",
             R"("GETFORCED_Souls_Flat_-20", "GET_Squad_Random_Tier_2", "WORLDMAP_Heal_10")");
        OpenModule();
    }

    // The folder is named fair, like the module's main passage; the title tapped in the editor is
    // Marrow Fair.
    std::string PathOf(const std::string& file) const { return options.dataFolder + "/Mods/fair/" + file; }
    void Put(const std::string& file, const std::string& bytes) { Files::Write(PathOf(file), bytes); }
    // Replaces each occurrence of the text, so it should be long enough to match just the intended
    // place, spacing and quotes included. A text that isn't found fails the test and leaves the
    // file alone. ASSERT_TRUE returns from this helper, not from the test, and needs a void
    // function.
    void Edit(const std::string& file, const std::string& from, const std::string& to) {
        const std::string text = Files::Read(PathOf(file)).value();
        ASSERT_TRUE(Contains(text, from)) << from;
        Put(file, ReplaceAll(text, from, to));
    }
    // Reads from disk, not from the pool. Keep the result in a variable to compare a state before
    // and after a save.
    Json Passages() const { return (*Json::Parse(*Files::Read(PathOf("json/event_content.json"))))["data"]; }
    Json Texts() const { return (*Json::Parse(*Files::Read(PathOf("json/text_content.json"))))["data"]; }
    Json Starters() const { return (*Json::Parse(*Files::Read(PathOf("json/event_title.json"))))["data"]; }

    // Also called in the middle of a test to load files changed since SetUp. It starts from the
    // module window, waits until the loading sign is gone and ends on the ALL list, where passages
    // that start no event, such as fair_left, can be found too.
    void OpenModule() {
        Hands().Step();
        World::FindComponent<KM_EventEditor>()->EditModModules();
        // A name with a leading "=" is looked up by the text shown; the other names are paths of
        // objects.
        Hands().Tap("=Marrow Fair");
        Hands().Tap("ModuleWindow/Edit");
        Hands().Await("the module", [] { return !Player::Find("Loading"); });
        Hands().Tap("=ALL");
    }
    /// Opens the passage window on a passage of the list.
    void Select(const std::string& id) {
        Hands().Tap("=" + id);
        Hands().AwaitObject("TitleWindow");
    }
    /// The passage's detail, open for changes.
    void EditDetail(const std::string& id) {
        // Two Edit buttons are needed: the title window's opens the detail, and the detail's own
        // unlocks its controls.
        Select(id);
        Hands().Tap("TitleWindow/Edit");
        Hands().Tap("Detail/Controls/Edit");
    }
    /// Saves the detail and gives what the dialog that refuses it says.
    std::string RefusedSave() {
        // The dialog stays open, so a caller has to tap its OK before going on. The text returned
        // runs from the dialog's heading to its button, which is why the expected strings start
        // with "A Moment" and end with "OK".
        Hands().Tap("Detail/Controls/Save");
        return Player::TextOf(Hands().AwaitObject("Confirmation"));
    }
    void OpenCommands(const std::string& id) {
        EditDetail(id);
        Hands().Tap("Detail/Controls/Commands");
        Hands().AwaitObject("TagEditor");
    }
    // Looked up at each call, so the window has to be open; OpenCommands waits for it.
    static Ref<KM_EventEditor_EventTagEditor> Tags() { return World::FindComponent<KM_EventEditor_EventTagEditor>(); }
    // A reference to the shared pool: what a test changes through it, the editor sees as well.
    static EventPool& Pool() { return *EvenDataManager::Instance(); }
};

// Selecting a tag loads it into the controls, which could write back a tag they can't express. The
// list is therefore compared after each tag was selected, and then once more in the file and in
// the pool after the save.
TEST_F(EventEditor, StoredCommandsTheControlsCannotComposeSurviveSelectingAndSaving) {
    OpenCommands("fair_hired");
    const std::vector<std::string> stored = {"GETFORCED_Souls_Flat_-20", "GET_Squad_Random_Tier_2", "WORLDMAP_Heal_10",
                                             "GETFORCED_Squad_Preset_jugglers"};
    // Visits each tag in turn, so that each is loaded into the controls and left again, except the
    // last, which stays selected for the save.
    for (int i = 0; i < Count(stored); ++i) Hands().Tap("TagEditor/Tags/Tag[" + std::to_string(i) + "]");
    EXPECT_EQ(Tags()->ListedTags(), stored);
    Hands().Tap("TagEditor/Save");
    EXPECT_EQ(Player::TextOf(Player::Find("TagEditor/Console")), "Command Saved");

    // Kept in a variable so that the parsed document lives as long as the loop over its items.
    const Json passages = Passages();
    std::vector<std::string> written;
    for (const Json& tag : passages["fair_hired"]["command"].Items()) written.push_back(tag.AsString());
    EXPECT_EQ(written, stored);
    EXPECT_EQ(Pool().GetEventWithIDFromPool_All("fair_hired")->eventCommands, stored);
}

// The placeholder is put straight into the live starter list. Browsing STORY may leave it out of
// what is shown, but must not filter the list itself, which would drop it from the data.
TEST_F(EventEditor, BrowsingAKindHidesThePlaceholderButLeavesItInTheStarterList) {
    Pool().storyEventStarterPassagesID.push_back("new_event");
    World::FindComponent<KM_EventEditor>()->_Back();
    Hands().Tap("=STORY");
    EXPECT_FALSE(Player::Find("=new_event"));
    // Exactly one: zero would mean that browsing removed it, two that it was added again.
    EXPECT_EQ(std::ranges::count(Pool().storyEventStarterPassagesID, "new_event"), 1);
}

// The search bar works with the card's shown name, Encore, while the tag holds its id, encore. The
// test follows that translation both ways and then asks the game's own tag manager for the card.
TEST_F(EventEditor, APresetOffersTheModulesOwnCardByNameAndStoresItsId) {
    OpenCommands("fair_left");
    EXPECT_EQ(Player::Find("TagEditor/CommandRows/Values/Preset")
                  ->GetComponent<KM_EventEditor_SearchBar>()
                  ->GetSearchBarValue(),
              "Encore");
    EXPECT_EQ(PresetLabels::IdOf("Utility", "Encore"), "encore");

    // The new tag is put together from the controls: GET, target Utility, option Preset and the id
    // for the typed name give GET_Utility_Preset_encore.
    Hands().Tap("TagEditor/Add");
    Hands().Tap("CommandRows/Target/Utility");
    Hands().Tap("CommandRows/Option/Preset");
    Hands().Fill("CommandRows/Values/Preset/Input", "Encore");
    // Return confirms the typed name before the listed tag is checked.
    Hands().PressKey(Key::Return);
    EXPECT_EQ(Tags()->ListedTags().back(), "GET_Utility_Preset_encore");
    Hands().Tap("TagEditor/Save");
    // The passage already held the same command, so the file now has it twice: a repeated tag is
    // kept, not merged.
    EXPECT_EQ(Passages()["fair_left"]["command"].Size(), 2);
    EXPECT_EQ(Passages()["fair_left"]["command"][1].AsString(), "GET_Utility_Preset_encore");
    // What a run grants for the tag.
    const KM_SO_CardData* granted =
        ScripableDataSaver::Instance()->eventTagManager->GetCommandCardResult("GET_Utility_Preset_encore", 0);
    ASSERT_TRUE(granted);
    EXPECT_EQ(granted->CardID(), "encore");
}

// An id occurs in many places: the passage's own key, its text keys and choice ids, other
// passages' battle results and the starter lists. One left behind would point to a passage that no
// longer exists, so both the files and the pool are checked.
TEST_F(EventEditor, ARenameCarriesTextsChoicesAndEveryReferenceToTheNewId) {
    // Gives fair_left a battle whose win and lose results both lead to fair, so that the rename
    // has references in another passage to follow.
    Edit(
        "json/event_content.json", R"("command": ["GET_Utility_Preset_encore"] })",
        R"("command": ["GET_Utility_Preset_encore"], "battle": { "battleID": "random", "winID": "fair", "loseID": "fair" } })");
    Restart();
    OpenModule();
    // Taken before the rename, because the key fair_leave is gone afterwards and its text must
    // turn up unchanged under the new key.
    const Json leave = Texts()["fair_leave"];
    ASSERT_TRUE(leave.IsObject());
    Select("fair");
    Hands().Tap("TitleWindow/Rename");
    Hands().Fill("TitleWindow/Input", "market");
    Hands().Tap("TitleWindow/Accept");

    const Json passages = Passages();
    EXPECT_FALSE(passages.Has("fair"));
    EXPECT_EQ(passages["market"]["title"]["key"].AsString(), "market_title");
    // The ids count from one while the array counts from zero: choice[1] becomes market_choice_2.
    EXPECT_EQ(passages["market"]["choice"][1]["choice_id"].AsString(), "market_choice_2");
    EXPECT_EQ(passages["market"]["choice"][1]["dialog"]["key"].AsString(), "market_choice_2");
    EXPECT_EQ(passages["fair_left"]["battle"]["winID"].AsString(), "market");
    EXPECT_EQ(passages["fair_left"]["battle"]["loseID"].AsString(), "market");
    EXPECT_EQ(Starters()["RANDOM_EVENT_STARTERS"][0].AsString(), "market");
    EXPECT_EQ(Texts()["market_choice_2"], leave);
    // The text is moved, not copied, so the old key must not stay behind.
    EXPECT_FALSE(Texts().Has("fair_leave"));

    // The loaded passage has to follow as well, or the editor would go on with old ids until the
    // next load.
    const auto renamed = Pool().GetEventWithIDFromPool_All("market");
    ASSERT_TRUE(renamed);
    EXPECT_EQ(renamed->eventChoices[1].choiceDialog.m_TranslationKey, "market_choice_2");
    EXPECT_EQ(Pool().GetEventWithIDFromPool_All("fair_left")->battle->_winID, "market");
    EXPECT_EQ(Pool().GetRandomEventPassagesIDForBiome(KM_Biome::Biome::SNOW).front(), "market");
}

// A clone gets text keys of its own, so that writing a text of the copy leaves the first passage's
// text alone. The entries start out equal: fair - copy_choice_1 holds what fair_hire holds.
TEST_F(EventEditor, AClonesTextsAreItsOwnAndAreReadBackAsWritten) {
    Select("fair");
    Hands().Tap("TitleWindow/Clone");
    const Json clone = Passages()["fair - copy"];
    EXPECT_EQ(clone["title"]["key"].AsString(), "fair - copy_title");
    EXPECT_EQ(clone["choice"][0]["choice_id"].AsString(), "fair - copy_choice_1");
    EXPECT_EQ(Texts()["fair - copy_choice_1"], Texts()["fair_hire"]);
    const auto copied = Pool().GetEventWithIDFromPool_All("fair - copy");
    ASSERT_TRUE(copied);
    // The pool's copy must point to the module's texts, as the written passage does.
    EXPECT_EQ(copied->title.m_TranslationType, "mod");
    EXPECT_EQ(copied->eventChoices[0].requirementTags, std::vector<std::string>{"HAVE_Souls_More_20"});

    Log::TakeWarnings();
    Hands().Tap("TitleWindow/Clone");
    // Cloning again would need the id "fair - copy" a second time, so nothing is added: fair,
    // fair_hired, fair_left and the one copy make four.
    EXPECT_EQ(Passages().Members().size(), 4);
}

// Walks through the refusals first, with the title window still open after each, and then creates,
// checks and deletes a passage in the same window.
TEST_F(EventEditor, APassageWithoutATitleIsRefusedAndANewOneIsFiledUnderItsKinds) {
    Hands().Tap("Browser/Add");
    Hands().Tap("TitleWindow/Create");
    EXPECT_EQ(Player::TextOf(Player::Find("TitleWindow/Warning")), "Title can't be empty!");
    Hands().Fill("TitleWindow/Input", "fair");
    Hands().Tap("TitleWindow/Create");
    EXPECT_EQ(Player::TextOf(Player::Find("TitleWindow/Warning")), "That title already exist!");
    // A passage's id makes its text keys, so it is plain text.
    Hands().Fill("TitleWindow/Input", "../Fair");
    Hands().Tap("TitleWindow/Create");
    EXPECT_EQ(Player::TextOf(Player::Find("TitleWindow/Warning")), "Title can't hold \"/\" or \"\\\"!");
    EXPECT_FALSE(Passages().Has("../Fair"));

    // Differs from the existing fair by its capital alone and is accepted, so ids are compared
    // with case.
    Hands().Fill("TitleWindow/Input", "Fair");
    Hands().Tap("TitleWindow/Kinds/STORY");
    Hands().Tap("TitleWindow/Kinds/BATTLE");
    // ALL is a list to browse, not a kind of its own: after this tap the new passage still counts
    // as STORY and BATTLE and nothing else.
    Hands().Tap("TitleWindow/Kinds/ALL");
    Hands().Tap("TitleWindow/Create");
    EXPECT_EQ(Starters()["STORY_EVENT_STARTERS"][0].AsString(), "Fair");
    EXPECT_EQ(Starters()["BATTLE_EVENT_STARTERS"][0].AsString(), "Fair");
    EXPECT_EQ(Passages()["Fair"]["dialog"]["key"].AsString(), "Fair_dialog");
    EXPECT_EQ(Texts()["Fair_title"]["en"].AsString(), "default_title");
    EXPECT_EQ(Pool().GetEventTypesFromEventTitle("Fair"),
              (std::vector<KM_EventType>{KM_EventType::STORY, KM_EventType::BATTLE}));
    // Once, not twice, although creating a passage touches both the starter lists and the pool.
    EXPECT_EQ(std::ranges::count(Pool().GetAllBattleEventPassagesID(), "Fair"), 1);

    Hands().Tap("TitleWindow/Delete");
    EXPECT_FALSE(Passages().Has("Fair"));
    EXPECT_EQ(Starters()["STORY_EVENT_STARTERS"].Size(), 0);
    // Deleting takes the passage and its starter entries away but leaves its texts in the text
    // file.
    EXPECT_TRUE(Texts().Has("Fair_title"));
}

// Both keys are emptied in the live passage. Saved like that, title and dialog would land in one
// entry under the empty key and overwrite each other, so the save makes a key from the passage's
// id and the field's name.
TEST_F(EventEditor, TextsWithoutAKeyAreKeyedAfterTheirPassageAndNeverShareOne) {
    const std::shared_ptr<KM_Event> passage = Pool().GetEventWithIDFromPool_All("fair");
    ASSERT_TRUE(passage);
    passage->title = {KM_TextContentIdentifier::MOD, ""};
    passage->dialog = {KM_TextContentIdentifier::MOD, ""};
    EditDetail("fair");
    Hands().Tap("Detail/Controls/Save");

    EXPECT_EQ(Passages()["fair"]["title"]["key"].AsString(), "fair_title");
    EXPECT_EQ(Passages()["fair"]["dialog"]["key"].AsString(), "fair_dialog");
    EXPECT_FALSE(Texts().Has(""));
    // The pointer was taken before the save and shows the new key, so the save fills in the loaded
    // passage itself and not just the file.
    EXPECT_EQ(passage->title.m_TranslationKey, "fair_title");
}

TEST_F(EventEditor, AStoryWithoutEnglishIsNotSavedEmptyUntilItIsWritten) {
    // Works in two steps that depend on each other. The first empties the English text and adds a
    // German one; the second finds the empty "en" in front of "de" and removes it, so the entry
    // ends up with German alone.
    Edit("json/text_content.json", R"("Three jugglers are looking for work. They bring their own skulls.")",
         R"("", "de": "Drei Gaukler suchen Arbeit.")");
    Edit("json/text_content.json", R"("en": "", "de")", R"("de")");
    OpenModule();
    const std::string texts = Files::Read(PathOf("json/text_content.json")).value();
    EditDetail("fair");
    EXPECT_EQ(RefusedSave(),
              "A Moment\nNOT SAVED: text_content.json, fair_dialog: \"en\" is empty, so it shows empty in English and "
              "in each language it lacks\nOK");
    // A refused save must leave the file byte for byte as it was, so the text is compared whole
    // rather than as parsed JSON.
    EXPECT_EQ(Files::Read(PathOf("json/text_content.json")).value(), texts);
    Hands().Tap("Confirmation/=OK");
    Log::TakeWarnings();

    Hands().Tap("DialogText/Label/Edit");
    Hands().Fill("DialogText/Input", "Three jugglers.");
    Hands().Tap("Detail/Controls/Save");
    EXPECT_EQ(Texts()["fair_dialog"]["en"].AsString(), "Three jugglers.");
    // Writing the English text must add to the entry, not replace it, or the German one would be
    // lost.
    EXPECT_EQ(Texts()["fair_dialog"]["de"].AsString(), "Drei Gaukler suchen Arbeit.");
}

// Goes back while the command window is still open. Left open, it would stand over the browser and
// still belong to a passage no longer shown.
TEST_F(EventEditor, GoingBackFromAPassageClosesItsCommandWindow) {
    OpenCommands("fair");
    World::FindComponent<KM_EventEditor>()->_Back();
    Hands().AwaitObject("Browser/=fair");
    EXPECT_FALSE(Player::Find("TagEditor"));
}

TEST_F(EventEditor, TheBiomeSelectorGivesTicksInItsOwnOrderAndHasNoNone) {
    Select("fair");
    Hands().Tap("TitleWindow/ChangeBiome");
    const auto biomes = World::FindComponent<KM_EditorTools_BiomeHolder>();
    using B = KM_Biome::Biome;
    // Out of order, with NONE and with SNOW twice. The selector holds ticks rather than a list, so
    // what comes back is SNOW, TEMPLE.
    biomes->AssignBiomes({B::TEMPLE, B::NONE, B::SNOW, B::SNOW});
    EXPECT_EQ(biomes->GetBiomeList(), (std::vector<B>{B::SNOW, B::TEMPLE}));
    EXPECT_EQ(biomes->GetComponentsInChildren<KM_ScenarioEditor_SectorDataEditorUI_BiomeToggle>(true).size(), 8u);
    Hands().Tap("TitleWindow/SaveBiome");
    EXPECT_EQ(Passages()["fair"]["biome"].Size(), 2);
    // The file holds the biomes by lower-case name and in the selector's order, so temple comes
    // second.
    EXPECT_EQ(Passages()["fair"]["biome"][1].AsString(), "temple");
    // An empty list has to clear the ticks set before, not leave them standing.
    biomes->AssignBiomes({});
    EXPECT_TRUE(biomes->GetBiomeList().empty());
}

}  // namespace

namespace {

// The first choice is given an outcome that leads to no passage and is closed without a save. The
// second one must then show its own text, the same as its entry in the list, with nothing left
// over from the first, whose text contains "Hire".
TEST_F(EventEditor, AChoiceOpenedAfterOneWithABadOutcomeShowsItsOwnText) {
    EditDetail("fair");
    Hands().Tap("ChoiceField/Label/Edit");
    Hands().Tap("ChoiceField/List/Choice[0]");
    Hands().Fill("ChoiceEditor/Outcome[0]/Target/Input", "nowhere");
    Hands().Tap("ChoiceEditor/Close");
    Hands().Tap("ChoiceField/List/Choice[1]");
    const std::string shown = Player::TextOf(Player::Find("ChoiceEditor/Shown/Text"));
    EXPECT_EQ(shown, Player::TextOf(Player::Find("ChoiceField/List/Choice[1]")));
    EXPECT_FALSE(Contains(shown, "Hire")) << shown;
}

// The current commander isn't one fixed picture, so this choice is stored with the type "anim" but
// previewed through the still image, with the animated preview absent.
TEST_F(EventEditor, TheRunsCommanderChosenAsAnAnimationStillShowsItsPicture) {
    EditDetail("fair");
    Hands().Tap("PortraitField/Label/Edit");
    Hands().Tap("PortraitField/Picker/Kinds/Animated");
    Hands().Tap("PortraitField/Content/special_current_commander");
    Hands().Tap("Detail/Controls/Back");
    const auto portrait = World::FindComponent<KM_EventEditor_UIGroup_PortraitContent>();
    EXPECT_EQ(portrait->GetImageType(), "anim");
    EXPECT_TRUE(Player::Find("PortraitField/Preview/Still"));
    EXPECT_FALSE(Player::Find("PortraitField/Preview/Animated"));
}

// The game reads a weight it can't parse as 0. Saving the passage would write that 0 over the word
// in the file, so the save is refused until a number is typed in the choice.
TEST_F(EventEditor, AWeightTheGameNamesIsNotSavedAsItsStandInUntilOneIsTyped) {
    Edit("json/event_content.json", R"("fair_left", "chance": 1)", R"("fair_left", "chance": "often")");
    const std::string written = Files::Read(PathOf("json/event_content.json")).value();
    OpenModule();
    EditDetail("fair");
    // The message counts from one, the JSON and the object names from zero:
    // choice[2].target_events[1] is the same weight as ["choice"][1]["target_events"][0] below.
    EXPECT_EQ(RefusedSave(),
              "A Moment\nNOT SAVED: event_content.json, fair: \"choice[2].target_events[1].chance\" is \"often\", not "
              "a whole "
              "number: the game uses 0\nOK");
    Hands().Tap("Confirmation/=OK");
    EXPECT_EQ(Files::Read(PathOf("json/event_content.json")).value(), written);

    Hands().Tap("ChoiceField/Label/Edit");
    Hands().Tap("ChoiceField/List/Choice[1]");
    // A typed number replaces the value complained about, so the choice's own save goes through
    // without another refusal.
    Hands().Fill("ChoiceEditor/Outcome[0]/Chance", "3");
    Hands().Tap("ChoiceEditor/Save");
    EXPECT_EQ(Passages()["fair"]["choice"][1]["target_events"][0]["chance"].AsDouble(), 3);
}

// A null reads as a weight left out, but the load names it, and a save would write its 0 in silence.
TEST_F(EventEditor, ANullWeightIsNotSavedAsItsStandInUntilOneIsTyped) {
    Edit("json/event_content.json", R"("fair_left", "chance": 1)", R"("fair_left", "chance": null)");
    const std::string written = Files::Read(PathOf("json/event_content.json")).value();
    OpenModule();
    EditDetail("fair");
    // The wording differs from that for a word: null is named without quotes, so it can't be taken
    // for the text "null".
    EXPECT_EQ(RefusedSave(),
              "A Moment\nNOT SAVED: event_content.json, fair: \"choice[2].target_events[1].chance\" is null, not a "
              "whole number: the game uses 0\nOK");
    Hands().Tap("Confirmation/=OK");
    EXPECT_EQ(Files::Read(PathOf("json/event_content.json")).value(), written);

    Hands().Tap("ChoiceField/Label/Edit");
    Hands().Tap("ChoiceField/List/Choice[1]");
    Hands().Fill("ChoiceEditor/Outcome[0]/Chance", "2");
    Hands().Tap("ChoiceEditor/Save");
    EXPECT_EQ(Passages()["fair"]["choice"][1]["target_events"][0]["chance"].AsDouble(), 2);
}

// A parsed object keeps one value for a key, so a save would silently drop the other. The file has
// to stay as it is, with both.
TEST_F(EventEditor, AKeyWrittenTwiceDeepInAPassageIsNamedByItsPlaceAndNotSavedOver) {
    Edit("json/event_content.json", R"("fair_left", "chance": 1)", R"("fair_left", "chance": 1, "chance": 2)");
    const std::string written = Files::Read(PathOf("json/event_content.json")).value();
    OpenModule();
    EditDetail("fair");
    const std::string refusal = RefusedSave();
    // The expected text stops before the line number, so the test doesn't depend on the layout of
    // the example file.
    EXPECT_TRUE(Contains(refusal,
                         "NOT SAVED: event_content.json, fair: \"choice[2].target_events[1].chance\" is written 2 "
                         "times, on line "))
        << refusal;
    Hands().Tap("Confirmation/=OK");
    EXPECT_EQ(Files::Read(PathOf("json/event_content.json")).value(), written);
}

// Here the stored file is fine and the bad weight comes from the input field. The choice's save
// checks it before writing, and the message names just the field, without the path through the
// passage.
TEST_F(EventEditor, AWeightTypedThatTheGameWouldNameStopsTheChoicesSave) {
    const std::string written = Files::Read(PathOf("json/event_content.json")).value();
    OpenModule();
    EditDetail("fair");
    Hands().Tap("ChoiceField/Label/Edit");
    Hands().Tap("ChoiceField/List/Choice[1]");
    // Each pair holds what is typed and what the dialog says of it: above the upper limit of
    // 1000000, below the lower limit of 0, and no number at all.
    for (const auto& [typed, line] : std::vector<std::pair<std::string, std::string>>{
             {"1e12", "\"chance\" is \"1e12\", more than 1000000: the game uses 1000000"},
             {"-3", "\"chance\" is \"-3\", less than 0: the game uses 0"},
             {"often", "\"chance\" is \"often\", not a whole number: the game uses 0"}}) {
        Hands().Fill("ChoiceEditor/Outcome[0]/Chance", typed);
        Hands().Tap("ChoiceEditor/Save");
        EXPECT_EQ(Player::TextOf(Hands().AwaitObject("Confirmation")), "A Moment\nNOT SAVED: " + line + "\nOK")
            << typed;
        // The dialog has to be closed before the next round, or the next wait would find this one
        // again.
        Hands().Tap("Confirmation/=OK");
        EXPECT_EQ(Files::Read(PathOf("json/event_content.json")).value(), written) << typed;
    }
    // After three refusals the same open window must still be able to save a good value.
    Hands().Fill("ChoiceEditor/Outcome[0]/Chance", "4");
    Hands().Tap("ChoiceEditor/Save");
    EXPECT_EQ(Passages()["fair"]["choice"][1]["target_events"][0]["chance"].AsDouble(), 4);
}

TEST_F(EventEditor, AChoiceOpensWithItsStoredTextAndSharesItsWeights) {
    EditDetail("fair");
    Hands().Tap("ChoiceField/Label/Edit");
    Hands().Tap("ChoiceField/List/Choice[0]");
    const auto text = Player::Find("ChoiceEditor/ChoiceText/Input")->GetComponent<TextField>();
    // The marks at both ends of the stored text are shown as toggles, not as text. The spaces in
    // front of the closing mark stay in the field, so the saved text further down comes out the
    // same.
    EXPECT_EQ(text->Text(), "Hire them.  ");
    EXPECT_TRUE(Player::Find("ChoiceEditor/Marks/Needs")->GetComponent<Toggle>()->IsOn());
    EXPECT_TRUE(Player::Find("ChoiceEditor/Marks/Rewards")->GetComponent<Toggle>()->IsOn());
    EXPECT_EQ(Player::FindAll("ChoiceEditor/Requirements/Requirement").size(), 1u);

    Hands().Tap("ChoiceEditor/AddOutcome");
    Hands().Fill("ChoiceEditor/Outcome[1]/Chance", "2");
    // A share is the weight divided by the sum of all weights, with the percentage cut off, not
    // rounded: weights 1 and 2 give 33% and 66%.
    EXPECT_EQ(Player::TextOf(Player::Find("ChoiceEditor/Outcome[0]/Share")), "1 / 3 = 33%");
    EXPECT_EQ(Player::TextOf(Player::Find("ChoiceEditor/Outcome[1]/Share")), "2 / 3 = 66%");
    // An empty field counts as 0, so the sum falls back to 1.
    Hands().Fill("ChoiceEditor/Outcome[1]/Chance", "");
    EXPECT_EQ(Player::TextOf(Player::Find("ChoiceEditor/Outcome[1]/Share")), "0 / 1 = 0%");
    // Now both weights are 0. With a sum of 0 there is nothing to divide by, so the share is a
    // bare 0% without a fraction.
    Hands().Fill("ChoiceEditor/Outcome[0]/Chance", "0");
    EXPECT_EQ(Player::TextOf(Player::Find("ChoiceEditor/Outcome[0]/Share")), "0%");
    Hands().Fill("ChoiceEditor/Outcome[0]/Chance", "1");
    Hands().Fill("ChoiceEditor/Outcome[1]/Chance", "2");
    // A weight larger than the game reads back is refused, or the passage would be lost on the next load.
    Hands().Fill("ChoiceEditor/Outcome[1]/Chance", "2000000000");
    EXPECT_FALSE(Contains(Player::TextOf(Player::Find("ChoiceEditor/Outcome[1]/Share")), "2000000000"));
    EXPECT_EQ(Player::Find("ChoiceEditor/Outcome[1]/Chance")->GetComponent<TextField>()->TargetImage()->color,
              (Color{1, 0, 0, 1}));
    // The highest weight accepted. Beside a weight of 1 it makes 1000000 / 1000001, still shown as
    // 99% because the percentage is cut off.
    Hands().Fill("ChoiceEditor/Outcome[1]/Chance", "1000000");
    EXPECT_EQ(Player::TextOf(Player::Find("ChoiceEditor/Outcome[1]/Share")), "1000000 / 1000001 = 99%");
    // Back to an ordinary weight, which is the one looked for in the file after the save.
    Hands().Fill("ChoiceEditor/Outcome[1]/Chance", "2");

    Hands().Tap("ChoiceEditor/Save");
    const Json choice = Passages()["fair"]["choice"][0];
    EXPECT_EQ(choice["target_events"].Size(), 2);
    // An outcome added without choosing a target leads to new_event, the placeholder passage.
    EXPECT_EQ(choice["target_events"][1]["target_event_id"].AsString(), "new_event");
    EXPECT_EQ(choice["target_events"][1]["chance"].AsDouble(), 2);
    EXPECT_EQ(choice["require"][0].AsString(), "HAVE_Souls_More_20");
    // A saved choice keeps its text under its own id.
    EXPECT_EQ(Texts()["hire"]["en"].AsString(), "[REQUIRE] Hire them.  [COMMAND]");
    EXPECT_EQ(choice["dialog"]["key"].AsString(), "hire");
}

}  // namespace

namespace {

// The tag window serves commands and requirements alike; opened from a choice it must show the
// requirement rows and not the command rows. Its Save writes the file straight away, without a
// save of the choice or the passage.
TEST_F(EventEditor, AChoicesNeedsAreEditedAsRequirementsAndWrittenAtOnce) {
    EditDetail("fair");
    Hands().Tap("ChoiceField/Label/Edit");
    Hands().Tap("ChoiceField/List/Choice[0]");
    Hands().Tap("ChoiceEditor/EditRequirements");
    EXPECT_TRUE(Player::Find("TagEditor/RequirementRows"));
    EXPECT_FALSE(Player::Find("TagEditor/CommandRows"));
    EXPECT_EQ(Tags()->ListedTags(), std::vector<std::string>{"HAVE_Souls_More_20"});

    // Changes go into the selected tag as they are made: HAVE_Souls_More_20 becomes
    // HAVE_Souls_Less_50 in the list before anything is saved.
    Hands().Fill("RequirementRows/Values/X/Value", "50");
    Hands().Tap("RequirementRows/Option/Less");
    EXPECT_EQ(Tags()->ListedTags(), std::vector<std::string>{"HAVE_Souls_Less_50"});
    Hands().Tap("TagEditor/Save");
    EXPECT_EQ(Passages()["fair"]["choice"][0]["require"][0].AsString(), "HAVE_Souls_Less_50");

    Hands().Tap("TagEditor/Tags/Tag[0]");
    Hands().Tap("TagEditor/Delete");
    Hands().Tap("TagEditor/Save");
    // With the last requirement gone the key itself is left out, rather than written as an empty
    // array.
    EXPECT_FALSE(Passages()["fair"]["choice"][0].Has("require"));
    Hands().Tap("TagEditor/Close");
    EXPECT_EQ(Player::FindAll("ChoiceEditor/Requirements/Requirement").size(), 0u);
}

}  // namespace

namespace {

TEST_F(EventEditor, AStoredPresetOfNothingShowsItsIdInRedAndAShortTagIsLeftAlone) {
    // Stores one preset whose id belongs to no relic, and one tag that stops after its target,
    // without the option and value that the controls expect.
    Edit("json/event_content.json", R"("command": ["GET_Utility_Preset_encore"])",
         R"("command": ["GET_Relic_Preset_no_such_relic", "GET_Spell"])");
    Restart();
    OpenModule();
    OpenCommands("fair_left");
    const auto preset = Player::Find("TagEditor/CommandRows/Values/Preset")->GetComponent<KM_EventEditor_SearchBar>();
    // There is no name to show for an unknown id, so the id itself appears, marked as invalid.
    // That way the stored value stays visible and isn't replaced.
    EXPECT_EQ(preset->GetSearchBarValue(), "no_such_relic");
    EXPECT_FALSE(preset->isInputValid);
    // Selecting the short tag must neither fail on its absent parts nor fill them in, so both tags
    // are compared unchanged.
    Hands().Tap("TagEditor/Tags/Tag[1]");
    EXPECT_EQ(Tags()->ListedTags(), (std::vector<std::string>{"GET_Relic_Preset_no_such_relic", "GET_Spell"}));
}

}  // namespace

namespace {

TEST_F(EventEditor, TheChoiceAndTagWindowsCoverTheEditorsRibbonWhole) {
    // Two ribbons stacked read as two titles: a window's covers the top bar's whole.
    const auto covers = [this](const std::string& window) {
        Hands().Wait(1);
        const Rect bar = Player::Find("TopBar/Title")->GetComponent<UiRect>()->ScreenRect();
        const Rect front = Player::Find(window + "/Panel/Title")->GetComponent<UiRect>()->ScreenRect();
        // All four edges are compared, and equal edges pass. A bar from 100 to 900 needs a window
        // title that starts at 100 or less and ends at 900 or more.
        EXPECT_LE(front.x, bar.x) << window;
        EXPECT_LE(front.y, bar.y) << window;
        EXPECT_GE(front.x + front.width, bar.x + bar.width) << window;
        EXPECT_GE(front.y + front.height, bar.y + bar.height) << window;
        // Closes the window so that the detail's controls can be reached for the next one.
        Hands().Tap(window + "/Close");
    };
    EditDetail("fair");
    Hands().Tap("ChoiceField/Label/Edit");
    Hands().Tap("ChoiceField/List/Choice[0]");
    covers("ChoiceEditor");
    Hands().Tap("Detail/Controls/Commands");
    covers("TagEditor");
}

}  // namespace

namespace {

TEST_F(EventEditor, TheTagWindowIsNamedAsTheButtonThatOpensIt) {
    // Read anew at each call, because the same title object carries a different name depending on
    // which button opened the window.
    const auto title = [] { return Player::TextOf(Player::Find("TagEditor/Panel/Title")); };
    OpenCommands("fair");
    EXPECT_EQ(title(), "Commands");
    Hands().Tap("TagEditor/Close");
    Hands().Tap("ChoiceField/Label/Edit");
    Hands().Tap("ChoiceField/List/Choice[0]");
    Hands().Tap("ChoiceEditor/EditRequirements");
    Hands().AwaitObject("TagEditor");
    EXPECT_EQ(title(), "Needs");
}

}  // namespace
