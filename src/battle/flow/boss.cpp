#include "battle/flow/boss.h"

REGISTER_TYPE(KM_SO_BossDatabase);

void KM_SO_BossDatabase::Describe(Fields& fields) {
    fields("m_BossList", m_BossList);
}
