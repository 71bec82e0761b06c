/*
 * Plays the inventory of a running campaign: discarding and upgrading cards, the back key, card
 * details and unit previews. The fixture starts a seeded run and gets past its first event, after
 * which tests open the screen through KM_WorldMap or build a detail sheet on its own. Results are
 * checked on both sides, in the run's save record and in the objects on screen. A counter in the
 * fixture tells how often a choice reported its end to the caller.
 */
#include "battle_ui/previews/unit_model_viewer.h"
#include "battle_ui/widgets/card_inventory_buttons.h"
#include "battle_ui/widgets/item_inventory_general_ui.h"
#include "battle_ui/widgets/relic_inventory_button.h"
#include "campaign/world_map/world_map.h"
#include "campaign/world_map/world_map_ui.h"
#include "cards/data/card_database.h"
#include "cards/data/evolutions.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/squad_database.h"
#include "cards/data/utility_card_data.h"
#include "cards/effects/generate_cards.h"
#include "cards/relics/relic_controller.h"
#include "cards/relics/relic_persistents.h"
#include "core/save/save_data_container.h"
#include "core/shell/windows_manager.h"
#include "drive/run_steps.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "frontend/details/info_panel.h"
#include "frontend/details/inventory_detail_ui.h"
#include "frontend/details/inventory_squad_detail_ui.h"
#include "frontend/inventory/player_inventory_ui.h"
#include "support/game_test.h"

namespace {

// The commander and seed are fixed, so each test finds the same deck and the same single relic;
// the indices and counts below rely on that.
class Inventory : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Player hands = Hands();
        BeginRun(hands, "commander_knight", 12345);
        // The run begins with an event, which has to be answered and left before the tests can
        // work with the map.
        hands.Tap("EventUI/Choice");
        hands.Tap("EventUI/Continue");
        hands.Wait(1);
    }
    static KM_WorldMap& Map() { return *KM_WorldMap::Instance(); }
    static KM_GameData& Record() { return KM_SaveDataContainer::Run(); }
    static bool IsOpen() { return static_cast<bool>(Player::Find("PlayerInventoryUI")); }
    static std::string Text(const std::string& path) { return Player::TextOf(Player::Find(path)); }
    static int Shown(const std::string& path) { return Count(Player::FindAll(path)); }
    // Shows a card's details without the inventory behind them, and steps once so that the new
    // window has had a frame before it is searched.
    void ShowDetails(KM_SO_CardData* card) {
        KM_WindowsManager::Instance()->CloneWindow<KM_InfoPanel>("ItemInfoPanel")->ShowCardInfo(card, false, true, {});
        Step();
    }
    // Hands out a callback that counts its calls, so a test can tell a choice that ended once from
    // one that never ended or ended twice.
    Action CountEnd() {
        return [this] { ++ends; };
    }

    int ends = 0;
};

TEST_F(Inventory, DiscardsTheTappedCopyOnlyAfterYes) {
    const std::vector<KM_SquadSaveData> before = Record().m_SquadSaveData;
    // The first two squads are copies of one card. A discard that went by card ID could remove the
    // wrong one, so the check below goes by unique ID.
    ASSERT_EQ(before[0].m_CardID, before[1].m_CardID);
    Map().DiscardChosenCard(true, CountEnd());
    EXPECT_EQ(Shown("PlayerInventoryUI/Back"), 0);

    Hands().Tap("PlayerInventoryUI/Deck/Face");
    // After No the record must be unchanged and the screen still open, because the second attempt
    // goes on from there through the details window.
    Hands().Tap("Confirmation/No");
    EXPECT_EQ(Record().m_SquadSaveData.size(), before.size());
    Hands().Tap("PlayerInventoryUI/Deck/Info");
    Hands().Tap("ItemInfoPanel/Command");
    Hands().Tap("Confirmation/Yes");

    EXPECT_EQ(Record().GetSaveDataByUniqueID(before[0].inventoryMiscData.uniqueID), nullptr);
    EXPECT_EQ(Record().m_SquadSaveData.size(), before.size() - 1);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(IsOpen());
    EXPECT_EQ(Shown("ItemInfoPanel"), 0);
}

