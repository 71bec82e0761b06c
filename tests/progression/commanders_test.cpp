/*
 * Follows a commander's progress from the opening pick, through skins, relics, decks and buff
 * offers, to the experience and rewards of the game over screen. The tests set the profile and the
 * run directly, open a real window or change the scene, tap through it by object path, and then
 * compare the window, the profile or the stored data. The databases and parameters are shared
 * objects, so a test that alters one puts the shipped values back. Where something must outlast
 * the session, the test restarts the game or loads the profile again.
 */
#include "battle/flow/practice_battle.h"
#include "battle_ui/tooltips/tooltip_manager.h"
#include "battle_ui/tooltips/tooltip_ui.h"
#include "battle_ui/widgets/card_inventory_buttons.h"
#include "cards/data/deck_data.h"
#include "cards/data/squad_data.h"
#include "cards/relics/relic_data.h"
#include "core/data_holders.h"
#include "core/game_parameters.h"
#include "core/save/save_data_container.h"
#include "core/save/save_data_manager.h"
#include "core/save/stored_values.h"
#include "core/shell/change_screen.h"
#include "core/shell/windows_manager.h"
#include "engine/data/json.h"
#include "engine/data/serializer.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"
#include "progression/buffs/buff_bonus_control.h"
#include "progression/buffs/buff_bonus_ui.h"
#include "progression/commanders/commander_database.h"
#include "progression/commanders/commander_manager.h"
#include "progression/commanders/commander_skin_database.h"
#include "progression/commanders/global_data_requirement.h"
#include "progression/game_over/commander_level_up.h"
#include "progression/game_over/commander_level_up_animated.h"
#include "progression/game_over/game_over.h"
#include "progression/game_over/levelup_reward_ui.h"
#include "progression/game_over/reward_content_ui.h"
#include "progression/selection/ascension_selector.h"
#include "progression/selection/commander_selection_ui.h"
#include "support/game_test.h"

namespace {

const std::string KNIGHT = "commander_knight";

class Commanders : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        // Comes after the base set-up because it builds on the running game. The tests then change
        // the run and the profile it leaves in place.
        PracticeBattle{}.Prepare();
    }

    static KM_SO_CommanderManager& Curve() { return *KM_SenceScripableDataSaver::Instance()->m_CommanderManager; }
    // Looked up on every call, so a test always gets the entry of the current profile. The knight
    // must be in that profile, since the result is dereferenced at once.
    static KM_GlobalData::CommanderStats& Knight() { return *KM_SaveDataContainer::Profile().FindCommander(KNIGHT); }
    static int Diamonds() { return GameData::Resources::Diamond(); }

    static KM_GameData& RunWorth(int wins) {
        KM_GameData& run = KM_SaveDataContainer::Run();
        run.m_WinBattleAmount_Count = wins;
        // The play time grows with the wins, so the pace stays plausible: 10 wins give (1800 +
        // 1800) / 2 = 1800 seconds, and 0 wins still give 900 rather than zero. Fields not set
        // here keep what the prepared run holds, and tests override them through the returned
        // reference.
        run.m_PlayTime = static_cast<float>(wins * 180 + 1800) / 2;
        return run;
    }

    static Ref<KM_CommanderSelectionUI> OpenSelection() {
        const auto window = KM_WindowsManager::Instance()->CloneWindow<KM_CommanderSelectionUI>("CommanderSelectionUI");
        // The cloned window has no commanders to show until it is given the list. Tests that drop
        // the returned reference still reach the window by its object path.
        window->InitCommander(Curve().m_CommanderDatabase->GetAllCommanderData());
        return window;
    }

    void EndRun() {
        KM_ChangeScreen::Instance()->ChangeScreen(KM_SceneNames::GAMEOVER);
        // Waits for the Back button to exist but does not press it, so the test carries on inside
        // the game over screen.
        Hands().AwaitObject("GameOverUI/Back");
    }
};

