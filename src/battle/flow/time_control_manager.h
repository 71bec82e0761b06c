#pragma once

#include "core/framework/singleton.h"
#include "engine/tween/tween.h"

class KM_BattleSceneManager;
class KM_TimeControlUI;

/// The speed of the battle.
class KM_TimeControlManager final : public MyTools_GenericSingleton<KM_TimeControlManager> {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    /// Ignored during the tutorial, which sets the clock itself.
    void SetTimeScale(float scale);
    /// Stops the clock, and drops a speed change that is still on its way.
    void Freeze();
    /// A slow motion ended while the battle stood paused: the pause ends at the chosen speed.
    void ForgetSlowMotion();
    /// Ends a pause or slow motion. Does nothing while a pause is requested.
    void RestoreChosenSpeed();
    /// Ends a pause at the scale from before it; the panel shows the chosen speed.
    void Resume();
    void PauseSpeed();
    void NormalSpeed();
    void SpeedOptions1();
    void SpeedOptions2();
    Ref<KM_TimeControlUI> TimeControlUI() const { return m_TimeControlUI; }
    float CurrentTimeScale() const { return m_CurrentTimeScale; }
    float LastTimeScale() const { return m_LastTimeScale; }
    float ChosenSpeed() const { return m_ChosenSpeed; }

private:
    void ChooseSpeed(float speed);

    float m_SpeedOptions1 = 2;
    float m_SpeedOptions2 = 4;
    Ref<KM_TimeControlUI> m_TimeControlUI;
    Ref<KM_BattleSceneManager> m_BattleSceneManager;
    float m_CurrentTimeScale = 0;
    float m_LastTimeScale = 0;
    /// The speed the player picked: what to return to after a pause or slow motion.
    float m_ChosenSpeed = 1;
    Tween m_PendingSpeedChange;
};