TEST_F(Inventory, ADiscardedRelicStopsActing) {
    ASSERT_EQ(Map().playerRelicPersistents->ActiveRelics().size(), 1u);
    Map().StartRelicDiscard(true, CountEnd());
    Step();
    EXPECT_EQ(Shown("PlayerInventoryUI/Types"), 0) << "no card filters over the relics";
    Hands().Tap("PlayerInventoryUI/Relics/Face");
    Hands().Tap("Confirmation/Yes");
    EXPECT_TRUE(Record().m_RelicSaveData.empty());
    // Removing the relic from the record is not enough: its controller must go as well, or the
    // relic would keep its effect for the rest of the run.
    EXPECT_TRUE(Map().playerRelicPersistents->ActiveRelics().empty());
    EXPECT_EQ(ends, 1);
}

TEST_F(Inventory, DiscardingOneOfThreeCopiesLeavesTheOneControllerThatLoadingGives) {
    KM_SO_RelicPersistents& relics = *Map().playerRelicPersistents;
    ASSERT_EQ(relics.ActiveRelics().size(), 1u);
    // Holding the shared pointer keeps this controller's address from being reused, so the
    // comparison by address further down cannot mistake a new controller for the old one.
    const std::shared_ptr<KM_RelicController> kept = relics.ActiveRelics().front();
    KM_SO_RelicData* relic = kept->RelicData();
    Record().AddRelic(relic);
    Record().AddRelic(relic);
    // The record now lists three copies, yet adding the same relic to the persistents again must
    // not create a second controller.
    for (int i = 0; i < 2; ++i) relics.AddRelic(relic, false);  // as loading the run fills it
    ASSERT_EQ(relics.ActiveRelics().size(), 1u);

    // Copies left in the record go 2, 1, 0 while the controller count goes 1, 1, 0: only the
    // discard of the last copy may remove the controller.
    for (const size_t left : {2u, 1u, 0u}) {
        Map().StartRelicDiscard(true, CountEnd());
        Step();
        Hands().Tap("PlayerInventoryUI/Relics/Face");
        Hands().Tap("Confirmation/Yes");
        ASSERT_EQ(Record().m_RelicSaveData.size(), left);
        EXPECT_EQ(relics.GetSimilarRelicCount(relic), left > 0 ? 1 : 0) << left;
        if (left > 0) {
            EXPECT_EQ(relics.ActiveRelics().front().get(), kept.get()) << "the remaining copies keep their controller";
        }
    }
}

TEST_F(Inventory, AForcedChoiceWithNothingToChooseEnds) {
    // The record is not empty, but its one squad has a card ID that leads to no card, so the
    // screen has nothing to offer. Without an end of its own, a forced choice would hold the
    // player here for good.
    Record().m_SquadSaveData = {KM_SquadSaveData("from_a_missing_mod", nullptr, 0)};
    Record().m_SpellSaveData.clear();
    Record().m_UtilitySaveData.clear();
    Map().DiscardChosenCard(true, CountEnd());
    Step(3);
    EXPECT_EQ(ends, 1);
    EXPECT_FALSE(IsOpen());

    // Unlike the discard, the upgrade puts up a question first and reports its end after Yes.
    Map().LevelUpChosenCard(false, true, KM_CardType::ALL, CountEnd());
    Hands().Tap("Confirmation/Yes");
    EXPECT_EQ(ends, 2);
    EXPECT_FALSE(IsOpen());
}

