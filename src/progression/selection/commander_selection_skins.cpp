/*
 * Handles the skins of the chosen commander: stepping through them, showing the portrait and
 * selling those not yet owned. A step changes the skin first and then refreshes the shop panel,
 * because ownership and price both depend on m_ChosenSkinID. The portrait is either a skeleton
 * drawn by the viewer's camera into a texture or a still sprite. A purchase unlocks commander and
 * skin together and then refreshes the same panel.
 */
#include "battle_ui/previews/skeletal_model_viewer.h"
#include "core/data_holders.h"
#include "core/save/save_data_container.h"
#include "core/save/save_data_manager.h"
#include "core/save/stored_values.h"
#include "core/shell/localizer.h"
#include "engine/render/camera.h"
#include "engine/ui/ui.h"
#include "progression/commanders/commander_skin_database.h"
#include "progression/selection/commander_selection_ui.h"
#include "progression/selection/pickers.h"

void KM_CommanderSelectionUI::StepSkin(int step) {
    // With a single skin there is nothing to change, yet the panel below is still refreshed.
    if (m_CommanderSkinIDList.size() > 1) {
        chosenSkinIndex = CycleIndex(chosenSkinIndex, step, Count(m_CommanderSkinIDList));
        ChangeCommanderSkin(m_CommanderSkinIDList.at(chosenSkinIndex)._skipID);
    }
    RefashHeroShopPanel();
}

void KM_CommanderSelectionUI::ChangeCommanderSkin(const std::string& skinID) {
    m_ChosenSkinID = skinID;
    skinNameText->SetTerm("Commander Info/" + skinID);

    const KM_SO_CommanderSkinDatabase* skins = ScripableDataSaver::Instance()->commanderSkinDatabase;
    const std::string& commanderID = m_ChosenCommanderData->commanderID;
    // With no viewer to draw it, the skeleton is not even looked up and the still sprite is used.
    SkeletonData* figure = AnimationViewer ? skins->GetSkeletonDataAssetForSkin(commanderID, skinID) : nullptr;
    Sprite* still = skins->GetStaticSpriteForSkin(commanderID, skinID);
    commanderPortraitAnimationImage->SetActive(figure != nullptr);
    commanderPortraitStaticImage->SetActive(!figure);
    if (still) commanderPortraitStaticImage->sprite = still;
    (figure ? commanderPortraitAnimationImage : commanderPortraitStaticImage)->color = Color(1);
    if (!figure) return m_StartGameButton->SetInteractable(true);
    // The height is the commander's average, not the skin's own, so all its skins pass the same
    // value. An average of 4 passes 2.
    AnimationViewer->ChangeSkeletonDataAsset(figure, skins->GetAverageSkeletonDataHeight(commanderID) * 0.5f);
    StartRoutine(InitPortraitAnimationViewer());
}

Routine KM_CommanderSelectionUI::InitPortraitAnimationViewer() {
    // Until it has something to show, the image would be a plain rectangle.
    const Ref<Image> image = commanderPortraitAnimationImage;
    // On the first skin there is no texture yet, so the image is switched off. Later ones keep the
    // former texture on show until the new one is ready.
    image->SetEnabled(image->renderTexture != nullptr);
    // ChangeCommanderSkin may have activated the image only just now, so its size is read after
    // the frame has ended.
    co_await WaitEndOfFrame();
    const IVec2 size = image->FilmSize();
    // Camera and image share one texture: what the camera draws appears in the image. Each skin
    // change makes a new one in the image's current size.
    image->renderTexture = AnimationViewer->Camera()->target = std::make_shared<RenderTexture>(size.x, size.y);
    image->SetEnabled(true);
    AnimationViewer->Enable();
}

// These two skins count as ready without being owned, and so does their commander while one of
// them is chosen.
bool KM_CommanderSelectionUI::IsSkinFree() const {
    return m_ChosenSkinID == "commander_doll_skin_001" || m_ChosenSkinID == "commander_succubus_skin_001";
}

void KM_CommanderSelectionUI::RefashHeroShopPanel() {
    // A commander still to come keeps its mark: none of its skins is offered for sale.
    if (!m_ChosenCommanderData->isPlayable) return;
    const auto saves = KM_SaveDataContainer::Instance();
    const std::string& commanderID = m_ChosenCommanderData->commanderID;
    // Both must be unlocked; a skin alone does not make its commander playable here.
    const bool owned = saves->UnlockedHero(commanderID) && saves->UnlockedHeroSkin(commanderID, m_ChosenSkinID);
    if (owned || IsSkinFree()) return SetDisplay(Display::Ready);
    SetDisplay(Display::Purchase);
    PlayEntrance();
}

void KM_CommanderSelectionUI::RefashSkinPrice() {
    const std::string& commanderID = m_ChosenCommanderData->commanderID;
    const KM_CommanderVisual* skin = KM_SaveDataContainer::Instance()->GetHeroSkinPrice(commanderID, m_ChosenSkinID);
    // A default skin has no text of its own to show: the description of the commander is used in
    // its place.
    const std::string& described = skin && skin->defaultUnlockSkin ? commanderID : m_ChosenSkinID;
    heroShopPanel_Title->SetText(KM_Localizer::GetCommanderName(commanderID));
    heroShopPanel_Description->SetTerm("Commander Info/" + described + "_desc");
    // The panel shows all that the purchase charges: for a commander not yet owned, its price with the skin's.
    heroShopPanel_PriceText->SetText(std::to_string(PurchasePrice()));
    BuyHeroBtn->SetInteractable(GameData::Resources::Diamond() >= PurchasePrice());
}

int KM_CommanderSelectionUI::GetSkinPrice() const {
    const KM_CommanderVisual* skin =
        KM_SaveDataContainer::Instance()->GetHeroSkinPrice(m_ChosenCommanderData->commanderID, m_ChosenSkinID);
    // A skin with no price record costs nothing.
    return skin ? skin->ChargedPrice() : 0;
}

int KM_CommanderSelectionUI::PurchasePrice() const {
    const bool owned = KM_SaveDataContainer::Instance()->UnlockedHero(m_ChosenCommanderData->commanderID);
    // With a commander at 500 and a skin at 200, the first purchase costs 700, and the same skin
    // costs 200 once the commander is owned.
    return GetSkinPrice() + (owned ? 0 : m_ChosenCommanderData->heroPrice);
}

void KM_CommanderSelectionUI::BuyHeroOrSkin() {
    ObservableSecureInt32& diamonds = GameData::Resources::Diamond();
    // The price has to be taken before anything is unlocked. Afterwards the commander counts as
    // owned, and its own price would drop out of the sum.
    const int price = PurchasePrice();
    // The balance is checked again at the moment of purchase, and falling short disables the
    // button instead of charging.
    if (diamonds < price) return BuyHeroBtn->SetInteractable(false);

    const auto saves = KM_SaveDataContainer::Instance();
    saves->SetCharacters(m_ChosenCommanderData->commanderID);
    saves->SetSkinCharacters(m_ChosenCommanderData->commanderID, m_ChosenSkinID);
    diamonds.SetValue(diamonds - price);
    KM_SaveDataManager::SaveGlobalData(saves->globalData);
    // With both unlocks recorded, the refresh takes the owned branch and the panel changes from
    // Purchase to Ready.
    RefashHeroShopPanel();
}
