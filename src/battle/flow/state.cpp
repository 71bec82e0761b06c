/*
 * Runs one state of a graph for whichever controller hosts it. Actions go first, in list order,
 * and then the transitions, which may switch the host while the update is still in progress. The
 * state holds only its configured lists; what changes from frame to frame belongs to the
 * controller that is passed in.
 */
#include "battle/flow/state.h"

#include "battle/flow/state_controller.h"

REGISTER_TYPE(KM_SO_BasicState);

void KM_Transition::Describe(Fields& fields) {
    fields("m_Conditions", m_Conditions)("m_TrueState", m_TrueState)("m_FalseState", m_FalseState);
}

bool KM_Transition::IsAllConditonMeets(KM_StateController& controller) const {
    for (KM_SO_Condition* condition : m_Conditions)
        if (!condition->IsConditionMeet(controller)) return false;
    return true;
}

void KM_SO_BasicState::Describe(Fields& fields) {
    fields("m_Actions", m_Actions)("m_Transitions", m_Transitions);
}

void KM_SO_BasicState::StartState(KM_StateController& controller) {
    StartActions(controller);
}

void KM_SO_BasicState::UpdateState(KM_StateController& controller) {
    // Actions come before transitions, so the conditions judge the results of this frame.
    UpdateActions(controller);
    CheckTransitions(controller);
}

void KM_SO_BasicState::StartActions(KM_StateController& controller) {
    for (KM_SO_StateAction* action : m_Actions) action->StartAction(controller);
}

void KM_SO_BasicState::UpdateActions(KM_StateController& controller) {
    for (KM_SO_StateAction* action : m_Actions) action->UpdateAction(controller);
}

void KM_SO_BasicState::CheckTransitions(KM_StateController& controller) {
    for (const KM_Transition& transition : m_Transitions) {
        if (transition.IsAllConditonMeets(controller)) {
            // Returns even if the target is the stay sentinel, so a transition that holds shields
            // all those listed after it.
            controller.ChangeToState(transition.TrueState());
            return;
        }
        // Even when this leaves the state, the remaining transitions are still tested.
        controller.ChangeToState(transition.FalseState());
    }
}
