/*
 * Turns changes of the pause, normal-speed and fastest toggles into calls of callbacks that are
 * assigned from outside. Each toggle's handler passes its new state to OnToggled, which decides
 * which callback runs, if one does. The other direction goes through ShowSpeed, which sets the
 * toggles without notification, so a speed set elsewhere is displayed without being requested
 * again.
 */
#include "battle/flow/time_control_ui.h"

#include "battle/flow/battle_scene_manager.h"
#include "core/save/stored_values.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/input_manager.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_TimeControlUI);

void KM_TimeControlUI::Describe(Fields& fields) {
    fields.Required("m_PauseToggle", m_PauseToggle).Required("m_NormalSpeedToggle", m_NormalSpeedToggle);
    fields.Required("m_SpeedOptions2Toggle", m_SpeedOptions2Toggle);
}

void KM_TimeControlUI::OnCreated() {
    m_PauseToggle->onValueChanged.Add(this, &KM_TimeControlUI::PauseActionToggle);
    m_NormalSpeedToggle->onValueChanged.Add(this, &KM_TimeControlUI::NormalSpeedActionToggle);
    m_SpeedOptions2Toggle->onValueChanged.Add(this, &KM_TimeControlUI::SpeedOptions2ToggleActionToggle);
    KM_InputManager::EscapeButtonPressed().Add(this, &KM_TimeControlUI::OnBackKey);
    // Hiding the panel also silences the back key, since OnBackKey returns while the panel is
    // inactive.
    if (GameData::Lables::IsTutorialRunning()) SetActive(false);
}

void KM_TimeControlUI::OnBackKey() {
    if (!IsActive()) return;
    const Ref<KM_BattleSceneManager> battle = KM_BattleSceneManager::Instance();
    const KM_GameStateManager::State screen = KM_GameStateManager::Instance()->currentState;
    // Leaving the pause goes straight to the battle manager, while entering it switches the
    // toggle, so that the pause action runs and the panel shows it.
    if (screen == KM_GameStateManager::State::PAUSE_IN_GAME)
        battle->TogglePause(false, KM_PauseStates::NONE);
    else if (screen == KM_GameStateManager::State::NORMAL_IN_GAME && battle->IsBattling())
        m_PauseToggle->SetIsOn(true);
}

void KM_TimeControlUI::PauseActionToggle(bool isOn) {
    OnToggled(isOn, m_PauseAction);
}

void KM_TimeControlUI::NormalSpeedActionToggle(bool isOn) {
    OnToggled(isOn, m_NormalSpeedAction);
}

void KM_TimeControlUI::SpeedOptions2ToggleActionToggle(bool isOn) {
    OnToggled(isOn, m_SpeedOptions2Action);
}

void KM_TimeControlUI::OnToggled(bool isOn, const std::function<void()>& action) const {
    // When one toggle goes off because another went on, the off event finds that other toggle on
    // and is dropped, so only the on event acts.
    if (!isOn && (m_PauseToggle->IsOn() || m_NormalSpeedToggle->IsOn() || m_SpeedOptions2Toggle->IsOn())) return;
    if (const std::function<void()>& chosen = isOn ? action : m_SpeedOptions1Action) chosen();
}

void KM_TimeControlUI::Hotkey2Event() {
    m_NormalSpeedToggle->SetIsOn(true);
}

void KM_TimeControlUI::ShowSpeed(bool isNormal, bool isFastest) {
    m_PauseToggle->SetIsOnWithoutNotify(false);
    m_NormalSpeedToggle->SetIsOnWithoutNotify(isNormal);
    m_SpeedOptions2Toggle->SetIsOnWithoutNotify(isFastest);
}
