/*
 * Runs the title scene and checks what a player meets there: stored and new runs, scenarios and
 * mods, the shop, the diamond counter, languages, settings and how Escape passes through the
 * windows. Most tests begin with ReturnWith, which stores a finished tutorial and a balance and
 * restarts the game, so that the menu comes up from stored data. Later restarts within a test
 * prove that a change was really saved. Runs go through KM_SaveDataManager into one slot and are
 * read back from there.
 */
#include "frontend/menu/main_menu.h"

#include "campaign/scenarios/scenario_selection_ui.h"
#include "cards/relics/relic_controller.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_persistents.h"
#include "content/loading/event_mod_manager.h"
#include "content/loading/json_manager.h"
#include "core/save/preference_store.h"
#include "core/save/save_data_container.h"
#include "core/save/save_data_manager.h"
#include "core/save/stored_values.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/loading_screen.h"
#include "core/shell/localizer.h"
#include "core/shell/windows_manager.h"
#include "engine/data/templates.h"
#include "engine/data/terms.h"
#include "engine/platform/files.h"
#include "engine/ui/ui.h"
#include "frontend/confirmation_ui.h"
#include "frontend/menu/banner_text_info_ui.h"
#include "frontend/menu/main_menu_ui.h"
#include "frontend/menu/save_slot_ui.h"
#include "frontend/settings/settings_ui.h"
#include "progression/commanders/commander_data.h"
#include "progression/commanders/commander_database.h"
#include "progression/commanders/commander_visual.h"
#include "progression/tutorial/novice_manager.h"
#include "support/game_test.h"

namespace {

// Has to agree with the name saveData_1 in RunOf: runs are saved under that name and loaded by
// this number.
constexpr int kRunSlot = 1;

class Title : public GameTest {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the scene is already chosen by
    // then.
    Title() { options.scene = "KM_Title"; }

    /// Opens the menu as a player who has finished the guided run.
    void ReturnWith(int diamonds) {
        Hands().AwaitObject("MainMenuUI");
        GameData::Lables::SetNoviciateLable(GameData::Lables::TUTORIAL_OVER);
        GameData::Tutorial::SetWhereToGoTutorial(1);
        GameData::Resources::Diamond().SetValue(diamonds);
        // Saved before the restart, because the relaunched game starts from what is stored and not
        // from what this one held in memory.
        KM_SaveDataManager::SaveGlobalData(KM_SaveDataContainer::Instance()->globalData);
        Restart();
        Hands().AwaitObject("MainMenuUI");
    }

    // Fills in just the slot name, commander and scenario. The scenario ID is not checked here, so
    // a test can also store a run whose scenario does not exist.
    static std::shared_ptr<KM_GameData> RunOf(const std::string& scenarioID) {
        auto run = std::make_shared<KM_GameData>();
        run->saveDataName = "saveData_1";
        run->commanderID = KM_SaveDataManager::FIRST_COMMANDER_ID;
        run->currentScenarioID = scenarioID;
        return run;
    }

