/*
 * Moves the scenario editor between three screens: the module picker, the scenario list and the
 * page of one scenario. ChangeState sets up the top bar and the browser for the state it enters.
 * An id travels from a clicked list entry to the title window, and from there through its edit
 * callback to FindAndShowScenario, which takes the record from the pool and opens the page.
 * Leaving the page goes through the browsing state again, so the list is rebuilt.
 */
#include "editors/scenario/scenario_editor.h"

#include "campaign/scenarios/scenario_data_manager.h"
#include "content/editor_widgets/editor_controls_ui.h"
#include "content/widgets/browser_ui.h"
#include "editors/scenario/scenario_editor_ui.h"
#include "editors/scenario/scenario_title_editor.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_ScenarioEditor);

void KM_ScenarioEditor::Describe(Fields& fields) {
    fields.Required("scenarioTitleEditorUI", scenarioTitleEditorUI).Required("scenarioEditorUI", scenarioEditorUI);
}

void KM_ScenarioEditor::Init() {
    scenarioTitleEditorUI->_OnEditScenarioClick = [this](const std::string& id) { FindAndShowScenario(id); };
    // The title window loads the entries it writes through this loader, so it has to be set before
    // a scenario is created or copied.
    scenarioTitleEditorUI->jsonManager = jsonManager;
    scenarioEditorUI->backButton->onClick.Add(this, &KM_ScenarioEditor::FinishEditScenario);
    scenarioEditorUI->SetActive(false);
}

void KM_ScenarioEditor::ChangeState(State state) {
    prevState = currState;
    currState = state;
    switch (state) {
        case State::PICKING_MODULE: ShowModulePicker(); break;
        case State::BROWSING_SCENARIO:
            ShowTopBar(false, true);
            browserUI->ShowBrowser("Add Scenario", [this] {
                // Runs again when the title window closes, so that a scenario just created appears
                // in the list.
                scenarioTitleEditorUI->ShowTitleEditor_Create([this] { ShowScenarioBrowser(); });
            });
            browserUI->addNewButton->SetActive(true);
            ShowScenarioBrowser();
            break;
        case State::DETAIL_SCENARIO:
            ShowTopBar(true, false);
            browserUI->HideBrowser();
            break;
        case State::EDIT_SCENARIO: break;
    }
}

void KM_ScenarioEditor::ShowScenarioBrowser() {
    ListInBrowser("Editors/no_scenarios", ScenarioDataManager::Instance()->GetAllScenarioID(),
                  [this](const std::string& id) {
                      scenarioTitleEditorUI->ShowTitleEditor_Edit(id, [this] { ShowScenarioBrowser(); });
                  });
}

void KM_ScenarioEditor::FindAndShowScenario(const std::string& scenarioName) {
    // When the pool has no scenario for the id, the state stays as it was.
    if (auto scenario = ScenarioDataManager::Instance()->GetScenarioFromPool_All(scenarioName))
        ShowScenario(std::move(scenario));
}

void KM_ScenarioEditor::ShowScenario(std::shared_ptr<KM_Scenario> scenarioData) {
    ChangeState(State::DETAIL_SCENARIO);
    scenarioEditorUI->SetActive(true);
    scenarioEditorUI->ShowScenarioEditor(std::move(scenarioData));
}

void KM_ScenarioEditor::FinishEditScenario() {
    ChangeState(State::BROWSING_SCENARIO);
    scenarioEditorUI->SetActive(false);
}

void KM_ScenarioEditor::_Back() {
    // Left as by the page's own back button, so that the page is not left open over the list.
    if (currState == State::DETAIL_SCENARIO) return FinishEditScenario();
    if (currState == State::BROWSING_SCENARIO) ChangeState(State::PICKING_MODULE);
}
