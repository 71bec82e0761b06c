/*
 * Draws the assigned card into its menu widget and forwards pointer and button events to the
 * callbacks set on that widget. The shared drawing reaches the card through the virtual
 * AssignedCardData, so it needs no concrete type. Init takes in the data, and
 * UpdateButtonWithAssignedData then draws it, in that order.
 */
#include "battle_ui/widgets/card_inventory_buttons.h"

#include "battle_ui/widgets/card_components.h"
#include "battle_ui/widgets/card_face.h"
#include "cards/data/global_stats_mod.h"
#include "cards/data/spell_data.h"
#include "cards/data/utility_card_data.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_SpellInventoryButton);
REGISTER_TYPE(KM_UtilityInventoryButton);

void KM_CardInventoryButton::UpdateButtonWithAssignedData(int discountValue) {
    const KM_SO_CardData* card = AssignedCardData();
    if (!card) return;

    const KM_CardType kind = card->CardType();
    // CardFace::Icon gives null for a squad, whose picture is its filmed unit, so the icon is left
    // alone here.
    if (kind != KM_CardType::SQUAD) UpdateButtonIconImage(CardFace::Icon(*card));
    UpdateButtonNameAndDescByAssignedData();
    UpdateButtonManaCost(std::to_string(card->UsageCost()));
    ShowPrice(card->ShopCost(), PlayerStatsMod()->GetCardShopPriceMod(kind), EnemyStatsMod()->GetCardShopPriceMod(kind),
              discountValue);
    UpdateRarityIconImage(card->CardTier());
    ToggleLevelupFrame(card->CardLevel() > 1);
    Object()->SetName(CardFace::Name(*card));
}

void KM_CardInventoryButton::UpdateButtonNameAndDescByAssignedData() {
    const KM_SO_CardData* card = AssignedCardData();
    // Enabling the widget also leads here, possibly before a card has been assigned; the old texts
    // then stay.
    if (!card) return;

    UpdateButtonNameToName();
    CardComponents()->DescText()->SetText(CardFace::Description(*card));
    // A refresh of the texts alone thus also brings a spell's cost up to date.
    if (card->CardType() == KM_CardType::SPELL) UpdateButtonManaCost(std::to_string(card->UsageCost()));
    if (card->CardType() == KM_CardType::SQUAD) Object()->SetName(CardFace::Name(*card));
}

void KM_CardInventoryButton::UpdateButtonNameToID() {
    if (const KM_SO_CardData* card = AssignedCardData()) UpdateButtonNameByString(card->CardID());
}

void KM_CardInventoryButton::UpdateButtonNameToName() {
    if (const KM_SO_CardData* card = AssignedCardData()) UpdateButtonNameByString(card->GetCardName());
}

void KM_CardInventoryButton::UpdateButtonDescByData(const std::string& cardDesc,
                                                    const std::string& cardDiscardBehaviorLocID) {
    // A squad's description includes ability names from its data, so without a squad the text is
    // left as it was. The other kinds can be composed from the given texts alone.
    if (!AssignedCardData() && dynamic_cast<KM_SquadInventoryButton*>(this)) return;
    CardComponents()->DescText()->SetText(
        CardFace::Description(AssignedCardData(), cardDesc, cardDiscardBehaviorLocID));
}

void KM_SpellInventoryButton::Init(KM_SO_SpellData* spellData, std::optional<KM_InventoryMiscData> inventoryMiscData) {
    m_AssignedSpellData = spellData;
    SetAssignedMiscData(std::move(inventoryMiscData));
}

KM_SO_CardData* KM_SpellInventoryButton::AssignedCardData() const {
    return m_AssignedSpellData;
}

void KM_SpellInventoryButton::OnEnter() {
    RaiseEnter(_mouseEnterAction, m_AssignedSpellData);
}

void KM_SpellInventoryButton::OnClickCard(bool longPress) {
    // Holding the card has already opened its details through OnEnter, so letting go of a long
    // press must not count as a click as well.
    if (!longPress) Raise(_mouseClickAction, itemButtonIndex, m_AssignedSpellData);
}

void KM_SpellInventoryButton::OnClickBuy() {
    Raise(_buyButtonClickAction, itemButtonIndex, m_AssignedSpellData);
}

void KM_SpellInventoryButton::OnClickDiscard() {
    // Unlike click and buy, which pass the button's index, discard passes the widget itself.
    Raise(_discardButtonClickAction, this, m_AssignedSpellData);
}

void KM_UtilityInventoryButton::Init(KM_SO_UtilityCardData* utilityData,
                                     std::optional<KM_InventoryMiscData> inventoryMiscData) {
    m_AssignedUtilityData = utilityData;
    SetAssignedMiscData(std::move(inventoryMiscData));
}

KM_SO_CardData* KM_UtilityInventoryButton::AssignedCardData() const {
    return m_AssignedUtilityData;
}

void KM_UtilityInventoryButton::OnEnter() {
    RaiseEnter(_mouseEnterAction, m_AssignedUtilityData);
}

void KM_UtilityInventoryButton::OnClickCard(bool longPress) {
    if (!longPress) Raise(_mouseClickAction, itemButtonIndex, m_AssignedUtilityData);
}

void KM_UtilityInventoryButton::OnClickBuy() {
    Raise(_buyButtonClickAction, itemButtonIndex, m_AssignedUtilityData);
}

void KM_UtilityInventoryButton::OnClickDiscard() {
    Raise(_discardButtonClickAction, this, m_AssignedUtilityData);
}
