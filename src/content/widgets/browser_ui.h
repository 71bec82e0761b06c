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

    Ref<Button> addNewButton;

private:
    void OnAddButtonClick();

    std::vector<Ref<KM_EventEditorButton>> editorButtonList;
    Ref<KM_EventEditorButton> eventEditorButtonTemplate;
    Ref<SceneObject> editorButtonListTransform;
    Ref<Label> addNewButtonText;
    Action _OnAddNewButtonClick;
};
