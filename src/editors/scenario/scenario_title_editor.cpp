/*
 * Runs the window that creates, renames, copies, deletes or opens a scenario. The two
 * ShowTitleEditor methods set the state, the original id and the close callback, which the button
 * actions then rely on. Each change is built in a ModuleEdit of its own and committed before the
 * scenario pool is touched, so a failed write leaves the pool as it was. Close only runs the
 * caller's callback, which is how the list gets refreshed; hiding the window is a separate step.
 */
#include "editors/scenario/scenario_title_editor.h"

#include "campaign/scenarios/biome.h"
#include "campaign/scenarios/scenario_data_manager.h"
#include "content/editor_widgets/editor_forms.h"
#include "content/editor_widgets/title_editor_base.h"
#include "content/loading/json_manager.h"
#include "editors/common/field_rules.h"
#include "editors/common/module_edit.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_ScenarioEditor_ScenarioTitleEditor);

namespace {

constexpr ModuleEdit::File kScenarioFile = &KM_SO_Module::scenarioAsset;

ScenarioPool& Scenarios() {
    return *ScenarioDataManager::Instance();
}

Json TextReference(const std::string& key) {
    return Json::Object({{"type", KM_TextContentIdentifier::MOD}, {"key", key}});
}

/// The entry of a new scenario: one snowy sector, ready to be played.
Json NewEntry(const std::string& id, const std::string& configID) {
    Json sector = Json::Object();
    sector.Set("sector_data_id", "sector_data_1")
        .Set("biome", Json::Array({KM_Biome::GetIDByBiome(KM_Biome::Biome::SNOW)}));
    sector.Set("bossID", "boss_brumehorn").Set("custom_event", Json::Array());
    sector.Set("elite_event", Json::Array({"boss_snow_start_1"})).Set("boss_event", Json::Array({"boss_snow_start_3"}));
    sector.Set("sector_end_event", "event_gamestart_notutorial_1");
    Json relics = Json::Object();
    relics.Set("sector", "1").Set("relic_data", Json::Array());

    Json entry = Json::Object();
    entry.Set("gamemode", "CAMPAIGN").Set("configID", configID);
    // These keys must match the ones under which AddNewScenario stores the two default texts.
    entry.Set("title", TextReference(id + "_title")).Set("desc", TextReference(id + "_desc"));
    entry.Set("sector_data", Json::Array({sector})).Set("enemy_relic", Json::Array({relics}));
    return entry;
}

/// Gives a module text of the entry the key made from a new id; a game term keeps its key.
void RekeyText(ModuleEdit& edit, Json& entry, const char* reference, const std::string& newKey, bool keepOld) {
    Json& text = entry.At(reference);
    // Only module texts are stored under a key that follows the scenario's id; for any other type
    // there is nothing to move.
    if (text["type"].AsString() != KM_TextContentIdentifier::MOD) return;
    const std::string oldKey = text["key"].AsString();
    // A copy leaves the old text for the scenario that still uses it, a move does not. Renaming
    // "a" to "b" moves "a_title" to "b_title"; cloning keeps both.
    keepOld ? edit.CopyText(oldKey, newKey) : edit.MoveText(oldKey, newKey);
    text.Set("key", newKey);
}

}  // namespace

void KM_ScenarioEditor_ScenarioTitleEditor::Describe(Fields& fields) {
    fields.Required("titleEditorUI", titleEditorUI)("defaultConfigID", defaultConfigID);
}

void KM_ScenarioEditor_ScenarioTitleEditor::OnCreated() {
    // Accepting a title serves both creating and renaming; PrepareConfirmChangeTitle picks one by
    // the state.
    titleEditorUI->Bind(this, {.acceptTitle = [this] { PrepareConfirmChangeTitle(); },
                               .edit = [this] { EditScenario(); },
                               .clone = [this] { CloneScenario(); },
                               .remove = [this] { DeleteScenario(); },
                               .confirm = [this] { Confirm(); }});
}

void KM_ScenarioEditor_ScenarioTitleEditor::Init(std::function<void(const std::string&)> onEditScenarioClick) {
    _OnEditScenarioClick = std::move(onEditScenarioClick);
}

void KM_ScenarioEditor_ScenarioTitleEditor::ShowTitleEditor_Create(Action onClose) {
    state = State::CREATE;
    _OnClose = std::move(onClose);
    // An id left from an earlier edit would count as this window's own in
    // PrepareConfirmChangeTitle, and a new scenario could then take it unnoticed.
    originalScenarioID.clear();
    titleEditorUI->ShowForNewEntry(kCaption);
}

void KM_ScenarioEditor_ScenarioTitleEditor::ShowTitleEditor_Edit(const std::string& scenarioTitle, Action onClose) {
    state = State::EDIT;
    _OnClose = std::move(onClose);
    originalScenarioID = scenarioTitle;
    titleEditorUI->ShowForEntry(kCaption, scenarioTitle);
}

void KM_ScenarioEditor_ScenarioTitleEditor::PrepareConfirmChangeTitle() {
    const std::string id = titleEditorUI->TypedTitle();
    // The pool also holds the scenario being edited, so its own id is let through: accepting
    // "forest" for "forest" is no clash.
    const bool isTaken = id != originalScenarioID && Scenarios().CheckIfScenarioWithSameIDExist(id);
    if (!titleEditorUI->CheckTitle(isTaken)) return;
    // If the module does not take the change, the title editor stays open and the callback is not
    // run.
    if (!(state == State::EDIT ? ChangeScenarioID() : AddNewScenario())) return;
    Close();
    titleEditorUI->ToggleTitleEditor(false);
}