TEST_F(Inventory, ACardWithNoEvolutionToDrawOpensNoUpgradeWindow) {
    KM_SO_SquadData* maxed = nullptr;
    // Any squad without evolutions will do; the loop keeps the last one it meets.
    for (KM_SO_SquadData* squad : Map().squadDatabase->GetCardDataList<KM_SO_SquadData>())
        if (EvolutionsOf(*squad).empty()) maxed = squad;
    ASSERT_TRUE(maxed);
    Record().AddSquad(maxed, 0);
    Map().LevelUpChosenCard(false, false, KM_CardType::SQUAD);
    Step();
    const auto screen = World::FindComponent<KM_PlayerInventoryUI>();
    ASSERT_TRUE(screen);
    // The squad was added last, so back() gives its unique ID. With no evolution to draw, the call
    // must leave the inventory as it is.
    screen->ShowUpgradePanel(Record().m_SquadSaveData.back().inventoryMiscData.uniqueID);
    Step();
    EXPECT_FALSE(Player::Find("ItemUpgradePanel"));
    EXPECT_TRUE(IsOpen());
}

TEST_F(Inventory, TheScreenOpensOnEveryFactionWhateverItsOpenerLeft) {
    Map().OpenInventory();
    const auto screen = World::FindComponent<KM_PlayerInventoryUI>();
    screen->StartPreviewDeck();
    const auto faction = [&](const char* name) { return screen->Object()->FindDeep(name)->GetComponent<Toggle>(); };
    // Switched on before the screen has had its first frame, so the opening itself has to put the
    // filter back to all factions.
    faction("Dominion")->SetIsOn(true);
    Step();
    EXPECT_TRUE(faction("AllFactions")->IsOn());
    EXPECT_FALSE(faction("Dominion")->IsOn());
    Hands().Wait(0.5f);
    // With no faction filtered out there is one face for each saved squad, spell and utility card.
    EXPECT_EQ(Shown("PlayerInventoryUI/Deck/Face"),
              Count(Record().m_SquadSaveData) + Count(Record().m_SpellSaveData) + Count(Record().m_UtilitySaveData));
}

TEST_F(Inventory, AScreenGivesBackOnlyTheMapsOverlayThatItTook) {
    Map().SetIsMovingToNode(true);  // another window is open over the map
    // With 3 the screen lives for a few frames before it closes, with 0 it is closed before its
    // first one. In both cases the flag was set by someone else and must survive.
    for (const int frames : {3, 0}) {
        Map().OpenInventory();
        Step(frames);
        Map().CloseInventory();
        Step();
        EXPECT_FALSE(IsOpen());
        EXPECT_TRUE(Map().isMovingToNode) << frames;
    }
    // One release by the first holder has to clear the flag, which shows that neither screen left
    // a hold of its own behind.
    Map().SetIsMovingToNode(false);
    EXPECT_FALSE(Map().isMovingToNode);
}

TEST_F(Inventory, ACardOffersTheSamePairUntilItIsRerolled) {
    const auto pair = [] { return Text("LeftChoice/Previews") + Text("RightChoice/Previews"); };
    Map().LevelUpChosenCard(false, false, KM_CardType::SQUAD);
    Hands().Tap("PlayerInventoryUI/Deck/Face");
    const std::string first = pair();
    const std::string left = Text("LeftChoice/Previews");
    EXPECT_NE(left, Text("RightChoice/Previews"));

    for (int seed = 0; seed < 4; ++seed) {
        Hands().Tap("ItemUpgradePanel/Back");
        // Reseeding the shared generator before each reopening shows that the offered pair does
        // not depend on the random state at the moment the window opens.
        Random::Seed(seed);
        Hands().Tap("PlayerInventoryUI/Deck/Face");
        EXPECT_EQ(pair(), first);
    }
    Hands().Tap("ItemUpgradePanel/Redraw");
    // The Redraw button disappears when the new pair has arrived, so its absence is the signal to
    // compare the choices.
    ASSERT_TRUE(Hands().WaitUntil([] { return Shown("ItemUpgradePanel/Redraw") == 0; }, 60));
    EXPECT_NE(Text("LeftChoice/Previews"), left);
}

