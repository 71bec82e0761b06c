/*
 * Declares the relic variant of the card widget, joining the shared drawing of
 * KM_ItemInventoryButton with callbacks typed for relics. A screen calls Init, then
 * UpdateButtonWithAssignedData, and sets the callbacks it needs.
 */
#pragma once

#include "battle_ui/widgets/item_inventory_button.h"

class KM_SO_RelicData;

/// Shows a relic as a card: name, icon, rarity and price, but no description, cost or discount.
class KM_RelicInventoryButton final : public KM_ItemInventoryButton,
                                      public KM_ItemButtonActions<KM_RelicInventoryButton, KM_SO_RelicData> {
public:
    void Init(KM_SO_RelicData* relicData, std::optional<KM_InventoryMiscData> invMiscData);

    void UpdateButtonWithAssignedData(int discountValue) override;
    void UpdateButtonNameAndDescByAssignedData() override;
    void UpdateButtonNameToID() override;
    void UpdateButtonNameToName() override;
    void UpdateButtonDescByData(const std::string& cardDesc, const std::string& cardDiscardBehaviorLocID) override;
    void OnEnter() override;
    void OnClickCard(bool longPress) override;
    void OnClickBuy() override;
    void OnClickDiscard() override;

    KM_SO_RelicData* AssignedRelicData() const { return m_AssignedRelicData; }
    // Swaps the relic alone: the deck entry stays as it was, and the card looks the same until it
    // is next updated.
    void SetAssignedRelicData(KM_SO_RelicData* value) { m_AssignedRelicData = value; }

private:
    // Null until a relic is bound. The widget never deletes it.
    KM_SO_RelicData* m_AssignedRelicData = nullptr;
};
