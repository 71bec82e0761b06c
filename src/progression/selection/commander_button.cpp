/*
 * Ties a toggle to the action that picks a commander. Selecting the button by keys or pad switches
 * the toggle on, and its change event then runs the action, so both ways of picking share one
 * path.
 */
#include "progression/selection/commander_button.h"

#include "battle_ui/tooltips/tooltip_manager.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_CommanderButton);

void KM_CommanderButton::Describe(Fields& fields) {
    fields.Required("m_Togggle", m_Togggle).Required("m_MainImage", m_MainImage);
    fields.Required("m_UnplayableOverlayImage", m_UnplayableOverlayImage);
    fields.Required("m_LockedOverlayImage", m_LockedOverlayImage);
}

void KM_CommanderButton::OnSelect() {
    if (const auto tooltips = KM_TooltipManager::Existing()) tooltips->HideTooltips();
    InvokeButtonFunctions();
}

void KM_CommanderButton::Init(Ref<ToggleGroup> toggleGroup, Action action, Sprite* sprite, bool isPlayable,
                              bool isUnlocked) {
    m_Togggle->SetGroup(toggleGroup);
    // Clearing first keeps a second Init from running the action twice.
    m_Togggle->onValueChanged.Clear();
    m_Togggle->onValueChanged.Add(this, &KM_CommanderButton::SetToggle);
    OnToggleOn = std::move(action);
    if (sprite) m_MainImage->sprite = sprite;
    m_UnplayableOverlayImage->SetActive(!isPlayable);
    // The lock appears just for playable commanders, so the two overlays exclude each other.
    m_LockedOverlayImage->SetActive(isPlayable && !isUnlocked);
}

void KM_CommanderButton::InvokeButtonFunctions() {
    m_Togggle->SetIsOn(true);
}

void KM_CommanderButton::SetToggle(bool isOn) {
    // The toggle also reports being switched off, which must not pick anything.
    if (isOn && OnToggleOn) OnToggleOn();
}