    // Gives null when the slot holds no run, which the tests take as proof that a run was deleted
    // or never begun.
    static std::shared_ptr<KM_GameData> StoredRun() { return KM_SaveDataManager::LoadGameData(kRunSlot, false, ""); }
    static int Diamonds() { return GameData::Resources::Diamond(); }
    static bool Shows(const std::string& path) { return static_cast<bool>(Player::Find(path)); }
};

TEST_F(Title, LeavingTheGuidedRunDeletesItAndPaysTheWelcomeOnce) {
    Hands().AwaitObject("MainMenuUI");
    KM_SaveDataManager::SaveGameData(RunOf("scenario_01"));
    // The first launch deletes the run and pays 50 diamonds; the second must leave the balance at
    // 50, where a repeated welcome would make it 100.
    for (int launch = 0; launch < 2; ++launch) {
        Restart();
        Hands().AwaitObject("MainMenuUI");
        EXPECT_EQ(Diamonds(), 50);
        EXPECT_FALSE(StoredRun());
    }
}

TEST_F(Title, BackingOutOfTheSelectionLoadsTheBaseGameOnlyOnce) {
    ReturnWith(0);
    Hands().Tap("MainMenuUI/NewGame");
    Hands().AwaitObject("CommanderSelectionUI");
    Hands().Wait(1);
    Hands().PressKey(Key::Escape);
    Hands().Tap("MainMenuUI/NewGame");
    Hands().AwaitObject("CommanderSelectionUI");
    // The selection has been opened twice. Loading the base content each time would leave two
    // entries in these lists.
    EXPECT_EQ(KM_Localizer::textContentNodeGroupList().size(), 1u);
    EXPECT_EQ(KM_MainMenu::Instance()->eventModManager->jsonManager->ContentJsonNodes().size(), 1u);

    // This number is far beyond the 32-bit limit of 2147483647. Such a seed must not start a run,
    // so the slot stays empty.
    KM_MainMenu::Instance()->scenarioSelectionUI->seedInputField->SetText("99999999999");
    KM_MainMenu::Instance()->NewGame();
    EXPECT_FALSE(StoredRun());
}

TEST_F(Title, TheCommanderSelectionComesUpBehindAGuideThatIsUpAndLeavesNoLoadingScreen) {
    ReturnWith(0);
    Hands().Tap("MainMenuUI/NewGame");
    Hands().AwaitObject("CommanderSelectionUI");
    KM_MainMenu& menu = *KM_MainMenu::Instance();
    menu.CancelPickCommander();
    Step();
    const Ref<NoviceManager> guide = menu.mainMenuUI->GetComponentInChildren<NoviceManager>();
    // Puts the guide up over the menu before the selection is asked for again, which is the
    // situation under test.
    guide->SetBtnHightLight(Player::Find("MainMenuUI/NewGame")->GetComponent<Button>());
    menu.ShowCommanderSelectionUI();
    // The last sibling is drawn over the others, so the guide must keep the highest index even
    // after the selection has been added.
    EXPECT_EQ(guide->Object()->SiblingIndex(), menu.mainMenuUI->Object()->ChildCount() - 1);
    EXPECT_FALSE(KM_LoadingScreen::Instance()->IsActive());
}

TEST_F(Title, TheBackKeyClosesTheListOfScenariosAloneAndThenTheirWindow) {
    const auto escape = [this] {
        Hands().PressKey(Key::Escape);
        Step(2);
    };
    ReturnWith(0);
    Hands().Tap("MainMenuUI/NewGame");
    Hands().Tap("Stage/Scenario");
    Hands().Tap("Scenarios");
    ASSERT_TRUE(Shows("Dropdown List"));
    escape();
    EXPECT_FALSE(Shows("Dropdown List"));
    EXPECT_TRUE(Shows("ScenarioDialog/Done"));
    escape();
    EXPECT_FALSE(Shows("ScenarioDialog/Done"));
    // Both key presses were used up by the list and the scenario window; the selection screen
    // behind them must not have reacted.
    EXPECT_TRUE(Shows("CommanderSelectionUI/Start"));
}

TEST_F(Title, TheScenarioWindowsRibbonTakesThePlaceOfTheScreensRibbon) {
    // Two ribbons stacked read as two titles: the window's covers the screen's whole.
    ReturnWith(0);
    Hands().Tap("MainMenuUI/NewGame");
    Hands().Tap("Stage/Scenario");
    Hands().Wait(1);
    const auto selection = Player::Find("CommanderSelectionUI");
    const Rect screen = selection->Find("Title")->GetComponent<UiRect>()->ScreenRect();
    const Rect window = selection->Find("ScenarioDialog/Panel/Title")->GetComponent<UiRect>()->ScreenRect();
    // All four edges are compared, since an overlap alone would leave part of the screen's own
    // ribbon showing.
    EXPECT_LE(window.x, screen.x);
    EXPECT_LE(window.y, screen.y);
    EXPECT_GE(window.x + window.width, screen.x + screen.width);
    EXPECT_GE(window.y + window.height, screen.y + screen.height);
}

TEST_F(Title, ARunWhoseModAndScenarioAreGoneCanBeDeleted) {
    ReturnWith(0);
    // Neither this scenario nor the module set below exists in the loaded content, so the run can
    // be read but not continued.
    const auto run = RunOf("lost_scenario");
    run->modModuleList = {{0, "lost_mod"}};
    KM_SaveDataManager::SaveGameData(run);
    Restart();

    // The order matters: No has to keep the run, which the assertion at the start of the second
    // round confirms, and only then does Yes delete it.
    for (const char* answer : {"Confirmation/No", "Confirmation/Yes"}) {
        ASSERT_TRUE(StoredRun());
        Hands().Tap("MainMenuUI/NewGame");
        // Yes to the first question leads to a second one that mentions the scenario, and the
        // answer of this round goes to that one.
        Hands().Tap("Confirmation/Yes");
        EXPECT_NE(Player::TextOf(Player::Find("Confirmation")).find("scenario"), std::string::npos);
        Hands().Tap(answer);
    }
    EXPECT_FALSE(StoredRun());
    EXPECT_TRUE(Shows("NewGame/=New game"));
}

TEST_F(Title, ARelicNoLongerKnownIsReportedAndSkippedWhenARunIsLoaded) {
    ReturnWith(0);
    const auto run = RunOf("scenario_01");
    // The unknown relic comes first, so a loader that gave up there would also lose the valid one
    // behind it.
    run->m_RelicSaveData = {KM_RelicSaveData("no_such_relic"), KM_RelicSaveData("RelicID_001")};
    KM_MainMenu::Instance()->LoadGameByGamedata(run);

    EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>{"You try to add null relic you fool!"});
    const auto& owned = Assets::Get<KM_SO_RelicPersistents>("PlayerRelics").ActiveRelics();
    ASSERT_EQ(owned.size(), 1u);
    EXPECT_EQ(owned.front()->RelicData()->RelicID(), "RelicID_001");
}

