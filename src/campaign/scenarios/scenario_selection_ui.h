#pragma once

#include "campaign/scenarios/scenario.h"

class Button;
class Image;
class KM_DropdownUI;
class Label;
class Sprite;
class TextField;
class Toggle;

/// The panel on which the player picks the mode, the scenario and the seed of a new run.
class KM_ScenarioSelectionUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnFrame() override;

    /// Reads the scenario pool and shows the first campaign.
    void Init();
    void ChangeGameMode(KM_GameMode gameMode);
    void SelectScenarioByIndex(int index);
    void RandomizeSeed();
    void OnClickNextScenarioButton() { Step(1); }
    void OnClickPrevScenarioButton() { Step(-1); }
    /// The pad's shoulder buttons call it.
    void ToggleScenarioType();
    /// No control calls it: the panel has no tutorial switch, for a new run takes its tutorial from the settings.
    void ToggleTutorialValue();

    Ref<KM_DropdownUI> scenarioDropdownUI;
    Ref<TextField> seedInputField;
    std::shared_ptr<KM_Scenario> currentSelectedScenario;  ///< Null when the mode has no scenario.

private:
    void LoadScenarioIDs();
    const std::vector<std::string>& ShownIDs() const;
    void AssignScenario(const std::string& scenarioID);
    void OnClickGameModeButton();
    void Step(int direction);

    Ref<Label> scenarioNameText;
    Ref<Label> scenarioDescText;
    Ref<Image> scenarioBgImage;
    Ref<Toggle> m_CampaignTabButton;
    Ref<Toggle> m_EndlessTabButton;
    Sprite* campaignScenarioFrameBGSprite = nullptr;
    Sprite* endlessScenarioFrameBGSprite = nullptr;
    Ref<Button> randomizeSeedButton;
    Ref<Button> m_PreviousButton;
    Ref<Button> m_NextButton;
    Ref<Toggle> tutorialToggle;  ///< May be absent.
    std::vector<std::string> m_ScenarioCampaignIDList;
    std::vector<std::string> m_ScenarioEndlessIDList;
    int chosenScenarioIndex = 0;
    KM_GameMode currentGameMode = KM_GameMode::CAMPAIGN;
};

/// Shows one game mode with its picture and name.
class KM_GameModeButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void ChangeButtonState(KM_GameMode gameMode);

    Ref<Button> button;

private:
    Ref<Image> buttonImage;
    Ref<Label> buttonText;
    Sprite* campaignModeSprite = nullptr;
    Sprite* endlessModeSprite = nullptr;
};
