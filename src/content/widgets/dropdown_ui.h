#pragma once

#include "engine/engine.h"

class Dropdown;
class ScrollView;
class Selectable;
class UiRect;

/// A dropdown of plain texts that reports the chosen index.
class KM_DropdownUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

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
    void ScrollerAdjuster(Ref<ScrollView> scrollRect, Ref<UiRect> selectedButton);

    Ref<Dropdown> dropdown;
    Ref<ScrollView> scrollRectInventory;  ///< The open list's, as found when the dropdown got the focus.
    std::function<void(int)> _OnSelectDropdownIndexAction;

private:
    void OnValueChanged();
    Routine DoSelectDropdown();

    Ref<Selectable> selectedObject;  ///< Keeps the focus when there is only one option. May be absent.
};