TEST_F(Title, ModsCanBePickedOnlyForANewRun) {
    ReturnWith(0);
    EXPECT_FALSE(Shows("Buttons/Mods"));
    const std::string example = Files::AssetFolder() + "/../docs/example_module/";
    // Copies the example module into the Mods folder of this test's data folder. The Mods button
    // was absent before and appears after the restart, when there is a module to pick.
    for (const std::string& file : Files::ListTree(example, ".json"))
        Files::Write(options.dataFolder + "/Mods/fair/" + file, *Files::Read(example + file));
    Restart();
    Hands().Tap("Buttons/Mods");
    Hands().Tap("ModulePickerUI/Box");
    Hands().Tap("ModulePickerUI/Load");
    Hands().AwaitObject("CommanderSelectionUI");
    // The module's texts are added behind those of the base game, so they are the last group.
    EXPECT_EQ(KM_Localizer::textContentNodeGroupList().back().moduleName, "Marrow Fair");

    // With a stored run the menu offers Continue, and the set of mods can no longer be changed.
    KM_SaveDataManager::SaveGameData(RunOf("scenario_01"));
    Restart();
    Hands().AwaitObject("NewGame/=Continue");
    EXPECT_FALSE(Shows("Buttons/Mods"));
}

TEST_F(Title, TheShopChargesWhatItShowsAndRemembersIt) {
    const KM_SaveDataContainer& saves = *KM_SaveDataContainer::Instance();
    // The doll is not owned yet, so buying its skin costs the commander's own price plus the
    // reduced price of the skin.
    const int price = saves.commanderDatabase->GetCommanderByID("commander_doll")->heroPrice +
                      saves.GetHeroSkinPrice("commander_doll", "commander_doll_skin_002")->ChargedPrice();
    ReturnWith(price);
    Hands().Tap("MainMenuUI/Shop");
    Hands().Tap("SkinTab");
    EXPECT_TRUE(Shows("commander_doll_skin_002/Buy/=" + std::to_string(price)));
    Hands().Tap("commander_doll_skin_002/Look");
    EXPECT_TRUE(Shows("Brief/Buy/=" + std::to_string(price)));
    const std::string* description = Terms::Find("Commander Info/commander_doll_skin_002_desc", "en");
    ASSERT_TRUE(description);
    EXPECT_EQ(Player::Find("Brief/Text")->GetComponent<Label>()->Text(), *description);
    Hands().Tap("Brief/Close");
    Hands().Tap("commander_doll_skin_002/Buy");
    Hands().Tap("Confirmation/Yes");
    EXPECT_EQ(Diamonds(), 0);
    // The balance is already 0 while the header still shows the old figure, because it counts down
    // to the new one over some frames.
    EXPECT_TRUE(Player::Find("Header/=" + std::to_string(price)));
    Hands().AwaitObject("Header/=0");

    // Nothing is left to spend, so the tap must not even bring up the question.
    Hands().Tap("commander_knight_skin_002/Buy");
    EXPECT_FALSE(Shows("Confirmation"));

    Restart();
    Hands().Tap("MainMenuUI/Header");
    // Only the skin was bought by name, but the purchase included the commander, and both must be
    // remembered after a restart.
    EXPECT_TRUE(Shows("commander_doll/Owned"));
    EXPECT_EQ(Player::Find("commander_succubus")->SiblingIndex(), 0);
    Hands().Tap("SkinTab");
    EXPECT_TRUE(Shows("commander_doll_skin_002/Owned"));
}

