/*
 * Fills one settings row and passes its arrow clicks to the window that owns it.
 */
#include "frontend/settings/settings_ui_item.h"

#include "engine/data/strings.h"

REGISTER_TYPE(KM_SettingsUIItem);

void KM_SettingsUIItem::Describe(Fields& fields) {
    fields.Required("m_ValueText", m_ValueText);
    fields("m_Slider", m_Slider)("m_NextButton", m_NextButton)("m_PrevButton", m_PrevButton);
    fields("selfSelectable", selfSelectable);
}

void KM_SettingsUIItem::BindArrows(const Owner& owner, const std::function<void(int)>& step) {
    m_PrevButton->onClick.Add(owner, [step] { step(-1); });
    m_NextButton->onClick.Add(owner, [step] { step(1); });
}

void KM_SettingsUIItem::ShowValue(const std::string& text) {
    m_ValueText->SetText(ToUpper(text));
}

void KM_SettingsUIItem::ShowVolume(float volume) {
    m_Slider->SetValueWithoutNotify(volume);
    // Rounded, not cut off: 0.456 shows as 46.
    m_ValueText->SetText(std::to_string(RoundToInt(volume * 100)));
}

Routine KM_SettingsUIItem::DropSelection() {
    co_await WaitEndOfFrame();
    // Waits for the frame to end, then clears the selection only if this row still has it, so a
    // newer selection survives.
    if (Ui::Selected() == Object()) Ui::ClearSelection();
}
