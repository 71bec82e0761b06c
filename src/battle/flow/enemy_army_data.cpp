#include "battle/flow/enemy_army_data.h"

REGISTER_TYPE(KM_SO_EnemyArmyDataDatabase);

void KM_SO_EnemyArmyDataDatabase::Describe(Fields& fields) {
    fields("enemiesDataFolderPath", enemiesDataFolderPath);
    fields("enemyArmyDataList", enemyArmyDataList);
}
