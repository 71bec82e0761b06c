#pragma once

#include "engine/engine.h"

class Button;
class KM_EventEditorButton;
class Label;

/// A scrolling list of text buttons with an add button. To fill it, add entries 0 to n - 1 and then disable from n.
class KM_BrowserUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void ShowBrowser(const std::string& addNewButtonTextString, Action onAddNewButtonClickAction);
    void HideBrowser();
    void AddButtonToList(int index, const std::string& buttonText, Action onClickAction);
    void DisableUnusedButtons(int index);
    /// What the list says while it has no entry, such as "No scenarios yet.".
    void SetEmptyTerm(const std::string& term);

    Ref<Button> addNewButton;

private:
    void OnAddButtonClick();

    std::vector<Ref<KM_EventEditorButton>> editorButtonList;
    Ref<KM_EventEditorButton> eventEditorButtonTemplate;
    Ref<SceneObject> editorButtonListTransform;
    Ref<Label> addNewButtonText;
    Ref<Label> emptyNote;
    Action _OnAddNewButtonClick;
};
