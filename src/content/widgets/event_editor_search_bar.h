#pragma once

#include "engine/engine.h"

class Button;
class Label;
class TextField;

/// One suggestion of a search bar.
class KM_EventEditor_SearchListButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void AssignString(const std::string& searchString);

    Action _mouseClickAction;

private:
    void OnMouseClick();

    Ref<Button> button;
    Ref<Label> buttonText;
};

/// A text field over a list of allowed values: it suggests matches and turns red for anything else.
class KM_EventEditor_SearchBar final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void Init(std::vector<std::string> stringList);
    /// Adds an action for when editing ends or a suggestion is taken; earlier ones stay.
    void AssignOnEndEditAction(Action onEndEditAction);
    void SetInputValue(const std::string& currentInputValue, bool checkIfValueAllowed);
    std::string GetSearchBarValue() const;
    bool IsInputValid() const;
    /// Tints the field by whether its text is allowed.
    void CheckIfValueIsAllowed();

    Ref<TextField> searchInput;
    bool isInputValid = false;  ///< As last checked.

private:
    void OnSearchValueChanged(const std::string& searchValue);
    void OnEndEdit();
    Ref<KM_EventEditor_SearchListButton> AssignStringToButton(int buttonIndex, const std::string& searchString);
    void HideRemainingButtonsAfterIndex(int index);
    void OpenTowardsRoom();
    void ChangeValueAfterSelectingButton(const std::string& buttonStringValue);

    std::vector<std::string> searchStringList;
    Ref<SceneObject> searchListTransform;
    Ref<SceneObject> searchScrollView;
    Ref<KM_EventEditor_SearchListButton> searchListButtonTemplate;
    std::vector<Ref<KM_EventEditor_SearchListButton>> searchListButtonList;
    bool isSelectingString = false;
    Event<> _OnEndEditAction;
};
