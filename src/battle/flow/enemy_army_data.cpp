#include "battle/flow/enemy_army_data.h"

#include "cards/data/squad_data.h"

REGISTER_TYPE(KM_SO_EnemyArmyArchetype);
REGISTER_TYPE(KM_SO_EnemyArmyData);
REGISTER_TYPE(KM_SO_EnemyArmyDataDatabase);

void KM_SO_EnemyArmyDataDatabase::Describe(Fields& fields) {
    fields("enemiesDataFolderPath", enemiesDataFolderPath);
    fields("enemyArmyDataList", enemyArmyDataList);
}

void KM_SO_EnemyArmyArchetype::Describe(Fields& fields) {
    fields("m_ArchetypeName", m_ArchetypeName);
}

void KM_SO_EnemyArmyData::Describe(Fields& fields) {
    fields("m_ArmyID", m_ArmyID);
    fields("m_ArmyName", m_ArmyName);
    fields("m_Archetype", m_Archetype);
    fields("m_SquadList", m_SquadList);
}
