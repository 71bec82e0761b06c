/*
 * Provides the title row and action buttons that several kinds of entry editor can share. It
 * handles opening and closing the row and showing warnings itself, while accepting, editing,
 * cloning, removing and confirming are left to the actions given to Bind. The owner reads the text
 * with TypedTitle, finds out whether it is taken and passes that to CheckTitle. The biome controls
 * are switched separately and are not touched when the window is shown.
 */
#include "content/editor_widgets/title_editor_base.h"

#include "content/editor_widgets/editor_forms.h"
#include "editors/widgets/biome_holder.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_TitleEditorBase);

using EditorForms::SetShown;

void KM_TitleEditorBase::Describe(Fields& fields) {
    fields.Required("currentTitleText", currentTitleText).Required("editTitleText", editTitleText);
    fields.Required("titleInputField", titleInputField).Required("titleWarningText", titleWarningText);
    fields.Required("changeTitleButton", changeTitleButton).Required("saveTitleChangesButton", saveTitleChangesButton);
    fields.Required("cancelTitleChangeButton", cancelTitleChangeButton)
        .Required("changeBiomeButton", changeBiomeButton);
    fields.Required("saveBiomeChangeButton", saveBiomeChangeButton);
    fields.Required("cancelBiomeChangeButton", cancelBiomeChangeButton).Required("biomeHolder", biomeHolder);
    fields.Required("confirmButton", confirmButton)
        .Required("editButton", editButton)
        .Required("deleteButton", deleteButton);
    fields.Required("createButton", createButton).Required("cloneButton", cloneButton);
}

// Handlers that only change this window are tied to it, and those that run the owner's actions are
// tied to the owner.
void KM_TitleEditorBase::Bind(const Owner& owner, const Actions& actions) {
    changeTitleButton->onClick.Add(this, [this] { ToggleTitleEditor(true); });
    cancelTitleChangeButton->onClick.Add(this, [this] { ToggleTitleEditor(false); });
    titleInputField->onValueChanged.Add(this, [this](const std::string&) { EditorForms::Tint(titleInputField, true); });
    saveTitleChangesButton->onClick.Add(owner, actions.acceptTitle);
    createButton->onClick.Add(owner, actions.acceptTitle);
    editButton->onClick.Add(owner, actions.edit);
    cloneButton->onClick.Add(owner, actions.clone);
    deleteButton->onClick.Add(owner, actions.remove);
    confirmButton->onClick.Add(owner, actions.confirm);
}

// The changes after Show undo part of its reset: the title field has to be open at once, without
// the save and cancel buttons, since the create button submits a new title.
void KM_TitleEditorBase::ShowForNewEntry(const std::string& caption) {
    Show(caption + "<i>NEW</i>", "", true);
    changeTitleButton->SetActive(false);
    SetShown(true, titleInputField, titleWarningText);
    titleInputField->BeginEditing();
}

void KM_TitleEditorBase::ShowForEntry(const std::string& caption, const std::string& id) {
    // The id appears twice: behind the caption in the heading, and alone in the field as the
    // starting text for a rename.
    Show(caption + id, id, false);
}

// Resets the row and the warning before the window appears, so nothing from the previous entry is
// left on it.
void KM_TitleEditorBase::Show(const std::string& heading, const std::string& id, bool isNew) {
    ToggleTitleEditor(false);
    EditorForms::ShowProblem(titleInputField, titleWarningText, "");
    SetShown(!isNew, editButton, deleteButton, cloneButton);
    createButton->SetActive(isNew);
    currentTitleText->SetText(heading);
    titleInputField->SetText(id);
    SetActive(true);
}

// Shows the result as well as returning it: a valid title clears the warning, and a rejected one
// gets its reason displayed.
bool KM_TitleEditorBase::CheckTitle(bool isTaken) {
    return EditorForms::ShowProblem(titleInputField, titleWarningText,
                                    EditorForms::TitleProblem(TypedTitle(), isTaken));
}

std::string KM_TitleEditorBase::TypedTitle() const {
    return titleInputField->Text();
}

// The row and the button that opens it exclude each other. Cancelling leaves the typed text in the
// field until it is edited or Show replaces it.
void KM_TitleEditorBase::ToggleTitleEditor(bool visible) {
    SetShown(visible, editTitleText, titleInputField, titleWarningText, saveTitleChangesButton,
             cancelTitleChangeButton);
    changeTitleButton->SetActive(!visible);
    if (visible) EditorForms::ShowProblem(titleInputField, titleWarningText, "");
}

// Works like the title row but independently of it, so both can be open together.
void KM_TitleEditorBase::ToggleBiomeEditor(bool visible) {
    SetShown(visible, saveBiomeChangeButton, cancelBiomeChangeButton, biomeHolder);
    changeBiomeButton->SetActive(!visible);
}
