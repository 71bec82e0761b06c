/*
 * Runs the shop window: it lays out a node's cards and relics as widgets, prices them and passes
 * clicks on to the purchase. AssignShopInventory rebuilds the shelves and fills m_Offers, and an
 * offer's position there is the handle that widget callbacks, SetButtonState and the detail window
 * use to find it again. The state of an offer decides what its widget allows, and keyboard and pad
 * navigation reads that from the card buttons. Focus changes and the shopkeeper's picture run as
 * routines that first wait for the end of the frame.
 */
#include "campaign/stops/shop_ui.h"

#include "battle_ui/previews/skeletal_model_viewer.h"
#include "battle_ui/previews/unit_model_viewer.h"
#include "battle_ui/tooltips/tooltip_manager.h"
#include "battle_ui/widgets/card_components.h"
#include "battle_ui/widgets/card_inventory_buttons.h"
#include "battle_ui/widgets/item_inventory_general_ui.h"
#include "battle_ui/widgets/relic_inventory_button.h"
#include "campaign/nodes/node_data.h"
#include "campaign/world_map/world_map.h"
#include "campaign/world_map/world_map_ui.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/utility_card_data.h"
#include "cards/relics/relic_data.h"
#include "content/widgets/scroll_easing.h"
#include "core/data_holders.h"
#include "core/game_parameters.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/input_manager.h"
#include "core/shell/localizer.h"
#include "core/shell/window_type.h"
#include "core/shell/windows_manager.h"
#include "engine/render/camera.h"
#include "engine/render/texture.h"
#include "engine/ui/ui.h"
#include "frontend/details/info_panel.h"
#include "frontend/details/item_detail_info_ui.h"
#include "frontend/inventory/slot_panel.h"
#include "frontend/menu/menu_actions.h"
#include "progression/buffs/buff_bonus_control.h"

REGISTER_TYPE(KM_ShopUI);

namespace {

// The step that up and down take through the flat widget list in SetShopNavigation, so it has to
// match the number of columns on screen.
constexpr int kColumns = 4;
constexpr float kHalfFigureHeight = -1;

/// Both discounts are shares of the price, taken one after the other: together they never charge more than one alone.
int PercentCharged() {
    const int offer = KM_BuffBonusControl::OfferValue(KM_SO_BuffBonusType::ShopDiscount);
    const int skin = KM_BuffBonusControl::SkinValue(KM_SO_BuffBonusType::ShopDiscount);
    // A value of 0 means no discount, so the shares are multiplied only when both are set: 80 and
    // 90 charge 80 * 90 / 100 = 72 percent, while 80 and 0 charge 80 through the sum. Integer
    // division can turn small shares into 0, as with 5 and 10, and that would read as full price;
    // hence the floor of 1.
    return offer != 0 && skin != 0 ? std::max(1, offer * skin / 100) : offer + skin;
}

Ref<Button> CardButton(Ref<KM_ItemInventoryButton> widget) {
    return widget->ItemInventoryUI()->cardButton;
}

}  // namespace

void KM_ShopUI::Describe(Fields& fields) {
    KM_InventoryBaseUI::Describe(fields);
    fields.Required("discardButton", discardButton).Required("discardButtonPriceText", discardButtonPriceText);
    fields.Required("shopkeeperImage", shopkeeperImage).Required("watchRVButton", watchRVButton);
    fields("m_NormalPriceTextColor", m_NormalPriceTextColor)("m_LowerPriceTextColor", m_LowerPriceTextColor);
    fields("m_HigherTextColor", m_HigherTextColor)("m_NotEnoughSoulsPriceTextColor", m_NotEnoughSoulsPriceTextColor);
}

void KM_ShopUI::Init() {
    KM_InventoryBaseUI::Init();
    discardButton->onClick.Add(this, &KM_ShopUI::OnClickDiscardButton);
}

void KM_ShopUI::ShowInventoryUI() {
    KM_InventoryBaseUI::ShowInventoryUI();
    discardButtonPriceText->SetText(std::to_string(KM_WorldMap::Instance()->gameParameters->SHOP_DISCARD_PRICE));
    InitShopkeeperAnimation();
}

