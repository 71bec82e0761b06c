/*
 * Turns presses, drags and controller input into a preview, a lift, a play or a return to the
 * hand. With a pointer, OnPointerDown starts the press, OnFrame times the preview, OnDrag moves
 * the card and OnPointerUp settles it. With a controller, BeginControllerDrag, DragUpdateFunction
 * and StopCardDragController do the same work. Both ways share BeginHold and EndHold, and what a
 * hold changes in the battle is undone in EndHold, so a new way of letting go has to pass through
 * it.
 */
#include "battle_ui/hand/battle_card_ui.h"

#include "battle/flow/battle_scene_manager.h"
#include "battle/flow/time_control_manager.h"
#include "battle/map/isometric_camera.h"
#include "battle/map/isometric_camera_controller.h"
#include "battle_ui/tooltips/tooltip_manager.h"
#include "battle_ui/widgets/card_components.h"
#include "cards/play/cards_manager.h"
#include "core/game_parameters.h"
#include "core/save/stored_values.h"
#include "core/shell/audio_manager.h"
#include "core/shell/game_state_manager.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/platform/screen.h"
#include "engine/ui/canvas.h"
#include "progression/tutorial/novice_battle_control.h"

namespace {

using GameState = KM_GameStateManager::State;

constexpr float SLOW_MOTION_SATURATION = -50;
constexpr float SLOW_MOTION_SOUND_FADE_IN = 1.3f;
constexpr float SLOW_MOTION_SOUND_FADE_OUT = 0.3f;
/// Pixels a frame at full tilt.
constexpr float STICK_SPEED = 25;

void SetCameraInput(bool enabled) {
    if (const auto controller = KM_IsometricCameraController::Existing()) controller->SetMouseControl(enabled);
}

void SetSaturation(float value) {
    if (const auto camera = KM_IsometricCamera::Existing()) camera->AdjustSaturation(value);
}

void LeaveSlowMotion() {
    // The colour is put back even during a pause; only the clock and the sound are left to the
    // pause.
    SetSaturation(0);
    const auto clock = KM_TimeControlManager::Existing();
    // A pause that began during the drag has taken over the clock and the sound.
    if (const auto battle = KM_BattleSceneManager::Instance(); battle && battle->IsPaused()) {
        if (clock) clock->ForgetSlowMotion();
        return;
    }
    // The picked speed, not the scale before: a speed picked just before the lift lands during it, in slow motion.
    if (clock) clock->RestoreChosenSpeed();
    if (const auto audio = KM_AudioManager::Existing()) {
        audio->InBattleSnapshot()->TransitionTo(SLOW_MOTION_SOUND_FADE_OUT);
    }
}

void HideTooltips() {
    if (const auto tooltips = KM_TooltipManager::Existing()) tooltips->HideTooltips();
}

}  // namespace

void KM_BattleCardUI::OnPointerDown(const PointerEvent&) {
    if (Interactable()) BeginHold();
    // Reach is enough here, so a card that is too expensive or silenced can still be previewed.
    startOnClick = m_IsInReach;
    longBtnTime = 0;
}

void KM_BattleCardUI::OnFrame() {
    if (controllerDragging) DragUpdateFunction();
    if (!startOnClick) return;
    longBtnTime += Time::Delta();
    // OnBtnLongPick clears startOnClick, so this fires once a press. With longClickTime at its
    // default of 0, the first frame after the press already qualifies.
    if (longBtnTime >= longClickTime) OnBtnLongPick();
}

void KM_BattleCardUI::OnBtnLongPick() {
    // Set even when no preview follows. OnPointerUp then does not play the card, unless a drag
    // clears the flag first.
    isLongBtn = true;
    startOnClick = false;
    if (!m_CardsManager->CanPlayCards() || GameData::Lables::IsTutorialRunning()) return;

    RaiseAboveHand();
    StopTweens();
    RotateCardToZeroAngle();
    const Vec3 previewPosition(Input::PointerPosition().x, Screen::Height() / 2, 0);
    // m_ZoomSpeed is used as a duration: the default 0.15 means seconds, so a larger value is
    // slower.
    m_ZoomTween = Tween::Scale(MainPanel(), m_ZoomSize, m_ZoomSpeed).SetId("card zoom in").UseRealTime();
    m_MoveTween = Tween::Move(MainPanel(), previewPosition, m_ZoomSpeed).SetId("card move up").UseRealTime();
}

void KM_BattleCardUI::OnDrag(const PointerEvent& event) {
    if (!Interactable()) return;
    BeginDragStep();
    const bool lifted = IsLifted();
    MainPanel()->SetPosition(Vec3(event.position, 0));
    ShowDragged(lifted);
}

void KM_BattleCardUI::OnPointerUp(const PointerEvent& event) {
    // Worked out before EndHold, which clears isLongBtn.
    const bool played = Interactable() && !isLongBtn && TryPlayAt(event.position);
    EndHold();
    HideTooltips();
    // A card that was taken out of reach during the press is on its way out and must not be shown
    // in the hand again.
    if (!played && m_IsInReach) ReturnToHand();
}

