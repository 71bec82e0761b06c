/*
 * Exercises the campaign's world map scene end to end: how its nodes are drawn, how moves,
 * battles, passages, shops, drafts and rewards change the run, and what survives a reload. Tests
 * usually prepare the live run record, the current node's data or a registered passage, then
 * either call the map directly or tap interface objects by path, step the game, and compare the
 * record, the windows or the saved run. The map, its databases and the run record are shared
 * state, so an edit must come before the call or reload that reads it. Where random choices
 * matter, a second generator is stepped through the same draws from the same seed. A separate
 * fixture at the end opens the scene with no run prepared.
 */
#include "campaign/world_map/world_map.h"

#include <functional>

#include "campaign/events/even_data_manager.h"
#include "campaign/events/event_choice_button.h"
#include "campaign/events/event_tag_manager.h"
#include "campaign/events/event_ui.h"
#include "campaign/nodes/map_node_configuration_data.h"
#include "campaign/nodes/map_node_manager.h"
#include "campaign/nodes/node.h"
#include "campaign/nodes/node_data.h"
#include "campaign/nodes/node_tier_manager.h"
#include "campaign/scenarios/scenario_data_container.h"
#include "campaign/world_map/world_map_reward_ui.h"
#include "campaign/world_map/world_map_ui.h"
#include "cards/data/card_data.h"
#include "cards/data/evolutions.h"
#include "cards/data/global_stats_mod.h"
#include "cards/data/squad_data.h"
#include "cards/data/squad_database.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_database.h"
#include "content/images/image_database.h"
#include "core/data_holders.h"
#include "core/game_parameters.h"
#include "core/save/save_data_container.h"
#include "core/save/save_data_manager.h"
#include "core/shell/change_screen.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/loading_screen.h"
#include "drive/run_steps.h"
#include "engine/data/strings.h"
#include "engine/render/sprite.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui.h"
#include "progression/buffs/buff_bonus_control.h"
#include "progression/commanders/commander_skin_database.h"
#include "progression/rewards/convert_to_souls_button.h"
#include "progression/rewards/drafting_ui.h"
#include "progression/rewards/reward_button.h"
#include "progression/rewards/tier_rewards.h"
#include "progression/rewards/upgrade_panel.h"
#include "support/game_test.h"

namespace {

// Leaves each test standing on the map with a run under way and its opening event already ended,
// so a test can open a passage, a shop or a reward list of its own without first closing another.
class WorldMap : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        Player player = Hands();
        // The last argument is the largest int on purpose: the test that changes sector expects
        // the next seed to be INT32_MIN, which is this value plus one, wrapped round.
        BeginRun(player, "commander_knight", INT32_MAX);
        Map()->EndEvent();
    }
    // Fetched anew on each call instead of being kept in the fixture, because Reload changes the
    // scene and a reference taken earlier could still name the map of the scene before.
    static Ref<KM_WorldMap> Map() { return KM_WorldMap::Instance(); }
    static KM_GameData& Record() { return KM_SaveDataContainer::Run(); }
    // Opens the map scene again so that it rebuilds itself from the run record and the
    // persistents. Changes to those must be made before this call. The two seconds let the scene
    // change and whatever the map opens on arrival finish before a test looks.
    void Reload() {
        KM_ChangeScreen::Instance()->ChangeScreen(KM_SceneNames::WORLDMAP, false, false);
        StepSeconds(2);
    }
    void Enter(Ref<KM_Node> node) {
        Map()->MoveToNode(node, false, false, false, false);
        StepSeconds(0.1f);
    }
    // Imitates coming back from a won battle without playing one. The persistents carry the result
    // across the scene change and the map acts on it while opening, so both values have to be set
    // before the reload.
    void ReturnAsWinner() {
        Map()->persistents->battlePersistents().haveDoneBattle = true;
        Map()->persistents->battlePersistents().lastBattleResult = KM_BattlePersistents::BattleResult::WIN;
        Reload();
    }
    /// The standing node's shop, emptied and ready, for a test to stock by hand.
    static KM_NodeShopData& EmptyShop() {
        KM_NodeShopData& stock = Map()->currentNode->nodeData->m_NodeShopData;
        stock = {};
        // Set after the wipe, which clears this along with everything else. It marks the empty
        // shelves as already stocked, so that opening the shop shows just what the test puts
        // there. The returned reference points into the current node's data and should be used
        // before any reload.
        stock.initialized = true;
        return stock;
    }
};

TEST_F(WorldMap, EveryPathLeadsToTheBossWithoutCrossingAnother) {
    KM_MapNodeManager& nodes = *Map()->mapNodeManager;
    for (int seed = 0; seed < 20; ++seed) {
        nodes.GenerateNodeArrayInit(seed);
        const std::string picture = nodes.DebugCurrentNodeArray();
        // Drawing twice from one seed must give the same picture; anything left over in the
        // manager from the first pass would show up as a difference here.
        nodes.GenerateNodeArrayInit(seed);
        EXPECT_EQ(picture, nodes.DebugCurrentNodeArray());
        for (const Ref<KM_Node>& node : nodes.AllNodes()) {
            // The last node is the one place where a path may stop. A node elsewhere without a
            // next node would strand the player, and a last node with one would lead past the
            // boss.
            EXPECT_EQ(node->m_NextNodes.empty(), node == nodes.FinalNode());
            const Ref<KM_Node> right = nodes.NodeAt(Vec2(node->xIndex + 1, node->yIndex));
            if (!right) continue;
            // Two neighbours in a row cross when a target of the left one lies to the right of a
            // target of the right one. With the left node leading to columns 0 and 2 and the right
            // one to column 1, the pair 2 and 1 fails. Equal columns pass, since paths may meet.
            for (const Ref<KM_Node>& ours : node->m_NextNodes)
                for (const Ref<KM_Node>& theirs : right->m_NextNodes) EXPECT_LE(ours->xIndex, theirs->xIndex);
        }
    }
}

TEST_F(WorldMap, ARowIsDrawnLinkByLinkWithEachNewNodeDrawnBeforeTheNextLink) {
    // A map three columns wide with at least two links per node keeps the replay short: the start
    // node's two links can be followed draw by draw with few columns to choose from.
    KM_MapNodeConfigurationData config;
    config.mapSizeX = 3;
    config.mapSizeY = 3;
    config.defaultMinConnectedNode = 2;
    config.defaultMaxConnectedNode = 3;
    KM_MapNodeManager& nodes = *Map()->mapNodeManager;
    nodes.Init(config);
    for (const int seed : {1, 2, 3}) {
        nodes.GenerateNodeArrayInit(seed);
        RandomGenerator replay(seed);
        // Uses up as many random numbers as the making of one node does and returns the first,
        // which sets the sideways offset. The other eleven results are thrown away, but they must
        // still be drawn: skipping even one would put each later comparison out of step.
        const auto drawNode = [&replay] {
            const float x = replay.Range(-0.3f, 0.3f);
            replay.Range(-0.3f, 0.3f);
            for (int i = 0; i < 10; ++i) replay.Range(0, 10000);
            return x;
        };
        // The scene sets how far a node strays, so the draws are compared through the start node's.
        const float spread = nodes.StartingNode()->nodeData->m_NodeXOffset / drawNode();
        // The upper bound is exclusive for whole numbers, so this can only give 0 and the next
        // line only 2. Both draws are made all the same, because the generator moves on with each
        // call and the link picks come after them.
        replay.Range(0, 1);
        ASSERT_EQ(replay.Range(2, 3), 2);
        std::vector<int> columns{0, 1, 2};
        for (int link = 0; link < 2; ++link) {
            // Picks a position in the list of columns still free, not a column. If position 1 of
            // {0, 1, 2} comes up, column 1 is used and erased, and the next draw chooses between
            // positions 0 and 1 of {0, 2}, so position 1 then means column 2.
            const auto pick = columns.begin() + replay.Range(0, static_cast<int>(columns.size()));
            const Ref<KM_Node> made = nodes.NodeAt(Vec2(static_cast<float>(*pick), 1));
            columns.erase(pick);
            ASSERT_TRUE(made) << seed;
            // This holds only if the node's own draws fall between its link and the next one. Had
            // both links been picked first, the second pick would take the number that here
            // belongs to the first node's offset.
            EXPECT_NEAR(made->nodeData->m_NodeXOffset, spread * drawNode(), 1e-3f) << seed;
        }
    }
}

