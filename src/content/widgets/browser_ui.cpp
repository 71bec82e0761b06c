/*
 * Shows a list of buttons with an extra one for adding an entry. A caller fills the list with
 * AddButtonToList from index 0 up, then passes the first unused index to DisableUnusedButtons,
 * which hides what is left from a longer list.
 */
#include "content/widgets/browser_ui.h"

#include "content/widgets/widget_pool.h"
#include "editors/widgets/event_editor_button.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_BrowserUI);

void KM_BrowserUI::Describe(Fields& fields) {
    fields.Required("eventEditorButtonTemplate", eventEditorButtonTemplate);
    fields.Required("editorButtonListTransform", editorButtonListTransform);
    fields.Required("addNewButton", addNewButton).Required("addNewButtonText", addNewButtonText);
    fields("emptyNote", emptyNote);
}

void KM_BrowserUI::OnCreated() {
    // Bound once here; ShowBrowser only swaps the stored action, so handlers don't pile up.
    addNewButton->onClick.Add(this, &KM_BrowserUI::OnAddButtonClick);
}

void KM_BrowserUI::OnAddButtonClick() {
    // Runs a copy, so the action may itself call ShowBrowser and replace the stored one.
    if (const Action action = _OnAddNewButtonClick) action();
}

void KM_BrowserUI::ShowBrowser(const std::string& addNewButtonTextString, Action onAddNewButtonClickAction) {
    _OnAddNewButtonClick = std::move(onAddNewButtonClickAction);
    addNewButtonText->SetText(addNewButtonTextString);
    SetActive(true);
}

void KM_BrowserUI::HideBrowser() {
    SetActive(false);
}

void KM_BrowserUI::AddButtonToList(int index, const std::string& buttonText, Action onClickAction) {
    const auto entry = ShowPooledWidget(editorButtonList, index, eventEditorButtonTemplate, editorButtonListTransform);
    entry->Init(buttonText);
    // The entry may be reused from an earlier list, and without this its old action would run as
    // well.
    entry->button->onClick.Clear();
    entry->button->onClick.Add(this, std::move(onClickAction));
}

void KM_BrowserUI::DisableUnusedButtons(int index) {
    HidePooledWidgetsFrom(editorButtonList, index);
}

void KM_BrowserUI::SetEmptyTerm(const std::string& term) {
    if (emptyNote) emptyNote->SetTerm(term);
}
