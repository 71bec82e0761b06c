#pragma once

#include "progression/rewards/tier_rewards.h"

/// The reward tables of the three kinds of battle, and the rows over which their tiers rise.
class KM_SO_TierConfiguration final : public Asset {
public:
    void Describe(Fields& fields) override;

    std::vector<KM_TierRewards> randomBattleTierRewardList;
    std::vector<KM_TierRewards> eliteBattleTierRewardList;
    std::vector<KM_TierRewards> bossBattleTierRewardList;
    int startingYIndex = 0;
    int endYIndex = 0;
    int maxRandomBattleTierReward = 0;
    int maxBossBattleTierReward = 0;
};

/// Turns the row of a node into a tier, and a tier into its reward table.
class KM_SO_NodeTierManager final : public Asset {
public:
    void Describe(Fields& fields) override;

    int GetCurrentRandomNodeTierNumber(int tierAmount, int currentYIndex, int mapYSize) const;
    int GetCurrentBossNodeTierNumber(int tierAmount, int currentRegionNum) const;
    int GetMaxRandomBattleTierNumber() const;
    int GetMaxBossBattleTierNumber() const;

    /// Random and elite tiers count from 1, boss tiers from 0. A tier past the end gives the last table.
    const KM_TierRewards& GetRandomBattleTierReward(int tier) const;
    const KM_TierRewards& GetEliteBattleTierReward(int tier) const;
    const KM_TierRewards& GetBossBattleTierReward(int tier) const;

    KM_SO_TierConfiguration* tierConfiguration = nullptr;
};
