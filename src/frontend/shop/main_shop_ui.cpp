/*
 * Builds and runs the diamond shop window, which sells commanders in one grid and skins in
 * another. OnCreated fills both grids once and wires the buttons; after that the tabs only switch
 * which grid is visible. A buy click, or a positive answer in the brief panel, goes through
 * BuyShopHeroItem to a confirmation, and its callback reaches CompletePurchase, which pays,
 * records, saves and refreshes. m_OnSale holds the items that were not yet owned at the last
 * refresh.
 */
#include "frontend/shop/main_shop_ui.h"

#include "core/save/save_data_container.h"
#include "core/save/save_data_manager.h"
#include "core/save/stored_values.h"
#include "core/shell/input_manager.h"
#include "core/shell/localizer.h"
#include "core/shell/windows_manager.h"
#include "engine/ui/ui.h"
#include "frontend/confirmation_ui.h"
#include "frontend/menu/menu_actions.h"
#include "frontend/shop/main_shop_hero_brief_ui.h"
#include "frontend/shop/main_shop_hero_item.h"
#include "progression/commanders/commander_data.h"
#include "progression/commanders/commander_database.h"
#include "progression/commanders/commander_skin_database.h"
#include "services/statistics_tracker.h"
#include "services/statistics_tracker_type.h"

REGISTER_TYPE(KM_MainShopUI);

namespace {

const Color kOpenTab{1, 1, 1, 1};
const Color kClosedTab{152 / 255.f, 151 / 255.f, 151 / 255.f, 1};

}  // namespace

void KM_MainShopUI::Describe(Fields& fields) {
    fields.Required("_closeButton", _closeButton)
        .Required("_heroButton", _heroButton)
        .Required("_skinButton", _skinButton);
    fields.Required("_shopHeroItem", _shopHeroItem).Required("_mainShopRect", _mainShopRect);
    fields.Required("_shopHeroGrid", _shopHeroGrid).Required("_shopSkinGrid", _shopSkinGrid);
    fields.Required("_shopHeroBriefUI", _shopHeroBriefUI);
}

void KM_MainShopUI::OnCreated() {
    CreateShopItem();
    _closeButton->onClick.Add(this, &KM_MainShopUI::HideMainShop);
    _heroButton->onClick.Add(this, &KM_MainShopUI::ShowHeroView);
    _skinButton->onClick.Add(this, &KM_MainShopUI::ShowHeroSkinView);
    _shopHeroBriefUI->OptionSelected.Add(this, &KM_MainShopUI::ShopHeroBriefOptionSelected);
    KM_InputManager::EscapeButtonPressed().Add(this, &KM_MainShopUI::OnEscape);
}

void KM_MainShopUI::CreateShopItem() {
    const KM_SaveDataContainer& saves = *KM_SaveDataContainer::Instance();
    // A null skin marks an offer of the commander itself; AddItem uses it to choose the grid.
    for (KM_SO_CommanderData* commander : saves.commanderDatabase->GetAllCommanderData()) AddItem(commander, nullptr);
    for (const auto& wardrobe : saves.commanderSkinDatabase->baseCommanderSkinList) {
        KM_SO_CommanderData* commander = saves.commanderDatabase->GetCommanderByID(wardrobe.commanderID);
        for (const KM_CommanderVisual& skin : wardrobe.commanderVisualList) {
            // Skins whose commander is not in the database are skipped, and so is the default
            // skin, which gets no offer of its own.
            if (commander && skin.skinDataID != KM_CommanderVisual::DEFAULT_SKIN) AddItem(commander, &skin);
        }
    }
}

void KM_MainShopUI::AddItem(KM_SO_CommanderData* commander, const KM_CommanderVisual* skin) {
    const Item item = Instantiate(_shopHeroItem, (skin ? _shopSkinGrid : _shopHeroGrid)->Object());
    item->Offer(commander, skin);
    // Both handlers capture the item by value, so each button keeps its own item after this method
    // returns.
    item->BuyButton()->onClick.Add(this, [this, item] { BuyShopHeroItem(item); });
    item->ShopHeroBriefButton()->onClick.Add(this, [this, item] { _shopHeroBriefUI->ShowHeroBrief(item); });
    m_OnSale.push_back(item);
}