bool KM_BattleCardUI::TryPlayAt(Vec2 pointer) {
    if (!IsLifted()) return false;
    StartRoutine(DoPlayCard(Vec3(pointer, 0)));
    if (GameData::Lables::IsTutorialRunning()) NoviceBattleControl::Instance()->onCardApply(true);
    return true;
}

void KM_BattleCardUI::OnDeselect() {
    if (m_CardsManager) m_CardsManager->SetSelectedCardController({});
    // Every draw clears the selection, which must not snatch a card from under the finger.
    if (m_IsInReach && !m_IsHeld) ResetCardState();
    HideTooltips();
}

void KM_BattleCardUI::BeginControllerDrag() {
    if (!Interactable()) return;
    BeginDragStep();
    m_MoveTween2 = Tween::Move(MainPanel(), Vec3(Screen::Size() * 0.5f, 0), m_MoveSpeed)
                       .SetId("card move center")
                       .UseRealTime()
                       .OnComplete([this] {
                           // Set only once the glide has ended. DragUpdateFunction stops the
                           // tweens at every step, so starting it earlier would cut the glide
                           // short.
                           controllerDragging = true;
                           RotateCardToZeroAngle();
                       });
}

void KM_BattleCardUI::DragUpdateFunction() {
    // A card can stop being usable in mid-drag, for instance when it is silenced; it then goes
    // back unplayed.
    if (!Interactable()) return StopCardDragController(true);
    BeginDragStep();
    const bool lifted = IsLifted();
    MoveByController();
    ShowDragged(lifted);
}

void KM_BattleCardUI::MoveByController() {
    if (!useDragCard) return;
    translateDirection = Vec3(Input::Axis(PadAxis::LeftX), Input::Axis(PadAxis::LeftY), 0) * STICK_SPEED;
    MainPanel()->SetPosition(MainPanel()->Position() + translateDirection);
}

void KM_BattleCardUI::StopCardDragController(bool cancelCardUsage) {
    // Read first, because EndHold clears it.
    const bool wasHeld = m_IsHeld;
    EndHold();
    // A card that is not held, such as one already on its way into play, stays as it is.
    if (!wasHeld) return;
    if (!cancelCardUsage && IsLifted()) {
        // There is no pointer here, so the panel's own position serves as the hit point.
        StartRoutine(DoPlayCard(MainPanel()->Position()));
    } else {
        ReturnToHand();
    }
}

bool KM_BattleCardUI::IsLifted() const {
    // Measured from the card's own resting height, so its place in the fan makes no difference:
    // with a minimum of 2, a card resting at 10 counts as lifted from 12 on.
    return MainPanel()->LocalPosition().y - m_DefCardPosition.y >= m_MinPosYDistToActivate;
}

void KM_BattleCardUI::RaiseAboveHand() {
    // The tutorial orders the cards around its mask itself.
    if (!GameData::Lables::IsTutorialRunning()) m_Canvas->sortingOrder = m_SelectedSortingOrder;
}

void KM_BattleCardUI::BeginHold() {
    // BeginDragStep calls this at every step, and only the first call of a hold goes further.
    if (std::exchange(m_IsHeld, true)) return;
    RaiseAboveHand();
    KM_GameStateManager::Enter(GameState::CONFIRM_PLAY_CARD);
    SetCameraInput(false);
}

void KM_BattleCardUI::BeginDragStep() {
    BeginHold();
    // A drag ends the long press and its preview, so that letting go can play the card.
    startOnClick = isLongBtn = false;
    m_CardsManager->SetIsDraggingCard(true);
    // Otherwise the preview or fan tweens would keep pulling the panel away from the finger.
    StopTweens();
}

void KM_BattleCardUI::ShowDragged(bool lifted) {
    // Lowering the card again turns off the highlighter but not the slow motion, which lasts until
    // EndHold.
    if (lifted) EnterSlowMotion();
    m_CardComponents->Highlighter()->SetActive(lifted);
    MainPanel()->SetLocalScale(Vec3(DRAGGED_SIZE));
}

void KM_BattleCardUI::EnterSlowMotion() {
    if (std::exchange(m_InSlowMo, true)) return;
    SetSaturation(SLOW_MOTION_SATURATION);
    if (const auto clock = KM_TimeControlManager::Existing())
        clock->SetTimeScale(m_GameParameters->BATTLE_SLOWMO_VALUE);
    if (const auto audio = KM_AudioManager::Existing()) {
        audio->BattleSloMoSnapshot()->TransitionTo(SLOW_MOTION_SOUND_FADE_IN);
    }
}

void KM_BattleCardUI::EndHold() {
    // Cleared even without a hold, since pressing an unusable card starts the long press but no
    // hold.
    startOnClick = isLongBtn = controllerDragging = false;
    if (!std::exchange(m_IsHeld, false)) return;

    // OnDisabled can bring us here before OnFirstFrame has looked up the manager.
    if (m_CardsManager) m_CardsManager->SetIsDraggingCard(false);
    if (std::exchange(m_InSlowMo, false)) LeaveSlowMotion();
    SetCameraInput(true);
    const auto states = KM_GameStateManager::Existing();
    // A pause or a window that opened while the card was held keeps its own state.
    if (states && states->currentState == GameState::CONFIRM_PLAY_CARD) {
        states->ChangeStateController(GameState::NORMAL_IN_GAME);
    }
}