TEST_F(WorldMap, LeavingALaterSectorsStartLocksItsOtherWays) {
    Map()->ChangeSector();
    StepSeconds(4);
    // The second sector's seed is the run's seed plus one. Starting from INT32_MAX that wraps to
    // INT32_MIN, so the test also covers a map drawn from the lowest seed there is.
    EXPECT_EQ(Map()->currentSeed, INT32_MIN);
    // A copy of the list, taken before the move, because afterwards the current node is a
    // different one. The at(1) below also makes sure that there are two ways, without which
    // nothing could be locked.
    const auto ways = Map()->currentNode->m_NextNodes;
    ASSERT_TRUE(ways.at(1)->button->Interactable());
    Enter(ways[0]);
    EXPECT_FALSE(ways[1]->button->Interactable());
}

TEST_F(WorldMap, ABattleFromAFinishedNodeIsResolvedAndItsConvertedSoulsAreSaved) {
    const int souls = Record().souls;
    // The fixture has already ended this node's event, so the result arrives at a node with
    // nothing left open. It must still be resolved, which shows in the cleared flag below.
    ReturnAsWinner();
    EXPECT_FALSE(Map()->persistents->battlePersistents().haveDoneBattle);
    const int worth = Map()->worldMapUI->rewardUI->GetPotentialSoulRewardAmount();
    // With a worth of 0 the last comparison would hold even if skipping the rewards paid nothing.
    ASSERT_GT(worth, 0);
    Map()->worldMapUI->rewardUI->SkipReward();
    // Reads the run back from storage instead of from Record(), so souls that were added in memory
    // but not saved would fail here.
    EXPECT_EQ(KM_SaveDataManager::LoadGameData(1, false, "")->souls, souls + worth);
}

TEST_F(WorldMap, TheConvertButtonShowsTheSoulsThatConvertingGives) {
    // A base of 1 with +0.3 and -0.3 gives 1 when the increases are summed first, and 0 as the grant sums it.
    ScripableDataSaver& data = *ScripableDataSaver::Instance();
    data.PlayerStatsMod->SetSoulGainIncreaseMod(0.3f);
    data.EnemyStatsMod->SetSoulGainIncreaseMod(-0.3f);
    const Ref<SceneObject> button = Map()->worldMapUI->rewardUI->Object()->FindDeep("Convert");
    const Ref<KM_ConvertToSoulsButton> convert = button->GetComponent<KM_ConvertToSoulsButton>();
    const Ref<Label> text = button->Find("Label")->GetComponent<Label>();
    for (const int base : {1, 150, 9000}) {
        // The last round raises the gain by half, which would take 9000 to 13500. The label is
        // expected to stop at 10000, so this base covers the upper limit while the small ones
        // cover the rounding.
        data.PlayerStatsMod->SetSoulGainMultiplyMod(base == 9000 ? 0.5f : 0.0f);
        convert->UpdateButtonText(base);
        const int before = Record().souls;
        // With false as the second argument the souls are paid at once instead of being put up as
        // a reward line. The expected label is then built from the real change in the record, so
        // the button is held to the grant itself and not to a second formula.
        Map()->AddSoulsFlat(base, false, false);
        EXPECT_EQ(text->Text(), "Take " + std::to_string(Record().souls - before) + " souls instead") << base;
    }
    EXPECT_EQ(text->Text(), "Take 10000 souls instead");
}

TEST_F(WorldMap, OnlyANewMapStandsInADefaultForAnEmptyStartingPassage) {
    const auto opened = [] { return Map()->worldMapUI->m_eventUI->currentPassageName; };
    // With the stored map still belonging to the current sector, the reload keeps it and takes the
    // empty passage name as it stands, with a warning. The node must count as not yet dealt with,
    // or no passage would be opened on arrival.
    Record().startingEventPassage = "";
    Record().interactedWithNode = false;
    Reload();
    EXPECT_EQ(opened(), "");
    EXPECT_EQ(Log::TakeWarnings(), std::vector<std::string>{"There is no passage \"\""});

    // Sector number 0 makes the stored map count as belonging to another sector, so the reload
    // draws a new one. Only on that path is the empty name replaced by the default opening
    // passage.
    Record().mapDataSectorNum = 0;
    Reload();
    EXPECT_EQ(opened(), "event_gamestart_notutorial_1");
}

TEST_F(WorldMap, ACardShownOnAnyChoiceIsTheCardThatChoiceGives) {
    const KM_EventTagManager& tags = *ScripableDataSaver::Instance()->eventTagManager;
    const Ref<KM_WorldMapRewardUI> rewards = Map()->worldMapUI->rewardUI;
    using Give = void (KM_WorldMap::*)(bool, int, bool, int);
    const std::pair<const char*, Give> kinds[] = {{"GET_Squad_RandomShown", &KM_WorldMap::GetRandomSquadByTier},
                                                  {"GET_Spell_RandomShown", &KM_WorldMap::GetRandomSpellByTier}};
    for (const auto& [tag, give] : kinds) {
        for (const int choice : {1, 2, 3}) {
            KM_NodeData& node = *Map()->currentNode->nodeData;
            // The preview looks one step ahead of the node's seed, hence the 1. MoveSeed then
            // takes that step, so the grant draws from the very seed the preview used. Moving the
            // seed first would leave the preview one step beyond the grant.
            const KM_SO_CardData* shown = tags.GetCommandCardResult(tag, node.ReturnRandomSeed(1, choice));
            ASSERT_TRUE(shown);
            node.MoveSeed();
            // Clears the line left by the round before; otherwise the search below could find that
            // one and compare the wrong card.
            Map()->ResetRewardUI();
            ((*Map()).*give)(true, 0, false, choice);
            const Ref<SceneObject> line = rewards->Object()->FindDeep("RewardLine");
            EXPECT_EQ(line->Find("Label")->GetComponent<Label>()->Text(), shown->GetCardName()) << tag << choice;
        }
    }
}

