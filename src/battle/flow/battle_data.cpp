#include "battle/flow/battle_data.h"

REGISTER_TYPE(KM_SO_BattleDataList);

void KM_SO_BattleDataList::Describe(Fields& fields) {
    fields("m_DataList", m_DataList);
}