void KM_ShopUI::HideInventoryUI() {
    KM_InventoryBaseUI::HideInventoryUI();
    KM_WindowsManager::Instance()->DestoryWindowPrefab(Object());
}

void KM_ShopUI::OnEnabled() {
    // The event is shared and outlives this window, so OnDisabled has to take the handler off
    // again; otherwise a disabled shop would still answer the key.
    KM_InputManager::EscapeButtonPressed().Add(this, &KM_ShopUI::OnEscape);
}

void KM_ShopUI::OnDisabled() {
    KM_InputManager::EscapeButtonPressed().Remove(this, &KM_ShopUI::OnEscape);
}

// The back key leaves as the leave button does. A card's detail window, the deck or a removal open over the shop
// answer the key themselves, one window a press.
void KM_ShopUI::OnEscape() {
    if (infoPanel && infoPanel->IsActive()) return;
    if (const auto map = KM_WorldMap::Existing(); map && map->worldMapUI->m_playerInventoryUI) return;
    if (backButton->IsActive()) MenuActions::PressOnEscape(*backButton);
}

void KM_ShopUI::OnDestroyed() {
    // The viewer was cloned without the shop as its parent, so it is destroyed separately. It is
    // unset if the inventory was never shown.
    if (m_AnimationViewer) Destroy(m_AnimationViewer->Object());
}

void KM_ShopUI::AssignShopInventory(std::vector<KM_SO_CardData*> cards, std::vector<KM_SO_RelicData*> relics,
                                    std::shared_ptr<KM_NodeData> node) {
    // Clearing comes first because offer indices are counted from the size of m_Offers and have to
    // start at 0. The discount has to be known before the widgets are updated with it below.
    ClearShelves();
    m_Node = std::move(node);
    m_discountValue = PercentCharged();

    // Count is read before push_back runs, so the index handed to the widget is the place the new
    // offer is about to take. Relics continue the same numbering after the cards.
    for (KM_SO_CardData* card : cards) m_Offers.push_back({card, nullptr, AssignCardToButton(card, Count(m_Offers))});
    for (KM_SO_RelicData* relic : relics) {
        const auto widget = AddWidget(relicButtonList, relicButtonPrefab, Count(m_Offers));
        widget->Init(relic, {});
        m_Offers.push_back({nullptr, relic, widget});
    }

    // An id that was bought twice marks two of its offers.
    std::map<std::pair<const void*, std::string>, int> seen;
    // Offers are matched to purchases by counting. With A bought once and on the shelves twice,
    // the first A sees 0 < 1 and is sold, the second sees 1 < 1 and stays open. The key includes
    // the address of the purchase list, so equal ids that are recorded in different lists are
    // counted apart.
    for (int i = 0; i < Count(m_Offers); ++i) {
        const Offer& offer = m_Offers[i];
        offer.widget->UpdateButtonWithAssignedData(m_discountValue);
        const std::vector<std::string>& bought = PurchaseList(offer);
        const bool sold = seen[{&bought, offer.Id()}]++ < std::ranges::count(bought, offer.Id());
        SetButtonState(i, sold ? CardState::SOLD : CardState::NORMAL);
    }
    CheckPrices();
}

void KM_ShopUI::ClearShelves() {
    CleanSquadButtonList();
    // AddWidget enters widgets of each kind in itemButtonList too, so this one loop covers them
    // all. The lists per kind only need clearing afterwards.
    for (const Ref<KM_ItemInventoryButton>& widget : itemButtonList) {
        widget->SetActive(false);
        Destroy(widget->Object());
    }
    squadButtonList.clear();
    spellButtonList.clear();
    utilityButtonList.clear();
    relicButtonList.clear();
    itemButtonList.clear();
    m_Offers.clear();
}

