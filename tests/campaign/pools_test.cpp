/*
 * Checks the campaign's data pools on the bare engine fixture: weighted outcomes, event starters,
 * sector tables of a scenario, map configurations and reward tiers. Each test builds its own
 * objects and fills them by hand, so the tables next to the expectations are all the input there
 * is. The one piece of shared state they look at is the random generator, which picking an outcome
 * must leave alone.
 */
#include "campaign/events/event_pool.h"
#include "campaign/nodes/map_node_configuration_database.h"
#include "campaign/nodes/node_tier_manager.h"
#include "campaign/scenarios/scenario_pool.h"
#include "support/engine_test.h"

using Ids = std::vector<std::string>;
using Biome = KM_Biome::Biome;
using StoryPools = EngineTest;

TEST_F(StoryPools, OutcomesFollowTheirWeightsAndLeaveTheGeneratorAlone) {
    KM_Event::EventChoice choice;
    // With no positive weight there is nothing to draw, and the answer is an empty id.
    choice.targetEvents = {{"never", 0}};
    EXPECT_EQ(choice.GetRandomOutcomeEventID(1), "");

    choice.targetEvents = {{"rare", 30}, {"never", 0}, {"common", 70}};
    RandomGenerator before = Random::State();
    // The expected id is worked out from a fresh generator with the same seed. Draws run from 0 to
    // 99: 29 is still rare, 30 is already common, and the zero weight between them takes no room.
    for (int seed = 0; seed < 200; ++seed)
        EXPECT_EQ(choice.GetRandomOutcomeEventID(seed), RandomGenerator(seed).Range(0, 100) < 30 ? "rare" : "common");
    // The copy was taken before the picks, so the two next draws agree only if none of the 200
    // picks advanced the shared generator.
    EXPECT_EQ(Random::Shared().Next(), before.Next());

    // A module's negative weight counts as none rather than eating into the others.
    choice.targetEvents = {{"rare", 30}, {"broken", -50}, {"common", 70}};
    // Summed as written, the weights would give 50 and a different range to draw from; counted as
    // none, the total stays 100.
    for (int seed = 0; seed < 50; ++seed)
        EXPECT_EQ(choice.GetRandomOutcomeEventID(seed), RandomGenerator(seed).Range(0, 100) < 30 ? "rare" : "common");
}

TEST_F(StoryPools, AChoiceSavedFromItsEditedCopyKeepsOneTextPerLanguage) {
    KM_Event::EventChoice choice;
    choice.tempChoiceDialogContent.AddContent({"en", "Walk on"});
    KM_Event::EventChoice edited = choice;
    edited.choiceID = "renamed";
    edited.tempChoiceDialogContent.m_ContentTextList[0].m_Content = "Run";
    choice.ModifyEventChoice(edited);
    // Applied twice on purpose: the second pass must replace the English text, not append another.
    choice.ModifyEventChoice(edited);
    EXPECT_EQ(choice.choiceID, "renamed");
    ASSERT_EQ(choice.tempChoiceDialogContent.m_ContentTextList.size(), 1u);
    EXPECT_EQ(choice.tempChoiceDialogContent.GetContent("en"), "Run");
}

TEST_F(StoryPools, StartersAreFiledByBiomeAndOnlyStoriesAreKeptUnique) {
    EventPool pool;
    pool.InitBiomes();
    // Filing twice shows the difference: the random starter stays in twice, the boss starter once.
    for (int i = 0; i < 2; ++i) {
        pool.AddRandomEventStarterID("drift", {Biome::SNOW});
        pool.AddBossEventStarterID("lair");
    }
    // An empty biome list means no restriction, so the pedlar turns up in both snow and desert.
    pool.AddRandomEventStarterID("pedlar", {});
    pool.AddShopEventStarterID("pedlar", {});

    EXPECT_EQ(pool.GetRandomEventPassagesIDForBiome(Biome::SNOW), (Ids{"drift", "drift", "pedlar"}));
    EXPECT_EQ(pool.GetRandomEventPassagesIDForBiome(Biome::DESERT), Ids{"pedlar"});
    EXPECT_EQ(pool.GetAllBossEventPassagesID(), Ids{"lair"});
    pool.RemoveEventIDFromEventTypeList("pedlar", KM_EventType::RANDOM);
    EXPECT_EQ(pool.GetEventTypesFromEventTitle("pedlar"), std::vector{KM_EventType::SHOP});
}