TEST_F(Inventory, TheBackKeyWaitsForTheVideoThatRedrawsTheUpgrades) {
    const auto pair = [] { return Text("LeftChoice/Previews") + Text("RightChoice/Previews"); };
    Map().LevelUpChosenCard(false, false, KM_CardType::SQUAD);
    Hands().Tap("PlayerInventoryUI/Deck/Face");
    const std::string first = pair();
    Hands().Tap("ItemUpgradePanel/Redraw");
    ASSERT_TRUE(Player::Find("RewardedVideo"));
    // Pressed while the video is running: the key may neither close the upgrade window underneath
    // nor cancel the redraw that the video pays for.
    Hands().PressKey(Key::Escape);
    Step(2);
    EXPECT_EQ(Shown("ItemUpgradePanel"), 1);
    ASSERT_TRUE(Hands().WaitUntil([] { return Shown("ItemUpgradePanel/Redraw") == 0; }, 60));
    EXPECT_EQ(Shown("ItemUpgradePanel"), 1);
    EXPECT_NE(pair(), first);
}

TEST_F(Inventory, TheBackKeyClosesOneWindowAtATime) {
    const auto escape = [this] {
        Hands().PressKey(Key::Escape);
        // Looking only after two frames also catches a key press that went on to the window
        // beneath.
        Step(2);
    };
    // Browsing the deck opens a card's details; choosing a card to upgrade opens its two upgrades.
    const std::pair<std::function<void()>, const char*> windows[] = {
        {[this] { Map().OpenInventory(); }, "ItemInfoPanel"},
        {[this] { Map().LevelUpChosenCard(false, false, KM_CardType::SQUAD); }, "ItemUpgradePanel"},
    };
    for (const auto& [open, window] : windows) {
        SCOPED_TRACE(window);
        open();
        Hands().Tap("PlayerInventoryUI/Deck/Face");
        ASSERT_EQ(Shown(window), 1);
        escape();
        EXPECT_EQ(Shown(window), 0);
        EXPECT_TRUE(IsOpen());
        escape();
        EXPECT_FALSE(IsOpen());
    }

    // A forced choice has no way back, by button or by key.
    Map().DiscardChosenCard(true, CountEnd());
    escape();
    EXPECT_TRUE(IsOpen());
    // The key must not count as a choice either, so the caller has not been told of an end.
    EXPECT_EQ(ends, 0);
}

TEST_F(Inventory, OnlySquadsInViewHoldAUnitPreview) {
    // Taken by value, because assign must not be given a reference into the vector that it
    // overwrites.
    const KM_SquadSaveData squad = Record().m_SquadSaveData.front();
    // Thirty squads are more than fit into view, so the first and the last face are never visible
    // together.
    Record().m_SquadSaveData.assign(30, squad);
    Map().OpenInventory();
    const auto hasPreview = [](int index) {
        const auto face = Player::FindAll("PlayerInventoryUI/Deck/Face").at(index);
        return static_cast<bool>(face->GetComponentInParent<KM_SquadInventoryButton>()->UnitModelViewer());
    };
    Step(2);
    EXPECT_TRUE(hasPreview(0));
    EXPECT_FALSE(hasPreview(29));
    // Making the last face reachable moves the first out of view, and the preview has to be given
    // up at index 0 and taken up at index 29.
    Hands().AwaitReachable("PlayerInventoryUI/Deck/Face[29]");
    EXPECT_FALSE(hasPreview(0));
    EXPECT_TRUE(hasPreview(29));
}

TEST_F(Inventory, APreviewRefilteredShowsItsSquadsAlive) {
    Map().OpenInventory();
    World::FindComponent<KM_PlayerInventoryUI>()->StartPreviewDeck();
    Hands().Wait(0.5f);
    // The filter changes the deck while previews are already running. A squad in view must then
    // have a viewer that is also active, since one left switched off would show no living unit.
    Hands().Tap("PlayerInventoryUI/Types/Squads");
    Hands().Wait(0.5f);
    const auto inView = Player::FindAll("PlayerInventoryUI/Deck/Face");
    ASSERT_FALSE(inView.empty());
    const auto widget = inView.front()->GetComponentInParent<KM_SquadInventoryButton>();
    ASSERT_TRUE(widget->UnitModelViewer());
    EXPECT_TRUE(widget->UnitModelViewer()->IsActive());
}

