/*
 * Implements a group of editor controls with an optional toggle button, and a text variant with
 * preview, input field and a choice between own text and a translation term. Changes to the text,
 * the type or the key all end in ReportChange, which runs the single callback set by
 * AssignOnInputValueChangedAction. In term mode the text comes from a looked-up key and the input
 * field is locked; otherwise it is typed directly.
 */
#include "content/editor_widgets/ui_group.h"

#include "content/editor_widgets/editor_forms.h"
#include "content/text_content.h"
#include "core/shell/localizer.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_Editor_UIGroup_TextContent);

void KM_Editor_UIGroup::Describe(Fields& fields) {
    fields("hasToggle", hasToggle)("editorToggleButton", editorToggleButton);
}

void KM_Editor_UIGroup::OnCreated() {
    // Both the flag and the button are needed: a button without the flag stays unbound, and the
    // flag without a button is ignored.
    if (hasToggle && editorToggleButton)
        editorToggleButton->onClick.Add(this, &KM_Editor_UIGroup::OnEditorToggleButtonClicked);
}

void KM_Editor_UIGroup::OnEditorToggleButtonClicked() {
    // The action is copied before the call, so it stays alive even if it replaces or clears the
    // stored one while running.
    if (const Action action = _onToggleButtonClickedAction) action();
}

void KM_Editor_UIGroup::ToggleEditorToggleButtonVisibility(bool visible) {
    if (editorToggleButton) editorToggleButton->SetActive(visible);
}

void KM_Editor_UIGroup_TextContent::Describe(Fields& fields) {
    KM_Editor_UIGroup::Describe(fields);
    fields.Required("editorPreviewText", editorPreviewText).Required("editorInputField", editorInputField);
    fields.Required("translationTypeToggleGroupObject", translationTypeToggleGroupObject);
    fields.Required("translationTypeToggle_Term", translationTypeToggle_Term);
    fields.Required("translationTypeToggle_Mod", translationTypeToggle_Mod);
    fields.Required("translationTermKeyInputFieldObject", translationTermKeyInputFieldObject);
    fields.Required("translationTermKeyInputField", translationTermKeyInputField);
    fields.Required("translationTermKeySubmitButton", translationTermKeySubmitButton);
}

void KM_Editor_UIGroup_TextContent::OnCreated() {
    using Self = KM_Editor_UIGroup_TextContent;
    KM_Editor_UIGroup::OnCreated();
    translationTypeToggleGroupObject->SetActive(false);
    // Listening to the term toggle is enough, since its value tells both modes: on means term, off
    // means own text.
    translationTypeToggle_Term->onValueChanged.Add(this, &Self::OnTranslationToggleTermButtonClicked);
    translationTermKeySubmitButton->onClick.Add(this, &Self::OnTranslationKeyTermSubmitButtonClicked);
}

void KM_Editor_UIGroup_TextContent::TogglePreviewVisibility(bool visible) {
    editorPreviewText->SetActive(visible);
}

void KM_Editor_UIGroup_TextContent::AssignOnInputValueChangedAction(Action onPreviewValueChangedAction) {
    _onInputValueChangedAction = std::move(onPreviewValueChangedAction);
    // Clearing first keeps repeated assignments from stacking handlers, which would report each
    // edit several times. It also drops any listener that others added to this field.
    editorInputField->onValueChanged.Clear();
    editorInputField->onValueChanged.Add(this, &KM_Editor_UIGroup_TextContent::OnEditorInputFieldValueChanged);
}

void KM_Editor_UIGroup_TextContent::OnEditorInputFieldValueChanged(const std::string& content) {
    // Typed text goes straight to the preview only if no callback is set; otherwise updating the
    // preview is up to the callback.
    if (!_onInputValueChangedAction) editorPreviewText->SetText(content);
    ReportChange();
}

void KM_Editor_UIGroup_TextContent::ReportChange() {
    if (const Action action = _onInputValueChangedAction) action();
}

// Loads a stored text with its type and key, then reports once at the end, when all controls hold
// their new values.
void KM_Editor_UIGroup_TextContent::InitEditorContent(const std::string& content, const std::string& translationType,
                                                      const std::string& translationKey) {
    editorInputField->SetText(content);
    const bool isTerm = translationType == KM_TextContentIdentifier::TERM;
    // A type that is neither of the two leaves the toggles and the mode as they were, while text
    // and key are still loaded.
    if (isTerm || translationType == KM_TextContentIdentifier::MOD) {
        translationTypeToggle_Term->SetIsOn(isTerm);
        translationTypeToggle_Mod->SetIsOn(!isTerm);
        // Called directly so that the mode fits even if the toggle already had this value.
        ShowMode(isTerm);
    }
    translationTermKeyInputField->SetText(translationKey);
    ReportChange();
}

void KM_Editor_UIGroup_TextContent::ShowMode(bool isTerm) {
    translationTermKeyInputFieldObject->SetActive(isTerm);
    editorInputField->readOnly = isTerm;
    // Focus is taken only in the editable mode and only while the field is active, so loading a
    // hidden group does not start an edit.
    if (!isTerm && editorInputField->IsActive()) editorInputField->BeginEditing();
}

// Changes the mode before reporting, so the callback finds the controls already in their new
// state.
void KM_Editor_UIGroup_TextContent::OnTranslationToggleTermButtonClicked(bool isOn) {
    ShowMode(isOn);
    ReportChange();
}

void KM_Editor_UIGroup_TextContent::OnTranslationKeyTermSubmitButtonClicked() {
    // A mistyped key must not wipe the text.
    const std::optional<std::string> text = KM_Localizer::FindTranslation_Term(translationTermKeyInputField->Text());
    // The tint marks the key field in both cases, so a key that is found also removes the mark of
    // an earlier failed one.
    EditorForms::Tint(translationTermKeyInputField, text.has_value());
    if (text) editorInputField->SetText(*text);
    ReportChange();
}

void KM_Editor_UIGroup_TextContent::ToggleInputFieldVisibility(bool visible) {
    editorInputField->SetActive(visible);
    // The field may still be inactive after being switched on, for instance under a hidden parent,
    // so its state is asked again instead of trusting the argument.
    if (editorInputField->IsActive()) editorInputField->BeginEditing();
}

void KM_Editor_UIGroup_TextContent::ToggleTranslationTypeVisibility(bool visible) {
    translationTypeToggleGroupObject->SetActive(visible);
    // Showing the choice applies the current toggle to the key field and the input lock, and it
    // also reports a change although nothing was typed.
    if (visible) OnTranslationToggleTermButtonClicked(translationTypeToggle_Term->IsOn());
}

std::string KM_Editor_UIGroup_TextContent::GetEditorTextContent() const {
    return editorInputField->Text();
}

std::string KM_Editor_UIGroup_TextContent::GetTranslationType() const {
    return KM_TextContentIdentifier::MOD;
}

void KM_Editor_UIGroup_TextContent::SetTextContentEditorState(bool allowed) {
    EditorForms::Tint(editorInputField, allowed);
}
