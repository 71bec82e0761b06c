#include "battle/flow/time_control_manager.h"

#include "battle/flow/battle_scene_manager.h"
#include "battle/flow/time_control_ui.h"
#include "core/save/stored_values.h"

namespace {

/// Real seconds, in which the scene's graph leaves its pause.
constexpr float kSpeedChangeDelay = 0.1f;

}  // namespace

REGISTER_TYPE(KM_TimeControlManager);

void KM_TimeControlManager::Describe(Fields& fields) {
    MyTools_GenericSingleton::Describe(fields);
    fields("m_SpeedOptions1", m_SpeedOptions1)("m_SpeedOptions2", m_SpeedOptions2);
    fields("m_TimeControlUI", m_TimeControlUI).Required("m_BattleSceneManager", m_BattleSceneManager);
}

void KM_TimeControlManager::OnFirstFrame() {
    SetTimeScale(1);
    if (!m_TimeControlUI) return;
    const Ref<KM_TimeControlManager> self = this;
    m_TimeControlUI->m_PauseAction = [self] { self->PauseSpeed(); };
    m_TimeControlUI->m_NormalSpeedAction = [self] { self->NormalSpeed(); };
    m_TimeControlUI->m_SpeedOptions1Action = [self] { self->SpeedOptions1(); };
    m_TimeControlUI->m_SpeedOptions2Action = [self] { self->SpeedOptions2(); };
}

void KM_TimeControlManager::SetTimeScale(float scale) {
    if (GameData::Lables::IsTutorialRunning()) return;
    m_LastTimeScale = std::exchange(m_CurrentTimeScale, scale);
    Time::SetScale(scale);
}

void KM_TimeControlManager::Freeze() {
    // A speed picked just before the pause would otherwise set the battle going under the pause menu.
    const bool dropped = static_cast<bool>(m_PendingSpeedChange);
    m_PendingSpeedChange.Kill();
    SetTimeScale(0);
    // The speed that the pause held back is the one to return to.
    if (dropped) m_LastTimeScale = m_ChosenSpeed;
}

void KM_TimeControlManager::ForgetSlowMotion() {
    // A slow motion that ended under the pause would otherwise come back with the battle and never end.
    if (m_BattleSceneManager->IsPaused() && m_CurrentTimeScale == 0) m_LastTimeScale = m_ChosenSpeed;
}

void KM_TimeControlManager::RestoreChosenSpeed() {
    if (m_BattleSceneManager->IsPaused()) return;
    SetTimeScale(m_ChosenSpeed);
    if (m_TimeControlUI) m_TimeControlUI->ShowSpeed(m_ChosenSpeed == 1, m_ChosenSpeed == m_SpeedOptions2);
}

void KM_TimeControlManager::Resume() {
    SetTimeScale(m_LastTimeScale);
    if (m_TimeControlUI) m_TimeControlUI->ShowSpeed(m_ChosenSpeed == 1, m_ChosenSpeed == m_SpeedOptions2);
}

void KM_TimeControlManager::PauseSpeed() {
    m_BattleSceneManager->TogglePause(true, KM_PauseStates::PAUSED);
}

void KM_TimeControlManager::NormalSpeed() {
    ChooseSpeed(1);
}

void KM_TimeControlManager::SpeedOptions1() {
    Log::Info("SpeedOptions1");
    ChooseSpeed(m_SpeedOptions1);
}

void KM_TimeControlManager::SpeedOptions2() {
    Log::Info("SpeedOptions2");
    ChooseSpeed(m_SpeedOptions2);
}

void KM_TimeControlManager::ChooseSpeed(float speed) {
    m_ChosenSpeed = speed;
    if (m_BattleSceneManager->IsPaused()) m_BattleSceneManager->TogglePause(false, KM_PauseStates::NONE);
    m_PendingSpeedChange.Kill();
    m_PendingSpeedChange = Tween::DelayedCall(this, kSpeedChangeDelay, [this] { RestoreChosenSpeed(); }).UseRealTime();
}
