/*
 * Shows one scenario and writes its texts, mode and enemy relics back to the module.
 * ShowScenarioEditor keeps the shared record and calls Revert, which refills the widgets from it.
 * Save checks the page, collects its changes in a single ModuleEdit, commits them, and copies them
 * into the record only afterwards. ShowScenarioEditor therefore has to run before Revert or Save,
 * as both work on currentScenario.
 */
#include "editors/scenario/scenario_editor_ui.h"

#include "content/editor_widgets/ui_group.h"
#include "core/shell/localizer.h"
#include "editors/common/module_edit.h"
#include "editors/scenario/enemy_relic_editor.h"
#include "editors/scenario/sector_editor.h"
#include "engine/data/json.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_ScenarioEditor_ScenarioEditorUI);

namespace {
constexpr ModuleEdit::File kScenarioFile = &KM_SO_Module::scenarioAsset;
}

void KM_ScenarioEditor_ScenarioEditorUI::Describe(Fields& fields) {
    fields.Required("saveButton", saveButton);
    fields.Required("revertButton", revertButton).Required("backButton", backButton);
    fields.Required("titleEditorUI", titleEditorUI).Required("descEditorUI", descEditorUI);
    fields.Required("relicDataEditorUI", relicDataEditorUI).Required("sectorDataEditorUI", sectorDataEditorUI);
    fields.Required("gamemodeToggleGroup", gamemodeToggleGroup)
        .Required("gamemodeToggle_campaign", gamemodeToggle_campaign);
    fields.Required("gamemodeToggle_endless", gamemodeToggle_endless).Required("consoleText", consoleText);
}

void KM_ScenarioEditor_ScenarioEditorUI::OnCreated() {
    // The back button is bound by KM_ScenarioEditor instead, since leaving the page changes the
    // editor's state.
    saveButton->onClick.Add(this, &KM_ScenarioEditor_ScenarioEditorUI::Save);
    revertButton->onClick.Add(this, &KM_ScenarioEditor_ScenarioEditorUI::Revert);
}

void KM_ScenarioEditor_ScenarioEditorUI::ShowScenarioEditor(std::shared_ptr<KM_Scenario> targetScenario) {
    currentScenario = std::move(targetScenario);
    currEditMode = EditMode::PICK_EDIT;
    Revert();
    // Cleared last, so that a message about the scenario shown before does not stay.
    consoleText->SetText("");
}

// Goes back to the record in memory, not to the file. As Save updates that record after a commit,
// the mode and relics return to their last saved values.
void KM_ScenarioEditor_ScenarioEditorUI::Revert() {
    InitTextContent();
    InitGameModeContent();
    InitEnemyRelic();
    InitSectorData();
}

void KM_ScenarioEditor_ScenarioEditorUI::InitTextContent() {
    const std::string& language = KM_Localizer::CurrentLanguage().LangCode();
    const auto show = [&](Ref<KM_Editor_UIGroup_TextContent> group, const KM_TextContentIdentifier& reference) {
        // The record holds only a key and a type; the text itself is looked up for the language
        // now in use.
        group->InitEditorContent(KM_Localizer::GetTextContentFromPoolAllByLanguage(
                                     reference.m_TranslationKey, reference.m_TranslationType, language),
                                 reference.m_TranslationType, reference.m_TranslationKey);
    };
    show(titleEditorUI, currentScenario->title);
    show(descEditorUI, currentScenario->desc);
    // The page opens with no field being typed into, which would also scroll it before it is laid out.
    for (const auto& group : {titleEditorUI, descEditorUI}) group->editorInputField->EndEditing();
}

void KM_ScenarioEditor_ScenarioEditorUI::InitGameModeContent() {
    // Any mode other than ENDLESS is shown as campaign, so exactly one of the two toggles is set
    // on.
    const bool isEndless = currentScenario->gameMode == KM_GameMode::ENDLESS;
    gamemodeToggle_campaign->SetIsOn(!isEndless);
    gamemodeToggle_endless->SetIsOn(isEndless);
}

void KM_ScenarioEditor_ScenarioEditorUI::InitEnemyRelic() {
    relicDataEditorUI->InitRelicDataList(currentScenario->sectorEnemyRelicList);
}

void KM_ScenarioEditor_ScenarioEditorUI::InitSectorData() {
    // The sector editor is handed the shared record itself, while the relic editor above gets only
    // its list.
    sectorDataEditorUI->Init(currentScenario);
}

void KM_ScenarioEditor_ScenarioEditorUI::ChangeState(EditMode editMode) {
    prevEditMode = currEditMode;
    currEditMode = editMode;
    // The other modes are only remembered; the buttons keep whatever visibility they had.
    if (editMode != EditMode::PICK_EDIT) return;
    saveButton->SetActive(true);
    revertButton->SetActive(true);
}

bool KM_ScenarioEditor_ScenarioEditorUI::CheckIfAllFieldIsAllowed() {
    // Both checks run before anything is shown, so a bad relic row and an empty sector list are
    // reported together, relics first. With no problem the message is empty, which also wipes the
    // previous one from the console.
    std::string message = relicDataEditorUI->CheckIfInputValuesAreCorrect();
    if (sectorDataEditorUI->GetSectorDataListCount() <= 0) message += "You need to make at least one sector data!";
    consoleText->SetText(message);
    return message.empty();
}

