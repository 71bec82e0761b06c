#pragma once

#include "campaign/scenarios/scenario.h"

class KM_DropdownUI;
class TextField;

/// The panel on which the player picks the mode, the scenario and the seed of a new run.
class KM_ScenarioSelectionUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Reads the scenario pool and shows the first campaign.
    void Init();
    void ChangeGameMode(KM_GameMode gameMode);
    void RandomizeSeed();
    void OnClickNextScenarioButton();
    void OnClickPrevScenarioButton();
    void ToggleScenarioType();

    Ref<KM_DropdownUI> scenarioDropdownUI;
    Ref<TextField> seedInputField;
    std::shared_ptr<KM_Scenario> currentSelectedScenario;  ///< Null when the mode has no scenario.
};
