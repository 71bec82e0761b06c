#pragma once

#include "engine/engine.h"

class Toggle;

/// The pause and speed toggles. With all three off the battle runs at the first fast speed.
/// The back key works the pause toggle.
class KM_TimeControlUI final : public Component {
public:
    std::function<void()> m_PauseAction;
    std::function<void()> m_NormalSpeedAction;
    std::function<void()> m_SpeedOptions1Action;
    std::function<void()> m_SpeedOptions2Action;

    void Describe(Fields& fields) override;
    void OnCreated() override;

    void PauseActionToggle(bool isOn);
    void NormalSpeedActionToggle(bool isOn);
    void SpeedOptions2ToggleActionToggle(bool isOn);
    /// Switches the normal-speed toggle on.
    void Hotkey2Event();
    /// A pad's shoulder buttons leave the speed as it is.
    void ControllerToggleSpeed(bool /*right*/) {}
    /// Makes the toggles show a speed that was set by other means. Runs no action.
    void ShowSpeed(bool isNormal, bool isFastest);

private:
    void OnBackKey();
    void OnToggled(bool isOn, const std::function<void()>& action) const;

    Ref<Toggle> m_PauseToggle;
    Ref<Toggle> m_NormalSpeedToggle;
    Ref<Toggle> m_SpeedOptions2Toggle;
};
