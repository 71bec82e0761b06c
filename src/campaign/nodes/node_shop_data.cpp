/*
 * Lists the fields of a shop record that are saved, namely the flags, the offered ids and the
 * purchases, while the resolved card and relic pointers are left out and have to be found again
 * from the ids.
 */
#include "campaign/nodes/node_shop_data.h"

#include "engine/engine.h"

void KM_NodeShopData::Describe(Fields& fields) {
    fields("initialized", initialized);
    fields("shopSquadInventoryId", shopSquadInventoryId)("shopSpellInventoryId", shopSpellInventoryId);
    fields("shopUtilityInventoryId", shopUtilityInventoryId)("shopRelicInventoryId", shopRelicInventoryId);
    fields("purchasedSquadIdList", purchasedSquadIdList)("purchasedSpellIdList", purchasedSpellIdList);
    fields("purchasedUtilityIdList", purchasedUtilityIdList)("purchasedRelicIdList", purchasedRelicIdList);
    fields("havePurchasedDiscard", havePurchasedDiscard);
}
