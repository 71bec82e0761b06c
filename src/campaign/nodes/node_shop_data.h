#pragma once

#include <string>
#include <vector>

class Fields;
class KM_SO_CardData;
class KM_SO_RelicData;

/// What the shop of one node offers and what has been bought there. The shop resolves the ids each time it opens.
struct KM_NodeShopData {
    void Describe(Fields& fields);
    /// Sorts the cards into the three id lists by kind.
    void AssignDeckInventory(const std::vector<KM_SO_CardData*>& cards);
    void AssignRelicInventory(const std::vector<KM_SO_RelicData*>& relics);
    const std::vector<KM_SO_CardData*>& GetDeckInventory() const { return m_ShopDeckInventory; }
    const std::vector<KM_SO_RelicData*>& GetRelicInventory() const { return m_ShopRelicInventory; }

    bool initialized = false;
    std::vector<std::string> shopSquadInventoryId;
    std::vector<std::string> shopSpellInventoryId;
    std::vector<std::string> shopUtilityInventoryId;
    std::vector<std::string> shopRelicInventoryId;
    std::vector<KM_SO_CardData*> m_ShopDeckInventory;    ///< Not saved.
    std::vector<KM_SO_RelicData*> m_ShopRelicInventory;  ///< Not saved.
    std::vector<std::string> purchasedSquadIdList;       ///< One entry per purchase, like the next three.
    std::vector<std::string> purchasedSpellIdList;
    std::vector<std::string> purchasedUtilityIdList;
    std::vector<std::string> purchasedRelicIdList;
    bool havePurchasedDiscard = false;
};
