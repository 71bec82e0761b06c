#pragma once

#include "editors/common/editor_scene.h"

class KM_ScenarioEditor_ScenarioEditorUI;
class KM_ScenarioEditor_ScenarioTitleEditor;
struct KM_Scenario;

/// The scenario editor: lists a module's scenarios, and opens one on the detail page.
class KM_ScenarioEditor final : public EditorScene {
public:
    enum class State { PICKING_MODULE = 0, BROWSING_SCENARIO = 1, DETAIL_SCENARIO = 2, EDIT_SCENARIO = 3 };

    void Describe(Fields& fields) override;

    void ChangeState(State state);
    void ShowScenarioBrowser();
    void FindAndShowScenario(const std::string& scenarioName);
    void ShowScenario(std::shared_ptr<KM_Scenario> scenarioData);
    void FinishEditScenario();
    void _Back() override;

    State prevState = State::PICKING_MODULE;
    State currState = State::PICKING_MODULE;

protected:
    void Init() override;
    void PickModule() override { ChangeState(State::PICKING_MODULE); }
    void BrowseContent() override { ChangeState(State::BROWSING_SCENARIO); }
    Contents EditedContents() const override { return {.events = true, .scenarios = true}; }
    /// The base module's passages, which scenarios name, but not its scenarios.
    void LoadBaseModule() override { LoadBuiltIn(BaseModule(), {.events = true}); }

private:
    Ref<KM_ScenarioEditor_ScenarioTitleEditor> scenarioTitleEditorUI;
    Ref<KM_ScenarioEditor_ScenarioEditorUI> scenarioEditorUI;
};
