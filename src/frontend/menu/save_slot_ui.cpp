/*
 * Shows stored runs as a row of slots and passes clicks on to callbacks set by the owner.
 * AssignGameDataList creates the slots and hands each its position and run. Callbacks and
 * navigation are set on the slots that exist, so those calls come after it and have to be repeated
 * when the row grows. A slot keeps the run it shows and passes it along when the slot or its mod
 * button is clicked.
 */
#include "frontend/menu/save_slot_ui.h"

#include "campaign/scenarios/game_mode.h"
#include "core/save/game_data.h"
#include "core/shell/audio_manager.h"
#include "core/shell/input_manager.h"
#include "core/shell/localizer.h"
#include "engine/data/strings.h"
#include "engine/ui/ui.h"
#include "frontend/menu/menu_actions.h"
#include "progression/commanders/commander_skin_database.h"

REGISTER_TYPE(KM_SaveSlotButton);
REGISTER_TYPE(KM_SaveSlotUI);

namespace {

std::string ModeName(KM_GameMode mode) {
    if (mode == KM_GameMode::ENDLESS) return KM_Localizer::GetTranslation_Term("GeneralUI/endless");
    if (mode == KM_GameMode::CAMPAIGN) return KM_Localizer::GetTranslation_Term("GeneralUI/campaign");
    return "";
}

}  // namespace

void KM_SaveSlotButton::Describe(Fields& fields) {
    fields.Required("m_FillSlotPanel", m_FillSlotPanel).Required("m_EmptySlotPanel", m_EmptySlotPanel);
    fields.Required("m_MainButton", m_MainButton).Required("m_DeleteButton", m_DeleteButton);
    fields.Required("m_ModButton", m_ModButton).Required("controllerIconParent", controllerIconParent);
    fields.Required("m_CommanderImage", m_CommanderImage).Required("m_SaveNameText", m_SaveNameText);
    fields.Required("m_SeedText", m_SeedText).Required("m_ScenarioNameText", m_ScenarioNameText);
    fields.Required("m_GameModeText", m_GameModeText).Required("m_SectorNumText", m_SectorNumText);
    fields.Required("m_CommanderSkinDatabase", m_CommanderSkinDatabase);
}

void KM_SaveSlotButton::OnFirstFrame() {
    m_MainButton->onClick.Add(this, &KM_SaveSlotButton::OnClickSaveSlot);
    m_DeleteButton->onClick.Add(this, &KM_SaveSlotButton::OnClickDeleteSaveButton);
    m_ModButton->onClick.Add(this, &KM_SaveSlotButton::OnClickModButton);
}

// Without a run ShowRun is skipped, so the texts and the picture keep their last values and the
// panels decide what is seen.
void KM_SaveSlotButton::AssignGameData(Run gameData) {
    assignedGameData = std::move(gameData);
    const bool filled = assignedGameData != nullptr;
    m_ModButton->SetActive(filled);
    m_FillSlotPanel->SetActive(filled);
    m_EmptySlotPanel->SetActive(!filled);
    if (filled) ShowRun(*assignedGameData);
}

// The texts are set in the language of the moment, so after a language change the run has to be
// assigned again to show it.
void KM_SaveSlotButton::ShowRun(const KM_GameData& run) {
    const auto term = [](const char* key) { return KM_Localizer::GetTranslation_Term(key); };
    const auto& title = run.currentScenarioTitleTextContent;
    // Shows what follows the last underscore: a name such as Save_3 gives 3. Without an underscore
    // rfind returns npos, which wraps to 0 when one is added, and the whole name is shown.
    m_SaveNameText->SetText(term("GeneralUI/profile") + " " + run.saveDataName.substr(run.saveDataName.rfind('_') + 1));
    m_SeedText->SetText(fmt::format("{} : {}", term("GeneralUI/seed"), run.randomSeed));
    m_ScenarioNameText->SetText(title ? title->GetContent(KM_Localizer::CurrentLanguage().LangCode()) : "");
    m_GameModeText->SetText(ModeName(run.gameMode));
    m_SectorNumText->SetText(fmt::format("{} : #{}", term("GeneralUI/sector"), run.currentSectorNum));
    m_CommanderImage->sprite =
        m_CommanderSkinDatabase->GetStaticSpriteForSkin(run.commanderID, run.GetCommanderSkinID());
    // Without a picture for the skin the image is switched off rather than left on with no sprite.
    m_CommanderImage->SetEnabled(m_CommanderImage->sprite != nullptr);
    m_DeleteButton->SetActive(true);
}