TEST_F(WorldMap, ARandomUpgradeDrawsTheKindOnlyForAllThenAnyCardOfIt) {
    KM_SO_SquadData* maxed = nullptr;
    KM_SO_SquadData* growing = nullptr;
    // Sorts the squads by whether they have evolutions and keeps the last of each sort. One squad
    // that can be upgraded and one that can't make the outcome of each draw visible as a panel or
    // no panel.
    for (KM_SO_SquadData* squad : Map()->squadDatabase->GetCardDataList<KM_SO_SquadData>())
        (EvolutionsOf(*squad).empty() ? maxed : growing) = squad;
    ASSERT_TRUE(maxed && growing);
    // The order of the two squads matters: the one at its last level becomes index 0 and the
    // growing one index 1, so a replayed draw of 1 means that a panel must appear. Spells and
    // utility cards are emptied so that drawing their kind finds nothing.
    Record().m_SquadSaveData.clear();
    Record().AddSquad(maxed, 1);
    Record().AddSquad(growing, 2);
    Record().m_SpellSaveData.clear();
    Record().m_UtilitySaveData.clear();
    int shown[3] = {};
    // Nothing here moves the node's seed, so the choice number alone varies the draws from round
    // to round.
    for (int choice = 0; choice < 40; ++choice) {
        RandomGenerator replay(Map()->currentNode->nodeData->ReturnRandomSeed(0, choice));
        // A fixed kind takes the record from the first draw; one at its last level shows no panel.
        const bool growingDrawn = replay.Range(0, 2) == 1;
        Map()->LevelUpRandomCard(false, choice, KM_CardType::SQUAD, {});
        ASSERT_EQ(static_cast<bool>(Map()->worldMapUI->m_upgradePanel), growingDrawn) << choice;
        ++shown[growingDrawn];
        // The panel has to be gone before the next call, or the check there would see this one and
        // report an upgrade that never happened. The step afterwards lets the removal take effect.
        if (growingDrawn) Destroy(Map()->worldMapUI->m_upgradePanel->Object());
        Step();

        // ALL draws the kind first, squads for 0; a kind the deck lacks upgrades nothing.
        replay = RandomGenerator(Map()->currentNode->nodeData->ReturnRandomSeed(0, choice));
        // The second draw happens only when the first gives 0, for squads, just as the map draws a
        // record only from a kind the deck has. A first draw of 1 or 2 ends in no panel here,
        // since those lists are empty.
        const bool squadGrowing = replay.Range(0, 3) == 0 && replay.Range(0, 2) == 1;
        Map()->LevelUpRandomCard(false, choice, KM_CardType::ALL, {});
        ASSERT_EQ(static_cast<bool>(Map()->worldMapUI->m_upgradePanel), squadGrowing) << choice;
        shown[2] += squadGrowing;
        if (squadGrowing) Destroy(Map()->worldMapUI->m_upgradePanel->Object());
        Step();
    }
    // Each outcome must have come up at least once in the 40 rounds: no panel, a panel for a fixed
    // kind, and a panel when drawing from all kinds. Otherwise a comparison that always expected
    // the same answer could pass unnoticed.
    EXPECT_TRUE(shown[0] && shown[1] && shown[2]);
}

TEST_F(WorldMap, ARandomUpgradeWithASingleChoiceShowsItOnBothSidesAndItsRerollKeepsThePair) {
    KM_SO_SquadData* growing = nullptr;
    for (KM_SO_SquadData* squad : Map()->squadDatabase->GetCardDataList<KM_SO_SquadData>())
        if (!EvolutionsOf(*squad).empty()) growing = squad;
    ASSERT_TRUE(growing);
    // A copy, because the next lines cut the squad's entry in the shared database down to a single
    // choice and the full list has to be put back afterwards.
    const std::vector<KM_SO_SquadData*> kept = growing->SquadUpgradeChoiceData();
    KM_SO_SquadData* only = kept.front();
    growing->SetSquadUpgradeChoiceData({only});
    Record().m_SquadSaveData.clear();
    Record().AddSquad(growing, 3);
    Map()->LevelUpRandomCard(false, 0, KM_CardType::SQUAD, {});
    const auto text = [](const char* path) { return Player::TextOf(Player::Find(path)); };
    const std::string left = text("LeftChoice/Previews");
    EXPECT_EQ(left, text("RightChoice/Previews"));
    Hands().Tap("ItemUpgradePanel/Redraw");
    const bool rerolled = Hands().WaitUntil([] { return !Player::Find("ItemUpgradePanel/Redraw"); }, 60);
    // Restored before the assertion, since a failing ASSERT leaves the test at once and would
    // leave the shortened list in the database.
    growing->SetSquadUpgradeChoiceData(kept);
    ASSERT_TRUE(rerolled);
    EXPECT_EQ(text("LeftChoice/Previews"), left);
    EXPECT_EQ(text("RightChoice/Previews"), left);
}

TEST_F(WorldMap, ARandomUpgradesRerollDrawsANewLeftChoiceInTheOpenPanel) {
    KM_SO_SquadData* growing = nullptr;
    for (KM_SO_SquadData* squad : Map()->squadDatabase->GetCardDataList<KM_SO_SquadData>())
        if (EvolutionsOf(*squad).size() >= 3) growing = squad;
    ASSERT_TRUE(growing);
    Record().m_SquadSaveData.clear();
    Record().AddSquad(growing, 3);
    Map()->LevelUpRandomCard(false, 0, KM_CardType::SQUAD, {});
    const auto text = [](const char* path) { return Player::TextOf(Player::Find(path)); };
    const std::string left = text("LeftChoice/Previews");
    Hands().Tap("ItemUpgradePanel/Redraw");
    ASSERT_TRUE(Hands().WaitUntil([] { return !Player::Find("ItemUpgradePanel/Redraw"); }, 60));
    // A reroll must refresh the panel that is open. A second one opened on top would leave two
    // here, and the text lookup below could read either.
    EXPECT_EQ(Player::FindAll("ItemUpgradePanel").size(), 1u);
    EXPECT_NE(text("LeftChoice/Previews"), left);
}

TEST_F(WorldMap, TheRewardListHoldsTheMapWhileItShowsAndFreesItOnceEveryLineIsTaken) {
    Map()->ResetRewardUI();
    Map()->AddSoulsFlat(30, true, false);
    Map()->AddSoulsFlat(12, true, false);
    Map()->CheckRewardUI([] {});
    Step();
    // The map uses its moving flag as a lock: while it is set the player can't walk on, though no
    // move is under way. It has to survive a conversion that was turned down and the taking of the
    // first line.
    EXPECT_TRUE(Map()->isMovingToNode);
    Hands().Tap("RewardUI/Convert");
    Hands().Tap("Confirmation/No");
    Step(2);
    EXPECT_TRUE(Map()->isMovingToNode);
    Hands().Tap("RewardUI/RewardLine[0]");
    Step(2);
    EXPECT_TRUE(Map()->isMovingToNode);
    // The same path as before, but a different line: once the first is taken, the one that was at
    // index 1 moves up to index 0.
    Hands().Tap("RewardUI/RewardLine[0]");
    Step(2);
    EXPECT_FALSE(Map()->worldMapUI->rewardUI->Object()->IsActive());
    EXPECT_FALSE(Map()->isMovingToNode);
}

