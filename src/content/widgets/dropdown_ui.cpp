/*
 * Wraps a dropdown so that callers deal in option texts and a chosen index. Changes reach
 * OnValueChanged through the subscription made in OnCreated and go on to the one callback stored
 * by Init; until Init has run they are dropped.
 */
#include "content/widgets/dropdown_ui.h"

#include "content/widgets/scroll_easing.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_DropdownUI);

void KM_DropdownUI::Describe(Fields& fields) {
    fields.Required("dropdown", dropdown)("selectedObject", selectedObject);
}

void KM_DropdownUI::OnCreated() {
    dropdown->onValueChanged.Add(this, &KM_DropdownUI::OnValueChanged);
}

void KM_DropdownUI::Init(std::function<void(int)> onSelectDropdownIndexAction) {
    _OnSelectDropdownIndexAction = std::move(onSelectDropdownIndexAction);
}

void KM_DropdownUI::OnValueChanged() {
    // Calls a copy, so the callback may itself call Init and replace the stored one while it runs.
    if (const auto action = _OnSelectDropdownIndexAction) action(dropdown->Value());
}

void KM_DropdownUI::PopulateDropdown(const std::vector<std::string>& dropdownStringList) {
    dropdown->ClearOptions();
    dropdown->AddOptions(dropdownStringList);
}

int KM_DropdownUI::GetDropdownValueIndex() const {
    return dropdown->Value();
}

std::string KM_DropdownUI::GetDropdownValueString() const {
    return dropdown->SelectedText();
}

void KM_DropdownUI::SelectDropdown() {
    dropdown->Select();
    StartRoutine(DoSelectDropdown());
}

Routine KM_DropdownUI::DoSelectDropdown() {
    // The rest waits for the end of the frame, so scrollRectInventory keeps its former value when
    // SelectDropdown returns.
    co_await WaitEndOfFrame();
    scrollRectInventory = dropdown->GetComponentInChildren<ScrollView>();
    if (selectedObject && dropdown->Options().size() == 1) selectedObject->navigation.mode = NavigationMode::None;
}

void KM_DropdownUI::HideDropdown() {
    Log::Info("should be hidden");
    dropdown->Hide();
}

void KM_DropdownUI::ControllerDropdownHandle(bool up) {
    // Up lowers the index. With 3 options, up from 0 gives -1 and down from 2 gives 3; both are
    // ignored, so the choice doesn't wrap.
    const int index = dropdown->Value() + (up ? -1 : 1);
    if (index >= 0 && index < Count(dropdown->Options())) dropdown->SetValue(index);
}

void KM_DropdownUI::ScrollerAdjuster(Ref<ScrollView> scrollRect, Ref<UiRect> selectedButton) {
    EaseIntoView(scrollRect, selectedButton);
}
