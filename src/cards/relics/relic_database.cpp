#include "cards/relics/relic_database.h"

#include "cards/relics/relic_condition.h"
#include "cards/relics/relic_data.h"
#include "cards/relics/relic_effect.h"

REGISTER_TYPE(KM_SO_RelicDatabase);

void KM_SO_RelicDatabase::Describe(Fields& fields) {
    fields("playerRelicListDatabase", playerRelicListDatabase);
    fields("enemyRelicListDatabase", enemyRelicListDatabase);
    fields("fillerRelic", fillerRelic);
    fields("playerRelicDataFolderPath", playerRelicDataFolderPath);
    fields("enemyRelicDataFolderPath", enemyRelicDataFolderPath);
    fields("relicEffectFolderPath", relicEffectFolderPath);
    fields("relicConditionFolderPath", relicConditionFolderPath);
    fields("relicEffectList", relicEffectList);
    fields("relicConditionList", relicConditionList);
    fields("isOnSceneBattle", isOnSceneBattle);
    fields("isOnSceneWorldMap", isOnSceneWorldMap);
}