template <class Widget>
Ref<Widget> KM_ShopUI::AddWidget(std::vector<Ref<Widget>>& list, Ref<Widget> prefab, int offerIndex) {
    const Ref<Widget> widget = Instantiate(prefab, slotPanel->deckGroup);
    // This index counts within one kind, while offerIndex counts across the shelves: after three
    // squads, the second spell has index 1 but offer index 4. The callbacks therefore ignore the
    // int they are given and use the captured offerIndex.
    widget->SetIndex(Count(list));
    list.push_back(widget);
    itemButtonList.push_back(widget);

    // Captures the index and not a reference to the offer: the offer is not in m_Offers yet, and
    // the vector may move its elements as it grows.
    widget->_mouseClickAction = [this, offerIndex](int, auto*) { Buy(offerIndex); };
    widget->_buyButtonClickAction = widget->_mouseClickAction;
    widget->_mouseEnterAction = [this, offerIndex](int, auto*) { ShowTooltip(m_Offers[offerIndex]); };
    widget->_mouseExitAction = [] { KM_TooltipManager::Instance()->HideTooltips(); };
    return widget;
}

Ref<KM_ItemInventoryButton> KM_ShopUI::AssignCardToButton(KM_SO_CardData* card, int offerIndex) {
    if (auto* squad = dynamic_cast<KM_SO_SquadData*>(card)) {
        const auto widget = AddWidget(squadButtonList, squadButtonPrefab, offerIndex);
        widget->Init(squad, {}, KM_UnitModelViewerManager::Instance()->GetFreeModelViewer(), true);
    } else if (auto* spell = dynamic_cast<KM_SO_SpellData*>(card)) {
        AddWidget(spellButtonList, spellButtonPrefab, offerIndex)->Init(spell, {});
    } else {
        // What is neither squad nor spell has to be a utility card, because static_cast does not
        // check. A new kind of card needs its own branch above.
        AddWidget(utilityButtonList, utilityButtonPrefab, offerIndex)
            ->Init(static_cast<KM_SO_UtilityCardData*>(card), {});
    }
    // Works because AddWidget has just appended the new widget to the common list, whichever
    // branch ran.
    return itemButtonList.back();
}

void KM_ShopUI::SetButtonState(int offerIndex, CardState state) {
    Offer& offer = m_Offers[offerIndex];
    offer.state = state;
    KM_ItemInventoryButton& widget = *offer.widget;
    const KM_ItemInventoryGeneralUI& controls = *widget.ItemInventoryUI();
    controls.cardButton->SetInteractable(state == CardState::NORMAL);
    controls.buyButton->SetInteractable(state == CardState::NORMAL);
    // A DISABLED item keeps its price on show; only a SOLD one loses it.
    controls.cardPricePanel->SetActive(state != CardState::SOLD);
    // Hidden for every state first; only a NORMAL card gets it back below, and a relic never does.
    widget.HideInfoButton();

    if (state == CardState::NORMAL) {
        widget.HideDisabledImage();
        if (offer.card) widget.ShowInfoButton([this, offerIndex] { OpenInfoPanel(offerIndex); });
        return;
    }
    KM_TooltipManager::Instance()->HideTooltips();
    if (auto* squad = dynamic_cast<KM_SquadInventoryButton*>(&widget)) squad->PauseCardAnimation();
    state == CardState::SOLD ? widget.ShowSoldOutImage() : widget.ShowNoManaImage();
}

void KM_ShopUI::ShowTooltip(const Offer& offer) {
    // Relics return before lastSelectedCard is set, so SelectLastSelectedCard goes back to a card
    // even if a relic was looked at since.
    if (offer.relic) return KM_TooltipManager::Instance()->ShowTooltipRelic(offer.relic, false);
    KM_TooltipManager::Instance()->ShowTooltipForCard(offer.card, true, false, true);
    lastSelectedCard = offer.widget;
}

void KM_ShopUI::OpenInfoPanel(int offerIndex) {
    infoPanel = KM_WindowsManager::Instance()->CloneWindow<KM_InfoPanel>(KM_WindowType::CommderPrefab::InfoPanel,
                                                                         Object()->Parent());
    KM_GameStateManager::Enter(KM_GameStateManager::State::SHOP_DETAIL);

    // The action is kept by the panel, so it holds a Ref to the shop and the offer's index, not a
    // reference to the offer.
    const Action buy = [shop = Ref<KM_ShopUI>(this), offerIndex] {
        // Back to the shelves before buying: a full deck's purchase opens the removal, which then holds the controls.
        shop->PostBuyController();
        shop->Buy(offerIndex);
    };
    infoPanel->ShowCardInfo(m_Offers[offerIndex].card, false, true, buy);
    infoPanel->baseDetailInfoUI->ChangeCommandButtonText(KM_Localizer::GetTranslation_Term("GeneralUI/buy"));
}