TEST_F(Commanders, LevelsBeginAtTheirTotalsAndARunEarnsByItsPace) {
    const int second = Curve().GetTotalExpNeededForLevel(2);
    // A level begins exactly at its total: one point less than the total for level 2 is still
    // level 1. Negative experience gives level 0, and the largest int stops at the top level, 9.
    for (const auto& [exp, level] : {std::pair{-5, 0}, {second - 1, 1}, {second, 2}, {INT32_MAX, 9}})
        EXPECT_EQ(Curve().GetCommanderLevel(exp), level) << exp;

    KM_GameData& run = RunWorth(10);
    run.currentSectorNum = 3;
    run.ascensionLevel = 1;
    run.isCampaignWin = true;
    // The same run is valued at different times. Zero or negative time earns nothing instead of
    // dividing by it, and a thousandth of a second would earn more than an int can hold, so the
    // result stops at INT32_MAX.
    for (const auto& [seconds, exp] : {std::pair{3600.f, 750000}, {0.f, 0}, {-3600.f, 0}, {0.001f, INT32_MAX}}) {
        run.m_PlayTime = seconds;
        EXPECT_EQ(Curve().CountEXP(), exp) << seconds;
    }
}

TEST_F(Commanders, TheOpeningPickOffersWhatTheCommanderHasReached) {
    Knight()._commanderAscensionLevel = 10;
    Knight()._commmanderEXP = Curve().GetTotalExpNeededForLevel(5);
    const auto window = OpenSelection();
    EXPECT_EQ(window->AscensionSelector()->GetSelectedAscensionLevel(), 10);
    Hands().Tap("Deck/Next");
    EXPECT_EQ(window->ChosenDeckData()->deckLocID, "deck_knight_2");
    // Stepping on from the highest level reached wraps round to one that has no relics.
    Hands().Tap("Ascension/Next");
    EXPECT_TRUE(window->AscensionSelector()->GetSelecetedRelics().empty());

    Hands().Tap("Commanders/Next");
    EXPECT_EQ(window->ChosenSkinID(), "commander_doll_skin_001");
    // The doll has not been raised like the knight, so there is no second deck and no ascension
    // level to step to, and the arrows are absent.
    EXPECT_FALSE(Player::Find("Deck/Next"));
    EXPECT_FALSE(Player::Find("Ascension/Next"));
}

TEST_F(Commanders, EachPickStartsOnItsOwnFirstDeckAndRelic) {
    const int fifth = Curve().GetTotalExpNeededForLevel(5);
    Knight()._commmanderEXP = fifth;
    KM_GlobalData::CommanderStats& doll = *KM_SaveDataContainer::Profile().FindCommander("commander_doll");
    doll._commmanderEXP = fifth;
    doll._unlock = true;
    const auto window = OpenSelection();
    // Moves the knight to his second deck. If that place were carried over to the doll, the later
    // press of the same arrow would not land on her second deck.
    Hands().Tap("Deck/Next");
    Hands().Tap("Commanders/Next");
    ASSERT_EQ(window->ChosenCommanderData()->commanderID, "commander_doll");
    ASSERT_TRUE(window->ChosenRelicData());
    EXPECT_EQ(window->ChosenRelicData()->RelicID(), "RelicID_STARTER_DOLL_1");
    Hands().Tap("Deck/Next");
    EXPECT_EQ(window->ChosenDeckData()->deckLocID, "deck_doll_2");
}

