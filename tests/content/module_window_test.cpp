/*
 * Drives the module window by taps and typing, then checks both the warning it shows and what lies
 * on disk under the Mods folder. The tests plant folders as plain files and restart the game
 * before they look for them in the browser. The name in a descriptor and the name of its folder
 * are kept apart throughout: the browser lists a module by the first, while renaming and deleting
 * have to act on the second.
 */
#include "content/editor_widgets/module_editor.h"
#include "content/modules/module.h"
#include "content/modules/modules_database.h"
#include "core/data_holders.h"
#include "engine/data/json.h"
#include "engine/platform/files.h"
#include "engine/ui/ui.h"
#include "support/game_test.h"

namespace {

/// The module window as every editor shows it.
class ModuleWindow : public GameTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the scene is already chosen by
    // then.
    ModuleWindow() { options.scene = "KM_RelicEditor"; }

    std::string PathOf(const std::string& file) const { return options.dataFolder + "/Mods/" + file; }
    /// A folder module whose descriptor may give it another name than its folder's.
    void Install(const std::string& folder, const std::string& name) {
        // Doubled braces are fmt's escape for single ones, so Install("First", "Second") writes
        // {"data":{"mod_name":"Second"}} into the folder First. The name goes in as it is and must
        // hold no quote or backslash.
        Files::Write(PathOf(folder + "/mod_data.json"), fmt::format(R"({{"data":{{"mod_name":"{}"}}}})", name));
    }
    // Does not check the outcome: a refused name leaves the window open, and the caller reads the
    // warning.
    void Type(const std::string& name) {
        Hands().Fill("ModuleWindow/Input", name);
        Hands().Tap("ModuleWindow/Create");
    }
    std::string Warning() { return Player::TextOf(Player::Find("ModuleWindow/Warning")); }
    // Finds the entry by the declared name, not the folder's: in the rename test Open("First")
    // reaches the folder Second.
    void Open(const std::string& name) { Hands().Tap("Browser/=" + name); }
    // Needs the window open on a module. After a refusal the input is still there, so another try
    // takes only Fill and Accept.
    void Rename(const std::string& name) {
        Hands().Tap("ModuleWindow/Rename");
        Hands().Fill("ModuleWindow/Input", name);
        Hands().Tap("ModuleWindow/Accept");
    }
};

TEST_F(ModuleWindow, CreatesTheWholeFolderTreeFromTheShippedTemplates) {
    Hands().Tap("Browser/Add");
    Type("Marrow Fair");
    Hands().AwaitObject("Inventory");

    const Json descriptor = *Json::Parse(*Files::Read(PathOf("Marrow Fair/mod_data.json")));
    EXPECT_EQ(descriptor["data"]["mod_name"].AsString(), "Marrow Fair");
    EXPECT_EQ(descriptor["data"]["mandatory_files"]["relic_data"], Json::Array({"relic_data"}));
    for (const char* file : {"event_content", "scenario_base", "event_title", "text_content", "relic_data",
                             "utility_data", "spell_data", "squad_data"}) {
        // value_or keeps a missing file from being dereferenced, so the loop goes on and the
        // failure names the file.
        EXPECT_TRUE(Json::Parse(Files::Read(PathOf(fmt::format("Marrow Fair/json/{}.json", file))).value_or("")))
            << file;
    }
    const Json passages = *Json::Parse(*Files::Read(PathOf("Marrow Fair/json/event_content.json")));
    EXPECT_TRUE(passages["data"].Has("new_event"));
    for (const char* file :
         {"mod_cover.png", "images/charaPortrait/PUT YOUR CUSTOM CHARA PORTRAITS HERE",
          "images/eventBG/PUT YOUR CUSTOM EVENT BG HERE", "images/relicIcon/PUT YOUR CUSTOM RELIC ICONS HERE",
          "images/cardIcon/PUT YOUR CUSTOM CARD ICONS HERE", "images/head/PUT YOUR CUSTOM HEAD SPRITE HERE",
          "images/head/sample/headFront.png", "images/head/sample/headBack.png"}) {
        EXPECT_TRUE(Files::Exists(PathOf(std::string("Marrow Fair/") + file))) << file;
    }
}

