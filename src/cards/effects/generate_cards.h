/*
 * Declares the effect that generates a fixed list of cards, which other code can read or replace
 * through the accessors.
 */
#pragma once

#include "cards/effects/card_effect.h"

class KM_SO_CardData;
class KM_SO_DiscardBehavior;
class KM_SO_GlobalStatsMod;

/// Puts a new copy of each listed card into the hand.
class KM_SO_CE_GenerateCards final : public KM_SO_CardEffect {
public:
    void Describe(Fields& fields) override;
    Routine DoActivate() override;
    std::string ProcessDescription(const std::string& description) const override;

    const std::vector<KM_SO_CardData*>& GetCardDataList() const { return m_CardDataList; }
    void SetCardDataList(std::vector<KM_SO_CardData*> cards) { m_CardDataList = std::move(cards); }

private:
    std::vector<KM_SO_CardData*> m_CardDataList;
    // This override and the stats one below may stay null; both are passed to GenerateCards as
    // they are.
    KM_SO_DiscardBehavior* m_DiscardBaheaviorOverride = nullptr;
    KM_SO_GlobalStatsMod* m_PlayerGlobalStatsMod = nullptr;
};
