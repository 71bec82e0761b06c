/*
 * Draws a relic in the shared card widget and passes its hover, click, buy and discard on to the
 * screen's callbacks. Init only binds the relic and its deck entry; the look changes when
 * UpdateButtonWithAssignedData is called. The drawing methods do nothing while no relic is bound,
 * whereas the callbacks are then handed null.
 */
#include "battle_ui/widgets/relic_inventory_button.h"

#include "cards/data/global_stats_mod.h"
#include "cards/relics/relic_data.h"
#include "content/images/image_database.h"
#include "core/data_holders.h"

REGISTER_TYPE(KM_RelicInventoryButton);

void KM_RelicInventoryButton::Init(KM_SO_RelicData* relicData, std::optional<KM_InventoryMiscData> invMiscData) {
    m_AssignedRelicData = relicData;
    SetAssignedMiscData(std::move(invMiscData));
}

void KM_RelicInventoryButton::UpdateButtonWithAssignedData(int /*discountValue*/) {
    if (!m_AssignedRelicData) return;
    const KM_SO_RelicData& relic = *m_AssignedRelicData;
    const KM_SO_ImageDatabase& images = *ScripableDataSaver::Instance()->imageDatabase;

    // A mod's relic gets its icon from the image database by ID; other relics supply their own
    // sprite.
    UpdateButtonIconImage(relic.isMod ? images.GetRelicSpriteByID(relic.RelicIconSpriteImageID()) : relic.RelicIcon());
    // The last argument is fixed at 0, so a relic is priced in full whatever discount the caller
    // passes.
    ShowPrice(relic.RelicShopCost(), PlayerStatsMod()->Relic_ShopPriceMod(), EnemyStatsMod()->Relic_ShopPriceMod(), 0);
    UpdateRarityIconImage(relic.RelicTier());
    UpdateButtonNameAndDescByAssignedData();
    // Names the scene object after the relic as well, apart from the label on the card.
    Object()->SetName(relic.GetRelicName());
}

void KM_RelicInventoryButton::UpdateButtonNameAndDescByAssignedData() {
    UpdateButtonNameToName();
}

void KM_RelicInventoryButton::UpdateButtonNameToID() {
    if (m_AssignedRelicData) UpdateButtonNameByString(m_AssignedRelicData->RelicID());
}

void KM_RelicInventoryButton::UpdateButtonNameToName() {
    if (m_AssignedRelicData) UpdateButtonNameByString(m_AssignedRelicData->GetRelicName());
}

void KM_RelicInventoryButton::UpdateButtonDescByData(const std::string&, const std::string&) {
    // A relic's rules are in its tooltip.
}

void KM_RelicInventoryButton::OnEnter() {
    RaiseEnter(_mouseEnterAction, m_AssignedRelicData);
}

void KM_RelicInventoryButton::OnClickCard(bool longPress) {
    // A long press stands in for hovering, so it must not also count as choosing the relic.
    if (!longPress) Raise(_mouseClickAction, itemButtonIndex, m_AssignedRelicData);
}

void KM_RelicInventoryButton::OnClickBuy() {
    Raise(_buyButtonClickAction, itemButtonIndex, m_AssignedRelicData);
}

void KM_RelicInventoryButton::OnClickDiscard() {
    Raise(_discardButtonClickAction, this, m_AssignedRelicData);
}