TEST_F(WorldMap, APadReachesEveryRewardLineLeftAfterAMiddleOneIsTaken) {
    Map()->ResetRewardUI();
    for (const int souls : {5, 6, 7}) Map()->AddSoulsFlat(souls, true, false);
    Map()->CheckRewardUI([] {});
    Step();
    Hands().Tap("RewardUI/RewardLine[1]");
    Step(2);
    const auto line = [](int index) {
        return Player::Find("RewardUI/RewardLine[" + std::to_string(index) + "]")->GetComponent<KM_RewardButton>();
    };
    ASSERT_EQ(Player::FindAll("RewardUI/RewardLine").size(), 2u);
    // Taking the line worth 6 leaves those worth 5 and 7 as indexes 0 and 1. Their links must now
    // name each other; a link still pointing at the removed line would stop a pad there.
    EXPECT_EQ(line(1)->rewardButton->navigation.up, Ref<Selectable>(line(0)->rewardButton));
    EXPECT_EQ(line(0)->rewardButton->navigation.down, Ref<Selectable>(line(1)->rewardButton));
}

TEST_F(WorldMap, ADoublingTurnedDownStillAsksForTheVideoWhichPaysAtLeastThePlainAmount) {
    const auto offer = [] {
        Map()->ResetRewardUI();
        Map()->AddSoulsFlat(30, true, false);
        Map()->AddSoulsFlat(12, true, false);
        Map()->CheckRewardUI([] {});
    };
    const auto convert = [this](const std::string& button, const std::string& answer) {
        Hands().Tap("RewardUI/" + button);
        Hands().Tap("Confirmation/" + answer);
        Step(2);
    };
    int souls = Record().souls;
    offer();
    // Refusing the doubling pays nothing and leaves the list open, so the plain conversion that
    // follows can still bring up the video. Skipping that pays the plain 30 + 12 = 42.
    convert("Double", "No");
    convert("Convert", "Yes");
    Hands().Tap("RewardedVideo/Skip");
    StepSeconds(2);
    EXPECT_EQ(Record().souls, souls += 42);
    EXPECT_FALSE(Map()->worldMapUI->rewardUI->Object()->IsActive());

    offer();
    convert("Convert", "Yes");
    ASSERT_TRUE(Player::Find("RewardedVideo"));
    // Left to run to its end, the video pays by itself, so the test waits for the souls to change.
    // The amount is twice 42, and the expectation adds it to the running total that the next offer
    // is measured from.
    ASSERT_TRUE(StepUntil([&] { return Record().souls != souls; }, 20));
    EXPECT_EQ(Record().souls, souls += 84);

    offer();
    // After a watched video the next conversion pays the plain 42 straight away, without another
    // video. The three offers together bring 42 + 84 + 42 = 168 souls.
    convert("Convert", "Yes");
    EXPECT_FALSE(Player::Find("RewardedVideo"));
    EXPECT_EQ(Record().souls, souls += 42);
}

TEST_F(WorldMap, ADraftLineKeepsTheForcedFlagOfItsLastUse) {
    Map()->ResetRewardUI();
    // Forced, so the line is taken at once and the list never shows. What matters is the flag it
    // leaves behind on the line, which the list uses again after a reset.
    Map()->AddSoulsFlat(10, true, true);
    Map()->CheckRewardUI([] {});
    ASSERT_FALSE(Map()->worldMapUI->rewardUI->Object()->IsActive());

    Map()->ResetRewardUI();
    Map()->DraftRandomCards(KM_WorldMap::EventType::NORMAL_BATTLE, true, 0, false);
    // A second line is needed here, because a list with a single reward takes it at once anyway.
    // With two lines, the draft can open untapped only through the forced flag left from the use
    // before.
    Map()->AddSoulsFlat(5, true, false);
    Map()->CheckRewardUI([] {});
    EXPECT_TRUE(Map()->worldMapUI->draftingUI->Object()->IsActive());
}

TEST_F(WorldMap, ADraftIsTitledByTheKindOfCardItOffers) {
    using Draft = std::function<void()>;
    const std::vector<std::pair<Draft, std::string>> cases{
        {[] { Map()->DraftRandomCards(KM_WorldMap::EventType::NORMAL_BATTLE, true, 0, true); }, "Choose a Card"},
        {[] { Map()->DraftRandomSquad(true, 0, true, 0); }, "Choose a Squad"},
        {[] { Map()->DraftRandomSpell(true, 0, true, 0); }, "Choose a Spell"},
        {[] { Map()->DraftRandomUtility(true, 0, true, 0); }, "Choose a Utility Card"},
    };
    for (const auto& [draft, title] : cases) {
        Map()->ResetRewardUI();
        draft();  // forced, so the draft opens at once
        Map()->CheckRewardUI([] {});
        ASSERT_TRUE(Map()->worldMapUI->draftingUI->Object()->IsActive()) << title;
        EXPECT_EQ(Player::TextOf(Player::Find("DraftingUI/Title")), title);
        Map()->FinishDrafting();
    }
}

TEST_F(WorldMap, AWinWhoseOnlyRewardIsTakenAtOnceSavesWhatTheBattleCost) {
    // Tables that offer no card leave the souls as the only line, which is taken at once and saves the run.
    std::vector<KM_TierRewards>& tables = Map()->nodeTierManager->tierConfiguration->randomBattleTierRewardList;
    const std::vector<KM_TierRewards> kept = tables;
    // Assigning a table that names only its souls resets each other field to its default, which
    // removes the cards. The original tables are copied first and put back right after the event
    // ends.
    for (KM_TierRewards& table : tables) table = KM_TierRewards{.soulReward = table.soulReward};
    const std::string lost = Record().m_SquadSaveData.at(0).m_CardID;
    const auto copies = [&lost](const KM_GameData& run) {
        return std::ranges::count(run.m_SquadSaveData, lost, &KM_DeckCardSaveData::m_CardID);
    };
    const auto before = copies(Record());
    KM_BattlePersistents& battle = Map()->persistents->battlePersistents();
    battle.battleDataID = "fought";
    battle.lastBattleResult = KM_BattlePersistents::BattleResult::WIN;
    battle.m_DestroyedCardList = {lost};
    Map()->persistents->eventPersistents().lastEventType = KM_WorldMap::EventType::NORMAL_BATTLE;
    // Ends the event directly, without a reload, so the battle's outcome has to be complete in the
    // persistents by now: its id, the win, the destroyed card and the kind of event.
    Map()->EndEvent();
    tables = kept;

    EXPECT_FALSE(Map()->worldMapUI->rewardUI->Object()->IsActive());
    const auto saved = KM_SaveDataManager::LoadGameData(1, false, "");
    EXPECT_EQ(saved->lastBattleID, "fought");
    // One entry in the destroyed list costs one copy. A deck with three copies of the card must be
    // saved with two, not with none.
    EXPECT_EQ(copies(*saved), before - 1);
}

TEST_F(WorldMap, TheBiomeIsTheSectorsSeededPickAndNoneWithoutAScenario) {
    const std::vector<KM_Biome::Biome> biomes =
        Map()->scenarioDataContainer->ScenarioData()->GetListOfBiomeForSectorData(Record().currentSectorDataIndex);
    const KM_Biome::Biome picked = Map()->GetRandomBiome();
    EXPECT_EQ(std::ranges::count(biomes, picked), 1);
    // Asking again must not move the pick along: it depends on the sector's seed, not on how often
    // it is asked for.
    EXPECT_EQ(Map()->GetRandomBiome(), picked);
    Map()->scenarioDataContainer->Reset();
    EXPECT_EQ(Map()->GetRandomBiome(), KM_Biome::Biome::NONE);
}