// A slot without a run reports its position with a null run, so the receiver has to expect null.
void KM_SaveSlotButton::OnClickSaveSlot() {
    KM_AudioManager::Instance()->PlaySaveLoadSfx();
    if (_saveSlotClickedAction) _saveSlotClickedAction(saveDataIndex, assignedGameData);
}

// Passes the position in the row, counted from 0, which is not the number of the save slot.
void KM_SaveSlotButton::OnClickDeleteSaveButton() {
    KM_AudioManager::Instance()->PlayDiscardSfx();
    if (_deleteSaveButtonClickedAction) _deleteSaveButtonClickedAction(saveDataIndex);
}

void KM_SaveSlotButton::OnClickModButton() {
    KM_AudioManager::Instance()->PlayConfirmButton();
    if (_modButtonClickedAction) _modButtonClickedAction(assignedGameData);
}

void KM_SaveSlotUI::Describe(Fields& fields) {
    fields.Required("saveSlotPrefab", saveSlotPrefab).Required("saveSlotTransform", saveSlotTransform);
    fields.Required("backButton", backButton);
}

void KM_SaveSlotUI::OnFirstFrame() {
    backButton->onClick.Add(this, &KM_SaveSlotUI::OnClickBack);
    // Heard also while the list is hidden: it stays subscribed until it is destroyed.
    KM_InputManager::EscapeButtonPressed().Add(this, [this] { MenuActions::PressOnEscapeAlsoHidden(*backButton); });
}

void KM_SaveSlotUI::AssignGameDataList(const std::vector<Run>& runs) {
    for (int i = 0; i < Count(runs); ++i) {
        // At most one slot is added per step, so index i exists below: with three slots and five
        // runs, i = 3 and i = 4 each add one.
        if (i == Count(saveSlotButtonList))
            saveSlotButtonList.push_back(Instantiate(saveSlotPrefab, saveSlotTransform));
        saveSlotButtonList[i]->saveDataIndex = i;
        saveSlotButtonList[i]->AssignGameData(runs[i]);
    }
}

// The two ends have no neighbour on their outer side: of three slots, slot 0 leads only to slot 1,
// and so does slot 2.
void KM_SaveSlotUI::SetSaveSlotNavigation() {
    const auto buttonAt = [this](int i) {
        return i >= 0 && i < Count(saveSlotButtonList) ? saveSlotButtonList[i]->MainButton() : Ref<Button>();
    };
    for (int i = 0; i < Count(saveSlotButtonList); ++i)
        buttonAt(i)->navigation = Navigation::Explicit({}, {}, buttonAt(i - 1), buttonAt(i + 1));
}

void KM_SaveSlotUI::DelegateOnClickSaveSlotAction(const std::function<void(int, Run)>& action) {
    for (const auto& slot : saveSlotButtonList) slot->_saveSlotClickedAction = action;
}

void KM_SaveSlotUI::DelegateOnClickDeleteSaveAction(const std::function<void(int)>& action) {
    for (const auto& slot : saveSlotButtonList) slot->_deleteSaveButtonClickedAction = action;
}

void KM_SaveSlotUI::DelegateOnClickModAction(const std::function<void(Run)>& action) {
    for (const auto& slot : saveSlotButtonList) slot->_modButtonClickedAction = action;
}

void KM_SaveSlotUI::OnClickBack() {
    // Reached by the back key as well, since that invokes the button's clicks.
    Ui::ClearSelection();
    if (_OnBackAction) _OnBackAction();
}
