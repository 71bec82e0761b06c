#pragma once

#include "engine/ui/ui.h"

/// A row of the settings: a value with either a slider or a pair of arrows.
class KM_SettingsUIItem final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    unsigned Interests() const override { return 0; }
    void OnSelect() override { StartRoutine(DropSelection()); }

    /// The arrows call `step` with -1 and +1.
    void BindArrows(const Owner& owner, const std::function<void(int)>& step);
    /// Shown in capitals.
    void ShowValue(const std::string& text);
    /// From 0 to 1; shown as a percentage.
    void ShowVolume(float volume);

    Ref<Label> m_ValueText;
    Ref<Slider> m_Slider;
    Ref<Button> m_NextButton;
    Ref<Button> m_PrevButton;
    Ref<Selectable> selfSelectable;

private:
    Routine DropSelection();
};
