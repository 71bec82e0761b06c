#pragma once

#include "engine/engine.h"

class KM_JSONManager;
class KM_TitleEditorBase;
class ModuleEdit;
struct KM_Scenario;

/// The window over the scenario list that creates a scenario, changes its id, copies, deletes or opens it.
/// Each of these is written to the module at once.
class KM_ScenarioEditor_ScenarioTitleEditor final : public Component {
public:
    enum class State { CREATE = 0, EDIT = 1 };

    static constexpr const char* kCaption = "Current Scenario ID : ";

    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Init(std::function<void(const std::string&)> onEditScenarioClick);
    void ShowTitleEditor_Create(Action onClose);
    void ShowTitleEditor_Edit(const std::string& scenarioTitle, Action onClose);

    void PrepareConfirmChangeTitle();
    // These two say whether the module took the change.
    bool AddNewScenario();
    bool ChangeScenarioID();
    void DeleteScenario();
    void CloneScenario();
    void EditScenario();
    void Confirm();

    State state = State::CREATE;
    std::string originalScenarioID;
    Ref<KM_JSONManager> jsonManager;  ///< Set by the controller: the scene's loader.
    Ref<KM_TitleEditorBase> titleEditorUI;
    std::function<void(const std::string&)> _OnEditScenarioClick;
    Action _OnClose;
    std::string defaultConfigID = "MapNodeConfiguration_Campaign";

private:
    /// The scenario as the module's file now has it, in place of any of that id in the pool.
    std::shared_ptr<KM_Scenario> TakeOverWrittenEntry(ModuleEdit& edit, const std::string& id);
    void Close();
};