TEST_F(ModuleWindow, RefusesNamesThatAreTakenOrNoPlainFolderAndOverwritesNothing) {
    // A folder without a descriptor still takes its name: creating Stray must be refused and leave
    // the notes as they are.
    Files::Write(PathOf("Stray/notes.txt"), "mine");
    Install("Slashed", "a/b");
    Restart();
    Hands().Tap("Browser/Add");
    // Where a name breaks two rules, the table also fixes which warning wins. "../x" holds a slash
    // and two dots and gets the slash warning; "a/b" is declared by the folder Slashed and still
    // gets the slash warning, not the one for a taken title.
    const std::vector<std::pair<std::string, std::string>> refused = {
        {"", "Title can't be empty!"},
        {"template", "That title already exist!"},
        // A module of a name that is no plain text cannot be made, even where one was written by hand.
        {"a/b", "Title can't hold \"/\" or \"\\\"!"},
        {"Stray", "That title already exist!"},
        {"../x", "Title can't hold \"/\" or \"\\\"!"},
        {"..", "Title can't hold \"..\"!"},
        {".", "Title can't be \".\"!"},
        {"Fair..Ground", "Title can't hold \"..\"!"},
        {" Fair", "Title can't start or end with a space!"},
        {"Fair ", "Title can't start or end with a space!"},
    };
    // One window serves the whole table, so a refusal must neither close it nor block the next
    // try.
    for (const auto& [name, warning] : refused) {
        Type(name);
        EXPECT_EQ(Warning(), warning) << name;
    }
    EXPECT_EQ(Files::Read(PathOf("Stray/notes.txt")), "mine");
    // Mods/../x is the folder x directly in the data folder, so that is where such a name would
    // have landed.
    EXPECT_FALSE(Files::Exists(options.dataFolder + "/x"));
    EXPECT_TRUE(Player::Find("ModuleWindow/Create"));

    // Shown again, the window has forgotten the last refusal.
    Hands().Tap("ModuleWindow/Confirm");
    Hands().Tap("Browser/Add");
    EXPECT_EQ(Warning(), "");
}

TEST_F(ModuleWindow, RenamesAndDeletesTheModulesOwnFolderWhateverItsDescriptorSays) {
    // The two folders carry each other's names, so a step that took the declared name for the
    // folder would hit the wrong one. Odd declares "..", which joined to the Mods path would point
    // at the data folder itself.
    Install("First", "Second");
    Install("Second", "First");
    Install("Odd", "..");
    Restart();

    Open("First");
    // First is the open module's own declared name, but it is also the name of another folder, so
    // the rename is refused.
    Rename("First");
    EXPECT_EQ(Warning(), "That title already exist!");
    Hands().Fill("ModuleWindow/Input", "Third");
    Hands().Tap("ModuleWindow/Accept");
    // The folder Second has become Third and its descriptor follows, while the folder First, which
    // declares the name Second, stays where it is.
    EXPECT_TRUE(Files::Exists(PathOf("Third/mod_data.json")));
    EXPECT_FALSE(Files::Exists(PathOf("Second")));
    EXPECT_TRUE(Files::Exists(PathOf("First/mod_data.json")));
    EXPECT_EQ((*Json::Parse(*Files::Read(PathOf("Third/mod_data.json"))))["data"]["mod_name"].AsString(), "Third");

    // The window stays on the module after the rename, so Delete now concerns Third without
    // opening it again.
    Hands().Tap("ModuleWindow/Delete");
    Hands().Tap("Confirmation/No");
    EXPECT_TRUE(Files::Exists(PathOf("Third")));
    Hands().Tap("ModuleWindow/Delete");
    Hands().Tap("Confirmation/Yes");
    EXPECT_FALSE(Files::Exists(PathOf("Third")));

    Open("..");
    Hands().Tap("ModuleWindow/Delete");
    Hands().Tap("Confirmation/Yes");
    EXPECT_FALSE(Files::Exists(PathOf("Odd")));
    EXPECT_TRUE(Files::Exists(PathOf("First/mod_data.json")));
    EXPECT_EQ(Player::FindAll("Browser/=Second").size(), 1u);
    EXPECT_EQ(Player::FindAll("Browser/=..").size(), 0u);
}

