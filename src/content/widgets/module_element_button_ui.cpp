/*
 * Keeps one row's switch, arrows and highlight in step with its module and reports to the picker
 * above it. Init must come before the toggle is set, because the setters read the stored
 * moduleExist. Gaining or losing focus tells the picker which row is selected, and an arrow click
 * runs a whole move through the picker.
 */
#include "content/widgets/module_element_button_ui.h"

#include "engine/ui/ui.h"

REGISTER_TYPE(KM_ModuleElementButtonUI);

void KM_ModuleElementButtonUI::Describe(Fields& fields) {
    fields.Required("moduleName", moduleName).Required("toggle", toggle).Required("errorText", errorText);
    fields.Required("m_Highlight", m_Highlight).Required("upButton", upButton).Required("m_DownButton", m_DownButton);
}

void KM_ModuleElementButtonUI::OnCreated() {
    upButton->onClick.Add(this, [this] { Move(true); });
    m_DownButton->onClick.Add(this, [this] { Move(false); });
}

void KM_ModuleElementButtonUI::Init(const KM_ModulePickerUI::ModuleData& data) {
    moduleData = data;
    moduleName->SetText(data.moduleName);
    errorText->SetActive(!data.moduleExist);
    m_Highlight->SetActive(false);
}

void KM_ModuleElementButtonUI::SetToggleProperties(bool interactable, bool on) {
    toggle->SetInteractable(interactable && moduleData.moduleExist);
    upButton->SetActive(interactable);
    m_DownButton->SetActive(interactable);
    SetToggleValue(on);
}

void KM_ModuleElementButtonUI::SetToggleValue(bool on) {
    // A module that was not found has nothing to load, so it is never chosen.
    toggle->SetIsOn(on && moduleData.moduleExist);
}

void KM_ModuleElementButtonUI::ToggleFunction() {
    SetToggleValue(!toggle->IsOn());
}

bool KM_ModuleElementButtonUI::IsEnabled() const {
    // A hidden row can still have its toggle on from earlier use, so it must also be active to
    // count as chosen.
    return toggle->IsOn() && IsActiveSelf();
}

void KM_ModuleElementButtonUI::ResetNavigation() {
    toggle->navigation = Navigation::Explicit({}, {}, {}, {});
}

void KM_ModuleElementButtonUI::SetHighlighted(bool highlighted) {
    // Losing focus clears the picker's current row, but the picker still remembers the last one.
    m_Highlight->SetActive(highlighted);
    GetComponentInParent<KM_ModulePickerUI>()->SetSelectedModuleButtonUI(highlighted ? this : nullptr);
}

void KM_ModuleElementButtonUI::Move(bool up) {
    const Ref<KM_ModulePickerUI> picker = GetComponentInParent<KM_ModulePickerUI>();
    // Beginning and moving do nothing without a selected row, and focus may have left this one, so
    // it selects itself first.
    picker->SetSelectedModuleButtonUI(this);
    picker->BeginAdjustingPosition();
    picker->MoveSelectedModule(up);
    picker->EndAdjustingPosition();
}
