/*
 * Works the editor's map windows as a user would and checks what reaches the map folder, the
 * history and the running game. Saving, loading, autosave and new maps are followed through the
 * windows and the files they write. The last test goes further, from the editor into a battle and
 * back, and watches two things shared between scenes: the map under test and the player's own run,
 * which a test play sets aside and must return.
 */
#include "battle/map/map_loader.h"
#include "core/save/game_data.h"
#include "core/save/save_data_container.h"
#include "core/shell/change_screen.h"
#include "core/shell/scene_names.h"
#include "editors/level/lanes/ai_editor_manager.h"
#include "editors/level/level_editor_test.h"
#include "editors/level/map_save_load.h"
#include "editors/level/windows/map_previewer.h"
#include "editors/level/windows/map_save_load_ui.h"
#include "editors/level/windows/map_window_ui.h"
#include "engine/platform/files.h"
#include "engine/ui/ui.h"
#include "engine/world/scenes.h"

namespace {

class MapFilesWindow : public LevelEditorTest {
protected:
    // Before a :: only types and namespaces are looked up, so Files::Exists still means the
    // platform's Files although this function has the same name.
    static Ref<KM_MapSaveLoadUI> Files() { return Manager()->MapSaveLoadUI(); }
    static bool Saved(const std::string& name) { return Files::Exists(KM_MapSaveLoad::MapFolder() + "/" + name); }
    // An object that does not exist counts as not shown, just like an inactive one.
    static bool Shown(const char* path) {
        const Ref<SceneObject> found = Player::Find(path);
        return found && found->IsActive();
    }
    // The map is 10 by 10 here, so cell 11 is column 1, row 1 and cell 88 is column 8, row 8. Each
    // model must be picked before its click.
    void PlaceBases() {
        Hands().PressKey(Key::Digit7);
        PickModel("EntityPalette", "BuildingID_001");
        ClickOn(11);
        PickModel("EntityPalette", "BuildingID_002");
        ClickOn(88);
        Hands().PressKey(Key::Digit1);
    }
};

TEST_F(MapFilesWindow, SaveOnAnUnnamedMapAsksForANameAndWritesNothing) {
    Hands().Tap("MapFiles/Bar/Save");
    EXPECT_TRUE(Shown("SaveWindow"));
    EXPECT_EQ(Player::Find("SaveWindow")->FindDeep("Name")->GetComponent<TextField>()->Text(), "");
    EXPECT_TRUE(KM_MapSaveLoad::GetAllSavedMapNames().empty());
    // An open window switches the editor's own input off, so that clicks and typing do not edit
    // the map beneath it.
    EXPECT_FALSE(Manager()->IsEditorControllerEnabled());

    // A refused name keeps the window open, the title and the folder as they were.
    Hands().Fill("SaveWindow/Panel/Name", "a/b");
    Hands().Tap("SaveWindow/Panel/Buttons/Save");
    EXPECT_TRUE(Shown("SaveWindow"));
    EXPECT_TRUE(KM_MapSaveLoad::GetAllSavedMapNames().empty());
    EXPECT_EQ(Manager()->LastMapName(), "");
    EXPECT_FALSE(Shown("Notification"));
    EXPECT_EQ(Log::TakeWarnings(),
              std::vector<std::string>{"The map \"a/b\" was not saved: a map name cannot hold a slash."});
}

TEST_F(MapFilesWindow, ANewMapHasItsSizeNoNameAndNoLanes) {
    Hands().Tap("Modes/Lanes");
    ClickOn(22);
    ASSERT_EQ(Count(Manager()->AIEditorManager()->SignpostList()), 1);
    // Gives the map a name to lose, as the check for an empty name would otherwise prove nothing.
    Manager()->SetLastMapName("Old");

    Hands().Tap("MapFiles/Bar/NewMap");
    EXPECT_EQ(Player::Find("NewMapWindow/Panel/Width/Value")->GetComponent<TextField>()->Text(), "");
    // The window is already open, so NewMap finds its width field and does not tap the bar again.
    NewMap(4, 6);
    EXPECT_FALSE(Shown("NewMapWindow"));
    EXPECT_EQ(Grid()->MapWidthX(), 4);
    EXPECT_EQ(Grid()->MapWidthZ(), 6);
    EXPECT_EQ(Count(Grid()->GridDataList()), 24);
    EXPECT_EQ(Manager()->LastMapName(), "");
    EXPECT_TRUE(Manager()->AIEditorManager()->SignpostList().empty());
    EXPECT_TRUE(Manager()->GetLatestMapData()->m_PlacedSignPostDataList.empty());
    EXPECT_TRUE(Manager()->IsEditorControllerEnabled());
}

TEST_F(MapFilesWindow, TheLoadListGrowsPastItsPoolAndShowsEachMapOnce) {
    // Two digits keep the order of names and numbers the same: Map02 sorts before Map10.
    for (int i = 0; i < 12; ++i)
        ASSERT_TRUE(KM_MapSaveLoad::SaveMap(*Manager()->GetLatestMapData(), fmt::format("Map{:02}", i)));
    // The second opening shows whether entries are reused; if they were added to instead, there
    // would be 24.
    for (int opening = 0; opening < 2; ++opening) {
        Hands().Tap("MapFiles/Bar/Load");
        ASSERT_EQ(Count(Files()->ActiveDataButtonList()), 12);
        std::vector<std::string> labels;
        for (const Ref<SceneObject>& entry :
             Player::Find("LoadWindow")->FindDeep("Content/Maps/Viewport/Content")->Children())
            if (entry->IsActiveSelf()) labels.push_back(entry->GetComponentInChildren<Label>()->Text());
        // Inactive children were skipped above as spare entries of the pool, so the labels must
        // match the saved names one for one and in order.
        EXPECT_EQ(labels, KM_MapSaveLoad::GetAllSavedMapNames());
        Hands().Tap("LoadWindow/Panel/Close");
    }
    // A click on an entry loads it, so there is no selection for a Delete button to remove.
    EXPECT_FALSE(Player::Find("LoadWindow/Delete"));
    // With nothing selected this must delete nothing, hence the full 12 below.
    Files()->DeleteSelectedData();
    EXPECT_EQ(Count(KM_MapSaveLoad::GetAllSavedMapNames()), 12);

    // Save As stays within reach of an open list, and takes its place.
    Hands().Tap("MapFiles/Bar/Load");
    Hands().Tap("MapFiles/Bar/SaveAs");
    EXPECT_FALSE(Shown("LoadWindow"));
    EXPECT_TRUE(Shown("SaveWindow"));
}

TEST_F(MapFilesWindow, ALoadThatFailsKeepsTheMapAndTheWindow) {
    ASSERT_TRUE(KM_MapSaveLoad::SaveMap(*Manager()->GetLatestMapData(), "Kept"));
    // A file that exists but does not parse, so the load fails while reading and not for want of a
    // file.
    ASSERT_TRUE(Files::Write(KM_MapSaveLoad::MapFolder() + "/notes.txt", "not a map"));
    Manager()->SetLastMapName("Kept");
    const int history = Manager()->HistoryNumb();
    Hands().Tap("MapFiles/Bar/Load");
    Files()->LoadMap("notes.txt");
    Step();
    EXPECT_TRUE(Shown("LoadWindow"));
    EXPECT_FALSE(Shown("Notification"));
    EXPECT_EQ(Manager()->LastMapName(), "Kept");
    EXPECT_EQ(Manager()->HistoryNumb(), history);
    Log::TakeErrors();
    Log::TakeWarnings();
}

TEST_F(MapFilesWindow, AutosaveWritesAtOnceThenEveryThirtySecondsOfEditing) {
    Hands().Tap("MapFiles/AutoSave");
    EXPECT_TRUE(Saved("AUTOSAVEMAP.map"));
    EXPECT_EQ(Manager()->LastMapName(), KM_MapSaveLoadUI::kAutoSaveName);
    StepSeconds(1);
    // With the first file gone, any file found later must come from a new write.
    ASSERT_TRUE(Files::Remove(KM_MapSaveLoad::MapFolder() + "/AUTOSAVEMAP.map"));

    // Time in a window is not editing time.
    Hands().Tap("MapFiles/Bar/SaveAs");
    // Longer than the whole period, so a clock that ran on behind the window would have written by
    // now.
    StepSeconds(40);
    EXPECT_FALSE(Saved("AUTOSAVEMAP.map"));
    Hands().Tap("SaveWindow/Panel/Buttons/Cancel");
    // One second was counted before the window opened. With a period of 30 this makes 1 + 28 = 29,
    // just short; the 3 seconds below bring it to 32.
    StepSeconds(Files()->AutoSaveTime() - 2);
    EXPECT_FALSE(Saved("AUTOSAVEMAP.map"));
    StepSeconds(3);
    EXPECT_TRUE(Saved("AUTOSAVEMAP.map"));
}

TEST_F(MapFilesWindow, TestPlayNeedsBothBasesAndLeavesThePlayersRunAlone) {
    auto run = std::make_shared<KM_GameData>();
    KM_SaveDataContainer::Instance()->AssignGameData(run);
    Hands().Tap("TestMap");
    Step(2);
    EXPECT_EQ(Scenes::ActiveName(), "KM_LevelEditor");
    // Without both bases no map may be left waiting for the battle, or a later battle could start
    // on it.
    EXPECT_FALSE(KM_MapLoader::MapToTest());
    EXPECT_NE(Player::TextOf(Hands().AwaitObject("Confirmation")).find("Place a player base and an enemy base"),
              std::string::npos);
    Hands().Tap("Confirmation/=OK");

    PlaceBases();
    // Held across the scene change, to compare its history number with the one the editor comes
    // back with.
    const std::shared_ptr<KM_MapData> tested = Manager()->GetLatestMapData();
    Hands().Tap("TestMap");
    Hands().AwaitScene(KM_SceneNames::BATTLESCENE);
    ASSERT_TRUE(KM_MapPreviewer::MapUnderTest());
    EXPECT_EQ(Count(KM_MapPreviewer::MapUnderTest()->m_PlacedAddEntities), 2);
    // The battle runs on game data of its own, so nothing done in it reaches the player's run.
    EXPECT_NE(KM_SaveDataContainer::Instance()->gameData, run);

    // Quit Preview brings the editor back on the tested map, and the player's run once the battle has gone.
    Hands().Tap("QuitPreview");
    Hands().AwaitScene("KM_LevelEditor");
    Step(2);
    EXPECT_EQ(KM_SaveDataContainer::Instance()->gameData, run);
    EXPECT_FALSE(KM_MapLoader::MapToTest());
    // Manager() is asked again here, because the editor scene was loaded anew.
    EXPECT_EQ(Count(Manager()->GetLatestMapData()->m_PlacedAddEntities), 2);
    EXPECT_TRUE(Shown("TestMap"));
    EXPECT_FALSE(Shown("QuitPreview"));
    // The tested map comes first, unchanged, and the lane rebuild's snapshot after it.
    Step(4);
    ASSERT_EQ(Count(Manager()->MapChangesList()), 2);
    EXPECT_EQ(Manager()->MapChangesList()[0]->historyNumb, tested->historyNumb);
    EXPECT_EQ(Manager()->CurrentMapChangesIndex(), 1);

    Hands().Tap("TestMap");
    Hands().AwaitScene(KM_SceneNames::BATTLESCENE);
    ASSERT_TRUE(KM_MapPreviewer::MapUnderTest());

    // Leaving for the title ends the test: the map is dropped and the player's run comes back.
    KM_ChangeScreen::Instance()->ChangeScreen(KM_SceneNames::TITLE);
    Hands().AwaitScene(KM_SceneNames::TITLE);
    Step(2);
    EXPECT_FALSE(KM_MapPreviewer::Existing());
    EXPECT_FALSE(KM_MapLoader::MapToTest());
    EXPECT_EQ(KM_SaveDataContainer::Instance()->gameData, run);
}

}  // namespace
