/*
 * Shows a relic icon with its count and turns presses and selection into calls of the enter and
 * exit actions. Pointer down starts a clock that OnFrame checks, and the enter action runs once
 * the press has lasted long enough. Pointer up or pointer exit ends the press and runs the exit
 * action. Selection by controller skips the clock and runs the enter action at once.
 */
#include "battle_ui/widgets/relic_icon_script.h"

#include "battle_ui/tooltips/tooltip_manager.h"
#include "core/framework/extension_methods.h"
#include "core/shell/game_state_manager.h"
#include "engine/ui/ui.h"

using ExtentionMethods::SafeInvoke;

REGISTER_TYPE(KM_RelicIconScript);

namespace {

constexpr float kLongPressSeconds = 0.3f;

// False when no state manager exists, so the icon also works without one.
bool IsChoosingCommander() {
    using State = KM_GameStateManager::State;
    const Ref<KM_GameStateManager> states = KM_GameStateManager::Existing();
    return states &&
           (states->currentState == State::SELECT_COMMANDER || states->currentState == State::SELECT_COMMANDER_LOADOUT);
}

}  // namespace

void KM_RelicIconScript::Describe(Fields& fields) {
    fields("selectable", selectable)("highlighterObj", highlighterObj)("relicBGImage", relicBGImage);
    fields.Required("relicIcon", relicIcon)
        .Required("chosenBGImage", chosenBGImage)
        .Required("relicButton", relicButton);
    fields.Required("relicCountObject", relicCountObject).Required("relicCountText", relicCountText);
}

void KM_RelicIconScript::InitRelic(Sprite* relicSprite, KM_SO_RelicData* relicData, int relicCount) {
    relicIcon->sprite = relicSprite;
    assignedRelicData = relicData;
    if (selectable && relicBGImage) relicBGImage->SetActive(false);
    chosenBGImage->SetActive(false);
    // A single relic shows no number; with 3 of them the badge reads "3".
    relicCountObject->SetActive(relicCount >= 2);
    relicCountText->SetText(std::to_string(relicCount));
}

void KM_RelicIconScript::SelectRelic() {
    KM_TooltipManager::Instance()->HideTooltips();
    KM_TooltipManager::Instance()->SetRelicComponent(this);
    chosenBGImage->SetActive(true);
}

void KM_RelicIconScript::DeselectRelic() {
    chosenBGImage->SetActive(false);
}

void KM_RelicIconScript::ShowTooltip() {
    SafeInvoke(_mouseEnterAction);
}

void KM_RelicIconScript::OnFrame() {
    // A press begun at 10.0 s triggers on the first frame later than 10.3 s. The
    // longPressTriggered flag keeps the following frames of the same press from triggering again.
    if (!isPointerDown || longPressTriggered || Time::Now() - timePressStarted <= kLongPressSeconds) return;
    longPressTriggered = true;
    ShowTooltip();
}

void KM_RelicIconScript::OnPointerDown(const PointerEvent&) {
    timePressStarted = Time::Now();
    isPointerDown = true;
    longPressTriggered = false;
}

void KM_RelicIconScript::OnPointerUp(const PointerEvent&) {
    isPointerDown = false;
    // Runs after a short tap too, so the exit action must cope with no enter action having come
    // before it.
    SafeInvoke(_mouseExitAction);
}

void KM_RelicIconScript::OnPointerExit(const PointerEvent& event) {
    OnPointerUp(event);
}

void KM_RelicIconScript::OnSelect() {
    if (highlighterObj) highlighterObj->SetActive(true);
    ShowTooltip();
}

void KM_RelicIconScript::OnDeselect() {
    if (highlighterObj) highlighterObj->SetActive(false);
    // While a commander is being chosen, losing the selection leaves the exit action unrun.
    if (!IsChoosingCommander()) SafeInvoke(_mouseExitAction);
}
