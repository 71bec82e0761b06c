/*
 * Drives the scenario selection panel over a pool filled for each test. The helper replaces the
 * pool's content, builds the panel on a fresh canvas and initialises it, so every test begins on
 * its first campaign. From there the tests step through scenarios, draw seeds and switch modes,
 * and read the panel's current scenario after each action.
 */
#include "campaign/scenarios/scenario_selection_ui.h"

#include "campaign/scenarios/scenario.h"
#include "campaign/scenarios/scenario_data_manager.h"
#include "content/widgets/dropdown_ui.h"
#include "engine/data/templates.h"
#include "engine/input/input.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui.h"
#include "engine/world/random.h"
#include "support/game_test.h"

namespace {

class ScenarioSelection : public GameTest {
protected:
    /// The panel over a pool that holds only these scenarios, showing the first campaign.
    Ref<KM_ScenarioSelectionUI> PanelOver(const std::vector<std::pair<const char*, KM_GameMode>>& scenarios) {
        // The pool is the game's shared instance, so it is emptied before the given scenarios go
        // in; otherwise stepping would also meet others.
        ScenarioPool& pool = *ScenarioDataManager::Instance();
        pool.ClearDatabase();
        for (const auto& [id, mode] : scenarios) {
            auto scenario = std::make_shared<KM_Scenario>();
            scenario->scenario_id = id;
            scenario->gameMode = mode;
            pool.AddNewScenario(scenario);
        }
        // The panel needs a canvas as its parent, and must be in the scene before Init is called
        // on it.
        const Ref<SceneObject> canvas = Instantiate(Templates::Get("ui/canvas"));
        const auto panel =
            Instantiate(Templates::Get("campaign/scenario_selection"), canvas)->GetComponent<KM_ScenarioSelectionUI>();
        Step();
        panel->Init();
        return panel;
    }
};

TEST_F(ScenarioSelection, SteppingWrapsAroundAndLeavesTheDropdownAsItWas) {
    const auto panel = PanelOver(
        {{"first", KM_GameMode::CAMPAIGN}, {"second", KM_GameMode::CAMPAIGN}, {"third", KM_GameMode::CAMPAIGN}});
    const auto shown = [&] { return panel->scenarioDropdownUI->GetDropdownValueIndex(); };

    // Stepping back from the first of three wraps to the third, while the dropdown stays on entry
    // 0.
    panel->OnClickPrevScenarioButton();
    EXPECT_EQ(panel->currentSelectedScenario->scenario_id, "third");
    EXPECT_EQ(shown(), 0);
    panel->OnClickNextScenarioButton();
    EXPECT_EQ(panel->currentSelectedScenario->scenario_id, "first");
    panel->OnClickNextScenarioButton();
    EXPECT_EQ(panel->currentSelectedScenario->scenario_id, "second");
    EXPECT_EQ(shown(), 0);
    // The entry already chosen changes nothing; another one is chosen.
    panel->SelectScenarioByIndex(1);
    EXPECT_EQ(panel->currentSelectedScenario->scenario_id, "second");
    // The dropdown still reads 0 here, yet picking 0 must select "first", so the comparison is
    // with the current scenario and not with the dropdown.
    panel->SelectScenarioByIndex(0);
    EXPECT_EQ(panel->currentSelectedScenario->scenario_id, "first");

    const RandomGenerator before = Random::State();
    for (int pick = 0; pick < 20; ++pick) {
        panel->RandomizeSeed();
        // stoi throws on text that does not start with a number, so an empty field fails the test
        // too.
        const int seed = std::stoi(panel->seedInputField->Text());
        EXPECT_TRUE(seed >= 0 && seed <= 99999) << seed;
    }
    // Both draws come from copies, so the check itself does not advance the shared generator
    // either.
    EXPECT_EQ(RandomGenerator(Random::State()).Next(), RandomGenerator(before).Next());
}

TEST_F(ScenarioSelection, ThePadsShoulderButtonsSwitchTheMode) {
    const auto panel = PanelOver({{"campaign", KM_GameMode::CAMPAIGN}, {"endless", KM_GameMode::ENDLESS}});
    // The first press leaves campaign for endless and the second wraps back, so the left button
    // below must wrap the other way.
    for (const char* shown : {"endless", "campaign"}) {
        Hands().PressKey(Key::PadRightShoulder);
        EXPECT_EQ(panel->currentSelectedScenario->scenario_id, shown);
    }
    Hands().PressKey(Key::PadLeftShoulder);
    EXPECT_EQ(panel->currentSelectedScenario->scenario_id, "endless");
}

}  // namespace
