#include "battle/flow/enrage_pattern.h"

REGISTER_TYPE(KM_SO_EnragePattern);

void KM_SO_EnragePattern::Describe(Fields& fields) {
    fields("m_IsLooping", m_IsLooping);
    fields("m_LoopStartIndex", m_LoopStartIndex);
    fields("m_EnrageChunks", m_EnrageChunks);
}
