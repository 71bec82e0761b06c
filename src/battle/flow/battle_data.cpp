#include "battle/flow/battle_data.h"

#include "battle/flow/battle_objective.h"
#include "battle/flow/enemy_army_data.h"
#include "battle/flow/enemy_spawn_pattern.h"
#include "battle/map/map_database.h"
#include "cards/relics/relic_data.h"

REGISTER_TYPE(KM_SO_BattleData);
REGISTER_TYPE(KM_SO_BattleDataList);

void KM_SO_BattleDataList::Describe(Fields& fields) {
    fields("m_DataList", m_DataList);
}

void KM_SO_BattleData::Relic::Describe(Fields& fields) {
    fields("m_RelicData", m_RelicData);
    fields("m_RelicCount", m_RelicCount);
}

void KM_SO_BattleData::Describe(Fields& fields) {
    fields("m_BattleID", m_BattleID);
    fields("m_IsRandomBattle", m_IsRandomBattle);
    fields("m_RandomWeight", m_RandomWeight);
    fields("m_Biome", m_Biome);
    fields("m_Tier", m_Tier);
    fields("m_ObjectiveList", m_ObjectiveList);
    fields("m_RelicDataList", m_RelicDataList);
    fields("m_MapDataList", m_MapDataList);
    fields("m_ArmyDataList", m_ArmyDataList);
    fields("m_SpawnPatternList", m_SpawnPatternList);
}