TEST_F(Commanders, AStarterRelicOutsideThePlayerRelicsIsOfferedAndACommanderWithoutOneTakesNone) {
    // The explicit auto& return type makes this a reference to the list in the database, so
    // assigning to the result changes what the window will read.
    const auto relicsOf = [](const std::string& id) -> auto& {
        return Curve().m_CommanderDatabase->GetCommanderByID(id)->commanderRelicList;
    };
    // Plain auto copies both lists here, which is what makes it possible to restore them at the
    // end.
    const auto shippedKnight = relicsOf(KNIGHT), shippedDoll = relicsOf("commander_doll");
    KM_SO_RelicData* unlisted = Assets::Create<KM_SO_RelicData>();
    unlisted->SetRelicID("RelicID_UNLISTED");
    relicsOf(KNIGHT) = {{0, unlisted}};
    relicsOf("commander_doll").clear();
    const auto window = OpenSelection();
    // The relic exists only in the commander's own list, so the window must take it from there
    // without needing to find it elsewhere.
    EXPECT_EQ(window->ChosenRelicData(), unlisted);
    Hands().Tap("Commanders/Next");
    EXPECT_EQ(window->ChosenRelicData(), nullptr);
    relicsOf(KNIGHT) = shippedKnight;
    relicsOf("commander_doll") = shippedDoll;
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Commanders, WithASingleLevelTheBarIsFullAndItsMarksSitAtItsEnd) {
    KM_SO_GameParameters& parameters = *Curve().m_GameParameters;
    const int shipped = std::exchange(parameters.MAX_COMMANDER_LEVEL, 1);
    OpenSelection();
    // The window has already been laid out with a single level, so the shared parameter can go
    // back before the checks. A failing assertion then cannot leave it changed for other tests.
    parameters.MAX_COMMANDER_LEVEL = shipped;
    EXPECT_EQ(Player::Find("CommanderSelectionUI/LevelBar/Fill")->GetComponent<Image>()->fillAmount, 1.f);
    const auto marks = Player::FindAll("CommanderSelectionUI/Marks/LevelMark*");
    ASSERT_FALSE(marks.empty());
    // With one level there is no span to spread the marks over, so each is anchored at the far
    // end, at 1, instead of at a result of dividing by zero.
    for (const auto& mark : marks) EXPECT_EQ(UiRect::Of(*mark).AnchorMin(), Vec2(1, 1));
}

TEST_F(Commanders, ARunsSkinFindsItsPortraitButNotItsCardIconByItsTranslationID) {
    KM_SO_CommanderSkinDatabase skins;
    KM_CommanderVisual skin;
    skin.skinDataID = "skin_002";
    skin.skinTranslationID = "commander_doll_skin_002";
    skin.commanderPortrait = Assets::Create<Sprite>();
    skin.commanderCardIcon = Assets::Create<Sprite>();
    skins.baseCommanderSkinList.push_back({"commander_doll", {skin}});
    // The portrait is found by the translation ID as well as by the data ID, while the card icon
    // lookup gives null for the translation ID. Callers that hold a run's skin ID have to keep the
    // two apart.
    EXPECT_EQ(skins.GetStaticSpriteForSkin("commander_doll", "commander_doll_skin_002"), skin.commanderPortrait);
    EXPECT_EQ(skins.GetStaticSpriteForSkin("commander_doll", "skin_002"), skin.commanderPortrait);
    EXPECT_EQ(skins.GetCardIconForSkin("commander_doll", "commander_doll_skin_002"), nullptr);
}

TEST_F(Commanders, TheSkinOfAnUnownedCommanderCostsWhatItShows) {
    GameData::Resources::Diamond().SetValue(500);
    OpenSelection();
    Hands().Tap("Commanders/Next");
    Hands().Tap("Skin/Next");
    EXPECT_FALSE(Player::Find("Start"));
    // The price is read off the button before the tap, because the purchase replaces Buy with
    // Start. The test therefore holds for whatever price the data sets.
    const int shown = std::stoi(Player::TextOf(Player::Find("Buy")));
    Hands().Tap("Buy");
    EXPECT_EQ(Diamonds(), 500 - shown);
    EXPECT_TRUE(Player::Find("Start"));
    // Buying the skin also unlocks its commander, and the check reads a loaded profile so that the
    // purchase is known to have been saved.
    EXPECT_TRUE(KM_SaveDataManager::LoadGlobalData(false, "")->FindCommander("commander_doll")->_unlock);
}

TEST_F(Commanders, ACommanderToBuyListsEachOfItsRequirementsOnALineOfItsOwn) {
    KM_SO_CommanderData& knight = *Curve().m_CommanderDatabase->GetCommanderByID(KNIGHT);
    KM_SO_GlobalDataRequirement requirement;
    // The null entry must be skipped without a line, and the same requirement listed twice must
    // give two. A default requirement has no text, so each line is just its dash.
    const auto shipped = std::exchange(knight.unlockingRequirements, {nullptr, &requirement, &requirement});
    Knight()._unlock = false;
    OpenSelection();
    // Restored as soon as the window is built, since the list points at a requirement on this
    // function's stack.
    knight.unlockingRequirements = shipped;
    EXPECT_EQ(Player::TextOf(Player::Find("Requirements")), "To unlock:\n- \n- ");
}