void KM_ShopUI::PostBuyController() {
    KM_GameStateManager::Enter(KM_GameStateManager::State::SHOP_WORLD_MAP);
    FindSelectableCard();
}

void KM_ShopUI::SetShopNavigation() {
    const int count = Count(itemButtonList);
    const auto nearest = [&](int from, int step) -> Ref<Selectable> {
        // Walks in steps until it meets an item that can be pressed. In a list of 10, down from 5
        // tries 9 and then stops at 13, leaving no link if 9 is locked. Steps of 1 run past row
        // ends, so left from 4 reaches 3.
        for (int i = from + step; i >= 0 && i < count; i += step)
            if (CardButton(itemButtonList[i])->Interactable()) return CardButton(itemButtonList[i]);
        return {};
    };
    for (int i = 0; i < count; ++i) {
        // The links are a snapshot of which buttons were interactable, so they have to be built
        // again after items are locked, opened or removed.
        CardButton(itemButtonList[i])->navigation =
            Navigation::Explicit(nearest(i, -kColumns), nearest(i, kColumns), nearest(i, -1), nearest(i, 1));
    }
}

void KM_ShopUI::FindSelectableCard() {
    StartRoutine(Focus({}));
}

void KM_ShopUI::SelectLastSelectedCard() {
    StartRoutine(Focus(lastSelectedCard));
}

// The widget is taken by value, so the routine keeps its own Ref across the wait. An empty one
// asks for the first item that can be pressed.
Routine KM_ShopUI::Focus(Ref<KM_ItemInventoryButton> widget) {
    co_await WaitEndOfFrame();
    // Checked after the wait, since the shelves may have been emptied in the meantime.
    if (itemButtonList.empty()) co_return;
    Log::Info("{}", widget ? "last selected" : "find selectable");
    if (!widget) {
        const auto open =
            std::ranges::find_if(itemButtonList, [](const auto& item) { return CardButton(item)->Interactable(); });
        // With everything locked, the first item is selected anyway, so that the focus is not
        // lost.
        widget = open == itemButtonList.end() ? itemButtonList.front() : *open;
    }
    CardButton(widget)->Select();
}

void KM_ShopUI::ScrollerAdjuster(Ref<ScrollView> scrollRect, Ref<UiRect> selectedObject) {
    EaseIntoView(scrollRect, selectedObject);
}

void KM_ShopUI::InitShopkeeperAnimation() {
    // The viewer is built once; later calls only switch it on again.
    if (m_AnimationViewer) return m_AnimationViewer->Enable();
    m_AnimationViewer = KM_WindowsManager::Instance()->CloneWindow<KM_SkeletalModelViewer>(
        KM_WindowType::CommderPrefab::SkeletalModelViewer);
    // The image stays off until the routine has given it a texture to show.
    shopkeeperImage->SetEnabled(false);
    m_AnimationViewer->ChangeSkeletonDataAsset(ScripableDataSaver::Instance()->shopSkeletonDataAsset,
                                               kHalfFigureHeight);
    StartRoutine(InitShopkeeperAnimationViewer());
}

Routine KM_ShopUI::InitShopkeeperAnimationViewer() {
    co_await WaitEndOfFrame();
    const IVec2 size = shopkeeperImage->FilmSize();
    // The texture takes its size from the image, and the image and the viewer's camera share it:
    // the camera draws into what the image displays.
    shopkeeperImage->renderTexture = std::make_shared<RenderTexture>(size.x, size.y);
    shopkeeperImage->SetEnabled(true);
    m_AnimationViewer->Camera()->target = shopkeeperImage->renderTexture;
    m_AnimationViewer->Enable();
}
