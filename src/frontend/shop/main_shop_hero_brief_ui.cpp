/*
 * Shows one shop item in detail and reports what the player decides. ShowHeroBrief remembers the
 * item, fills in its texts, price and ownership, and starts the portrait. The two buttons do not
 * buy or close anything themselves: both raise OptionSelected, and its listeners act on the
 * answer. The skeletal viewer behind the portrait is created on first need and kept for later
 * items.
 */
#include "frontend/shop/main_shop_hero_brief_ui.h"

#include "battle_ui/previews/skeletal_model_viewer.h"
#include "core/shell/localizer.h"
#include "core/shell/windows_manager.h"
#include "engine/ui/ui.h"
#include "frontend/shop/main_shop_hero_item.h"
#include "progression/commanders/commander_data.h"
#include "progression/commanders/commander_visual.h"

REGISTER_TYPE(KM_MainShopHeroBriefUI);

void KM_MainShopHeroBriefUI::Describe(Fields& fields) {
    fields.Required("_closeButton", _closeButton).Required("_heroBriefIcon", _heroBriefIcon);
    fields.Required("commanderNameText", commanderNameText).Required("_heroBriefText", _heroBriefText);
    fields.Required("_buyButton", _buyButton).Required("_price", _price).Required("_unlock", _unlock);
    fields.Required("_diamondIcon", _diamondIcon).Required("m_PriceLook", m_PriceLook);
}

void KM_MainShopHeroBriefUI::OnCreated() {
    // The item is read at the moment of the click, so one binding serves whichever item was shown
    // last.
    _closeButton->onClick.Add(this, [this] { OptionSelected.Invoke(_shopHeroItem, false); });
    _buyButton->onClick.Add(this, [this] { OptionSelected.Invoke(_shopHeroItem, true); });
}

void KM_MainShopHeroBriefUI::OnDestroyed() {
    // The viewer is a clone obtained from the windows manager and kept by this brief, so it is
    // destroyed along with it.
    if (m_AnimationViewer) Destroy(m_AnimationViewer->Object());
}

void KM_MainShopHeroBriefUI::ShowHeroBrief(Ref<KM_MainShopHeroItem> item) {
    SetActive(true);
    _shopHeroItem = item;
    commanderNameText->SetText(item->DisplayName());
    // The price shown is the price charged, with the commander that a skin brings along.
    _price->SetText(std::to_string(item->Price()));
    m_PriceLook->ShowAffordable(item->IsAffordable());
    // Any commander, whatever its kind of goods, is filled in whole: no brief keeps the last one's state and words.
    SetBuyButtonState(!item->IsOwned());

    const KM_CommanderVisual* skin = item->CommanderSkin();
    // A skin has its own description; without one the commander's text is used.
    _heroBriefText->SetText(skin ? KM_Localizer::GetTranslation_Term(skin->skinDescriptionID)
                                 : KM_Localizer::GetCommanderDesc(item->Description()->commanderID));
    const KM_CommanderVisual* look = item->Look();
    // Look may be null, and a null skeleton leaves the portrait empty.
    PlayPortraitAnimation(look ? look->commanderSkeletonDataAsset : nullptr);
}

// The price and its icon go with the buy button, and the unlocked label is their opposite, so
// exactly one side is visible.
void KM_MainShopHeroBriefUI::SetBuyButtonState(bool isShow) {
    _buyButton->SetInteractable(isShow);
    _diamondIcon->SetActive(isShow);
    _price->SetActive(isShow);
    _unlock->SetActive(!isShow);
}

void KM_MainShopHeroBriefUI::PlayPortraitAnimation(SkeletonData* skeletonDataAsset) {
    // Cleared before the early returns, so an item without a skeleton does not keep the portrait
    // of the one before.
    _heroBriefIcon->renderTexture = nullptr;
    if (!skeletonDataAsset) return;
    if (!m_AnimationViewer)
        m_AnimationViewer = KM_WindowsManager::Instance()->CloneWindow<KM_SkeletalModelViewer>(
            KM_WindowType::CommderPrefab::SkeletalModelViewer);
    if (!m_AnimationViewer) return;
    m_AnimationViewer->ChangeSkeletonDataAsset(skeletonDataAsset, -1);
    m_AnimationViewer->ShowIn(*_heroBriefIcon);
}
