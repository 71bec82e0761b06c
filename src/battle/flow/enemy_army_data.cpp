/*
 * Fills and describes the enemy armies and finds them by id in their database. An army's squads
 * keep the order they are given in, because spawn patterns refer to them by position.
 */
#include "battle/flow/enemy_army_data.h"

#include "cards/data/lists.h"
#include "cards/data/squad_data.h"

REGISTER_TYPE(KM_SO_EnemyArmyArchetype);
REGISTER_TYPE(KM_SO_EnemyArmyData);
REGISTER_TYPE(KM_SO_EnemyArmyDataDatabase);

void KM_SO_EnemyArmyArchetype::Describe(Fields& fields) {
    fields("m_ArchetypeName", m_ArchetypeName);
}

void KM_SO_EnemyArmyData::Describe(Fields& fields) {
    fields("m_ArmyID", m_ArmyID)("m_ArmyName", m_ArmyName)("m_Archetype", m_Archetype)("m_SquadList", m_SquadList);
}

// The texts and the list are moved in, while the archetype and the squads are kept as plain
// pointers to shared assets.
void KM_SO_EnemyArmyData::InitData(std::string armyID, std::string armyName, KM_SO_EnemyArmyArchetype* archetype,
                                   std::vector<KM_SO_SquadData*> squadList) {
    m_ArmyID = std::move(armyID);
    m_ArmyName = std::move(armyName);
    m_Archetype = archetype;
    m_SquadList = std::move(squadList);
}

void KM_SO_EnemyArmyDataDatabase::Describe(Fields& fields) {
    fields("enemiesDataFolderPath", enemiesDataFolderPath)("enemyArmyDataList", enemyArmyDataList);
}

KM_SO_EnemyArmyData* KM_SO_EnemyArmyDataDatabase::GetEnemyArmyDataByID(const std::string& id) const {
    return CardLists::FindBy(enemyArmyDataList, &KM_SO_EnemyArmyData::ArmyID, id);
}

void KM_SO_EnemyArmyDataDatabase::CleanEnemyArmyDatabase() {
    // The remaining armies keep their order.
    std::erase(enemyArmyDataList, nullptr);
}
