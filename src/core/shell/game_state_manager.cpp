/*
 * Tracks one current and one previous state, and lets callers without a manager in hand change
 * them, doing nothing when none exists.
 */
#include "core/shell/game_state_manager.h"

REGISTER_TYPE(KM_GameStateManager);

void KM_GameStateManager::ChangeStateController(State newState) {
    if (newState != currentState) previousState = std::exchange(currentState, newState);
}

void KM_GameStateManager::Enter(State newState) {
    if (const auto manager = Instance()) manager->ChangeStateController(newState);
}

void KM_GameStateManager::Return() {
    if (const auto manager = Instance()) manager->SetToPreviousState();
}