bool KM_ScenarioEditor_ScenarioTitleEditor::AddNewScenario() {
    const std::string id = titleEditorUI->TypedTitle();
    ModuleEdit edit;
    edit.Data(kScenarioFile).Set(id, NewEntry(id, defaultConfigID));
    edit.SetText(id + "_title", "default_scenario_title", "en");
    edit.SetText(id + "_desc", "default_scenario_desc", "en");
    // The record is read from the entry just written, so that its first save keeps the defaults the file holds.
    if (!edit.Commit() || !TakeOverWrittenEntry(edit, id)) return false;
    // The window goes on in edit mode with the new entry. The callback is handed on, so that the
    // Close in PrepareConfirmChangeTitle still reaches the caller.
    ShowTitleEditor_Edit(id, _OnClose);
    return true;
}

bool KM_ScenarioEditor_ScenarioTitleEditor::ChangeScenarioID() {
    const std::string newID = titleEditorUI->TypedTitle();
    ModuleEdit edit;
    Json& scenarios = edit.Data(kScenarioFile);
    if (newID != originalScenarioID && scenarios.Has(originalScenarioID)) {
        // Taken as a copy, because the original is removed before the entry is set under its new
        // id.
        Json entry = scenarios[originalScenarioID];
        RekeyText(edit, entry, "title", newID + "_title", false);
        RekeyText(edit, entry, "desc", newID + "_desc", false);
        scenarios.Remove(originalScenarioID);
        scenarios.Set(newID, std::move(entry));
    }
    if (!edit.Commit()) return false;

    // Looked up by the old id, so this has to come before originalScenarioID changes.
    if (const std::shared_ptr<KM_Scenario> scenario = Scenarios().GetScenarioFromPool_All(originalScenarioID)) {
        scenario->scenario_id = newID;
        if (scenarios.Has(newID)) {
            // Read back from the entry instead of being built from the id, since a game term has
            // kept its key.
            scenario->title.m_TranslationKey = scenarios[newID]["title"]["key"].AsString();
            scenario->desc.m_TranslationKey = scenarios[newID]["desc"]["key"].AsString();
        }
    }
    // A later edit, clone or delete from this window has to find the scenario under its new id.
    originalScenarioID = newID;
    titleEditorUI->currentTitleText->SetText("Current ID: " + newID);
    return true;
}

void KM_ScenarioEditor_ScenarioTitleEditor::DeleteScenario() {
    ModuleEdit edit;
    edit.Data(kScenarioFile).Remove(originalScenarioID);
    if (!edit.Commit()) return;
    // The pool drops the scenario before Close runs, so the list that the callback rebuilds no
    // longer has it.
    Scenarios().DeleteScenarioByID(originalScenarioID);
    Close();
    SetActive(false);
}

void KM_ScenarioEditor_ScenarioTitleEditor::CloneScenario() {
    // "forest" becomes "forest - copy". Cloning "forest" again stops at the check below for as
    // long as that copy exists.
    const std::string copyID = originalScenarioID + " - copy";
    if (Scenarios().CheckIfScenarioWithSameIDExist(copyID)) {
        Log::Warning("scenario with same name already exist!");
        return;
    }
    // The copy's id comes from a file that may have been written by hand: it is held to the rule of a typed one.
    if (const std::string problem = FieldRules::NameProblem(copyID); !problem.empty())
        return EditorForms::Tell(problem);
    ModuleEdit edit;
    Json& scenarios = edit.Data(kScenarioFile);
    // With no entry in the module's file there is nothing to copy, and the pool gets no new
    // scenario either.
    if (scenarios.Has(originalScenarioID)) {
        Json copy = scenarios[originalScenarioID];
        RekeyText(edit, copy, "title", copyID + "_title", true);
        RekeyText(edit, copy, "desc", copyID + "_desc", true);
        scenarios.Set(copyID, std::move(copy));
    }
    if (!edit.Commit()) return;
    if (scenarios.Has(copyID)) TakeOverWrittenEntry(edit, copyID);
    Close();
}

void KM_ScenarioEditor_ScenarioTitleEditor::EditScenario() {
    // The close callback is skipped here: the list is being left for the scenario's page and need
    // not be rebuilt.
    if (_OnEditScenarioClick) _OnEditScenarioClick(originalScenarioID);
    SetActive(false);
}

void KM_ScenarioEditor_ScenarioTitleEditor::Confirm() {
    Close();
    SetActive(false);
}

std::shared_ptr<KM_Scenario> KM_ScenarioEditor_ScenarioTitleEditor::TakeOverWrittenEntry(ModuleEdit& edit,
                                                                                         const std::string& id) {
    // Call this after Commit, so that the pool gets only what was written. If the loader returns
    // no scenario, the pool is left alone and the caller gets null.
    std::shared_ptr<KM_Scenario> scenario = jsonManager->LoadScenarioNode(id, edit.Data(kScenarioFile)[id]);
    if (scenario) Scenarios().AddNewScenario(scenario);
    return scenario;
}

void KM_ScenarioEditor_ScenarioTitleEditor::Close() {
    if (_OnClose) _OnClose();
}
