#pragma once

#include "core/framework/min_max.h"
#include "engine/engine.h"

enum class KM_CardType;

/// What one reward tier pays, and how likely each kind and rarity of card and relic is. Only positive weights count.
struct KM_TierRewards {
    struct CardReward {
        KM_CardType cardType;  ///< ALL when the table offers no card.
        int tier = 0;          ///< 1 (common) to 4 (epic); 0 when the table offers no card.
        int level = 1;         ///< 2 for an upgraded card.
    };

    void Describe(Fields& fields);
    /// Always takes two draws from the generator as it stands.
    CardReward GetCardReward(bool includeSquad, bool includeSpell, bool includeUtility) const;
    /// 1 to 4. Always takes one draw from the generator as it stands.
    int GetRelicTierReward() const;

    int rewardTier = 0;
    KM_MinMax soulReward;
    int upgradedCardChance = 0;  ///< In percent.
    int commonSquadChance = 0;
    int uncommonSquadChance = 0;
    int rareSquadChance = 0;
    int epicSquadChance = 0;
    int commonSpellChance = 0;
    int uncommonSpellChance = 0;
    int rareSpellChance = 0;
    int epicSpellChance = 0;
    int commonUtilityChance = 0;
    int uncommonUtilityChance = 0;
    int rareUtilityChance = 0;
    int epicUtilityChance = 0;
    int commonRelicChance = 0;
    int uncommonRelicChance = 0;
    int rareRelicChance = 0;
    int epicRelicChance = 0;
};