TEST_F(ModuleWindow, DeletingOneOfTwoModulesOfOneNameLeavesTheOtherListed) {
    Install("A", "Twin");
    Install("B", "Twin");
    Restart();
    Open("Twin");
    Hands().Tap("ModuleWindow/Delete");
    Hands().Tap("Confirmation/Yes");
    // Either twin may be the one that was opened, so the test asks only that one folder is left:
    // two booleans differ when exactly one of them is true.
    EXPECT_NE(Files::Exists(PathOf("A")), Files::Exists(PathOf("B")));
    EXPECT_EQ(Player::FindAll("Browser/=Twin").size(), 1u);
}

TEST_F(ModuleWindow, OnlyTheBaseModulesNameKeepsDeleteAwayAndABuiltInModuleLeavesTheFoldersAlone) {
    Install("Imp", "Velmoor");
    // This folder merely shares its name with the built-in module added below, so neither renaming
    // nor deleting that module may touch it.
    Files::Write(PathOf("Tidings/notes.txt"), "mine");
    Restart();
    const auto window = Player::Find("RelicEditor")->GetComponentInChildren<KM_EventEditor_ModuleEditor>(true);
    auto* dlc = Assets::Create<KM_SO_Module>("Tidings");
    dlc->modName = "Tidings";
    KM_SO_ModulesDatabase* modules = KM_SenceScripableDataSaver::Instance()->moduleDatabase;
    modules->AddModule_DLC(dlc);
    const auto interactable = [](const char* button) {
        return Player::Find(button)->GetComponent<Button>()->interactable;
    };

    // The built-in base module, and a folder module that declares its name.
    for (const bool folder : {false, true}) {
        // The built-in module is shown by a direct call, the folder module through its browser
        // entry.
        folder ? Open("Velmoor") : window->ShowModuleEditor_Edit("Velmoor", {});
        Step();
        EXPECT_TRUE(interactable("ModuleWindow/Rename")) << folder;
        EXPECT_FALSE(interactable("ModuleWindow/Delete")) << folder;
        Hands().Tap("ModuleWindow/Confirm");
    }
    EXPECT_TRUE(Files::Exists(PathOf("Imp/mod_data.json")));

    // A built-in module has no folder to move.
    window->ShowModuleEditor_Edit("Tidings", {});
    Step();
    Rename("Renamed");
    EXPECT_EQ(Warning(), "This module cannot be renamed!");
    EXPECT_FALSE(Files::Exists(PathOf("Renamed")));
    EXPECT_EQ(Files::Read(PathOf("Tidings/notes.txt")), "mine");
    Hands().Tap("ModuleWindow/Confirm");

    window->ShowModuleEditor_Edit("Tidings", {});
    Step();
    // Asserted rather than expected, since tapping a disabled button would prove nothing about the
    // folder.
    ASSERT_TRUE(interactable("ModuleWindow/Delete"));
    Hands().Tap("ModuleWindow/Delete");
    Hands().Tap("Confirmation/Yes");
    EXPECT_EQ(Files::Read(PathOf("Tidings/notes.txt")), "mine");
    // The database is reached through a shared instance, so the entry added by this test is taken
    // out again.
    modules->RemoveModuleByID_DLC("Tidings");
}

}  // namespace