TEST_F(Title, APriceBeyondTheBalanceLooksSoYetItsButtonStaysPressable) {
    const auto figure = [](const std::string& path) { return Player::Find(path)->GetComponent<Label>()->color; };
    const auto button = [](const std::string& path) { return Player::Find(path)->GetComponent<Button>(); };
    // This balance lies between the two prices: the doll can be paid for and the succubus cannot.
    ReturnWith(35);
    Hands().Tap("MainMenuUI/Shop");
    const Color affordable = figure("commander_doll/Buy/Label");
    EXPECT_NE(figure("commander_succubus/Buy/Label"), affordable);
    EXPECT_NE(button("commander_succubus/Buy")->TargetImage()->sprite,
              button("commander_doll/Buy")->TargetImage()->sprite);
    // The button only looks different; it still accepts the tap, which then leads to no question.
    EXPECT_TRUE(button("commander_succubus/Buy")->Interactable());
    Hands().Tap("commander_succubus/Buy");
    EXPECT_FALSE(Shows("Confirmation"));

    Hands().Tap("commander_succubus/Look");
    EXPECT_NE(figure("Brief/Buy/Label"), affordable);
    Hands().Tap("Brief/Close");
    // Opened right after a brief with the other colour, so the figure must be coloured anew for
    // each commander.
    Hands().Tap("commander_doll/Look");
    EXPECT_EQ(figure("Brief/Buy/Label"), affordable);
}

TEST_F(Title, EveryCommandersBriefDescribesItWhateverKindOfGoodsItIs) {
    ReturnWith(0);
    KM_SO_CommanderData* doll = KM_SaveDataContainer::Instance()->commanderDatabase->GetCommanderByID("commander_doll");
    // The entry belongs to the shared database, so the old kind is kept here and put back at the
    // end of the test.
    const KM_ResourceType kind = std::exchange(doll->resourceType, KM_ResourceType::Diamond);
    Hands().Tap("MainMenuUI/Shop");
    Hands().Tap("commander_knight/Look");
    Hands().Tap("Brief/Close");
    // The knight's brief was shown just before; its text must not be left standing in the doll's.
    Hands().Tap("commander_doll/Look");
    EXPECT_EQ(Player::Find("Brief/Text")->GetComponent<Label>()->Text(),
              KM_Localizer::GetCommanderDesc("commander_doll"));
    EXPECT_TRUE(Player::Find("Brief/Buy")->GetComponent<Button>()->Interactable());
    doll->resourceType = kind;
}

TEST(SkinPrice, IsTheWholePartOfItsShareWorkedOutInSinglePrecision) {
    const struct {
        int price, profit, charged;
    } cases[] = {{500, 80, 400}, {250, 33, 82}, {300, 21, 62}, {300, 100, 300}, {300, 0, 0}};
    for (const auto& [price, profit, charged] : cases) {
        KM_CommanderVisual skin;
        skin.skinPrice = price;
        skin.skinProfit = profit;
        EXPECT_EQ(skin.ChargedPrice(), charged) << price << " at " << profit << "%";
    }
}

TEST_F(Title, TheHeaderCountsNineStepsTowardsEachNewBalanceAndShortensThousands) {
    ReturnWith(100);
    const Ref<Label> label = Hands().AwaitObject("Header/Chip/Label")->GetComponent<Label>();
    // Every text the header shows, in order, until it settles.
    const auto shownAfter = [&](int balance) {
        std::vector<std::string> shown{label->Text()};
        GameData::Resources::Diamond().SetValue(balance);
        for (int frame = 0; frame < 120; ++frame) {
            Hands().Step();
            // Only changes are recorded, so frames that repeat a text add nothing to the list.
            if (label->Text() != shown.back()) shown.push_back(label->Text());
        }
        return shown;
    };
    // Builds the expected list of eleven texts: the old balance, nine equal steps, and then a jump
    // to the new balance.
    const auto counting = [](int from, int step, int to) {
        std::vector<std::string> texts{std::to_string(from)};
        for (int i = 1; i <= 9; ++i) texts.push_back(std::to_string(from + step * i));
        texts.push_back(std::to_string(to));
        return texts;
    };
    // The step is the whole part of a fortieth of the change: 500 / 40 gives 12, so the header
    // shows 112, 124 and so on up to 208, then 600. A loss of 1000 gives steps of -25 from 1100
    // down to 875, then 100.
    EXPECT_EQ(shownAfter(600), counting(100, 12, 600));
    // The second count makes its nine steps too.
    EXPECT_EQ(shownAfter(1100), counting(600, 12, 1100));
    EXPECT_EQ(shownAfter(100), counting(1100, -25, 100));
    // A gain below forty moves nothing until the last step.
    EXPECT_EQ(shownAfter(130), (std::vector<std::string>{"100", "130"}));
    EXPECT_EQ(shownAfter(9999).back(), "9999");
    // Shortening begins at 10000 and cuts the rest off without rounding, so 12999 becomes 12K and
    // not 13K.
    EXPECT_EQ(shownAfter(10000).back(), "10K");
    EXPECT_EQ(shownAfter(12999).back(), "12K");
}

