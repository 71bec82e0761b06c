#include "progression/rewards/reward_result_manager.h"

#include "campaign/nodes/node_tier_manager.h"
#include "cards/data/card_database.h"
#include "cards/data/squad_database.h"
#include "cards/relics/relic_database.h"

REGISTER_TYPE(KM_SO_RewardResultManager);

void KM_SO_RewardResultManager::Describe(Fields& fields) {
    fields("nodeTierManager", nodeTierManager);
    fields("squadDatabase", squadDatabase);
    fields("spellDatabase", spellDatabase);
    fields("utilityDatabase", utilityDatabase);
    fields("relicDatabase", relicDatabase);
}
