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
    Action _OnClose;
    Sprite* template_modCoverImage = nullptr;
    Sprite* template_headFront = nullptr;
    Sprite* template_headBack = nullptr;
};
