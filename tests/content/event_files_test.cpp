/*
 * Imports small sets of linked passages and checks which of them reach the passage pool. Each test
 * builds the links with Passages, hands them to the reader as text through Import, and asks the
 * shared EvenDataManager what is there. Import also returns the warnings logged, so an empty
 * string means a reading without complaint.
 */
#include "campaign/events/even_data_manager.h"
#include "content/loading/event_mod_manager.h"
#include "content/loading/json_manager.h"
#include "engine/data/strings.h"
#include "engine/data/templates.h"
#include "support/game_test.h"

namespace {

/// One module's two passage files, read straight into the passage pool.
class EventFiles : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        loader = Instantiate(Templates::Get<KM_EventModManager>("content/module_loader"));
        loader->ClearDatabases();
        // Taking the warnings also drops those logged during the set-up, which would otherwise
        // appear in the first Import.
        Log::TakeWarnings();
    }
    /// Gives what was complained of.
    std::string Import(const Json& passages, const char* starters, bool isEditor = false) {
        loader->jsonManager->ImportEvents(passages.Dump(), starters, isEditor);
        return Join(Log::TakeWarnings(), "\n");
    }
    static Json Passages(const std::vector<std::pair<std::string, std::string>>& choices) {
        Json passages;
        for (const auto& [from, to] : choices) {
            Json outcome;
            outcome.Set("target_event_id", to).Set("chance", 1);
            Json choice;
            choice.Set("choice_id", "go").Set("target_events", Json::Array({outcome}));
            // Each pair sets the whole choice list, so of two pairs from the same passage the
            // later one wins.
            passages.At("data").At(from).Set("choice", Json::Array({choice}));
        }
        return passages;
    }
    static bool Has(const std::string& id) { return EvenDataManager::Instance()->CheckIfEventWithSameIDExist(id); }

    Ref<KM_EventModManager> loader;
};

TEST_F(EventFiles, OnlyWhatTheStartersReachIsReadUnlessTheEditorAsks) {
    // One passage leads to itself and two lead to each other, so a reader that does not remember
    // where it has been would never finish.
    const Json passages = Passages({{"start", "start"}, {"lone", "far"}, {"far", "lone"}});
    EXPECT_EQ(Import(passages, R"({"data": {"RANDOM_EVENT_STARTERS": ["start"]}})"), "");
    EXPECT_TRUE(Has("start"));
    EXPECT_FALSE(Has("lone"));
    EXPECT_FALSE(Has("far"));

    loader->ClearDatabases();
    loader->jsonManager->ClearContentJsonNode();
    EXPECT_EQ(Import(passages, R"({"data": {}})", true), "");
    EXPECT_TRUE(Has("lone") && Has("far"));
}

TEST_F(EventFiles, AChainDeeperThanTheStackIsReadToItsEnd) {
    constexpr int kLength = 20000;
    std::vector<std::pair<std::string, std::string>> chain;
    for (int i = 0; i + 1 < kLength; ++i) chain.emplace_back(std::to_string(i), std::to_string(i + 1));
    Json passages = Passages(chain);
    // The last passage is nobody's origin in the chain, so it has to be written separately. A
    // reader that called itself for each link would be 20000 calls deep here.
    passages.At("data").At(std::to_string(kLength - 1)).Set("tier", 1);
    EXPECT_EQ(Import(passages, R"({"data": {"STORY_EVENT_STARTERS": ["0"]}})"), "");
    EXPECT_TRUE(Has(std::to_string(kLength - 1)));
}

}  // namespace
