/*
 * Drives the panel for choosing a run's mode, scenario and seed. Init reads the ids of both modes
 * once; after that a change of tab refills the dropdown, and the dropdown or the arrow buttons
 * move the chosen index within the list of the current mode. All these paths end in
 * AssignScenario, which sets the selected scenario and its texts together. The dropdown entries
 * and the id list must therefore keep the same order and length.
 */
#include "campaign/scenarios/scenario_selection_ui.h"

#include "campaign/scenarios/scenario_data_manager.h"
#include "content/widgets/dropdown_ui.h"
#include "core/shell/localizer.h"
#include "engine/input/input.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_ScenarioSelectionUI);
REGISTER_TYPE(KM_GameModeButton);

namespace {

constexpr int kSeedCount = 100000;

std::string Translated(const KM_TextContentIdentifier& text) {
    return KM_Localizer::GetTextContentFromPoolAllByLanguage(text.m_TranslationKey, text.m_TranslationType,
                                                             KM_Localizer::CurrentLanguage().LangCode());
}

}  // namespace

void KM_ScenarioSelectionUI::Describe(Fields& fields) {
    fields.Required("scenarioNameText", scenarioNameText).Required("scenarioDescText", scenarioDescText);
    fields.Required("scenarioBgImage", scenarioBgImage).Required("scenarioDropdownUI", scenarioDropdownUI);
    fields.Required("m_CampaignTabButton", m_CampaignTabButton).Required("m_EndlessTabButton", m_EndlessTabButton);
    fields("campaignScenarioFrameBGSprite", campaignScenarioFrameBGSprite);
    fields("endlessScenarioFrameBGSprite", endlessScenarioFrameBGSprite);
    fields.Required("randomizeSeedButton", randomizeSeedButton).Required("seedInputField", seedInputField);
    fields.Required("m_PreviousButton", m_PreviousButton).Required("m_NextButton", m_NextButton);
    fields("tutorialToggle", tutorialToggle);
}

void KM_ScenarioSelectionUI::OnFirstFrame() {
    using Self = KM_ScenarioSelectionUI;
    randomizeSeedButton->onClick.Add(this, &Self::RandomizeSeed);
    m_PreviousButton->onClick.Add(this, &Self::OnClickPrevScenarioButton);
    m_NextButton->onClick.Add(this, &Self::OnClickNextScenarioButton);
    // Both tabs share one handler, which looks at the state of the tabs to find the mode.
    m_CampaignTabButton->onValueChanged.Add(this, &Self::OnClickGameModeButton);
    m_EndlessTabButton->onValueChanged.Add(this, &Self::OnClickGameModeButton);
    scenarioDropdownUI->Init([this](int index) { SelectScenarioByIndex(index); });
}

void KM_ScenarioSelectionUI::OnFrame() {
    // With two modes the direction does not matter, and both buttons in one frame toggle only
    // once.
    if (Input::Pressed(Key::PadLeftShoulder) || Input::Pressed(Key::PadRightShoulder)) ToggleScenarioType();
}

// The ids must be loaded first, because ChangeGameMode fills the dropdown from them.
void KM_ScenarioSelectionUI::Init() {
    LoadScenarioIDs();
    ChangeGameMode(KM_GameMode::CAMPAIGN);
    m_CampaignTabButton->SetIsOn(true);
    m_EndlessTabButton->SetIsOn(false);  // While the panel is hidden, the tabs are out of their group.
}

// A snapshot: scenarios added to the pool later do not show until Init runs again.
void KM_ScenarioSelectionUI::LoadScenarioIDs() {
    const ScenarioPool& pool = *ScenarioDataManager::Instance();
    m_ScenarioCampaignIDList = pool.GetAllScenarioIDByGameMode(KM_GameMode::CAMPAIGN);
    m_ScenarioEndlessIDList = pool.GetAllScenarioIDByGameMode(KM_GameMode::ENDLESS);
}

const std::vector<std::string>& KM_ScenarioSelectionUI::ShownIDs() const {
    return currentGameMode == KM_GameMode::CAMPAIGN ? m_ScenarioCampaignIDList : m_ScenarioEndlessIDList;
}

