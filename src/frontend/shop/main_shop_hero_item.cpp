/*
 * Presents a commander or a skin for sale and works out what it costs. Offer sets what is sold and
 * must come first, since the other methods read _description without a null check.
 * RefreshHeroItemData then derives ownership, price and affordability from the save data and the
 * diamond balance, and has to run again when either changes. KM_DiamondPriceLook only switches
 * sprite and colour and remembers the last result.
 */
#include "frontend/shop/main_shop_hero_item.h"

#include "core/save/save_data_container.h"
#include "core/save/stored_values.h"
#include "core/shell/localizer.h"
#include "engine/data/strings.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"
#include "progression/commanders/commander_data.h"
#include "progression/commanders/commander_skin_database.h"

REGISTER_TYPE(KM_DiamondPriceLook);
REGISTER_TYPE(KM_MainShopHeroItem);

void KM_DiamondPriceLook::Describe(Fields& fields) {
    fields.Required("m_Button", m_Button).Required("m_Figure", m_Figure);
    fields.Required("m_AffordableSprite", m_AffordableSprite).Required("m_TooDearSprite", m_TooDearSprite);
    fields("m_AffordableColor", m_AffordableColor)("m_TooDearColor", m_TooDearColor);
}

void KM_DiamondPriceLook::ShowAffordable(bool affordable) {
    m_Affordable = affordable;
    m_Button->sprite = affordable ? m_AffordableSprite : m_TooDearSprite;
    m_Figure->color = affordable ? m_AffordableColor : m_TooDearColor;
}

void KM_MainShopHeroItem::Describe(Fields& fields) {
    fields.Required("_resourceCount", _resourceCount).Required("_productIcon", _productIcon);
    fields.Required("_diamondIcon", _diamondIcon).Required("_price", _price).Required("_buyOk", _buyOk);
    fields.Required("_buyButton", _buyButton).Required("_shopHeroBriefButton", _shopHeroBriefButton);
    fields.Required("m_BundleNote", m_BundleNote).Required("m_PriceLook", m_PriceLook);
}

void KM_MainShopHeroItem::Offer(KM_SO_CommanderData* commander, const KM_CommanderVisual* skin) {
    _description = commander;
    _commanderSkin = skin;
    // Named after the skin's or the commander's id, so the object tells which goods it carries.
    Object()->SetName(skin ? skin->skinTranslationID : commander->commanderID);
    _resourceCount->SetText(DisplayName());
    // Without a look or a card icon, the sprite already in place stays.
    if (const KM_CommanderVisual* look = Look(); look && look->commanderCardIcon)
        _productIcon->sprite = look->commanderCardIcon;
}

void KM_MainShopHeroItem::RefreshHeroItemData() {
    SetBuyButtonState(!IsOwned());
    // The price shown is the price charged, with the commander that a skin brings along.
    _price->SetText(std::to_string(Price()));
    m_PriceLook->ShowAffordable(IsAffordable());
    // The note is written every time but shown only when the purchase really adds the commander.
    m_BundleNote->SetText(FillIn(KM_Localizer::GetTranslation_Term("MainShop/includes"),
                                 {KM_Localizer::GetCommanderName(_description->commanderID)}));
    m_BundleNote->SetActive(IncludesCommander());
}

void KM_MainShopHeroItem::SetBuyButtonState(bool isShow) {
    _buyButton->SetInteractable(isShow);
    _diamondIcon->SetActive(isShow);
    _price->SetActive(isShow);
    _buyOk->SetActive(!isShow);
}

const KM_CommanderVisual* KM_MainShopHeroItem::Look() const {
    if (_commanderSkin) return _commanderSkin;
    const std::string& id = _description->commanderID;
    // With no skin on sale, the key is the commander's id, an underscore and the default skin's
    // name. An id of "Anna" would give "Anna_" followed by DEFAULT_SKIN.
    return KM_SaveDataContainer::Instance()->commanderSkinDatabase->GetCommanderVisualData(
        id, id + "_" + KM_CommanderVisual::DEFAULT_SKIN);
}

std::string KM_MainShopHeroItem::DisplayName() const {
    if (!_commanderSkin) return KM_Localizer::GetCommanderName(_description->commanderID);
    // A skin without a translation is shown as plain "Skin".
    return KM_Localizer::FindTranslation_Term("Commander Info/" + _commanderSkin->skinTranslationID).value_or("Skin");
}

bool KM_MainShopHeroItem::IsOwned() const {
    const KM_SaveDataContainer& saves = *KM_SaveDataContainer::Instance();
    // A skin is looked up under its commander's id as well as its own, and owning the commander
    // does not count as owning the skin.
    return _commanderSkin ? saves.UnlockedHeroSkin(_description->commanderID, _commanderSkin->skinTranslationID)
                          : saves.UnlockedHero(_description->commanderID);
}

bool KM_MainShopHeroItem::IncludesCommander() const {
    // Only goods of type HeroSkin bring the commander along, and only while the player lacks it,
    // so nobody pays for the same commander twice.
    return _commanderSkin && _commanderSkin->resourceType == KM_ResourceType::HeroSkin &&
           !KM_SaveDataContainer::Instance()->UnlockedHero(_description->commanderID);
}

int KM_MainShopHeroItem::Price() const {
    if (!_commanderSkin) return _description->heroPrice;
    // With a skin charged at 300 and a commander at 500, the total is 800 without the commander
    // and 300 once it is unlocked.
    return _commanderSkin->ChargedPrice() + (IncludesCommander() ? _description->heroPrice : 0);
}

bool KM_MainShopHeroItem::IsAffordable() const {
    // A balance equal to the price is enough. Ownership plays no part here.
    return GameData::Resources::Diamond() >= Price();
}