TEST_F(Inventory, AFormationIsFilmedInTheShapeOfItsPicture) {
    ShowDetails(&Assets::Get<KM_SO_SquadData>(Record().m_SquadSaveData.front().m_CardID));
    const auto picture = Player::Find("Squad/Formation")->GetComponent<Image>();
    ASSERT_TRUE(picture->renderTexture);
    // The texture must match the picture's film size in whole pixels on both axes; with any other
    // shape the formation would look stretched.
    EXPECT_EQ(IVec2(picture->renderTexture->Size()), picture->FilmSize());
}

TEST_F(Inventory, ASquadShownWithoutComparisonLosesTheColoursOfTheLastComparison) {
    const auto sheet = Make(R"({ "extends": "ui/canvas", "children": [{ "extends": "details/squad_sheet" }] })")
                           ->GetComponentInChildren<KM_Inventory_SquadDetailUI>();
    // Clones, so that raising the cost does not alter the squad asset that other code shares.
    auto* base = Assets::Clone(Assets::All<KM_SO_SquadData>().front());
    auto* dearer = Assets::Clone(base);
    dearer->SetUsageCost(base->UsageCost() + 10);
    const auto costColour = [] { return Player::Find("Squad/Mana/Value")->GetComponent<Label>()->color; };
    sheet->AssignStats(base, nullptr);
    const Color plain = costColour();
    sheet->AssignStats(dearer, base);
    // Guards the last check: if the comparison did not change the colour, finding the plain colour
    // afterwards would prove nothing.
    ASSERT_NE(costColour(), plain);
    sheet->AssignStats(base, nullptr);
    EXPECT_EQ(costColour(), plain);
}

TEST_F(Inventory, TheRarityTagShowsTheGemOfEachTier) {
    const auto panel = Make(R"({ "extends": "ui/canvas", "children": [{ "extends": "details/detail_panel" }] })");
    const auto squadSheet = panel->GetComponentInChildren<KM_Inventory_SquadDetailUI>(true);
    const auto spellSheet = panel->GetComponentInChildren<KM_Inventory_SpellDetailUI>(true);
    // Both sheets are switched on by hand, as the test looks up the gems of both in the same
    // round.
    squadSheet->SetActive(true);
    spellSheet->SetActive(true);
    auto* squad = Assets::Clone(Assets::All<KM_SO_SquadData>().front());
    auto* spell = Assets::Clone(Assets::All<KM_SO_SpellData>().front());
    // Sets of sprite pointers: four different gems over tiers 1 to 4 give a size of 4, while two
    // tiers sharing a gem would give 3. A null sprite would count as a member too, hence the
    // separate check for it.
    std::set<const Sprite*> squadGems, spellGems;
    for (int tier = 1; tier <= 4; ++tier) {
        squad->SetCardTier(tier);
        spell->SetCardTier(tier);
        squadSheet->AssignStats(squad, nullptr);
        spellSheet->AssignStats(*spell);
        squadGems.insert(Player::Find("Squad/Rarity/Gem")->GetComponent<Image>()->sprite);
        spellGems.insert(Player::Find("Spell/Rarity/Gem")->GetComponent<Image>()->sprite);
    }
    EXPECT_EQ(squadGems.size(), 4u);
    EXPECT_FALSE(squadGems.contains(nullptr));
    EXPECT_EQ(spellGems, squadGems);
}

