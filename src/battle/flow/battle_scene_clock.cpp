// The battle's time: pauses, the clock and the enrage schedule.

#include "battle/flow/battle_objective.h"
#include "battle/flow/battle_scene_manager.h"
#include "battle/flow/enrage_pattern.h"
#include "battle/flow/player_base_manager.h"
#include "battle/flow/time_control_manager.h"
#include "battle/map/isometric_camera.h"
#include "battle_ui/hud/timer_ui.h"
#include "battle_ui/windows/battle_pause_ui.h"
#include "core/shell/audio_manager.h"
#include "engine/audio/audio.h"

namespace {

constexpr float kMixSeconds = 0.3f;

}  // namespace

void KM_BattleSceneManager::TogglePause(bool value, KM_PauseStates kind) {
    // During a cinematic both pausing and releasing are refused.
    if (m_IsometricCamera->IsCinematicCameraPlaying()) return;
    if (m_CurrentState != m_BattlingState && m_CurrentState != m_BattlePausedState) return;
    // While the pause menu is the current kind, a call with PAUSED does nothing, even with value
    // false. A release from that menu therefore has to pass another kind.
    if (kind == KM_PauseStates::PAUSED && m_PauseState == KM_PauseStates::PAUSED) return;

    if (!value) {
        // With no pause to release, a release after a return to the pause menu would pause the battle again.
        if (!m_IsPaused) return;
        // Opening SETTING from the pause menu leaves PAUSED as the last kind, so closing it goes
        // on below as a pause of kind PAUSED. That makes SETTING the last kind, and the next
        // release, given NONE, really ends the pause.
        if (m_LastPauseState != KM_PauseStates::PAUSED) return SetPauseRequest(false, kind);
        // What was opened from the pause menu closes back to it.
        kind = KM_PauseStates::PAUSED;
    }
    // m_IsPaused still holds the earlier request here, so this swaps the window only when a pause
    // was already in force. A first pause shows nothing from here.
    if (m_IsPaused && m_BattlePauseUI) {
        m_BattlePauseUI->Hide();
        m_BattlePauseUI->Show(kind);
    }
    SetPauseRequest(true, kind);
}

void KM_BattleSceneManager::SetPauseRequest(bool isPaused, KM_PauseStates kind) {
    m_IsPaused = isPaused;
    m_LastPauseState = std::exchange(m_PauseState, kind);
}

void KM_BattleSceneManager::PauseBattle() {
    KM_TimeControlManager::Instance()->Freeze();
    KM_AudioManager::Instance()->BattlePausedSnapshot()->TransitionTo(kMixSeconds);
}

void KM_BattleSceneManager::ResumeBattle() {
    Log::Info("ResumeBattle");
    KM_TimeControlManager::Instance()->Resume();
    KM_AudioManager::Instance()->InBattleSnapshot()->TransitionTo(kMixSeconds);
}

Routine KM_BattleSceneManager::DoPauseBattle() {
    KM_AudioManager::Instance()->BattlePausedSnapshot()->TransitionTo(kMixSeconds);
    // The freeze waits until the sound mix has faded over, whereas PauseBattle freezes at once.
    co_await WaitSeconds(kMixSeconds);
    KM_TimeControlManager::Instance()->Freeze();
    Log::Info("DO PAUSE BATTLE");
}

void KM_BattleSceneManager::UpdateBattleTimer() {
    KM_PlayerBaseManager& clock = *KM_PlayerBaseManager::Instance();
    clock.SetBattleElapsedTime(clock.BattleElapsedTime() + Time::Delta());
    // The remaining time stops at 0: a period of 60 after 61.5 elapsed shows 0, not -1.5.
    if (m_BO_Survive && m_TimerUI)
        m_TimerUI->UpdateSurviveTimerText(std::max(m_BO_Survive->SurvivePeriod() - clock.BattleElapsedTime(), 0.f));
}

void KM_BattleSceneManager::CountdownEnrageTimer() {
    // Two counters run one after the other. With 30 to wait and 10 of enraging, the first falls
    // for 30 seconds, then the effects start once and the second falls for 10, and the frame after
    // that ends the chunk. A chunk with an enraging time of 0 is passed over without its effects
    // starting.
    if (m_TimeToEnrageCounter > 0) {
        m_TimeToEnrageCounter -= Time::Delta();
    } else {
        m_TimeToEnrageCounter = 0;
        if (m_EnragingTimeCounter > 0) {
            m_EnragingTimeCounter -= Time::Delta();
            if (!m_EnrageEffectInvoked) {
                ExecuteCurrentEnrageEffects();
                if (m_TimerUI) m_TimerUI->ShowTimerUI(false);
            }
        } else {
            m_EnragingTimeCounter = 0;
            if (!EndEnragePeriod()) {
                if (m_TimerUI) m_TimerUI->UpdateEnrageTimerText(0);
                return;
            }
        }
    }
    if (m_TimerUI) m_TimerUI->UpdateEnrageTimerText(m_TimeToEnrageCounter);
}

bool KM_BattleSceneManager::EndEnragePeriod() {
    // Once a pattern without a loop has run out, this method is called again every frame; the flag
    // keeps the effects from being ended twice.
    if (m_EnrageEffectInvoked) EndCurrentEnrageEffects();
    const bool isLast = m_CurrentEnragePatternIndex + 1 >= Count(m_EnragePattern->EnrageChunks());
    if (isLast && !m_EnragePattern->IsLooping()) return false;
    // With three chunks and a loop start of 1 the order is 0, 1, 2, 1, 2 and so on.
    BeginEnrageChunk(isLast ? m_EnragePattern->LoopStartIndex() : m_CurrentEnragePatternIndex + 1);
    if (m_TimerUI) m_TimerUI->ShowTimerUI(true);
    return true;
}

void KM_BattleSceneManager::BeginEnrageChunk(int index) {
    // The checked access throws on an index outside the pattern, before any counter has changed.
    const KM_SO_EnragePattern::KM_EnrageChunk& chunk = m_EnragePattern->EnrageChunks().at(index);
    m_CurrentEnragePatternIndex = index;
    m_TimeToEnrageCounter = chunk.m_TimeToEnrage;
    m_EnragingTimeCounter = chunk.m_EnragingTime;
}

void KM_BattleSceneManager::ExecuteCurrentEnrageEffects() {
    for (KM_SO_EnrageTimerEffect* effect :
         m_EnragePattern->EnrageChunks().at(m_CurrentEnragePatternIndex).m_EnrageEffects)
        effect->Execute();
    m_EnrageEffectInvoked = true;
    if (m_TimerUI) m_TimerUI->SetEnrageVfx(true);
}

void KM_BattleSceneManager::EndCurrentEnrageEffects() {
    // Uses the current index, so it has to run before BeginEnrageChunk moves that index on.
    for (KM_SO_EnrageTimerEffect* effect :
         m_EnragePattern->EnrageChunks().at(m_CurrentEnragePatternIndex).m_EnrageEffects)
        effect->End();
    m_EnrageEffectInvoked = false;
    if (m_TimerUI) m_TimerUI->SetEnrageVfx(false);
}