TEST_F(WorldMap, ACardDraftAndARelicDraftShowTheSameDraftIcon) {
    const Ref<KM_WorldMapRewardUI> rewards = Map()->worldMapUI->rewardUI;
    rewards->ResetRewardUI();
    rewards->AddCardDrafting(5, {});
    rewards->AddRelicDrafting(5, {});
    // The level-up line is there as a contrast. Without it, the test would also pass if all reward
    // lines shared one icon.
    rewards->AddChosenCardLevelup(KM_CardType::ALL, {});
    std::vector<Sprite*> icons;
    for (const auto& line : rewards->Object()->GetComponentsInChildren<KM_RewardButton>())
        icons.push_back(line->Object()->Find("Icon")->GetComponent<Image>()->sprite);
    ASSERT_EQ(Count(icons), 3);
    EXPECT_EQ(icons[1], icons[0]);
    EXPECT_NE(icons[2], icons[0]);
}

TEST_F(WorldMap, ASquadsRewardLineShowsTheSquadsOwnIconAlsoFromAModule) {
    KM_SO_SquadData* squad = Map()->squadDatabase->GetCardDataList<KM_SO_SquadData>().front();
    ASSERT_TRUE(squad->CardIcon());
    // Marked as coming from a module on a clone, so that the database's own squad stays as it was
    // and both kinds can be compared with the same icon.
    KM_SO_SquadData* moduleSquad = Assets::Clone(squad);
    moduleSquad->isMod = true;
    const Ref<KM_WorldMapRewardUI> rewards = Map()->worldMapUI->rewardUI;
    rewards->ResetRewardUI();
    rewards->AddCardReward(squad, false, {});
    rewards->AddCardReward(moduleSquad, false, {});
    const auto lines = rewards->Object()->GetComponentsInChildren<KM_RewardButton>();
    ASSERT_EQ(Count(lines), 2);
    for (const auto& line : lines)
        EXPECT_EQ(line->Object()->Find("Icon")->GetComponent<Image>()->sprite, squad->CardIcon());
}

TEST_F(WorldMap, ARunEndedByAPassageTakesNoneOfItsRewards) {
    const int souls = Record().souls;
    bool afterActionRan = false;
    Map()->ResetRewardUI();
    Map()->AddSoulsFlat(50, true, false);
    // The run is lost after the souls were put up but before the list is asked to show. From then
    // on the list must neither open, pay out nor run the action that would carry the map on.
    Map()->GameOverLose();
    Map()->CheckRewardUI([&] { afterActionRan = true; });
    EXPECT_FALSE(Map()->worldMapUI->rewardUI->Object()->IsActive());
    EXPECT_FALSE(afterActionRan);
    EXPECT_EQ(Record().souls, souls);
}

TEST_F(WorldMap, ResumingOnABeatenBossEndsTheSector) {
    Enter(Map()->mapNodeManager->FinalNode());
    // Saves the boss node as passed while the sector has not yet changed, the state of a player
    // who quits in between. The reload must offer a way on from there, or the run would be stuck
    // on a node without next nodes.
    Map()->SaveGameAfterPassingNode();
    Reload();
    Hands().Tap("EventUI/Continue");
    EXPECT_EQ(Record().currentSectorNum, 2);
}

TEST_F(WorldMap, ASectorEndsOnceThoughItsEndIsAskedTwice) {
    Map()->ChangeSector();
    // Asked again while the first change is still under way. Counting both would skip a sector and
    // give 3.
    Map()->ChangeSector();
    EXPECT_EQ(Record().currentSectorNum, 2);
}

TEST_F(WorldMap, AnEventsBattleWithoutAResultPassageIsReportedAndRewarded) {
    // Kept in a variable because the iterator found below points into this list; searching the
    // returned temporary directly would leave it nothing valid to point to.
    const auto nodes = Map()->mapNodeManager->AllNodes();
    const auto event = std::ranges::find_if(
        nodes, [](const Ref<KM_Node>& node) { return node->nodeData->m_NodeType == KM_NodeData::NODETYPE::EVENT; });
    ASSERT_NE(event, nodes.end());
    Enter(*event);
    ReturnAsWinner();
    EXPECT_TRUE(Map()->worldMapUI->rewardUI->Object()->IsActive());
    EXPECT_EQ(Log::TakeErrors(), std::vector<std::string>{"EndEvent  DoMoveToNode4"});
}

TEST_F(WorldMap, ANodeLeftOpenReopensTheSamePassageAfterAReload) {
    for (const KM_NodeData::NODETYPE type : {KM_NodeData::NODETYPE::EVENT, KM_NodeData::NODETYPE::BATTLE}) {
        // Fetched anew in each round, since the reload that ended the round before has replaced
        // the scene its nodes belonged to.
        const auto nodes = Map()->mapNodeManager->AllNodes();
        const auto node = std::ranges::find_if(
            nodes, [type](const Ref<KM_Node>& node) { return node->nodeData->m_NodeType == type; });
        ASSERT_NE(node, nodes.end());
        Record().interactedWithNode = true;
        Enter(*node);
        const std::string first = Map()->worldMapUI->m_eventUI->currentPassageName;
        Reload();
        EXPECT_EQ(Map()->worldMapUI->m_eventUI->currentPassageName, first);
    }
}

TEST_F(WorldMap, ABossWonWithoutAResultPassageOpensABlankOneThatLeadsToItsRewards) {
    Enter(Map()->mapNodeManager->FinalNode());
    // Emptied after entering the boss node and before the reload that resolves the win, so the map
    // finds no passage to show for it. The two warnings follow that order: first the missing win
    // passage, then the blank name being opened.
    Map()->persistents->eventPersistents().battleWinEventID = "";
    ReturnAsWinner();
    ASSERT_TRUE(Map()->worldMapUI->m_eventUI);
    EXPECT_EQ(Log::TakeWarnings(),
              (std::vector<std::string>{"The boss's battle has no passage for its win", "There is no passage \"\""}));
    Hands().Tap("EventUI/Continue");
    EXPECT_FALSE(Map()->worldMapUI->m_eventUI);
    EXPECT_TRUE(Map()->worldMapUI->rewardUI->Object()->IsActive());
}

TEST_F(WorldMap, AMissingPassageOrBattleDoesNotStopTheRun) {
    EXPECT_NE(Map()->GetTargetBattleData(KM_WorldMap::EventType::BOSS_BATTLE, "no_such_battle"), nullptr);
    Map()->ShowPassage("no_such_passage");
    Hands().Tap("EventUI/Continue");
    EXPECT_FALSE(Map()->worldMapUI->m_eventUI);
}

