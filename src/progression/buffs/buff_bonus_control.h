#pragma once

#include "core/framework/singleton.h"
#include "progression/buffs/buff_bonus_item.h"

/// Holds the three buffs on offer and the chosen one.
class KM_BuffBonusControl final : public MyTools_GenericSingleton<KM_BuffBonusControl> {
public:
    /// What the chosen offer gives of that kind; 0 when it is of another, or no offers exist.
    static int OfferValue(KM_SO_BuffBonusType type);
    /// What the skin of the run's commander gives of that kind; 0 when it is of another, or unknown.
    static int SkinValue(KM_SO_BuffBonusType type);
    /// The strength of an effect in the current run.
    static int EffectValue(KM_SO_BuffBonusType type) { return OfferValue(type) + SkinValue(type); }

    void OnCreated() override;

    /// Draws three different offers of one group.
    void RandomBuffBonus();
    /// Chooses an offer and stores it.
    void SetAttributeBonusItemDescription(const KM_SO_BuffBonusItemDescription& offer);
    const KM_SO_BuffBonusItemDescription& DefaultBuffBonusItemDescription() const {
        return _buffBonusItem->DefaultBuffBonusData();
    }
    const std::vector<KM_SO_BuffBonusItemDescription>& BunffBonusItemData() const { return tempBuffBonusItems; }

    KM_SO_BuffBonusItemDescription BuffBonusItemDescription;  ///< The chosen offer.

private:
    KM_SO_BuffBonusItem* _buffBonusItem = nullptr;
    std::vector<KM_SO_BuffBonusItemDescription> tempBuffBonusItems;
};
