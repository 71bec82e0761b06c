#pragma once

#include "engine/engine.h"

class Button;
class KM_MainShopHeroBriefUI;
class KM_MainShopHeroItem;
class KM_SO_CommanderData;
class ScrollView;
class UiRect;
struct KM_CommanderVisual;

/// The menu's shop, where diamonds buy commanders and skins.
class KM_MainShopUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    /// Opens on the commanders' tab.
    void ShowMainShop();
    /// Destroys the window.
    void HideMainShop();

private:
    using Item = Ref<KM_MainShopHeroItem>;

    void CreateShopItem();
    void AddItem(KM_SO_CommanderData* commander, const KM_CommanderVisual* skin);
    void ShowHeroView();
    void ShowHeroSkinView();
    void ShowShopGrid(bool hero);
    /// Updates the prices and moves what is newly owned to the end of its grid.
    void RefreshHeroData();
    void ShopHeroBriefOptionSelected(Item item, bool selected);
    void BuyShopHeroItem(Item item);
    void CompletePurchase(Item item);
    void OnEscape();

    Ref<Button> _closeButton;
    Ref<Button> _heroButton;
    Ref<Button> _skinButton;
    Item _shopHeroItem;
    Ref<ScrollView> _mainShopRect;
    Ref<UiRect> _shopHeroGrid;
    Ref<UiRect> _shopSkinGrid;
    Ref<KM_MainShopHeroBriefUI> _shopHeroBriefUI;
    std::vector<Item> m_OnSale;
};