TEST_F(StoryPools, EnemyRelicsPileUpSectorBySector) {
    KM_Scenario scenario;
    // Each entry is a sector with counted relics, given out of order here and sorted below. An
    // entry holds until the next one begins, so sectors 2 and 3 add an "a" each and sector 4 adds
    // two "b".
    scenario.sectorEnemyRelicList = {{4, {{2, "b"}}}, {2, {{1, "a"}}}};
    scenario.SortEnemyRelicData();
    EXPECT_EQ(scenario.GetEnemyRelicListForSector(1), Ids{});
    EXPECT_EQ(scenario.GetEnemyRelicListForSector(4), (Ids{"a", "a", "b", "b"}));

    // A schedule may begin below the first sector, and counts from where it begins.
    scenario.sectorEnemyRelicList = {{-1, {{1, "c"}}}};
    EXPECT_EQ(scenario.GetEnemyRelicListForSector(1), (Ids{"c", "c", "c"}));
    scenario.sectorEnemyRelicList = {{INT32_MIN, {{1, "c"}}}};
    // Sectors -1, 0 and 1 gave three relics above. By the same count 1002 equals a start at -1000,
    // so the lowest integer must not lead to billions of rounds.
    EXPECT_EQ(scenario.GetEnemyRelicListForSector(1).size(), 1002u);
}

TEST_F(StoryPools, SectorsAnswerForTheirRowsAndRepeatTheLastElite) {
    KM_Scenario scenario;
    KM_Scenario::KM_SectorData& sector = scenario.sectorDataList.emplace_back();
    sector.eliteEventIds = {"first", "last"};
    sector.customEventList = {{3, 2, "knightly", {"knight"}}, {3, 2, "anyone", {}}};

    // Index 5 lies past the two elites, so the last one repeats. The scenario has one sector, so
    // sector 2 has no boss.
    EXPECT_EQ(scenario.GetEliteEventID(1, 5), "last");
    EXPECT_EQ(scenario.GetCurrentSectorBossID(2), "");
    // The entry naming the knight serves the knight; the doll falls through to the entry with an
    // empty list.
    EXPECT_EQ(scenario.GetCampaignCustomEventFromScenarioDataIndexAndYPos(2, 1, 2, "knight"), "knightly");
    EXPECT_EQ(scenario.GetCampaignCustomEventFromScenarioDataIndexAndYPos(2, 1, 2, "doll"), "anyone");
    EXPECT_EQ(scenario.GetCampaignCustomEventFromScenarioDataIndexAndYPos(1, 1, 2, "doll"), "");
}

TEST_F(StoryPools, ThePresetMapsJoinThePoolOnceHoweverOftenTheyAreAsked) {
    KM_SO_MapNodeConfiguration preset;
    preset.mapNodeConfigurationData.configID = "preset";
    KM_SO_MapNodeConfigurationDatabase maps;
    maps.m_PresetMapNodeConfigList = {&preset};
    maps.AddPresetMapNodeConfigsToConfigList();
    // The second call must find the preset already there, which leaves two entries once "own" is
    // added.
    maps.AddPresetMapNodeConfigsToConfigList();
    KM_MapNodeConfigurationData own;
    own.configID = "own";
    maps.AddToConfigList(own);
    ASSERT_EQ(maps.m_MapNodeConfigDataListPool.size(), 2u);
    EXPECT_TRUE(maps.CheckIfSameIdExist("own"));
}

TEST_F(StoryPools, TiersRiseOverTheirRowsAndATierBelowTheFirstTakesTheFirstTable) {
    KM_SO_TierConfiguration tiers;
    tiers.startingYIndex = 1;
    tiers.endYIndex = 12;
    tiers.maxRandomBattleTierReward = 3;
    for (const float souls : {10.f, 20.f, 30.f})
        tiers.randomBattleTierRewardList.push_back({.soulReward = {souls, souls}});
    KM_SO_NodeTierManager manager;
    manager.tierConfiguration = &tiers;
    // Rows 1 to 12 over three tiers make four rows a tier: 1-4, 5-8 and 9-12. Row 0 takes the
    // first tier and row 13 keeps the last.
    for (const auto& [row, tier] : {std::pair{0, 1}, {4, 1}, {5, 2}, {8, 2}, {9, 3}, {12, 3}, {13, 3}})
        EXPECT_EQ(manager.GetCurrentRandomNodeTierNumber(3, row, 14), tier) << row;
    EXPECT_EQ(manager.GetRandomBattleTierReward(2).soulReward.minValue, 20);
    // Tiers outside the tables are held to the ends: 9 takes the third table, 0 the first.
    EXPECT_EQ(manager.GetRandomBattleTierReward(9).soulReward.minValue, 30);
    EXPECT_EQ(manager.GetRandomBattleTierReward(0).soulReward.minValue, 10);
}
