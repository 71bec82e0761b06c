#pragma once

#include "frontend/inventory/inventory_base_ui.h"

class Image;
class KM_SkeletalModelViewer;
class KM_SO_CardData;
class KM_SO_RelicData;
class Label;
class ScrollView;
class UiRect;
struct KM_NodeData;

/// The shop of a map node: cards and relics for souls, and the removal of one card.
class KM_ShopUI final : public KM_InventoryBaseUI {
public:
    enum class CardState { NORMAL = 0, SOLD = 1, DISABLED = 2 };

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    void Init() override;
    void ShowInventoryUI() override;
    /// Destroys the window.
    void HideInventoryUI() override;

    /// Shows the stock. Purchases are written straight into the node's shop record.
    void AssignShopInventory(std::vector<KM_SO_CardData*> cards, std::vector<KM_SO_RelicData*> relics,
                             std::shared_ptr<KM_NodeData> node);
    void AssignShopRandomSeed(int seed) { currentRandomSeed = seed; }
    void CheckPrices();

    /// For keys and pads: focuses the first item that can be bought, or the card last looked at.
    void FindSelectableCard();
    void SelectLastSelectedCard();
    void ScrollerAdjuster(Ref<ScrollView> scrollRect, Ref<UiRect> selectedObject);

    Ref<Button> watchRVButton;  ///< Re-rolls the stock; its opener binds it.
    bool isReopened = false;    ///< A second look at a finished shop, which does not count as another node passed.

private:
    /// One item on the shelves: a card or a relic.
    struct Offer {
        int ShopCost() const;
        const std::string& Id() const;

        KM_SO_CardData* card = nullptr;
        KM_SO_RelicData* relic = nullptr;
        Ref<KM_ItemInventoryButton> widget;
        CardState state = CardState::NORMAL;
    };

    void OnEscape();
    void ClearShelves();
    Ref<KM_ItemInventoryButton> AssignCardToButton(KM_SO_CardData* card, int offerIndex);
    template <class Widget>
    Ref<Widget> AddWidget(std::vector<Ref<Widget>>& list, Ref<Widget> prefab, int offerIndex);
    void SetButtonState(int offerIndex, CardState state);
    void ShowTooltip(const Offer& offer);
    void OpenInfoPanel(int offerIndex);

    float FinalPrice(const Offer& offer) const;
    std::vector<std::string>& PurchaseList(const Offer& offer) const;
    void CheckCardPrice();
    void CheckDiscardPrice();

    void Buy(int offerIndex);
    void BuyCard(int offerIndex);
    void BuyRelic(int offerIndex);
    /// Pays and records the purchase. An item that does not fit the inventory leaves the shelves altogether.
    void FinishTransaction(int offerIndex, bool inventoryWasFull);
    void PostBuyController();
    void OnClickDiscardButton();
    void FinishDiscardTransaction();

    void SetShopNavigation();
    Routine Focus(Ref<KM_ItemInventoryButton> widget);
    void InitShopkeeperAnimation();
    Routine InitShopkeeperAnimationViewer();

    Ref<Button> discardButton;
    Ref<Label> discardButtonPriceText;
    Ref<Image> shopkeeperImage;
    Color m_NormalPriceTextColor;
    Color m_LowerPriceTextColor;
    Color m_HigherTextColor;
    Color m_NotEnoughSoulsPriceTextColor;

    std::shared_ptr<KM_NodeData> m_Node;
    std::vector<Offer> m_Offers;
    int currentRandomSeed = -1;
    int m_discountValue = 0;  ///< The percentage of a card's price that is charged; 0 for all of it.
    Ref<KM_ItemInventoryButton> lastSelectedCard;
    Ref<KM_SkeletalModelViewer> m_AnimationViewer;
};
