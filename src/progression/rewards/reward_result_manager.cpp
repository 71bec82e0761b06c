/*
 * Maps a seed plus a reward-table number or a rarity to one card, and looks cards and relics up by
 * id. The random paths put a ScopedSeed on the stack, so the draws in that scope follow from the
 * seed passed in and the shared generator gets its former state back on return. The kind-specific
 * methods go through two templates: one draws rarity and level from a table first, the other takes
 * the rarity as given. The asset references are used without a null test, so they must be set
 * before a call.
 */
#include "progression/rewards/reward_result_manager.h"

#include "campaign/nodes/node_tier_manager.h"
#include "cards/data/card_database.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/squad_database.h"
#include "cards/data/utility_card_data.h"
#include "cards/relics/relic_database.h"

REGISTER_TYPE(KM_SO_RewardResultManager);

namespace {

// Passes one true flag, the one for Card, so the table weighs that kind's four rarities alone and
// the returned cardType needs no check. With no positive weight for the kind the table answers
// tier 0, and the pool is then asked for tier 0 rather than null being returned here.
template <class Card>
Card* DrawByTable(KM_SO_CardDatabase& database, int seed, const KM_TierRewards& table) {
    // Must stand before the first draw, since the table's two draws and the pool's pick after them
    // share this seed.
    const ScopedSeed seeded(seed);
    const auto reward =
        table.GetCardReward(std::is_same_v<Card, KM_SO_SquadData>, std::is_same_v<Card, KM_SO_SpellData>,
                            std::is_same_v<Card, KM_SO_UtilityCardData>);
    return database.GetRandomCardFromDraftablePool<Card>(reward.tier, reward.level);
}

template <class Card>
Card* DrawByRarity(KM_SO_CardDatabase& database, int seed, int tier) {
    const ScopedSeed seeded(seed);
    return database.GetRandomCardFromDraftablePool<Card>(tier, 1);
}

}  // namespace

void KM_SO_RewardResultManager::Describe(Fields& fields) {
    fields("nodeTierManager", nodeTierManager);
    fields("squadDatabase", squadDatabase);
    fields("spellDatabase", spellDatabase);
    fields("utilityDatabase", utilityDatabase);
    fields("relicDatabase", relicDatabase);
}

// Lets the table choose the kind too, with twelve weights competing in one draw. If the squad
// weights add up to 60, the spell weights to 30 and the utility weights to 10, a squad comes up
// six times in ten.
KM_SO_CardData* KM_SO_RewardResultManager::GetRandomCardByRewardDistributionTier(int randomseed, int tier) const {
    const ScopedSeed seeded(randomseed);
    const auto reward = nodeTierManager->GetRandomBattleTierReward(tier).GetCardReward(true, true, true);
    switch (reward.cardType) {
        case KM_CardType::SQUAD: return squadDatabase->GetRandomCardFromDraftablePool(reward.tier, reward.level);
        case KM_CardType::SPELL: return spellDatabase->GetRandomCardFromDraftablePool(reward.tier, reward.level);
        case KM_CardType::UTILITY: return utilityDatabase->GetRandomCardFromDraftablePool(reward.tier, reward.level);
        // Reached with ALL, the table's answer when none of its card weights is positive.
        default: return nullptr;
    }
}

KM_SO_SquadData* KM_SO_RewardResultManager::GetRandomSquadByDistributionTier(int randomseed, int tier) const {
    return DrawByTable<KM_SO_SquadData>(*squadDatabase, randomseed, nodeTierManager->GetRandomBattleTierReward(tier));
}

KM_SO_SpellData* KM_SO_RewardResultManager::GetRandomSpellByDistributionTier(int randomseed, int tier) const {
    return DrawByTable<KM_SO_SpellData>(*spellDatabase, randomseed, nodeTierManager->GetRandomBattleTierReward(tier));
}

KM_SO_UtilityCardData* KM_SO_RewardResultManager::GetRandomUtilityByDistributionTier(int randomseed, int tier) const {
    return DrawByTable<KM_SO_UtilityCardData>(*utilityDatabase, randomseed,
                                              nodeTierManager->GetRandomBattleTierReward(tier));
}

KM_SO_SquadData* KM_SO_RewardResultManager::GetRandomSquadByCardTier(int randomseed, int tier) const {
    return DrawByRarity<KM_SO_SquadData>(*squadDatabase, randomseed, tier);
}

KM_SO_SpellData* KM_SO_RewardResultManager::GetRandomSpellByCardTier(int randomseed, int tier) const {
    return DrawByRarity<KM_SO_SpellData>(*spellDatabase, randomseed, tier);
}

KM_SO_UtilityCardData* KM_SO_RewardResultManager::GetRandomUtilityByCardTier(int randomseed, int tier) const {
    return DrawByRarity<KM_SO_UtilityCardData>(*utilityDatabase, randomseed, tier);
}

KM_SO_CardData* KM_SO_RewardResultManager::GetRandomCardByCardTier(int, int) const {
    return nullptr;
}

KM_SO_SquadData* KM_SO_RewardResultManager::GetSquadByID(const std::string& id) const {
    return squadDatabase->GetCardDataById<KM_SO_SquadData>(id);
}

KM_SO_SpellData* KM_SO_RewardResultManager::GetSpellByID(const std::string& id) const {
    return spellDatabase->GetCardDataById<KM_SO_SpellData>(id);
}

KM_SO_UtilityCardData* KM_SO_RewardResultManager::GetUtilityByID(const std::string& id) const {
    return utilityDatabase->GetCardDataById<KM_SO_UtilityCardData>(id);
}

KM_SO_RelicData* KM_SO_RewardResultManager::GetRelicByID(const std::string& id) const {
    return relicDatabase->GetRelicDataByID_Player(id);
}
