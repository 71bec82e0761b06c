/*
 * Feeds single scenario entries as JSON text to the loader's scenario reader and checks the object
 * that comes back, above all the defaults, order and bounds of its values. The fixture makes a new
 * loader for each test, and every entry is read under the same fixed id.
 */
#include "campaign/scenarios/game_mode.h"
#include "campaign/scenarios/scenario.h"
#include "content/loading/event_mod_manager.h"
#include "content/loading/json_manager.h"
#include "engine/data/templates.h"
#include "support/game_test.h"

namespace {

/// One scenario entry read as a module's scenario file holds it.
class ScenarioFile : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        loader = Instantiate(Templates::Get<KM_EventModManager>("content/module_loader"));
    }
    std::shared_ptr<KM_Scenario> Read(const char* text) const {
        return loader->jsonManager->LoadScenarioNode("trial", Json::Parse(text).value());
    }

    Ref<KM_EventModManager> loader;
};

TEST_F(ScenarioFile, SectorsAndEnemyRelicsAreReadAsTheEditorWritesThem) {
    // Numbers appear both as text, like "4", and as plain numbers, like 2, and both forms have to
    // be read.
    const auto scenario = Read(R"({"gamemode": "endless",
        "sector_data": [{"biome": ["snow", "snow", "desert"], "custom_event": [{"index": "4"}, {"index": 2, "sector": "3"}]}],
        "enemy_relic": [{"sector": "3", "relic_data": [{"amount": "2", "relicID": "c"}]}, {"sector": "1"},
                        {"sector": 2}, {"sector": "1", "relic_data": [{"amount": 1, "relicID": "a"}]}]})");
    ASSERT_TRUE(scenario);
    EXPECT_EQ(scenario->gameMode, KM_GameMode::CAMPAIGN);
    const KM_Scenario::KM_SectorData& sector = scenario->sectorDataList.at(0);
    using Biome = KM_Biome::Biome;
    // The repeated biome counts once: snow, snow, desert becomes SNOW, DESERT.
    EXPECT_EQ(sector.biomeList, (std::vector<Biome>{Biome::SNOW, Biome::DESERT}));
    ASSERT_EQ(sector.customEventList.size(), 2u);
    EXPECT_EQ(sector.customEventList[0].index, 4);
    // An event that names no sector gets sector 1.
    EXPECT_EQ(sector.customEventList[0].sectorNum, 1);
    EXPECT_EQ(sector.customEventList[1].sectorNum, 3);

    std::vector<int> sectors;
    for (const auto& relics : scenario->sectorEnemyRelicList) sectors.push_back(relics.sectorNum);
    // Sorted by sector, from 3, 1, 2, 1 in the text. The two entries for sector 1 are not merged
    // and keep their order: the one without relics stays ahead of the one with relic "a".
    EXPECT_EQ(sectors, (std::vector<int>{1, 1, 2, 3}));
    EXPECT_TRUE(scenario->sectorEnemyRelicList[0].enemyRelicDataList.empty());
    EXPECT_EQ(scenario->sectorEnemyRelicList[1].enemyRelicDataList.at(0).enemyRelicID, "a");
    EXPECT_TRUE(Read("{}")->sectorEnemyRelicList.empty());
}

TEST_F(ScenarioFile, AnEnemyRelicHandedOutBeyondReasonIsBounded) {
    // Amounts are held between 0 and 100: 101 becomes 100, -1 becomes 0, and a text that is no
    // number counts as 0.
    for (const auto& [amount, given] : {std::pair{"100", 100}, {"101", 100}, {"-1", 0}, {"many", 0}}) {
        const std::string text = fmt::format(
            R"({{"enemy_relic": [{{"sector": "1", "relic_data": [{{"amount": "{}", "relicID": "a"}}]}}]}})", amount);
        const auto scenario = Read(text.c_str());
        ASSERT_TRUE(scenario) << amount;
        EXPECT_EQ(scenario->sectorEnemyRelicList.at(0).enemyRelicDataList.at(0).amount, given) << amount;
    }
}

}  // namespace