TEST_F(Inventory, ModuleCardsThatGenerateEachOtherAreShownOnce) {
    auto* hen = Assets::Create<KM_SO_UtilityCardData>("Hen");
    auto* egg = Assets::Create<KM_SO_UtilityCardData>("Egg");
    const auto generate = [](KM_SO_CardData* card, KM_SO_CardData* made) {
        auto* effect = Assets::Create<KM_SO_CE_GenerateCards>();
        effect->SetCardDataList({made});
        card->SetCardEffects({effect});
    };
    // The two cards form a ring. Following generated cards without remembering those already shown
    // would go round for ever; here the row must stop at two faces.
    generate(hen, egg);
    generate(egg, hen);
    ShowDetails(hen);
    EXPECT_EQ(Shown("Previews/Face"), 2);

    // Only the egg gets this cost, and only after the window is open, so a 7 in the details shows
    // that the tap switched to the egg and read its present value.
    egg->SetUsageCost(7);
    Hands().Wait(1);
    const Rect peeking = Player::Find("Previews/Face[1]")->GetComponent<UiRect>()->ScreenRect();
    // A third of the width left of the centre is one sixth of the width from the card's left edge;
    // a tap that far out must still pick this card.
    Hands().TapAt(peeking.Center() - Vec2(peeking.Size().x / 3, 0));
    EXPECT_TRUE(Text("Details/Utility/Mana/Value").starts_with("7"));
}

TEST_F(Inventory, TheRowSlidesHalfAWidthPerPlaceAndBringsTheChosenCardToTheMiddle) {
    ShowDetails(&Assets::Get<KM_SO_UtilityCardData>("UtilityID_004_2_1"));
    ASSERT_EQ(Shown("Previews/Face"), 4);
    const auto rect = [](const std::string& path) { return Player::Find(path)->GetComponent<UiRect>(); };
    const float middle = rect("Details/Row/Origin")->ScreenRect().Center().x;
    // Goes up to the last place and back to the first, so that sliding is checked in both
    // directions.
    for (const int index : {1, 2, 3, 2, 1, 0}) {
        const std::string face = "Previews/Face[" + std::to_string(index) + "]";
        Hands().AwaitReachable(face);
        Hands().Tap(face);
        Hands().Wait(0.5f);
        const float width = Player::Find(face)->Parent()->GetComponent<UiRect>()->Size().x;
        // For a width of 200, place 3 gives -0.5 * 200 * 3 = -300: the row moves left by half a
        // card for each place.
        EXPECT_FLOAT_EQ(rect("Details/Row/Origin/Previews")->AnchoredPosition().x, -0.5f * width * index) << index;
        EXPECT_NEAR(rect(face)->ScreenRect().Center().x, middle, 0.5f) << index;
    }
}

TEST_F(Inventory, TheArrowKeysNeverLeadToAHiddenRelic) {
    Map().OpenInventory();
    Step();
    const auto screen = World::FindComponent<KM_PlayerInventoryUI>();
    KM_SO_RelicData* relic = Map().playerRelicPersistents->ActiveRelics().front()->RelicData();
    // Three relics make three buttons, and the second call needs just one. The other two stay in
    // the tree switched off, which is why the search includes inactive widgets and still finds
    // three.
    screen->AssignRelic({relic, relic, relic}, {});
    screen->AssignRelic({relic}, {});
    auto shown = screen->GetComponentsInChildren<KM_RelicInventoryButton>(true);
    ASSERT_EQ(shown.size(), 3u);
    std::erase_if(shown, [](const auto& widget) { return !widget->IsActiveSelf(); });
    ASSERT_EQ(shown.size(), 1u);
    // The remaining button must have lost its link to the neighbour that is now hidden, or the
    // right arrow key would select something the player cannot see.
    EXPECT_FALSE(shown.front()->ItemInventoryUI()->cardButton->navigation.right);
}

TEST_F(Inventory, AModuleSquadMayLackMembersAndNameUnknownEvolutions) {
    auto* squad = Assets::Create<KM_SO_SquadData>();
    squad->isMod = true;
    // One ID leads to no card and the other to a real squad, so a single evolution must remain.
    squad->SetCardUpgradeChoiceDataIDList({"unknown", Record().m_SquadSaveData.front().m_CardID});
    EXPECT_EQ(EvolutionsOf(*squad).size(), 1u);
    ShowDetails(squad);
    // The squad has no members to take figures from, so the sheet must print zeros instead of
    // reaching for a missing member.
    EXPECT_TRUE(Text("Details/Squad/Health/Value").starts_with("0x0"));
    EXPECT_TRUE(Text("Details/Squad/Attack/Value").starts_with("0-0"));
}

}  // namespace
