#pragma once

#include "engine/engine.h"

class Button;
class Image;
class KM_SO_CommanderData;
class Label;
class Sprite;
struct KM_CommanderVisual;

/// How a diamond price looks: its button and figure change when the balance cannot pay it, while the button stays
/// pressable (pressing it then changes nothing).
class KM_DiamondPriceLook final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowAffordable(bool affordable);
    bool ShowsAffordable() const { return m_Affordable; }

private:
    Ref<Image> m_Button;
    Ref<Label> m_Figure;
    Sprite* m_AffordableSprite = nullptr;
    Sprite* m_TooDearSprite = nullptr;
    Color m_AffordableColor;
    Color m_TooDearColor;
    bool m_Affordable = true;
};

/// A commander or a skin on sale in the menu's shop.
class KM_MainShopHeroItem final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Without a skin, the commander is what is sold.
    void Offer(KM_SO_CommanderData* commander, const KM_CommanderVisual* skin);
    /// Shows the price, or that it is owned.
    void RefreshHeroItemData();

    KM_SO_CommanderData* Description() const { return _description; }
    const KM_CommanderVisual* CommanderSkin() const { return _commanderSkin; }
    /// The skin on sale, or else the commander's first one. Null when there is none.
    const KM_CommanderVisual* Look() const;
    std::string DisplayName() const;
    bool IsOwned() const;
    /// What buying it charges: a skin brings its commander along, at full price.
    int Price() const;
    bool IsAffordable() const;

    Ref<Button> BuyButton() const { return _buyButton; }
    Ref<Button> ShopHeroBriefButton() const { return _shopHeroBriefButton; }

private:
    bool IncludesCommander() const;
    void SetBuyButtonState(bool isShow);

    Ref<Label> _resourceCount;  ///< The name.
    Ref<Image> _productIcon;
    Ref<Image> _diamondIcon;
    Ref<Label> _price;
    Ref<Label> _buyOk;
    Ref<Label> m_BundleNote;
    Ref<KM_DiamondPriceLook> m_PriceLook;
    Ref<Button> _buyButton;
    Ref<Button> _shopHeroBriefButton;
    KM_SO_CommanderData* _description = nullptr;
    const KM_CommanderVisual* _commanderSkin = nullptr;
};