TEST_F(Commanders, NoSkinOfACommanderStillToComeIsOfferedForSale) {
    KM_SO_CommanderData* doll = Curve().m_CommanderDatabase->GetCommanderByID("commander_doll");
    doll->isPlayable = false;
    OpenSelection();
    Hands().Tap("Commanders/Next");
    Hands().Tap("Skin/Next");
    // The flag has to stay off until both taps are done, because the window decides about the Buy
    // button while stepping.
    doll->isPlayable = true;
    EXPECT_FALSE(Player::Find("Buy"));
}

TEST_F(Commanders, AnAscensionLevelWithoutRelicsShowsNoTooltipOfTheLevelBefore) {
    Knight()._commanderAscensionLevel = 1;
    const auto window = OpenSelection();
    Step();
    KM_AscensionSelector& selector = *window->AscensionSelector();
    const auto tooltips = [] { return KM_TooltipManager::Instance()->GetComponentsInChildren<KM_TooltipUI>().size(); };
    // The selector starts at level 1, the highest reached. The first step wraps to 0 and the
    // second returns to 1, this time as a step that brings up the relic tooltips.
    selector.ControllerNextLevel();
    selector.ControllerNextLevel();
    ASSERT_EQ(selector.GetSelectedAscensionLevel(), 1);
    ASSERT_GT(tooltips(), 0u);
    // Cleared by hand so that any tooltip counted after the next step was put up by that step.
    KM_TooltipManager::Instance()->HideTooltips();
    selector.ControllerNextLevel();
    EXPECT_EQ(selector.GetSelectedAscensionLevel(), 0);
    EXPECT_EQ(tooltips(), 0u);
}

TEST_F(Commanders, EachSquadOfADraftUnlockLineShowsItsOwnUnit) {
    const auto line = Make(R"({ "extends": "ui/canvas", "children": [{ "extends": "progression/level_reward" }] })")
                          ->GetComponentInChildren<KM_RewardContentUI>();
    KM_SO_CommanderData::CommanderUnlockableDraft draft;
    // Takes two different squads of level 1, so the line has two units to draw at the same time.
    for (KM_SO_SquadData* squad : Assets::All<KM_SO_SquadData>())
        if (squad->CardLevel() == 1 && draft.cardDataList.size() < 2) draft.cardDataList.push_back(squad);
    line->ShowUnlockableDraftReward(draft);
    std::vector<Ref<KM_UnitModelViewer>> rigs;
    for (const auto& widget : line->GetComponentsInChildren<KM_SquadInventoryButton>())
        if (widget->IsActive()) rigs.push_back(widget->UnitModelViewer());
    ASSERT_EQ(rigs.size(), 2u);
    // A viewer shared by both widgets would show one unit in both places.
    EXPECT_NE(rigs[0], rigs[1]);
}

TEST_F(Commanders, AnUnlockLineTakenAgainFromThePoolConfirmsOncePerPress) {
    KM_SO_CommanderData* commander = nullptr;
    // The commander is read from JSON with a single deck, so the panel has one known unlock to
    // show and does not depend on the database.
    FieldReader("test", true)
        .Read(Json::Parse(R"({ "type": "KM_SO_CommanderData",
                  "commanderDeckList": [{ "level": 0, "deck": "deck_knight_1" }] })")
                  .value(),
              FieldTypeOf<KM_SO_CommanderData*>(), &commander);
    const auto bar =
        Make(R"({ "components": { "KM_CommanderLevelUpAnimated": {} } })")->GetComponent<KM_CommanderLevelUpAnimated>();
    const auto panel = Make(R"({ "extends": "ui/canvas", "children": [{ "extends": "windows/LevelupRewardPanel" }] })")
                           ->GetComponentInChildren<KM_LevelupRewardUI>();
    panel->Init(commander, bar);
    int confirmed = 0;
    panel->OnOkChanged.Add(nullptr, [&confirmed] { ++confirmed; });
    for (int level = 1; level <= 2; ++level) {
        // The event is raised by hand, without any experience being added. If taking the line
        // again added a second listener to its button, the second press would confirm twice and
        // the count would be 3 instead of 2.
        bar->OnLevelChanged.Invoke();
        Hands().Tap("Unlock/Ok");
        EXPECT_EQ(confirmed, level);
    }
}