TEST_F(WorldMap, APassageWhoseChoicesAreAllBarredStillLetsThePlayerGoOn) {
    const auto passage = std::make_shared<KM_Event>();
    passage->event_id = "barred";
    // This reference reaches into the passage that gets registered, so clearing the requirement
    // further down changes what the window reads next. It stays valid as long as no further choice
    // is added to the list.
    KM_Event::EventChoice& choice = passage->eventChoices.emplace_back();
    choice.requirementTags = {"HAVE_Souls_More_999999"};
    choice.targetEvents = {{"elsewhere", 1}};
    EvenDataManager::Instance()->AddEventPassage(passage);
    Map()->ShowPassage("barred");
    Step();
    EXPECT_TRUE(Player::Find("EventUI/Continue"));
    // The counterpart of the check above: with the requirement gone the choice can be taken, and
    // the extra way on must disappear once the passage is started again.
    choice.requirementTags.clear();
    Map()->worldMapUI->m_eventUI->StartEventByID("barred", 0);
    Step();
    EXPECT_FALSE(Player::Find("EventUI/Continue"));
}

TEST_F(WorldMap, APassageThatNoWayLeadsOutOfOffersContinueBesideItsChoices) {
    const auto passage = std::make_shared<KM_Event>();
    passage->event_id = "loop";
    // One choice that returns to its own passage, plus a target with a weight of 0. That one can't
    // come up, so it must not count as a way out, and Continue has to appear beside the choice.
    passage->eventChoices.emplace_back().targetEvents = {{"loop", 1}, {"elsewhere", 0}};
    EvenDataManager::Instance()->AddEventPassage(passage);
    Map()->ShowPassage("loop");
    Step();
    EXPECT_EQ(Map()->worldMapUI->m_eventUI->choiceButtonList.size(), 1u);
    Hands().Tap("EventUI/Continue");
    EXPECT_FALSE(Map()->worldMapUI->m_eventUI);

    // A second choice that leads out is way enough.
    passage->eventChoices.emplace_back().targetEvents = {{"elsewhere", 1}};
    Map()->ShowPassage("loop");
    Step();
    EXPECT_FALSE(Player::Find("EventUI/Continue"));
}

TEST_F(WorldMap, ThePadStepsFromAPassagesLastChoiceOnToItsShopAndBack) {
    const auto passage = std::make_shared<KM_Event>();
    passage->event_id = "stall";
    passage->shop.emplace();
    // Both choices lead back here, so the window adds Continue as the way out. That gives the pad
    // the full column to walk: the second choice, Continue, then the shop button.
    for (int i = 0; i < 2; ++i) passage->eventChoices.emplace_back().targetEvents = {{"stall", 1}};
    EvenDataManager::Instance()->AddEventPassage(passage);
    Map()->ShowPassage("stall");
    Step();
    const Ref<KM_EventUI> window = Map()->worldMapUI->m_eventUI;
    ASSERT_EQ(window->choiceButtonList.size(), 2u);
    const Ref<Selectable> last = window->choiceButtonList[1]->button;
    const Ref<Button> onward = Player::Find("EventUI/Continue")->GetComponent<Button>();
    EXPECT_EQ(last->navigation.down, Ref<Selectable>(onward));
    EXPECT_EQ(onward->navigation.up, last);
    EXPECT_EQ(onward->navigation.down, Ref<Selectable>(Player::Find("EventUI/Shop")->GetComponent<Button>()));
}

TEST_F(WorldMap, APassageWithAStillPortraitLeavesNoLoadingScreenUp) {
    const auto passage = std::make_shared<KM_Event>();
    passage->event_id = "portrait";
    passage->AddPortrait("special_current_commander", KM_Event::PortraitType::STATIC);
    EvenDataManager::Instance()->AddEventPassage(passage);
    Map()->ShowPassage("portrait");
    StepSeconds(1);
    EXPECT_FALSE(KM_LoadingScreen::Instance()->IsActive());
}

TEST_F(WorldMap, APassageWithoutAPortraitTakesAShowingLoadingScreenAway) {
    const auto passage = std::make_shared<KM_Event>();
    passage->event_id = "plain";
    EvenDataManager::Instance()->AddEventPassage(passage);
    KM_LoadingScreen::Instance()->ShowLoadingInterface();
    Map()->ShowPassage("plain");
    // Checked without a step in between: the loading screen must be gone by the time ShowPassage
    // returns.
    EXPECT_FALSE(KM_LoadingScreen::Instance()->IsActive());
}

TEST_F(WorldMap, AnAnimatedPortraitWithoutItsAnimationShowsNoStillInstead) {
    const auto& stills = ScripableDataSaver::Instance()->imageDatabase->portraitSpriteList;
    ASSERT_FALSE(stills.empty());
    const auto passage = std::make_shared<KM_Event>();
    passage->event_id = "portrait";
    passage->AddPortrait(stills[0].ID, KM_Event::PortraitType::ANIM);
    EvenDataManager::Instance()->AddEventPassage(passage);
    Map()->ShowPassage("portrait");
    Step();
    EXPECT_FALSE(Map()->worldMapUI->m_eventUI->m_CharacterPortrait->IsActive());
    // The same picture asked for as a still must show, which proves that the id is good and that
    // the portrait stayed hidden above because of the requested kind alone.
    passage->AddPortrait(stills[0].ID, KM_Event::PortraitType::STATIC);
    Map()->worldMapUI->m_eventUI->StartEventByID("portrait", 0);
    Step();
    EXPECT_TRUE(Map()->worldMapUI->m_eventUI->m_CharacterPortrait->IsActive());
}

TEST_F(WorldMap, BesideTheShopContinueStepsBackAndElsewhereItLeads) {
    const auto lookOf = [](const char* button) {
        return Player::Find(std::string("EventUI/") + button)->GetComponent<Image>()->sprite->Name();
    };
    Map()->ShowPassage("shop_snow");
    // One window shows them in turn, as the editor's preview does.
    for (const auto& [passage, onward] : {std::pair{"shop_snow", "button_secondary"},
                                          {"event_smith_thumb", "button_primary"},
                                          {"shop_owners", "button_secondary"}}) {
        Map()->worldMapUI->m_eventUI->StartEventByID(passage);
        Step();
        EXPECT_EQ(lookOf("Continue"), onward) << passage;
    }
    EXPECT_EQ(lookOf("Shop"), "button_primary");
}

TEST_F(WorldMap, ASecondLookAtAShopDoesNotCountAsAnotherNodePassed) {
    const auto nodes = Map()->mapNodeManager->AllNodes();
    const auto shop = std::ranges::find_if(nodes, [&](const Ref<KM_Node>& node) {
        return node != Map()->mapNodeManager->StartingNode() &&
               node->nodeData->m_NodeType == KM_NodeData::NODETYPE::SHOP;
    });
    ASSERT_NE(shop, nodes.end());
    Record().interactedWithNode = true;
    Enter(*shop);
    Map()->OpenShop();
    Map()->FinishShopping();
    // Taken after the first visit is finished, so that its own count is included and only a second
    // one would make a difference.
    const int passed = Record().worldLevel, counted = Record().passedNodesCount;
    Map()->MoveToNode(*shop, false, false, false, true);
    StepSeconds(0.1f);
    // This time nobody calls OpenShop: arriving at the node again has to bring the shop back by
    // itself.
    ASSERT_TRUE(Map()->worldMapUI->m_shopUI);
    Map()->FinishShopping();
    EXPECT_EQ(Record().worldLevel, passed);
    EXPECT_EQ(Record().passedNodesCount, counted);
}

