/*
 * Previews the souls gained by giving something up and forwards presses and hovering to actions
 * set by the button's owner. Selection by controller goes through the same OnEnter and OnExit as
 * the pointer, and additionally toggles the controller icon. An action that is not set is simply
 * passed over.
 */
#include "progression/rewards/convert_to_souls_button.h"

#include "campaign/world_map/soul_gain.h"
#include "core/shell/localizer.h"
#include "engine/data/strings.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_ConvertToSoulsButton);

void KM_ConvertToSoulsButton::Describe(Fields& fields) {
    fields.Required("button", button).Required("buttonText", buttonText);
    fields("m_DefColor", m_Colors.unchanged)("m_BetterColor", m_Colors.better)("m_WorstColor", m_Colors.worse);
    fields("controllerIconParent", controllerIconParent);
}

void KM_ConvertToSoulsButton::OnFirstFrame() {
    // The icon is an optional field, hence the null checks wherever it is used.
    if (controllerIconParent) controllerIconParent->SetActive(false);
    button->onClick.Add(this, &KM_ConvertToSoulsButton::OnClick);
}

void KM_ConvertToSoulsButton::UpdateButtonText(int souls) {
    // The grant's own rule, base first, so the preview never differs from the souls the player receives.
    const int shown = ApplySoulGainModifiers(souls);
    const std::string text = KM_Localizer::GetTranslation_Term("GeneralUI/convertToXSouls");
    buttonText->SetText(ReplaceAll(text, "[X]", std::to_string(shown)));
    // The colour is picked from the modified amount against the base amount.
    buttonText->color = m_Colors.For(shown, souls);
}

void KM_ConvertToSoulsButton::OnClick() {
    // A copy is called, so the action may replace or clear mouseClickAction without destroying the
    // function that is still running.
    if (const Action action = mouseClickAction) action();
}

void KM_ConvertToSoulsButton::OnEnter() {
    if (mouseEnterAction) mouseEnterAction();
}

void KM_ConvertToSoulsButton::OnExit() {
    if (mouseExitAction) mouseExitAction();
}

void KM_ConvertToSoulsButton::OnSelect() {
    OnEnter();
    if (controllerIconParent) controllerIconParent->SetActive(true);
}

void KM_ConvertToSoulsButton::OnDeselect() {
    if (controllerIconParent) controllerIconParent->SetActive(false);
    OnExit();
}
