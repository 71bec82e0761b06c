#pragma once

#include "engine/engine.h"

class Button;
class Image;
class KM_DiamondPriceLook;
class KM_MainShopHeroItem;
class KM_SkeletalModelViewer;
class Label;
class SkeletonData;

/// A closer look at one item of the shop, with a moving portrait.
class KM_MainShopHeroBriefUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;

    void ShowHeroBrief(Ref<KM_MainShopHeroItem> item);
    void HideHeroBrief() { SetActive(false); }
    Ref<Button> CloseButton() const { return _closeButton; }

    /// The item shown, and whether the player wants to buy it.
    Event<Ref<KM_MainShopHeroItem>, bool> OptionSelected;

private:
    void SetBuyButtonState(bool isShow);
    void PlayPortraitAnimation(SkeletonData* skeletonDataAsset);

    Ref<Button> _closeButton;
    Ref<Image> _heroBriefIcon;
    Ref<Label> commanderNameText;
    Ref<Label> _heroBriefText;
    Ref<Button> _buyButton;
    Ref<Label> _price;
    Ref<Label> _unlock;
    Ref<Image> _diamondIcon;
    Ref<KM_DiamondPriceLook> m_PriceLook;
    Ref<KM_MainShopHeroItem> _shopHeroItem;
    Ref<KM_SkeletalModelViewer> m_AnimationViewer;
};
