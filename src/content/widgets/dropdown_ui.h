#pragma once

#include "engine/engine.h"

class Dropdown;

/// A dropdown of plain texts that reports the chosen index.
class KM_DropdownUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(std::function<void(int)> onSelectDropdownIndexAction);
    /// Replaces the options.
    void PopulateDropdown(const std::vector<std::string>& dropdownStringList);
    int GetDropdownValueIndex() const;
    std::string GetDropdownValueString() const;

    /// Gives it the focus of keys and pads.
    void SelectDropdown();
    /// Closes the open list.
    void HideDropdown();
    void ControllerDropdownHandle(bool up);

    Ref<Dropdown> dropdown;
    std::function<void(int)> _OnSelectDropdownIndexAction;
};
