#pragma once

#include "frontend/inventory/inventory_base_ui.h"

class KM_SO_CardData;
class KM_SO_RelicData;
struct KM_NodeData;

/// The shop of a map node: cards and relics for souls, and the removal of one card.
class KM_ShopUI final : public KM_InventoryBaseUI {
public:
    enum class CardState { NORMAL = 0, SOLD = 1, DISABLED = 2 };

    void Describe(Fields& fields) override;

    void Init() override;
    void ShowInventoryUI() override;
    /// Destroys the window.
    void HideInventoryUI() override;

    /// Shows the stock. Purchases are written straight into the node's shop record.
    void AssignShopInventory(std::vector<KM_SO_CardData*> cards, std::vector<KM_SO_RelicData*> relics,
                             std::shared_ptr<KM_NodeData> node);
    void AssignShopRandomSeed(int seed) { currentRandomSeed = seed; }
    void CheckPrices();

    Ref<Button> watchRVButton;  ///< Re-rolls the stock; its opener binds it.

private:
    int currentRandomSeed = -1;
};
