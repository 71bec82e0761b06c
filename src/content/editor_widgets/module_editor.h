#pragma once

#include "engine/engine.h"

class Button;
class KM_SO_Module;
class KM_SO_ModulesDatabase;
class Label;
class Sprite;
class TextField;

/// The window that creates, renames, deletes and opens a module.
class KM_EventEditor_ModuleEditor final : public Component {
public:
    enum class State { CREATE = 0, EDIT = 1 };

    void Describe(Fields& fields) override;
    void OnCreated() override;

    void ShowModuleEditor_Create(Action onClose);
    void ShowModuleEditor_Edit(const std::string& moduleTitle, Action onClose);

    std::function<void(const std::string& moduleName)> _OnEditModuleClick;

private:
    void Show(State mode, const std::string& moduleTitle, Action onClose);
    void ToggleModuleNameEditor(bool visible);
    void PrepareConfirmChangeTitleAndTag();
    std::string FindTitleProblem(const std::string& title) const;
    // These two return what went wrong, or nothing.
    std::string AddNewModule();
    std::string ChangeModuleTitle();
    bool WriteTemplates(KM_SO_Module& module) const;
    void ReadTemplates();
    /// The shipped text of a content file, such as `&KM_SO_Module::relic_data_Asset`, for a new module.
    const std::string& TemplateOf(std::string KM_SO_Module::*file) const;
    void EditModule();
    void PrepareToDeleteModule();
    void DeleteModule();
    void Confirm();
    /// The module shown, if its folder lies directly in "Mods". Only such a one is ever moved or deleted.
    KM_SO_Module* ShownFolderModule() const;

    State state = State::CREATE;
    KM_SO_ModulesDatabase* moduleDatabase = nullptr;
    std::string originalModuleTitle;
    Ref<Label> currentModuleTitleText;
    Ref<Label> editModuleNameText;
    Ref<TextField> moduleTitleInputField;
    Ref<Label> moduleTitleWarningText;
    Ref<Button> moduleChangeNameOKButton;
    Ref<Button> moduleChangeNameCancelButton;
    Ref<Button> changeModuleNameButton;
    Ref<Button> confirmButton;
    Ref<Button> editModuleButton;
    Ref<Button> deleteModuleButton;
    Ref<Button> createModuleButton;
    Ref<Button> uploadModuleButton;  ///< Hidden: modules are shared by copying their folder.
    Action _OnClose;
    std::string templateFolder = "modules/template";  ///< Under the assets: what a new module starts from.
    std::string template_scenarioAsset;
    std::string template_event_content_Asset;
    std::string template_event_title_Asset;
    std::string template_dialogAsset;
    std::string template_relicData_Asset;
    std::string template_modData;
    std::string template_utilityData_Asset;
    std::string template_spellData_Asset;
    std::string template_squadData_Asset;
    Sprite* template_modCoverImage = nullptr;
    Sprite* template_headFront = nullptr;
    Sprite* template_headBack = nullptr;
};
