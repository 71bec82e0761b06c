#include "progression/rewards/tier_rewards.h"

void KM_TierRewards::Describe(Fields& fields) {
    fields("rewardTier", rewardTier);
    fields("soulReward", soulReward);
    fields("upgradedCardChance", upgradedCardChance);
    fields("commonSquadChance", commonSquadChance);
    fields("uncommonSquadChance", uncommonSquadChance);
    fields("rareSquadChance", rareSquadChance);
    fields("epicSquadChance", epicSquadChance);
    fields("commonSpellChance", commonSpellChance);
    fields("uncommonSpellChance", uncommonSpellChance);
    fields("rareSpellChance", rareSpellChance);
    fields("epicSpellChance", epicSpellChance);
    fields("commonUtilityChance", commonUtilityChance);
    fields("uncommonUtilityChance", uncommonUtilityChance);
    fields("rareUtilityChance", rareUtilityChance);
    fields("epicUtilityChance", epicUtilityChance);
    fields("commonRelicChance", commonRelicChance);
    fields("uncommonRelicChance", uncommonRelicChance);
    fields("rareRelicChance", rareRelicChance);
    fields("epicRelicChance", epicRelicChance);
}