// The mode is set before anything else, since ShownIDs picks its list by it.
void KM_ScenarioSelectionUI::ChangeGameMode(KM_GameMode gameMode) {
    currentGameMode = gameMode;
    chosenScenarioIndex = 0;
    scenarioBgImage->sprite =
        gameMode == KM_GameMode::CAMPAIGN ? campaignScenarioFrameBGSprite : endlessScenarioFrameBGSprite;

    std::vector<std::string> titles;
    for (const std::string& id : ShownIDs()) {
        const auto scenario = ScenarioDataManager::Instance()->GetScenarioFromPool_All(id);
        // A scenario that has left the pool still gets an entry, under its id. Skipping it would
        // shift the later titles against the ids.
        titles.push_back(scenario ? Translated(scenario->title) : id);
    }
    scenarioDropdownUI->PopulateDropdown(titles);
    // No notification is needed, as the next line assigns the first scenario directly.
    scenarioDropdownUI->dropdown->SetValueWithoutNotify(0);
    AssignScenario(titles.empty() ? "" : ShownIDs().front());
}

// An unknown id clears the selection and both texts, so that no earlier scenario stays on show.
void KM_ScenarioSelectionUI::AssignScenario(const std::string& scenarioID) {
    currentSelectedScenario = ScenarioDataManager::Instance()->GetScenarioFromPool_All(scenarioID);
    scenarioNameText->SetText(currentSelectedScenario ? Translated(currentSelectedScenario->title) : "");
    scenarioDescText->SetText(currentSelectedScenario ? Translated(currentSelectedScenario->desc) : "");
}

// A repeated index is ignored, and so is one outside the list: with 3 scenarios, 3 and -1 change
// nothing.
void KM_ScenarioSelectionUI::SelectScenarioByIndex(int index) {
    if (index == chosenScenarioIndex || index < 0 || index >= Count(ShownIDs())) return;
    chosenScenarioIndex = index;
    // Keeps the dropdown in line when the call did not come from it. The silent setter avoids
    // calling back into this method.
    scenarioDropdownUI->dropdown->SetValueWithoutNotify(index);
    AssignScenario(ShownIDs()[index]);
}

// Wraps at both ends: with 3 scenarios, a step back from 0 gives (0 - 1 + 3) % 3 = 2. Without the
// added count the remainder would be negative.
void KM_ScenarioSelectionUI::Step(int direction) {
    const int count = Count(ShownIDs());
    // Must come before the remainder below, which is undefined for a count of 0.
    if (count == 0) return Log::Error("NO SCENARIO LOADED!");
    // The dropdown keeps what it shows.
    chosenScenarioIndex = (chosenScenarioIndex + direction + count) % count;
    AssignScenario(ShownIDs()[chosenScenarioIndex]);
}

// With neither tab on, the mode stays as it is; with both on, the campaign wins.
void KM_ScenarioSelectionUI::OnClickGameModeButton() {
    if (m_CampaignTabButton->IsOn()) {
        ChangeGameMode(KM_GameMode::CAMPAIGN);
    } else if (m_EndlessTabButton->IsOn()) {
        ChangeGameMode(KM_GameMode::ENDLESS);
    }
}

void KM_ScenarioSelectionUI::RandomizeSeed() {
    // From the series of fresh seeds, so that choosing a run's seed leaves the shared generator's draws as they were.
    seedInputField->SetText(std::to_string(RandomGenerator(Random::FreshSeed()).Range(0, kSeedCount)));
}

// Only switches the other tab on and leaves the change of mode to OnClickGameModeButton. Going to
// endless relies on the tab group to switch the campaign tab off, because that handler asks the
// campaign tab first.
void KM_ScenarioSelectionUI::ToggleScenarioType() {
    (m_CampaignTabButton->IsOn() ? m_EndlessTabButton : m_CampaignTabButton)->SetIsOn(true);
}

void KM_ScenarioSelectionUI::ToggleTutorialValue() {
    if (tutorialToggle) tutorialToggle->SetIsOn(!tutorialToggle->IsOn());
}

void KM_GameModeButton::Describe(Fields& fields) {
    fields.Required("button", button).Required("buttonImage", buttonImage).Required("buttonText", buttonText);
    fields("campaignModeSprite", campaignModeSprite)("endlessModeSprite", endlessModeSprite);
}

void KM_GameModeButton::ChangeButtonState(KM_GameMode gameMode) {
    // A number outside the enum leaves the picture and the name as they were.
    if (gameMode != KM_GameMode::CAMPAIGN && gameMode != KM_GameMode::ENDLESS) return;
    const bool endless = gameMode == KM_GameMode::ENDLESS;
    buttonImage->sprite = endless ? endlessModeSprite : campaignModeSprite;
    buttonText->SetText(KM_Localizer::GetTranslation_Term(endless ? "GeneralUI/endless" : "GeneralUI/campaign"));
}
