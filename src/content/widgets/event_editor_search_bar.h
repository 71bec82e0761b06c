#pragma once

#include "engine/engine.h"

class TextField;

/// A text field over a list of allowed values: it suggests matches and turns red for anything else.
class KM_EventEditor_SearchBar final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(std::vector<std::string> stringList);
    /// Adds an action for when editing ends or a suggestion is taken; earlier ones stay.
    void AssignOnEndEditAction(Action onEndEditAction);
    void SetInputValue(const std::string& currentInputValue, bool checkIfValueAllowed);
    std::string GetSearchBarValue() const;
    bool IsInputValid() const;
    /// Tints the field by whether its text is allowed.
    void CheckIfValueIsAllowed();

    Ref<TextField> searchInput;
};