TEST_F(Commanders, OnlyTheArrowsMoveThePlaceTheyStepFrom) {
    const auto window = OpenSelection();
    const std::vector<KM_SO_CommanderData*>& all = Curve().m_CommanderDatabase->GetAllCommanderData();
    ASSERT_GE(all.size(), 3u);

    // The third picked by its card: the arrows still stand on the first.
    Hands().Tap("Commanders/Row/Commander[2]");
    ASSERT_EQ(window->ChosenCommanderData(), all[2]);
    Hands().Tap("Commanders/Next");
    // The arrows count from their own place, 0, so Next gives all[1]. Counting from the tapped
    // card would have moved on from all[2].
    EXPECT_EQ(window->ChosenCommanderData(), all[1]);

    Hands().Tap("Commanders/Row/Commander[2]");
    Hands().Tap("Commanders/Previous");
    // Next left the arrows at place 1, and the second tap did not move them, so Previous gives
    // all[0] rather than all[1].
    EXPECT_EQ(window->ChosenCommanderData(), all[0]);
}

TEST_F(Commanders, TheSelectionsButtonsDoNothingWithoutTheMenu) {
    OpenSelection();
    Hands().Tap("CommanderSelectionUI/Back");
    // Both buttons normally act on the menu that opened the window. Here there is none, and the
    // presses must pass without logging an error.
    Hands().Tap("CommanderSelectionUI/Start");
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Commanders, ABoughtBuffOutlastsARestart) {
    const auto offer = KM_BuffBonusControl::Instance()->BunffBonusItemData().front();
    // Exactly the price is put in, so a balance of 0 afterwards shows that it was charged once and
    // in full.
    GameData::Resources::Diamond().SetValue(offer.Price().Value());
    KM_WindowsManager::Instance()->CloneWindow<KM_BuffBonusUI>("BuffBonusUI")->ShowBuffBonusUI();
    Hands().Tap("Offer/Buy");
    Restart();
    EXPECT_EQ(Diamonds(), 0);
    // The offer was copied before the restart, so it can still be compared with what the new
    // session has read from storage.
    EXPECT_EQ(KM_BuffBonusControl::OfferValue(offer.BuffBonusType()), offer.BuffBonusValue());
    EXPECT_TRUE(GameData::BuffBonus::HasBuffBonusShow());
}

TEST_F(Commanders, AStoredBuffThatCannotBeReadGivesWayToTheDefault) {
    // The text breaks off after the key, so it cannot be parsed. After the restart the default
    // buff is in force, and the stored text has been replaced by one that parses.
    GameData::BuffBonus::SetBuffBonusItemData("{ \"_buffBonusType\": ");
    Restart();
    const auto control = KM_BuffBonusControl::Instance();
    EXPECT_EQ(control->BuffBonusItemDescription.BuffBonusType(),
              control->DefaultBuffBonusItemDescription().BuffBonusType());
    EXPECT_TRUE(Json::Parse(GameData::BuffBonus::BuffBonusItemData()).has_value());
}

