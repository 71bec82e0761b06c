/*
 * Holds the odds of one reward tier and turns them into a kind, a rarity and a level, or into a
 * relic rarity. Both methods rest on one weighted draw from the shared generator, so a caller who
 * wants a repeatable result has to seed it beforehand.
 */
#include "progression/rewards/tier_rewards.h"

#include "cards/data/card_types.h"

namespace {

constexpr int RARITIES = 4;

/// The index of the weight that one draw falls on, or -1 when none is positive.
int DrawWeighted(const std::vector<int>& weights) {
    // Weights are relative and need not add up to 100. With {50, 30, 0, 20} the total is 100: a
    // roll of 79 becomes 29, then -1, and gives index 1, while a roll of 80 passes through 30, 0
    // and 0 to -20 and gives index 3.
    int total = 0;
    for (int weight : weights) total += std::max(weight, 0);
    int roll = Random::Range(0, total);
    for (int i = 0; i < Count(weights); ++i) {
        roll -= std::max(weights[i], 0);
        if (roll < 0) return i;
    }
    return -1;
}

}  // namespace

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

KM_TierRewards::CardReward KM_TierRewards::GetCardReward(bool includeSquad, bool includeSpell,
                                                         bool includeUtility) const {
    // Drawn before the card and even if no card follows, which keeps the count of draws fixed;
    // swapping the two draws would change what a given seed yields.
    const int level = Random::Range(1, 101) <= upgradedCardChance ? 2 : 1;
    std::vector<KM_CardType> kinds;
    std::vector<int> weights;
    const auto offer = [&](KM_CardType kind, std::initializer_list<int> byRarity) {
        kinds.push_back(kind);
        weights.insert(weights.end(), byRarity);
    };
    if (includeSquad)
        offer(KM_CardType::SQUAD, {commonSquadChance, uncommonSquadChance, rareSquadChance, epicSquadChance});
    if (includeSpell)
        offer(KM_CardType::SPELL, {commonSpellChance, uncommonSpellChance, rareSpellChance, epicSpellChance});
    if (includeUtility) {
        offer(KM_CardType::UTILITY, {commonUtilityChance, uncommonUtilityChance, rareUtilityChance, epicUtilityChance});
    }
    const int drawn = DrawWeighted(weights);
    if (drawn < 0) return {KM_CardType::ALL, 0, level};
    // Every kind offered adds exactly RARITIES weights, common first, so the index splits cleanly.
    // With spells and utilities offered, index 6 gives kinds[1], a utility, and tier 6 % 4 + 1 =
    // 3.
    return {kinds[drawn / RARITIES], drawn % RARITIES + 1, level};
}

int KM_TierRewards::GetRelicTierReward() const {
    // Without a positive weight the -1 is raised to 0, so the answer is tier 1 and not a "no
    // relic" value.
    return std::max(DrawWeighted({commonRelicChance, uncommonRelicChance, rareRelicChance, epicRelicChance}), 0) + 1;
}