TEST_F(Title, TheLanguageRowWrapsRoundAndIsStored) {
    ReturnWith(0);
    Hands().Tap("MainMenuUI/Settings");
    // One step back from the first language has to come out at the last in the list; the restart
    // then shows that the choice was stored.
    Hands().Tap("Language/Previous");
    Restart();
    EXPECT_EQ(KM_Localizer::CurrentLanguage(), KM_Languages::availableLanguages.back());
}

TEST_F(Title, ChangingTheLanguageRewritesTheScreenAtOnce) {
    ReturnWith(0);
    // The label is kept from before the change, so the existing text itself has to be rewritten; a
    // newly built screen would not satisfy the check.
    const auto newGame = Player::Find("MainMenuUI/NewGame")->GetComponentInChildren<Label>();
    EXPECT_EQ(newGame->Text(), "New game");
    Hands().Tap("MainMenuUI/Settings");
    Hands().Tap("Language/Next");
    Hands().Step();
    EXPECT_EQ(KM_Localizer::CurrentLanguage().LangCode(), "zh-CN");
    const std::string* chinese = Terms::Find("MainMenu/new_game", "zh-CN");
    ASSERT_TRUE(chinese);
    EXPECT_EQ(newGame->Text(), *chinese);
    EXPECT_TRUE(Shows("SettingsUI/=" + *Terms::Find("Settings/title", "zh-CN")));
}

/// The system's language as the C library has it: LC_ALL over LC_MESSAGES over LANG, until the player chooses.
TEST_F(Title, TheFirstLaunchSpeaksTheSystemsLanguage) {
    struct Case {
        const char* all;
        const char* lang;
        const char* code;
    };
    // In the second case LC_ALL wins over LANG, and in the last the C locale means English
    // although LANG is French. zh_TW has to keep its region, because zh-CN is a language of its
    // own here.
    for (const Case& system : {Case{"", "de_DE.UTF-8", "de"}, Case{"ru_RU.UTF-8", "en_GB.UTF-8", "ru"},
                               Case{"", "zh_TW.UTF-8", "zh-TW"}, Case{"C", "fr_FR.UTF-8", "en"}}) {
        setenv("LC_ALL", system.all, 1);
        setenv("LANG", system.lang, 1);
        // This variable ranks above LANG, so a value from the machine running the test would
        // decide the result.
        unsetenv("LC_MESSAGES");
        options.locale = "";
        // Clears the stored choice, which makes each round a first launch; otherwise the language
        // of an earlier round could win.
        PreferenceStore::DeleteAll();
        Restart();
        EXPECT_EQ(KM_Localizer::CurrentLanguage().LangCode(), system.code) << system.lang;
        const std::string* newGame = Terms::Find("MainMenu/new_game", system.code);
        ASSERT_TRUE(newGame) << system.code;
        EXPECT_TRUE(Shows("MainMenuUI/NewGame/=" + *newGame)) << system.code;
    }
    // Once the player has chosen, the system no longer decides.
    ReturnWith(0);
    Hands().Tap("MainMenuUI/Settings");
    Hands().Tap("Language/Next");
    setenv("LANG", "ko_KR.UTF-8", 1);
    Restart();
    EXPECT_EQ(KM_Localizer::CurrentLanguage().LangCode(), "zh-CN");
    // The environment belongs to the whole process, so these values would reach the tests that run
    // later.
    unsetenv("LC_ALL");
    unsetenv("LANG");
}

