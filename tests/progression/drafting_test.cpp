/*
 * Drives the reward windows of a started run, the card draft and the upgrade panel, through
 * simulated taps and keys, then compares the run's save record with what was picked. The fixture
 * begins a run and answers its first event, so every test starts from the same place on the world
 * map. Tests open their window from code, by Offer or OpenWindow, and then act on named scene
 * objects. Save record and world map are shared instances, so a test fills or reads them before it
 * opens the window whose effect it measures.
 */
#include "battle_ui/widgets/item_inventory_button.h"
#include "campaign/world_map/world_map.h"
#include "campaign/world_map/world_map_ui.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/squad_database.h"
#include "core/game_parameters.h"
#include "core/save/save_data_container.h"
#include "drive/run_steps.h"
#include "engine/ui/selectable.h"
#include "progression/rewards/drafting_ui.h"
#include "progression/rewards/upgrade_panel.h"
#include "support/game_test.h"

namespace {

// Two different squads, so that the list of drafted IDs tells which offer was taken.
constexpr const char* SOLDIER = "SquadID_AD_T1_002_1_0";
constexpr const char* STRANGER = "SquadID_AD_T2_003_1_0";

class Rewards : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Player hands = Hands();
        BeginRun(hands, "commander_knight", 1);
        // The event is answered and closed here, so that no test finds its window in the way of
        // the one it opens.
        hands.Tap("EventUI/Choice");
        hands.Tap("EventUI/Continue");
        hands.Wait(1);
    }
    static KM_WorldMap& Map() { return *KM_WorldMap::Instance(); }
    static KM_GameData& Record() { return KM_SaveDataContainer::Run(); }
    static KM_SO_SquadData* Squad(const char* id) { return Map().squadDatabase->GetCardDataById<KM_SO_SquadData>(id); }
    // Sets up a draft in a fixed order: the window with its forced flag, the 25 souls paid for a
    // skip, then the cards. The list may hold null entries, which offer no card.
    static void Offer(CardList cards, bool forced) {
        KM_DraftingUI& drafting = *Map().worldMapUI->draftingUI;
        drafting.ShowDraftingUI(forced);
        drafting.SetSoulRewardIfSkipped(25);
        drafting.StartCardDrafting(std::move(cards));
    }
};

TEST_F(Rewards, AForcedDraftIntoAFullDeckEndsWithOneDiscard) {
    // The deck is filled exactly to its starting limit, so the one card drafted below is one too
    // many and calls for a discard.
    const int limit = Map().gameParameters->STARTING_MAX_INVENTORY_DECK;
    while (Record().GetDeckCardAmount() < limit) Record().AddSquad(Squad(SOLDIER), 0);
    Offer({nullptr, Squad(STRANGER)}, true);
    // A forced draft hides the skip button as long as one real card is on offer; the null entry
    // beside it does not change that.
    EXPECT_FALSE(Player::Find("DraftingUI/Convert"));
    Hands().Tap("Offers/Face");
    // The drafting window stays beneath the discard with its offers, out of reach.
    ASSERT_TRUE(Player::Find("Offers/Face"));
    // Find shows only that the object exists, while ReachablePoint comes back empty when no tap
    // can get to it.
    EXPECT_FALSE(Player::ReachablePoint(Player::Find("Offers/Face")));

    Hands().Tap("PlayerInventoryUI/Deck/Face");
    Hands().Tap("Confirmation/Yes");
    Hands().Await("the draft to end", [] { return !Player::Find("DraftingUI"); });
    // One card came in and one went out, so limit + 1 - 1 leaves the deck full again.
    EXPECT_EQ(Record().GetDeckCardAmount(), limit);
    EXPECT_EQ(Record().m_DraftedSquadCardId, std::vector<std::string>{STRANGER});
}

TEST_F(Rewards, EachOfferIsNumberedAmongTheOffersOfItsKind) {
    auto* spell = Map().spellDatabase->GetCardDataById<KM_SO_SpellData>("SpellID_004_1_0");
    ASSERT_TRUE(spell);
    // The spell sits between the two squads, so that counting by kind and counting by place give
    // different numbers.
    Offer({Squad(STRANGER), spell, Squad(SOLDIER)}, false);
    Hands().Wait(1);
    std::vector<Ref<KM_ItemInventoryButton>> offers;
    for (const auto& face : Player::FindAll("Offers/Face"))
        offers.push_back(face->GetComponentInParent<KM_ItemInventoryButton>());
    // An assertion that stops the test, because the lines below index three entries.
    ASSERT_EQ(offers.size(), 3u);
    // Squads and spells count separately from zero: squad, spell, squad gives 0, 0, 1, where the
    // place in the list would give 0, 1, 2.
    EXPECT_EQ(offers[0]->itemButtonIndex, 0);
    EXPECT_EQ(offers[1]->itemButtonIndex, 0);
    EXPECT_EQ(offers[2]->itemButtonIndex, 1);
}

TEST_F(Rewards, TheDetailWindowDraftsTheCardOfTheLastInfoButtonPressed) {
    Offer({Squad(STRANGER), Squad(SOLDIER)}, false);
    Hands().Tap("Offers/Info[0]");
    // The open window covers the offers, so only a call can press another info button.
    ASSERT_FALSE(Player::ReachablePoint(Player::Find("Offers/Info[1]")));
    Player::Find("Offers/Info[1]")->GetComponent<Button>()->onClick.Invoke();
    Hands().Tap("ItemInfoPanel/Command");
    // The window was opened for STRANGER in slot 0, but the later press on slot 1 aimed it at
    // SOLDIER, and the draft command has to follow that.
    EXPECT_EQ(Record().m_DraftedSquadCardId, std::vector<std::string>{SOLDIER});
}

