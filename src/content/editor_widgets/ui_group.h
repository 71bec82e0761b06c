#pragma once

#include "engine/engine.h"

class Button;
class Label;
class TextField;
class Toggle;

/// The controls of one field of an editor's form, with an optional button that opens the field.
class KM_Editor_UIGroup : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void OnEditorToggleButtonClicked();
    void AssignOnEditorToggleButtonClickedAction(Action action) { _onToggleButtonClickedAction = std::move(action); }
    void ToggleEditorToggleButtonVisibility(bool visible);

    bool hasToggle = false;
    Ref<Button> editorToggleButton;
    Action _onToggleButtonClickedAction;
};

/// Edits one translatable text. A term of the game's own is only shown, beside its key.
class KM_Editor_UIGroup_TextContent : public KM_Editor_UIGroup {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    virtual void TogglePreviewVisibility(bool visible);
    /// Connects the input: each edit runs the action or, without one, goes to the preview.
    void AssignOnInputValueChangedAction(Action onPreviewValueChangedAction);
    void InitEditorContent(const std::string& content, const std::string& translationType,
                           const std::string& translationKey);
    void ToggleInputFieldVisibility(bool visible);
    void ToggleTranslationTypeVisibility(bool visible);
    std::string GetEditorTextContent() const;
    /// Whatever the toggles show, an edited text becomes a text of the module.
    std::string GetTranslationType() const;
    void SetTextContentEditorState(bool allowed);

    Ref<Label> editorPreviewText;
    Ref<TextField> editorInputField;
    Ref<Toggle> translationTypeToggle_Term;
    Ref<Toggle> translationTypeToggle_Mod;
    Ref<SceneObject> translationTermKeyInputFieldObject;
    Ref<TextField> translationTermKeyInputField;

private:
    void OnEditorInputFieldValueChanged(const std::string& content);
    void OnTranslationToggleTermButtonClicked(bool isOn);
    void OnTranslationKeyTermSubmitButtonClicked();
    void ShowMode(bool isTerm);
    void ReportChange();

    Ref<SceneObject> translationTypeToggleGroupObject;
    Ref<Button> translationTermKeySubmitButton;
    Action _onInputValueChangedAction;
};
