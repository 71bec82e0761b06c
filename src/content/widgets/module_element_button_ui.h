#pragma once

#include "content/widgets/module_picker_ui.h"
#include "engine/ui/pointer.h"

class Label;
class Toggle;

/// One row of the module picker: a switch, and arrows that move the row.
class KM_ModuleElementButtonUI final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    unsigned Interests() const override { return 0; }
    void OnSelect() override { SetHighlighted(true); }
    void OnDeselect() override { SetHighlighted(false); }

    void Init(const KM_ModulePickerUI::ModuleData& data);
    void SetToggleProperties(bool interactable, bool on);
    /// A missing module stays off.
    void SetToggleValue(bool on);
    void ToggleFunction();
    /// Whether its module is chosen.
    bool IsEnabled() const;
    void ResetNavigation();

    Ref<Toggle> toggle;
    Ref<Button> upButton;
    KM_ModulePickerUI::ModuleData moduleData;

private:
    void SetHighlighted(bool highlighted);
    void Move(bool up);

    Ref<Label> moduleName;
    Ref<Label> errorText;
    Ref<SceneObject> m_Highlight;
    Ref<Button> m_DownButton;
};