TEST_F(Commanders, AGroupOfFewerThanThreeOffersOffersWhatItHas) {
    KM_SO_BuffBonusItem& offers = *KM_SenceScripableDataSaver::Instance()->buffBonusItem;
    // Taken before the offers are overwritten in place, and read back into the same object at the
    // end, as other code keeps using that object.
    const Json shipped = ToJson(offers);
    ASSERT_TRUE(FromJson(*Json::Parse(R"({ "_buffBonusData": [{ "buffBonusDataList": [
        { "_buffBonusType": "MoreHp", "_buffBonusValue": 1 }, { "_buffBonusType": "MoreHp", "_buffBonusValue": 2 }] }] })"),
                         offers));
    const auto control = KM_BuffBonusControl::Instance();
    control->RandomBuffBonus();
    std::vector<int> values;
    for (const auto& offer : control->BunffBonusItemData()) values.push_back(offer.BuffBonusValue());
    // The draw may return the offers in either order, so they are sorted before the comparison.
    // Both values must come up, each once.
    std::ranges::sort(values);
    EXPECT_EQ(values, (std::vector<int>{1, 2}));
    ASSERT_TRUE(FromJson(shipped, offers));
}

TEST_F(Commanders, TheBackKeyTurnsTheOfferDownButNotWhileAVideoPlaysForIt) {
    const auto control = KM_BuffBonusControl::Instance();
    const auto watched = control->BunffBonusItemData().front();
    // The final check expects the watched type to be worth 0 once the offer is turned down. That
    // would prove nothing if the default buff were of the same type.
    ASSERT_NE(watched.BuffBonusType(), control->DefaultBuffBonusItemDescription().BuffBonusType());
    const auto escape = [this] {
        Hands().PressKey(Key::Escape);
        Step(2);
    };
    GameData::Resources::Diamond().SetValue(0);
    auto window = KM_WindowsManager::Instance()->CloneWindow<KM_BuffBonusUI>("BuffBonusUI");
    window->ShowBuffBonusUI();
    Hands().Tap("Offer/Watch");
    ASSERT_TRUE(Player::Find("RewardedVideo"));
    escape();
    // While the video plays, the key neither closes the window nor marks the offer as dealt with.
    // The window closes by itself afterwards, and the buff is granted.
    EXPECT_TRUE(window);
    EXPECT_FALSE(GameData::BuffBonus::HasBuffBonusShow());
    ASSERT_TRUE(StepUntil([&] { return !window; }));
    EXPECT_EQ(KM_BuffBonusControl::OfferValue(watched.BuffBonusType()), watched.BuffBonusValue());

    // The first half marked the offer as dealt with, and a window opened in that state closes
    // itself, so the mark has to be cleared first.
    GameData::BuffBonus::SetHasBuffBonusShow(false);
    window = KM_WindowsManager::Instance()->CloneWindow<KM_BuffBonusUI>("BuffBonusUI");
    window->ShowBuffBonusUI();
    Step();
    escape();
    EXPECT_FALSE(window);
    EXPECT_TRUE(GameData::BuffBonus::HasBuffBonusShow());
    // Turning the offer down also ends the buff granted in the first half, as the default takes
    // its place.
    EXPECT_EQ(KM_BuffBonusControl::OfferValue(watched.BuffBonusType()), 0);
}

TEST_F(Commanders, AnOfferAlreadyDealtWithLeavesNoWindowBehind) {
    GameData::BuffBonus::SetHasBuffBonusShow(true);
    const auto window = KM_WindowsManager::Instance()->CloneWindow<KM_BuffBonusUI>("BuffBonusUI");
    window->ShowBuffBonusUI();
    // The window is not gone at once; it takes a step of the game before the reference turns
    // empty.
    Step();
    EXPECT_FALSE(window);
}

TEST_F(Commanders, QuittingAfterAVictoryKeepsItsExperienceAndAscension) {
    RunWorth(8).isCampaignWin = true;
    EndRun();
    // The victory brings up three windows in turn, and each must be confirmed before the next can
    // be tapped. Back is not pressed, so the restart stands for quitting on this screen.
    Hands().Tap("AscensionLevelUpWindow/Ok");
    Hands().Tap("Unlock/Ok");
    Hands().Tap("RewardDiamond/Ok");
    Restart();
    const auto profile = KM_SaveDataManager::LoadGlobalData(false, "");
    ASSERT_TRUE(profile);
    // Eight wins in (1440 + 1800) / 2 = 1620 seconds, ending in victory, are worth 500000.
    EXPECT_EQ(profile->GetCommanderEXP(KNIGHT), 500000);
    EXPECT_EQ(profile->GetCommanderAscensionLevel(KNIGHT), 1);
    EXPECT_GT(Diamonds(), 0);
}

