#pragma once

#include "engine/engine.h"

class KM_SO_CardData;
class KM_SO_NodeTierManager;
class KM_SO_RelicData;
class KM_SO_RelicDatabase;
class KM_SO_SpellData;
class KM_SO_SpellDatabase;
class KM_SO_SquadData;
class KM_SO_SquadDatabase;
class KM_SO_UtilityCardData;
class KM_SO_UtilityCardDatabase;

/// Turns a seed and a tier into one card, leaving the generator as it was. Null means that there is nothing to give.
class KM_SO_RewardResultManager final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// `tier` names a random-battle reward table.
    KM_SO_CardData* GetRandomCardByRewardDistributionTier(int randomseed, int tier) const;
    KM_SO_SquadData* GetRandomSquadByDistributionTier(int randomseed, int tier) const;
    KM_SO_SpellData* GetRandomSpellByDistributionTier(int randomseed, int tier) const;
    KM_SO_UtilityCardData* GetRandomUtilityByDistributionTier(int randomseed, int tier) const;

    /// `tier` is a rarity, 0 for any; the card is never an upgraded one.
    KM_SO_SquadData* GetRandomSquadByCardTier(int randomseed, int tier) const;
    KM_SO_SpellData* GetRandomSpellByCardTier(int randomseed, int tier) const;
    KM_SO_UtilityCardData* GetRandomUtilityByCardTier(int randomseed, int tier) const;
    /// A rarity alone names no kind of card, so this is always null.
    KM_SO_CardData* GetRandomCardByCardTier(int randomseed, int tier) const;

    KM_SO_SquadData* GetSquadByID(const std::string& id) const;
    KM_SO_SpellData* GetSpellByID(const std::string& id) const;
    KM_SO_UtilityCardData* GetUtilityByID(const std::string& id) const;
    KM_SO_RelicData* GetRelicByID(const std::string& id) const;

    KM_SO_NodeTierManager* nodeTierManager = nullptr;
    KM_SO_SquadDatabase* squadDatabase = nullptr;
    KM_SO_SpellDatabase* spellDatabase = nullptr;
    KM_SO_UtilityCardDatabase* utilityDatabase = nullptr;
    KM_SO_RelicDatabase* relicDatabase = nullptr;
};