TEST_F(WorldMap, TheBackKeyLeavesTheShopOneWindowAtATime) {
    const auto escape = [this] {
        Hands().PressKey(Key::Escape);
        Step(2);
    };
    Record().souls = 5000;
    Map()->OpenShop();
    Hands().Tap("Shelves/Info[0]");
    ASSERT_TRUE(Player::Find("ItemInfoPanel"));
    escape();
    EXPECT_FALSE(Player::Find("ItemInfoPanel"));
    ASSERT_TRUE(Player::Find("ShopUI"));

    Hands().Tap("ShopUI/Remove");
    ASSERT_TRUE(Player::Find("PlayerInventoryUI"));
    escape();
    EXPECT_FALSE(Player::Find("PlayerInventoryUI"));
    ASSERT_TRUE(Player::Find("ShopUI/Remove"));
    // Backing out of the removal must not charge for it, and must leave the shop underneath open.
    EXPECT_EQ(Record().souls, 5000);

    escape();
    EXPECT_FALSE(Player::Find("ShopUI"));
    EXPECT_FALSE(Map()->worldMapUI->m_shopUI);
}

TEST_F(WorldMap, TheShopRefusesARelicTheRunOwnsAlsoWhenItsRelicsAreFull) {
    Record().souls = 5000;
    Map()->OpenShop();
    const std::vector<std::string> offered = Map()->currentNode->nodeData->m_NodeShopData.shopRelicInventoryId;
    ASSERT_FALSE(offered.empty());
    KM_SO_RelicData* const owned = Map()->relicDatabase->GetRelicDataByID_Player(offered[0]);
    Record().AddRelic(owned);
    for (KM_SO_RelicData* relic : Map()->relicDatabase->GetRelicDataList_Player(true, true)) {
        // Checked before each addition, so the loop stops exactly when the relics reach the limit
        // and never goes beyond it. The offered relic was added first, so it is among them.
        if (Count(Record().m_RelicSaveData) >= Map()->gameParameters->STARTING_MAX_INVENTORY_RELIC) break;
        if (!Record().CheckIfOwnRelic(relic->RelicID())) Record().AddRelic(relic);
    }
    const auto relics = Record().m_RelicSaveData;
    Hands().Tap("Shelves/" + owned->GetRelicName() + "/Buy");
    EXPECT_EQ(Record().souls, 5000);
    EXPECT_EQ(Record().m_RelicSaveData.size(), relics.size());
    // A full set of relics would normally call for giving one up. For a relic already owned the
    // refusal must come first, so that window may not open.
    EXPECT_FALSE(Player::Find("PlayerInventoryUI"));
}

TEST_F(WorldMap, ARelicThatCheapensRelicsIsChargedThePriceItWasShownAt) {
    Record().souls = 5000;
    KM_NodeShopData& stock = EmptyShop();
    stock.shopRelicInventoryId = {"RelicID_027"};
    Map()->OpenShop();
    const std::string buy =
        "Shelves/" + Map()->relicDatabase->GetRelicDataByID_Player("RelicID_027")->GetRelicName() + "/Buy";
    // The price is read from the button before the tap, because the bought relic lowers relic
    // prices. Charging after its effect has set in would take less than the player was shown.
    const int shown = std::stoi(Player::Find(buy)->Find("Label")->GetComponent<Label>()->Text());
    Hands().Tap(buy);
    EXPECT_EQ(Record().souls, 5000 - shown);
}

TEST_F(WorldMap, ACardThatAPurchaseMakesAffordableCanBeBoughtAgain) {
    ScripableDataSaver& data = *ScripableDataSaver::Instance();
    // Brings the relic's price down to nothing, so that it can be bought with any number of souls
    // and buying it leaves them unchanged.
    data.PlayerStatsMod->SetRelic_ShopPriceMod(-1);
    const KM_SO_SquadData* squad = Map()->squadDatabase->GetCardDataList<KM_SO_SquadData>().at(0);
    KM_NodeShopData& stock = EmptyShop();
    stock.shopSquadInventoryId = {squad->CardID()};
    stock.shopRelicInventoryId = {"RelicID_027"};
    Record().souls = squad->ShopCost() - 1;
    Map()->OpenShop();
    // Looks the card up on each use, so the second check reads the button as it stands after the
    // purchase.
    const auto face = [&] { return Player::Find("Shelves/" + squad->GetCardName() + "/Face")->GetComponent<Button>(); };
    ASSERT_FALSE(face()->Interactable());

    // Halved while the shop is open, with the purchase as what makes the shelves look again. For a
    // card at 100 the run holds 99 souls: too few before, enough for 50 afterwards.
    data.PlayerStatsMod->SetCardSquad_ShopPriceMod(-0.5f);
    Hands().Tap("Shelves/" + Map()->relicDatabase->GetRelicDataByID_Player("RelicID_027")->GetRelicName() + "/Buy");
    EXPECT_TRUE(face()->Interactable());
}

TEST_F(WorldMap, TheUnsoldCopyOfACardBoughtOnceIsBarredWhenOutOfReach) {
    const KM_SO_SquadData* squad = Map()->squadDatabase->GetCardDataList<KM_SO_SquadData>().at(0);
    KM_NodeShopData& stock = EmptyShop();
    stock.shopSquadInventoryId = {squad->CardID(), squad->CardID()};
    // The id stands twice in the stock but once among the purchases, so one copy counts as sold
    // and the other is still for sale. That other one must be barred for its price, which is one
    // soul more than the run has.
    stock.purchasedSquadIdList = {squad->CardID()};
    Record().souls = squad->ShopCost() - 1;
    Map()->OpenShop();
    const auto face = [&](int copy) {
        return Player::Find("Shelves/" + squad->GetCardName() + "[" + std::to_string(copy) + "]/Face")
            ->GetComponent<Button>();
    };
    ASSERT_FALSE(face(0)->Interactable());
    EXPECT_FALSE(face(1)->Interactable());
}

TEST_F(WorldMap, AnOfferedAndASkinsShopDiscountTogetherChargeLessThanEitherAlone) {
    const KM_SO_SquadData* squad = Map()->squadDatabase->GetCardDataList<KM_SO_SquadData>().at(0);
    KM_NodeShopData& stock = EmptyShop();
    stock.shopSquadInventoryId = {squad->CardID()};
    KM_BuffBonusControl::Instance()->BuffBonusItemDescription._buffBonusType = KM_SO_BuffBonusType::ShopDiscount;
    KM_BuffBonusControl::Instance()->BuffBonusItemDescription._buffBonusValue = 80;
    const KM_SO_CommanderSkinDatabase& skins = *KM_SaveDataContainer::Instance()->commanderSkinDatabase;
    // The database hands its skins out as constant, so the cast is needed to give this one a
    // discount. As the entry is shared, a copy is kept and put back before the final check.
    auto& skin = const_cast<KM_CommanderVisual&>(
        *skins.GetCommanderVisualData(Record().commanderID, Record().GetCommanderSkinID()));
    const KM_CommanderVisual kept = skin;
    skin.abilityType = KM_SO_BuffBonusType::ShopDiscount;
    skin.abilityValue = 90;
    Record().souls = 5000;
    Map()->OpenShop();
    Hands().Tap("Shelves/" + squad->GetCardName() + "/Buy");
    skin = kept;
    // Each value is the percentage still to be paid, and the two multiply: 80% of 90% is 72%. A
    // squad at 150 costs 150 * 72 / 100 = 108 souls, against 120 or 135 with one discount alone.
    // Whole-number division drops any fraction.
    EXPECT_EQ(Record().souls, 5000 - squad->ShopCost() * 72 / 100);
}