TEST_F(Title, TheAnonymousDataSwitchIsStoredAndShownAgain) {
    ReturnWith(0);
    Hands().Tap("MainMenuUI/Settings");
    Hands().Tap("AnonymousData/Switch");
    // The switch starts on, so the first tap stores 0. After the restart the toggle must come up
    // off, and the second tap stores 1.
    EXPECT_EQ(GameData::Settings::GameAnalytics(), 0);
    Restart();
    Hands().AwaitObject("MainMenuUI");
    Hands().Tap("MainMenuUI/Settings");
    EXPECT_FALSE(Player::Find("AnonymousData/Switch")->GetComponent<Toggle>()->IsOn());
    Hands().Tap("AnonymousData/Switch");
    EXPECT_EQ(GameData::Settings::GameAnalytics(), 1);
}

TEST_F(Title, SaveSlotsAreReusedAndReportTheirPosition) {
    ReturnWith(0);
    const auto slots = Instantiate(Templates::Find("menu/save_slots"), KM_MainMenu::Instance()->mainMenuUI->Object())
                           ->GetComponent<KM_SaveSlotUI>();
    slots->AssignGameDataList({nullptr, RunOf("scenario_01"), nullptr});
    // A shorter list must reuse the slots that exist: three are still there, none added. The run
    // was in the middle of the first list, so deleting it reports position 1, counted from zero.
    slots->AssignGameDataList({nullptr});
    int deleted = -1;
    slots->DelegateOnClickDeleteSaveAction([&](int position) { deleted = position; });
    EXPECT_EQ(Player::FindAll("Slots/Slot").size(), 3u);
    EXPECT_TRUE(Shows("Slot/=Profile 1"));
    Hands().Tap("Slot/Delete");
    EXPECT_EQ(deleted, 1);
}

TEST_F(Title, EscapeLeavesTheSaveSlotsAlsoWhileHiddenButNotUnderTheDialog) {
    ReturnWith(0);
    const auto slots = Instantiate(Templates::Find("menu/save_slots"), KM_MainMenu::Instance()->mainMenuUI->Object())
                           ->GetComponent<KM_SaveSlotUI>();
    int backs = 0;
    slots->AssignBackAction([&] { ++backs; });
    Step();
    // The slots are switched off but not destroyed, and they must still answer Escape.
    slots->SetActive(false);
    Hands().PressKey(Key::Escape);
    EXPECT_EQ(backs, 1);
    KM_WindowsManager::ConfirmationUI()->Show(
        "Leave?", [](bool) {}, true);
    Hands().PressKey(Key::Escape);
    // While a question is up the key belongs to the dialog, so the count stays at 1.
    EXPECT_EQ(backs, 1);
}

TEST_F(Title, EscapeClosesTheBannerAlsoWhileHiddenButNotUnderTheDialog) {
    ReturnWith(0);
    const auto banner = Instantiate(Templates::Find("menu/banner"), KM_MainMenu::Instance()->mainMenuUI->Object())
                            ->GetComponent<KM_BannerTextInfoUI>();
    banner->ShowPatchNotes();
    Step();
    KM_WindowsManager::ConfirmationUI()->Show(
        "Leave?", [](bool) {}, true);
    Hands().PressKey(Key::Escape);
    EXPECT_TRUE(banner->Object()->IsActive());
    // Escape did not answer the question, so No can still be tapped. Only with the dialog gone
    // does the next Escape reach the banner.
    Hands().Tap("Confirmation/No");
    Hands().PressKey(Key::Escape);
    EXPECT_FALSE(banner->Object()->IsActive());
    // With the banner closed, Escape has to lead from the settings state back to the main menu.
    KM_GameStateManager::Enter(KM_GameStateManager::State::SETTINGS_MAIN_MENU);
    Hands().PressKey(Key::Escape);
    EXPECT_EQ(KM_GameStateManager::Instance()->currentState, KM_GameStateManager::State::MAIN_MENU);
}

using SettingsWindow = GameTest;

TEST_F(SettingsWindow, DecliningToLeaveTellsTheOpenerThatItClosed) {
    const auto settings = KM_WindowsManager::Instance()->CloneWindow<KM_SettingsUI>("SettingsUI");
    int closed = 0;
    settings->AssignOnSettingClose([&] { ++closed; });
    EXPECT_FALSE(Player::Find("SettingsUI/Almanac"));
    Hands().Tap("SettingsUI/MainMenu");
    // Pressed while the question is up, the key must neither close the settings nor report them
    // closed.
    Hands().PressKey(Key::Escape);
    EXPECT_EQ(closed, 0);
    Hands().Tap("Confirmation/No");
    EXPECT_EQ(closed, 1);
    // The reference turns false once the window is destroyed: No takes the settings down together
    // with the question and tells the opener exactly once.
    EXPECT_FALSE(settings);
}

}  // namespace
