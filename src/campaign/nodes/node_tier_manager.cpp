#include "campaign/nodes/node_tier_manager.h"

REGISTER_TYPE(KM_SO_TierConfiguration);
REGISTER_TYPE(KM_SO_NodeTierManager);

void KM_SO_NodeTierManager::Describe(Fields& fields) {
    fields("tierConfiguration", tierConfiguration);
}

void KM_SO_TierConfiguration::Describe(Fields& fields) {
    fields("randomBattleTierRewardList", randomBattleTierRewardList);
    fields("eliteBattleTierRewardList", eliteBattleTierRewardList);
    fields("bossBattleTierRewardList", bossBattleTierRewardList);
    fields("startingYIndex", startingYIndex);
    fields("endYIndex", endYIndex);
    fields("maxRandomBattleTierReward", maxRandomBattleTierReward);
    fields("maxBossBattleTierReward", maxBossBattleTierReward);
}
