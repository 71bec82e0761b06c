#include "battle/flow/battle_resources.h"

#include "core/game_parameters.h"

REGISTER_TYPE(KM_SO_BattleResources);

void KM_SO_BattleResources::Describe(Fields& fields) {
    fields("m_GameParameters", m_GameParameters);
}