TEST_F(Commanders, TheRestOfANearlyFinishedLevelCanBeBought) {
    Knight()._commmanderEXP = Curve().GetTotalExpNeededForLevel(1) - 1;
    GameData::Resources::Diamond().SetValue(5);
    // One point is missing, so a run that earned anything would reach the level without a
    // purchase. A run without wins at world level 0 leaves the gap open.
    RunWorth(0).worldLevel = 0;
    EndRun();
    Hands().Tap("MoreExp");
    Hands().AwaitObject("Unlock");
    EXPECT_EQ(Knight()._commmanderEXP, Curve().GetTotalExpNeededForLevel(1));
    // Buying experience must not count as a victory, so the ascension level stays where it was.
    EXPECT_EQ(Knight()._commanderAscensionLevel, 0);
    EXPECT_EQ(Diamonds(), 0);
}

TEST_F(Commanders, TheExperienceCheatAddsItsBonusAndStopsAtTheLimit) {
    GameData::Storage::Set(GameData::Storage::SUPER_EXP, true);
    RunWorth(0);
    EndRun();
    EXPECT_EQ(Knight()._commmanderEXP, 999999);
    const auto levelUp = KM_GameOver::Instance()->m_CommanderLevelUpAnimatedBackup->GetComponent<KM_CommanderLevelUp>();
    // The knight already has 999999, so adding the largest int would overflow to a negative
    // number. The sum stops at INT32_MAX, and the value on display must not turn negative either.
    levelUp->AddExp(INT32_MAX, true);
    EXPECT_EQ(Knight()._commmanderEXP, INT32_MAX);
    EXPECT_GE(levelUp->CurrentExp(), 0);
}

TEST_F(Commanders, TheGameOverSceneWithoutARunGoesBackToTheTitle) {
    // The run has to be gone before the scene changes, as the scene looks for it on arrival and
    // turns back to the title when there is none.
    KM_SaveDataContainer::Instance()->UnloadGameData();
    KM_ChangeScreen::Instance()->ChangeScreen(KM_SceneNames::GAMEOVER);
    Hands().AwaitScene(KM_SceneNames::TITLE);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Commanders, ARunOfACommanderTheGameNoLongerHasStillEnds) {
    RunWorth(8).commanderID = "commander_retired";
    // The run's experience still moves the bar, but it belongs to no commander in the profile and
    // must not be credited to the knight instead.
    const int before = Knight()._commmanderEXP;
    EndRun();
    EXPECT_EQ(Player::Find("Experience/Level")->GetComponent<Label>()->Text(), "Lv.2");
    EXPECT_EQ(Knight()._commmanderEXP, before);
    EXPECT_EQ(Log::ErrorCount(), 0);
}

TEST_F(Commanders, ACommanderAtTheTopShowsMaxFromTheStart) {
    const int top = Curve().m_GameParameters->GetMaxCommanderLevel();
    Knight()._commmanderEXP = Curve().GetTotalExpNeededForLevel(top);
    RunWorth(4);
    // EndRun is not used here, because it returns only once Back is there. The labels have to be
    // right as soon as the experience bar appears.
    KM_ChangeScreen::Instance()->ChangeScreen(KM_SceneNames::GAMEOVER);
    Hands().AwaitObject("GameOverUI/Experience");
    EXPECT_EQ(Player::Find("Experience/Level")->GetComponent<Label>()->Text(), "Lv. MAX");
    EXPECT_EQ(Player::Find("Experience/Bar/Label")->GetComponent<Label>()->Text(), "");
    Hands().AwaitObject("GameOverUI/Back");
    // Checked after Back has appeared, when the screen has finished counting: the four wins add
    // nothing beyond the total of the top level.
    EXPECT_EQ(Knight()._commmanderEXP, Curve().GetTotalExpNeededForLevel(top));
}

}  // namespace