TEST_F(WorldMap, ACardBoughtFromItsDetailsIntoAFullDeckLeavesTheRemovalInCharge) {
    const KM_SO_SquadData* squad = Map()->squadDatabase->GetCardDataList<KM_SO_SquadData>().at(0);
    KM_NodeShopData& stock = EmptyShop();
    stock.shopSquadInventoryId = {squad->CardID()};
    while (Record().GetDeckCardAmount() < Map()->gameParameters->STARTING_MAX_INVENTORY_DECK)
        Record().AddSquad(squad, 0);
    Record().souls = 5000;
    Map()->OpenShop();
    Hands().Tap("Shelves/Info[0]");
    Hands().Tap("ItemInfoPanel/Command");
    Step(2);
    ASSERT_TRUE(Player::Find("PlayerInventoryUI"));
    // The purchase closes the details panel and opens the removal. If the closing panel set the
    // state back after the removal had set its own, the window would be open with the wrong state
    // in charge.
    EXPECT_EQ(KM_GameStateManager::Instance()->currentState, KM_GameStateManager::State::INVENTORY_DISCARD);
}

TEST_F(WorldMap, ACampfiresScavengedRelicAndItsPassageLeaveTheMapOpen) {
    Map()->OpenRest();
    Step();
    Hands().Tap("RestUI/Scavenge");
    Hands().Tap("DraftingUI/Face");
    Step(2);
    Hands().Tap("EventUI/Continue");
    StepSeconds(1);
    EXPECT_FALSE(Player::Find("RestUI"));
    // The whole chain of campfire, relic draft, passage and Continue has to give the map's lock
    // back; if any link kept it, the player could not walk on.
    EXPECT_FALSE(Map()->isMovingToNode);
}

TEST_F(WorldMap, TheBossStaysClearOfTheTopBarFromTheRowBelowIt) {
    const Ref<KM_Node> boss = Map()->mapNodeManager->FinalNode();
    const auto nodes = Map()->mapNodeManager->AllNodes();
    const auto below = std::ranges::find_if(
        nodes, [&](const Ref<KM_Node>& node) { return std::ranges::count(node->m_NextNodes, boss) > 0; });
    ASSERT_NE(below, nodes.end());
    for (const bool walking : {false, true}) {
        Map()->MoveToNode(*below, true, true, true, walking);
        StepSeconds(3);
        const Rect medallion = boss->button->GetRect().ScreenRect();
        const Rect bar = UiRect::Of(*Player::Find("NavigationMenuUI/Bar")).ScreenRect();
        // Screen y grows upwards, so the medallion's top edge must not rise above the bar's lower
        // edge. The next check holds the other end: the node being stood on must not be pushed off
        // the bottom in exchange.
        EXPECT_LE(medallion.Max().y, bar.y) << (walking ? "walking" : "standing");
        EXPECT_GE((*below)->button->GetRect().ScreenRect().y, 0);
    }
}

TEST_F(WorldMap, ADamagedStoredMapIsMadeAgainAndTheRunGoesOnWhereItWas) {
    Enter(Map()->currentNode->m_NextNodes.at(0));
    Map()->SaveGameAfterPassingNode();
    const std::string whole = Map()->mapNodeManager->DebugCurrentNodeArray();
    const Vec2 standing = Record().lastNodePosition;
    const std::vector<void (*)(KM_GameData&)> damages{
        [](KM_GameData& run) {
            // A link to a row that isn't there. The damages below go on with a position between
            // two columns, a node type outside the enum, sizes far too large and rows without
            // nodes.
            run.currentNodeDataList->at(0).nodeDataList.at(0)->m_NextNodesIndex.push_back({4, 99});
        },
        [](KM_GameData& run) {
            run.currentNodeDataList->at(0).nodeDataList.at(0)->m_NextNodesIndex.push_back({0.5f, 1});
        },
        [](KM_GameData& run) {
            run.currentNodeDataList->at(1).nodeDataList.at(0)->m_NodeType = KM_NodeData::NODETYPE(99);
        },
        [](KM_GameData& run) { run.mapWidth = 1 << 30; },
        [](KM_GameData& run) {
            run.mapWidth = 1 << 30;
            // Damages the configuration together with the stored map, since the map is made again
            // from it. The picture must still come out whole, so the redraw can't simply trust
            // what the record says.
            run.mapNodeConfigurationData->mapSizeX = 1 << 30;
        },
        [](KM_GameData& run) {
            run.mapWidth = 1 << 30;
            run.mapNodeConfigurationData->randomNodeTypesToAssign.at(0).maxAmount = 1 << 30;
            run.mapNodeConfigurationData->remainingRandomNodeChances.at(0).chances = 1 << 30;
        },
        [](KM_GameData& run) {
            for (auto& row : *run.currentNodeDataList) row.nodeDataList.clear();
        },
    };
    for (const auto damage : damages) {
        // Each reload must mend the record completely, because the next damage is applied to the
        // mended one. Something left over from an earlier round would show in the comparisons
        // below.
        damage(Record());
        Reload();
        EXPECT_EQ(Map()->mapNodeManager->DebugCurrentNodeArray(), whole);
        // The map is drawn anew but the player isn't sent back to the start: the stored position
        // is kept, and the current node must be the new map's node at that place.
        EXPECT_EQ(Record().lastNodePosition, standing);
        EXPECT_EQ(Map()->currentNode, Map()->mapNodeManager->NodeAt(standing));
        EXPECT_TRUE(Contains(Join(Log::TakeWarnings(), "\n"), "damaged"));
    }
}

class WorldMapAlone : public GameTest {
protected:
    // The scene is chosen in the constructor because the base fixture's SetUp runs after it and
    // needs the choice by then.
    WorldMapAlone() { options.scene = "KM_WorldMap"; }
};

TEST_F(WorldMapAlone, OpenedWithoutARunItMakesOneOfTheFirstCommanderAndDrawsTheMapIntoIt) {
    Hands().Wait(1);
    // Has to hold before the record is fetched below, since everything after it reads from that
    // run.
    ASSERT_TRUE(KM_SaveDataContainer::Instance()->IsGameDataAssigned());
    const KM_GameData& run = KM_SaveDataContainer::Run();
    EXPECT_EQ(run.commanderID, KM_SaveDataManager::FIRST_COMMANDER_ID);
    // The seed that a record holding nothing gives its first sector.
    EXPECT_EQ(run.randomSeed, KM_GameData().currentSectorNum + KM_GameData().randomSeed - 1);
    EXPECT_EQ(KM_WorldMap::Instance()->currentSeed, run.randomSeed);
    ASSERT_TRUE(run.GetNodeData());
    // The map must be stored in the run itself and not just shown, so that a later reload finds
    // the same nodes again.
    EXPECT_FALSE(run.GetNodeData()->empty());
}

}  // namespace