void KM_ScenarioEditor_ScenarioEditorUI::Save() {
    if (!CheckIfAllFieldIsAllowed()) return;
    // Rows may only be read once the check has passed. The list is read once and used for both the
    // file and the record, so the two agree.
    const std::vector<KM_Scenario::KM_SectorEnemyRelic> relics = relicDataEditorUI->GetSectorEnemyRelicList();
    const bool isCampaign = gamemodeToggle_campaign->IsOn();
    // Campaign wins if both toggles are on. If neither is on, both flags are false and the mode is
    // left alone in the file and in the record.
    const bool isEndless = !isCampaign && gamemodeToggle_endless->IsOn();
    ModuleEdit edit;
    // The enemy relics' numbers come from the scenario as read, with the stand-in for one the game names.
    edit.RefuseStandIns();
    SaveStoryContent(edit, "desc", descEditorUI->GetEditorTextContent());
    SaveStoryContent(edit, "title", titleEditorUI->GetEditorTextContent());
    if (isCampaign || isEndless) SaveGameMode(edit, isEndless ? KM_GameMode::ENDLESS : KM_GameMode::CAMPAIGN);
    SaveRelicData(edit, relics);
    // A failed commit leaves before the record is touched, so the page still holds what was typed
    // and Save can be tried again.
    if (!edit.Commit()) return consoleText->SetText(edit.Problem());

    for (const std::string target : {"desc", "title"}) {
        KM_TextContentIdentifier& reference = target == "desc" ? currentScenario->desc : currentScenario->title;
        // TextKeyOf still gives the key that SaveStoryContent wrote under, because the record's
        // key and id have not changed since. From here on the record has a key of its own, and
        // later saves reuse it.
        reference.m_TranslationKey = TextKeyOf(target);
        reference.m_TranslationType = KM_TextContentIdentifier::MOD;
    }
    if (isCampaign || isEndless) currentScenario->gameMode = isEndless ? KM_GameMode::ENDLESS : KM_GameMode::CAMPAIGN;
    currentScenario->sectorEnemyRelicList = relics;
    // Said once the files are written, so that a failed write never reads as saved.
    consoleText->SetText("Scenario Saved");
}

std::string KM_ScenarioEditor_ScenarioEditorUI::TextKeyOf(const std::string& savetarget) const {
    const KM_TextContentIdentifier& reference = savetarget == "desc" ? currentScenario->desc : currentScenario->title;
    // Texts without a key of their own would otherwise all be written under "".
    if (!reference.m_TranslationKey.empty()) return reference.m_TranslationKey;
    // A scenario "forest" with no title key gets "forest_title". Every target other than "desc" is
    // treated as the title.
    return currentScenario->scenario_id + (savetarget == "desc" ? "_desc" : "_title");
}

void KM_ScenarioEditor_ScenarioEditorUI::SaveStoryContent(ModuleEdit& edit, const std::string& savetarget,
                                                          const std::string& content) {
    const std::string key = TextKeyOf(savetarget);
    // A reference into the edit's own data: what is set through it reaches the file with Commit,
    // not before.
    Json& reference = edit.Data(kScenarioFile).At(currentScenario->scenario_id).At(savetarget);
    reference.Set("type", KM_TextContentIdentifier::MOD);
    edit.SetText(key, content);
    reference.Set("key", key);
}

void KM_ScenarioEditor_ScenarioEditorUI::SaveGameMode(ModuleEdit& edit, KM_GameMode gameMode) {
    edit.Data(kScenarioFile)
        .At(currentScenario->scenario_id)
        .Set("gamemode", gameMode == KM_GameMode::ENDLESS ? "ENDLESS" : "CAMPAIGN");
}

void KM_ScenarioEditor_ScenarioEditorUI::SaveRelicData(
    ModuleEdit& edit, const std::vector<KM_Scenario::KM_SectorEnemyRelic>& sectorEnemyRelicList) {
    // The list is built anew and replaces the old one, so blocks and rows removed on the page also
    // go from the file. Numbers are stored as text: a block for sector 2 holding one relic of
    // amount 3 is written with "sector" as "2" and "amount" as "3".
    Json list = Json::Array();
    for (const KM_Scenario::KM_SectorEnemyRelic& sector : sectorEnemyRelicList) {
        Json relics = Json::Array();
        for (const KM_Scenario::KM_EnemyRelicData& relic : sector.enemyRelicDataList) {
            Json entry = Json::Object();
            entry.Set("amount", std::to_string(relic.amount)).Set("relicID", relic.enemyRelicID);
            relics.Add(std::move(entry));
        }
        Json entry = Json::Object();
        entry.Set("sector", std::to_string(sector.sectorNum)).Set("relic_data", std::move(relics));
        list.Add(std::move(entry));
    }
    edit.Data(kScenarioFile).At(currentScenario->scenario_id).Set("enemy_relic", std::move(list));
}
