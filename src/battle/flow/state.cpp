#include "battle/flow/state.h"

REGISTER_TYPE(KM_SO_BasicState);

void KM_SO_BasicState::Describe(Fields& fields) {
    fields("m_Actions", m_Actions);
    fields("m_Transitions", m_Transitions);
}
