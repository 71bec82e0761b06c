/*
 * Plays the opening banner: Show turns the panel on, plays the clip, selects the first signpost
 * and starts a routine that waits for the panel's tween. When the tween ends, the completed flag
 * is set, the panel goes off and the game enters its normal state.
 */
#include "battle_ui/windows/battle_start_ui.h"

#include "battle/lanes/signpost_manager.h"
#include "battle/map/map_manager.h"
#include "core/shell/audio_manager.h"
#include "core/shell/game_state_manager.h"
#include "engine/audio/audio.h"
#include "engine/tween/tween_player.h"

REGISTER_TYPE(KM_BattleStartUI);

void KM_BattleStartUI::Describe(Fields& fields) {
    fields.Required("m_BattleStartPanel", m_BattleStartPanel)("m_StartBattleClip", m_StartBattleClip);
}

void KM_BattleStartUI::Show() {
    m_BattleStartPanel->SetActive(true);
    if (const auto audio = KM_AudioManager::Instance()) audio->PlaySfx(m_StartBattleClip);
    KM_MapManager::Instance()->SignpostManager()->SelectFirstSignpost();
    StartRoutine(Animate());
}

Routine KM_BattleStartUI::Animate() {
    // The panel object itself has to carry a TweenPlayer, because the lookup's result is used at
    // once.
    const Tween animation = m_BattleStartPanel->GetComponent<TweenPlayer>()->Restart();
    co_await animation;
    OnAnimAtionCompleted();
}

void KM_BattleStartUI::OnAnimAtionCompleted() {
    m_IsAnimationCompleted = true;
    Hide();
    KM_GameStateManager::Enter(KM_GameStateManager::State::NORMAL_IN_GAME);
}

void KM_BattleStartUI::Hide() {
    m_BattleStartPanel->SetActive(false);
}
