/*
 * Drives the host's current state from the engine's callbacks, which do nothing while no state is
 * set.
 */
#include "battle/flow/state_controller.h"

#include "battle/flow/state.h"

void KM_StateController::Describe(Fields& fields) {
    fields("m_CurrentState", m_CurrentState)("m_RemainInState", m_RemainInState);
}

void KM_StateController::OnFirstFrame() {
    if (m_CurrentState) m_CurrentState->StartState(*this);
}

void KM_StateController::OnFrame() {
    if (m_CurrentState) m_CurrentState->UpdateState(*this);
}

void KM_StateController::EnterState(KM_SO_State* state) {
    // Both pointers change before the start, so start actions already see the new state.
    // Re-entering a state makes it its own LastState.
    m_LastState = std::exchange(m_CurrentState, state);
    if (state) state->StartState(*this);
}
