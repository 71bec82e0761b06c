/*
 * Fills a window with the control's buff offers and applies the one the player settles on. An
 * offer can be bought with diamonds or earned by a video, while closing the window takes the
 * default offer. All three ways meet in OnEnterGameBuffClick, which stores the choice and hides
 * the window. Hiding applies extra health, saves the run and marks the offer as dealt with, so
 * that a later ShowBuffBonusUI destroys its window. The map's moving flag stays set from the first
 * frame until then.
 */
#include "progression/buffs/buff_bonus_ui.h"

#include "campaign/world_map/navigation_menu_ui.h"
#include "campaign/world_map/world_map.h"
#include "campaign/world_map/world_map_ui.h"
#include "core/save/save_data_container.h"
#include "core/save/save_data_manager.h"
#include "core/save/stored_values.h"
#include "core/shell/windows_manager.h"
#include "engine/data/strings.h"
#include "engine/data/terms.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui.h"
#include "frontend/menu/menu_actions.h"
#include "progression/buffs/buff_bonus_control.h"
#include "services/ad_manager.h"

/// One offer in the window.
class KM_BuffBonusItem final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("_buffBonusDescribe", _buffBonusDescribe).Required("_buyButton", _buyButton);
        fields.Required("_buyButtonPrice", _buyButtonPrice).Required("_watchVideoButton", _watchVideoButton);
        fields.Required("_icon", _icon)("_iconsByKind", _iconsByKind);
    }

    void SetDescription(const KM_SO_BuffBonusItemDescription& offer) {
        // The enumerator's name is the key for both text and icon: MoreHp reads the term
        // "Buff/MoreHp". Renaming an enumerator, even an oddly spelled one, breaks both lookups
        // unless the data follows.
        const std::string kind(EnumName(offer.BuffBonusType()));
        _buffBonusDescribe->SetText(FillIn(Terms::Get("Buff/" + kind), {std::to_string(offer.BuffBonusValue())}));
        _buyButtonPrice->SetText(offer.Price().ToString());
        // A kind without an entry keeps the icon that the prefab came with.
        if (_iconsByKind.contains(kind)) _icon->sprite = _iconsByKind.at(kind);
    }

    Ref<Button> BuyButton() const { return _buyButton; }
    Ref<Button> WatchVideoButton() const { return _watchVideoButton; }

private:
    Ref<Label> _buffBonusDescribe;
    Ref<Button> _buyButton;
    Ref<Label> _buyButtonPrice;
    Ref<Button> _watchVideoButton;
    Ref<Image> _icon;
    std::map<std::string, Sprite*> _iconsByKind;
};
REGISTER_TYPE(KM_BuffBonusItem);
REGISTER_TYPE(KM_BuffBonusUI);

void KM_BuffBonusUI::Describe(Fields& fields) {
    fields.Required("_closeButton", _closeButton).Required("_buffBonusItemPrefab", _buffBonusItemPrefab);
    fields.Required("_buffBonusGroup", _buffBonusGroup);
}

void KM_BuffBonusUI::OnFirstFrame() {
    // HideBuffBonusUI clears this flag again; without a map both steps are skipped.
    if (const auto map = KM_WorldMap::Existing()) map->SetIsMovingToNode(true);
    _closeButton->onClick.Add(this, &KM_BuffBonusUI::OnCloseButtonListener);
    for (const auto& offer : KM_BuffBonusControl::Instance()->BunffBonusItemData()) AddItem(offer);
}

// The back key turns the offer down as the close button does; a video being watched for an offer keeps the window.
void KM_BuffBonusUI::OnEnabled() {
    m_BackKey.Listen(*this, _closeButton);
}

void KM_BuffBonusUI::OnDisabled() {
    m_BackKey.Stop();
}

void KM_BuffBonusUI::ShowBuffBonusUI() {
    // The map asks after every reward window; once a run's offer is dealt with, a window left asleep would pile up.
    if (GameData::BuffBonus::HasBuffBonusShow()) return KM_WindowsManager::Instance()->DestoryWindowPrefab(Object());
    SetActive(true);
}

void KM_BuffBonusUI::HideBuffBonusUI() {
    if (const auto map = KM_WorldMap::Existing()) map->SetIsMovingToNode(false);
    CheckBuff();
    GameData::BuffBonus::SetHasBuffBonusShow(true);
    KM_WindowsManager::Instance()->DestoryWindowPrefab(Object());
}

void KM_BuffBonusUI::AddItem(const KM_SO_BuffBonusItemDescription& offer) {
    const auto item = Instantiate(_buffBonusItemPrefab, _buffBonusGroup)->GetComponent<KM_BuffBonusItem>();
    item->SetDescription(offer);
    // Decided once, when the item is made: at a price of 50, a balance of 50 shows the buy button
    // and 49 shows the video button instead.
    const bool affordable = GameData::Resources::Diamond() >= offer.Price().Value();
    item->BuyButton()->SetActive(affordable);
    item->WatchVideoButton()->SetActive(!affordable);
    // Both handlers keep their own copy of the offer, so a later click does not depend on the
    // reference passed in here.
    item->BuyButton()->onClick.Add(this, [this, offer] { BuyBuffBonusItemOnClick(offer); });
    item->WatchVideoButton()->onClick.Add(this, [this, offer] { WatchVideoBuffBonusItemOnClick(offer); });
}

void KM_BuffBonusUI::OnCloseButtonListener() {
    OnEnterGameBuffClick(KM_BuffBonusControl::Instance()->DefaultBuffBonusItemDescription());
}

void KM_BuffBonusUI::BuyBuffBonusItemOnClick(const KM_SO_BuffBonusItemDescription& offer) {
    ObservableSecureInt32& diamonds = GameData::Resources::Diamond();
    // AddItem showed this button because the balance covered the price: 80 diamonds less a price
    // of 50 leaves 30.
    diamonds.SetValue(diamonds - offer.Price().Value());
    OnEnterGameBuffClick(offer);
}

void KM_BuffBonusUI::WatchVideoBuffBonusItemOnClick(const KM_SO_BuffBonusItemDescription& offer) {
    AdManager::Instance()->ShowRewardedAd(AdTags::BuyBuff, {}, [self = Ref<KM_BuffBonusUI>(this), offer] {
        // The reward arrives later, so the handle to the window is tested before the offer is
        // applied.
        if (self) self->OnEnterGameBuffClick(offer);
    });
}

void KM_BuffBonusUI::OnEnterGameBuffClick(const KM_SO_BuffBonusItemDescription& offer) {
    const auto control = KM_BuffBonusControl::Instance();
    // The choice must be stored before the window is hidden, because hiding runs CheckBuff, which
    // asks the control for the offer's value.
    control->SetAttributeBonusItemDescription(offer);
    control->RandomBuffBonus();
    HideBuffBonusUI();
}

void KM_BuffBonusUI::CheckBuff() {
    KM_GameData& run = KM_SaveDataContainer::Run();
    // Zero means there is no health to add; the run is saved and the map's health text refreshed
    // either way.
    if (const int health = KM_BuffBonusControl::OfferValue(KM_SO_BuffBonusType::MoreHp)) run.AddMaxHealth(health);
    KM_SaveDataManager::SaveGameData(KM_SaveDataContainer::Instance()->gameData);
    if (const auto map = KM_WorldMap::Existing())
        map->worldMapUI->m_navigationMenuUI->ModifyHealthText(run.Health(), run.MaxHealth());
}
