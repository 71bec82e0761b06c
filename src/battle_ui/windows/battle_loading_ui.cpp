/*
 * Covers the battle with a panel while its animation plays, then hands over to the camera pan.
 * Show starts a routine that waits for the animation, and its end marks loading as complete,
 * schedules the hiding and changes the game state.
 */
#include "battle_ui/windows/battle_loading_ui.h"

#include "core/shell/game_state_manager.h"
#include "engine/tween/tween_player.h"

REGISTER_TYPE(KM_BattleLoadingUI);

namespace {

constexpr float HIDE_DELAY = 0.15f;

}  // namespace

void KM_BattleLoadingUI::Describe(Fields& fields) {
    fields.Required("m_LoadingPanel", m_LoadingPanel);
}

void KM_BattleLoadingUI::Show() {
    m_LoadingPanel->SetActive(true);
    KM_GameStateManager::Enter(KM_GameStateManager::State::LOADING);
    StartRoutine(Animate());
}

Routine KM_BattleLoadingUI::Animate() {
    const Tween animation = m_LoadingPanel->GetComponent<TweenPlayer>()->Restart();
    co_await animation;
    OnAnimAtionCompleted();
}

void KM_BattleLoadingUI::OnAnimAtionCompleted() {
    // Set before the panel goes, which stays up for another 0.15 s.
    m_IsLoadingCompleted = true;
    Hide();
    KM_GameStateManager::Enter(KM_GameStateManager::State::CAMERA_PANNING);
}

void KM_BattleLoadingUI::Hide() {
    // Real time lets the panel go even if game time is slowed or stopped.
    Tween::DelayedCall(this, HIDE_DELAY, [this] { m_LoadingPanel->SetActive(false); }).UseRealTime();
}