TEST_F(Rewards, TheBackKeyClosesTheDetailWindowAndKeepsTheOffer) {
    Offer({Squad(STRANGER), Squad(SOLDIER)}, false);
    Hands().Tap("Offers/Info[0]");
    ASSERT_TRUE(Player::Find("ItemInfoPanel"));
    Hands().PressKey(Key::Escape);
    Step(2);
    EXPECT_FALSE(Player::Find("ItemInfoPanel"));
    EXPECT_TRUE(Player::Find("Offers/Face"));
    // Closing the details is no choice: nothing is drafted, and the offers remain to be tapped.
    EXPECT_TRUE(Record().m_DraftedSquadCardId.empty());
}

TEST_F(Rewards, SkippingPaysSoulsAndTakesNoCard) {
    // Both amounts are read before the draft, so the test does not depend on what a new run starts
    // with.
    const int souls = Record().souls;
    const int cards = Record().GetDeckCardAmount();
    Offer({Squad(STRANGER)}, false);
    Hands().Tap("DraftingUI/Convert");
    Hands().Tap("Confirmation/Yes");
    // The 25 is the skip reward that Offer sets.
    EXPECT_EQ(Record().souls, souls + 25);
    EXPECT_EQ(Record().GetDeckCardAmount(), cards);
    EXPECT_FALSE(Player::Find("DraftingUI"));
}

TEST_F(Rewards, AForcedDraftWithNothingToTakeCanStillBeSkipped) {
    // With nothing but a null entry no card can be taken, so the skip button has to appear in
    // spite of the forced flag, or the player would be stuck in the window.
    Offer({nullptr}, true);
    Hands().Tap("DraftingUI/Convert");
    Hands().Tap("Confirmation/Yes");
    EXPECT_FALSE(Player::Find("DraftingUI"));
}

TEST_F(Rewards, OnceAnUpgradeIsPickedNeitherASecondPickNorEscapeNorALateRedrawCounts) {
    const CardList choices = Squad(SOLDIER)->GetUpgradeChoices();
    // The squad added here becomes the last entry of the save data, which is why back() below
    // yields the ID of the squad to upgrade.
    Record().AddSquad(Squad(SOLDIER), 0);
    const auto panel = Map().worldMapUI->OpenWindow<KM_UpgradePanel>("ItemUpgradePanel");
    panel->ShowUpgradePanel();
    panel->ShowUpgradeChoices(Record().m_SquadSaveData.back().inventoryMiscData.uniqueID, Squad(SOLDIER), choices[0],
                              choices[1], {});

    Hands().Tap("LeftChoice/Face");
    // The second tap goes to a point where the right card can still be reached, and value() throws
    // if there is none. So the tap does land, and it is the panel that has to ignore it.
    Hands().TapAt(Player::ReachablePoint(Player::Find("RightChoice/Face")).value());
    Hands().PressKey(Key::Escape);
    Hands().AwaitObject("ItemUpgradePanel/Continue");
    // A redraw whose video ends only now changes nothing.
    panel->ShowUpgradeChoices(Record().m_SquadSaveData.back().inventoryMiscData.uniqueID, Squad(SOLDIER), choices[1],
                              choices[1], {});
    Hands().Tap("ItemUpgradePanel/Continue");
    EXPECT_EQ(Record().m_UpgradesDone_Count, 1);
    // The left card, picked first, is owned exactly once. The redraw above put choices[1] on both
    // sides, so a panel that listened to it would have granted the other card.
    EXPECT_EQ(std::ranges::count(Record().GetAllOwnedSquadId(), choices[0]->CardID()), 1);
    // Continue closes the window, and the reference to it then reads as empty.
    EXPECT_FALSE(panel);
}

TEST_F(Rewards, ClosingTheUpgradePanelPutsItsChoicesBackAsTheyStoodWhenItOpened) {
    const CardList choices = Squad(SOLDIER)->GetUpgradeChoices();
    Record().AddSquad(Squad(SOLDIER), 0);
    const auto panel = Map().worldMapUI->OpenWindow<KM_UpgradePanel>("ItemUpgradePanel");
    panel->ShowUpgradePanel();
    const Ref<SceneObject> left = panel->Object()->FindDeep("LeftChoice");
    const Ref<SceneObject> right = panel->Object()->FindDeep("RightChoice");
    // The places are noted before any choice is shown, since the pick moves the cards.
    const Vec3 leftPlace = left->Position();
    const Vec3 rightPlace = right->Position();
    panel->ShowUpgradeChoices(Record().m_SquadSaveData.back().inventoryMiscData.uniqueID, Squad(SOLDIER), choices[0],
                              choices[1], {});
    Hands().Tap("LeftChoice/Face");
    Hands().AwaitObject("ItemUpgradePanel/Continue");
    // The pick must really have moved the card, or the comparison after closing would prove
    // nothing.
    ASSERT_NE(left->Position(), leftPlace);

    panel->HideUpgradePanel();
    EXPECT_EQ(left->Position(), leftPlace);
    EXPECT_EQ(right->Position(), rightPlace);
    // Each object's own flag is read, because the panel above them has just been hidden and that
    // must not count against them.
    for (const char* shown : {"LeftChoice", "RightChoice", "LeftArrow", "RightArrow", "Back"})
        EXPECT_TRUE(panel->Object()->FindDeep(shown)->IsActiveSelf()) << shown;
}

}  // namespace