void KM_MainShopUI::ShowMainShop() {
    ShowShopGrid(true);
    RefreshHeroData();
}

void KM_MainShopUI::HideMainShop() {
    KM_WindowsManager::Instance()->DestoryWindowPrefab(Object());
}

void KM_MainShopUI::OnEscape() {
    // While the brief is open Escape goes to its close button, otherwise to the window's own, so
    // the brief is dealt with before the shop.
    MenuActions::PressOnEscape(*(_shopHeroBriefUI->IsActive() ? _shopHeroBriefUI->CloseButton() : _closeButton));
}

void KM_MainShopUI::ShowHeroView() {
    // The tap is reported here and not in ShowShopGrid, because ShowMainShop also calls that and
    // opening the shop is not a tap on the tab.
    MenuActions::Report(StatisticsTrackerType::TapSpCommander);
    ShowShopGrid(true);
}

void KM_MainShopUI::ShowHeroSkinView() {
    MenuActions::Report(StatisticsTrackerType::TapSpSkin);
    ShowShopGrid(false);
}

void KM_MainShopUI::ShowShopGrid(bool hero) {
    // The scroll view has to follow the visible grid, or it would go on scrolling the hidden one.
    _mainShopRect->content = hero ? _shopHeroGrid : _shopSkinGrid;
    _shopHeroGrid->SetActive(hero);
    _shopSkinGrid->SetActive(!hero);
    _heroButton->TargetImage()->color = hero ? kOpenTab : kClosedTab;
    _skinButton->TargetImage()->color = hero ? kClosedTab : kOpenTab;
    (hero ? _heroButton : _skinButton)->Object()->SetAsLastSibling();
}

void KM_MainShopUI::RefreshHeroData() {
    for (const Item& item : m_OnSale) {
        item->RefreshHeroItemData();
        if (item->IsOwned()) item->Object()->SetAsLastSibling();
    }
    // Erasing waits until the loop is done, since it would invalidate the iteration. Later
    // refreshes then leave owned items where they are. With A, B and C on sale and B just bought,
    // the grid becomes A, C, B and the list A, C.
    std::erase_if(m_OnSale, [](const Item& item) { return item->IsOwned(); });
}

void KM_MainShopUI::ShopHeroBriefOptionSelected(Item item, bool selected) {
    if (selected)
        BuyShopHeroItem(item);
    else
        _shopHeroBriefUI->HideHeroBrief();
}

void KM_MainShopUI::BuyShopHeroItem(Item item) {
    // Sent before the price check, so a tap counts even when the diamonds do not suffice.
    StatisticsTracker::Instance()->SendStatisticsEvent(
        item->CommanderSkin() ? StatisticsTrackerType::TapSkin : StatisticsTrackerType::TapCommander,
        item->DisplayName());
    // A balance equal to the price is enough: 100 diamonds buy an item at 100 and leave 0.
    if (GameData::Resources::Diamond() < item->Price()) {
        _shopHeroBriefUI->HideHeroBrief();
        return;
    }
    KM_WindowsManager::ConfirmationUI()->Show(
        KM_Localizer::GetTranslation_Term("MainShop/Congratulations"), this,
        [this, item](bool) { CompletePurchase(item); }, false);
}

// The item is taken by value because RefreshHeroData drops the bought one from m_OnSale while it
// is still in use here.
void KM_MainShopUI::CompletePurchase(Item item) {
    ObservableSecureInt32& diamonds = GameData::Resources::Diamond();
    diamonds.SetValue(diamonds.Value() - item->Price());

    KM_SaveDataContainer& saves = *KM_SaveDataContainer::Instance();
    const std::string& commanderID = item->Description()->commanderID;
    saves.SetCharacters(commanderID);
    if (const KM_CommanderVisual* skin = item->CommanderSkin())
        saves.SetSkinCharacters(commanderID, skin->skinTranslationID);
    // Saving comes after the records are changed, so that the written data includes this purchase.
    KM_SaveDataManager::SaveGlobalData(saves.globalData);

    // Must follow the recording above, so that the bought item can report itself as owned and move
    // to the end.
    RefreshHeroData();
    _shopHeroBriefUI->HideHeroBrief();
}
