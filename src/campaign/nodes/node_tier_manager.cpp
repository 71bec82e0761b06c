/*
 * Turns a node's map row or a region number into a tier, and a tier into its reward table. Callers
 * ask for a tier first and pass it on to a lookup; both steps read the limits and lists of the
 * same configuration asset, which must be set. Nothing is cached, so a change to that asset shows
 * at the next call.
 */
#include "campaign/nodes/node_tier_manager.h"

namespace {

// An empty list leaves index 0, for which at() throws std::out_of_range. The reference points into
// the list and lasts only until the list changes.
const KM_TierRewards& TableAt(const std::vector<KM_TierRewards>& tables, int index) {
    // A tier below the first, as a module's command may name ("_Tier_0"), takes the first table, not one before it.
    return tables.at(std::max(0, std::min(index, Count(tables) - 1)));
}

}  // namespace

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

int KM_SO_NodeTierManager::GetCurrentRandomNodeTierNumber(int tierAmount, int currentYIndex, int /*mapYSize*/) const {
    const KM_SO_TierConfiguration& tiers = *tierConfiguration;
    // Whole rows only: rows 1 to 16 over 3 tiers give 16 / 3 = 5. More tiers than rows give 0, by
    // which the next line must not divide.
    const int rowsPerTier = tierAmount == 0 ? 0 : (tiers.endYIndex - tiers.startingYIndex + 1) / tierAmount;
    const int row = rowsPerTier == 0 ? 1 : (currentYIndex - tiers.startingYIndex) / rowsPerTier + 1;
    // In that example row 7 gives (7 - 1) / 5 + 1 = 2, while row 16 would give 4 and is cut to 3.
    // A row before the start still ends at tier 1.
    const int tier = std::max(1, std::min({row, tierAmount, tiers.maxRandomBattleTierReward}));
    Log::Info("Current random node tier: {}", tier);
    return tier;
}

int KM_SO_NodeTierManager::GetCurrentBossNodeTierNumber(int tierAmount, int currentRegionNum) const {
    int tier = 0;
    if (currentRegionNum > tierConfiguration->maxBossBattleTierReward) {
        tier = tierConfiguration->maxBossBattleTierReward;
    } else if (currentRegionNum > tierAmount) {
        tier = tierAmount;
    }
    Log::Info("Current boss node tier: {}", tier);
    return tier;
}

int KM_SO_NodeTierManager::GetMaxRandomBattleTierNumber() const {
    return std::min(Count(tierConfiguration->randomBattleTierRewardList), tierConfiguration->maxRandomBattleTierReward);
}

int KM_SO_NodeTierManager::GetMaxBossBattleTierNumber() const {
    return std::min(Count(tierConfiguration->bossBattleTierRewardList), tierConfiguration->maxBossBattleTierReward);
}

// Tier 1 is the table at index 0.
const KM_TierRewards& KM_SO_NodeTierManager::GetRandomBattleTierReward(int tier) const {
    return TableAt(tierConfiguration->randomBattleTierRewardList, tier - 1);
}

const KM_TierRewards& KM_SO_NodeTierManager::GetEliteBattleTierReward(int tier) const {
    return TableAt(tierConfiguration->eliteBattleTierRewardList, tier - 1);
}

const KM_TierRewards& KM_SO_NodeTierManager::GetBossBattleTierReward(int tier) const {
    return TableAt(tierConfiguration->bossBattleTierRewardList, tier);
}
