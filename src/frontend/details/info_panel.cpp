/*
 * Fills and shows the detail window for a card or relic and closes it again. The typed Show
 * methods all pass through ShowCardInfo, which resets the window, fills the base panel and then
 * offers the card's upgrades or hides them. Going back either leaves the upgrade view or destroys
 * the window, depending on `state`.
 */
#include "frontend/details/info_panel.h"

#include "battle_ui/previews/squad_model_viewer.h"
#include "battle_ui/tooltips/tooltip_manager.h"
#include "cards/data/spell_data.h"
#include "cards/data/squad_data.h"
#include "cards/data/utility_card_data.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/windows_manager.h"
#include "engine/ui/ui.h"
#include "frontend/details/inventory_squad_detail_ui.h"
#include "frontend/details/item_detail_info_ui.h"
#include "frontend/menu/menu_actions.h"
#include "progression/almanac/almanac_upgrade_choice_ui.h"

REGISTER_TYPE(KM_InfoPanel);

namespace {

// The casts pick the one list that suits the card's type. A null card or one of another type
// passes all three and leaves the tree as it was.
void ShowEvolutions(KM_AlmanacUpgradeChoiceUI& tree, KM_SO_CardData* card,
                    const KM_AlmanacUpgradeChoiceUI::CardAction& onClick) {
    if (auto* squad = dynamic_cast<KM_SO_SquadData*>(card)) tree.ShowSquadPossibleUpgrades(squad, onClick);
    if (auto* spell = dynamic_cast<KM_SO_SpellData*>(card)) tree.ShowSpellPossibleUpgrades(spell, onClick);
    if (auto* utility = dynamic_cast<KM_SO_UtilityCardData*>(card)) tree.ShowUtilityPossibleUpgrades(utility, onClick);
}

}  // namespace

void KM_InfoPanel::Describe(Fields& fields) {
    fields.Required("baseDetailInfoUI", baseDetailInfoUI).Required("upgradeDetailInfoUI", upgradeDetailInfoUI);
    fields.Required("backButton", backButton).Required("almanacUpgradeChoiceUI", almanacUpgradeChoiceUI);
    fields("leftXPos", leftXPos)("centerXPos", centerXPos);
}

void KM_InfoPanel::OnCreated() {
    backButton->onClick.Add(this, &KM_InfoPanel::_Back);
    ShowInfoPanel();
}

void KM_InfoPanel::OnEnabled() {
    // Paired with OnDisabled, so the back key works this window only while it is enabled.
    m_BackKey.Listen(*this, backButton);
}

void KM_InfoPanel::OnDisabled() {
    m_BackKey.Stop();
}

// Resets the state to DETAIL too, so that after new content is shown, going back closes the
// window.
void KM_InfoPanel::ShowInfoPanel() {
    SetActive(true);
    ChangeState(State::DETAIL);
}

void KM_InfoPanel::ShowBaseSquadInfo(KM_SO_SquadData* squadData, bool showUpgradeChoices, bool isCenter,
                                     Action commandButtonAction) {
    ShowCardInfo(squadData, showUpgradeChoices, isCenter, std::move(commandButtonAction));
}

void KM_InfoPanel::ShowBaseSpellInfo(KM_SO_SpellData* spellData, bool showUpgradeChoices, bool isCenter,
                                     Action commandButtonAction) {
    ShowCardInfo(spellData, showUpgradeChoices, isCenter, std::move(commandButtonAction));
}

void KM_InfoPanel::ShowBaseUtilityInfo(KM_SO_UtilityCardData* utilityCardData, bool showUpgradeChoices, bool isCenter,
                                       Action commandButtonAction) {
    ShowCardInfo(utilityCardData, showUpgradeChoices, isCenter, std::move(commandButtonAction));
}

// Begins with the reset, since the window may still show an earlier card. The action is assigned
// on each call, even when empty, so a command from the previous card cannot linger.
void KM_InfoPanel::ShowCardInfo(KM_SO_CardData* card, bool showUpgradeChoices, bool isCenter,
                                Action commandButtonAction) {
    ShowInfoPanel();
    HideAllImages();
    baseDetailInfoUI->ToggleCompareUpgrades(false);
    baseDetailInfoUI->AssignActionToCommandButton(std::move(commandButtonAction));
    baseDetailInfoUI->AssignCardToPreview(card);
    if (showUpgradeChoices) {
        // A click on an upgrade comes back into this method with that card, so the player can
        // follow a chain of upgrades. Those calls carry no action and use the left position.
        ShowEvolutions(*almanacUpgradeChoiceUI, card,
                       [this](KM_SO_CardData* clicked) { ShowCardInfo(clicked, true, false, {}); });
    } else {
        almanacUpgradeChoiceUI->HideUpgradeChoices();
        baseDetailInfoUI->FocusSelectedCard();
    }
    PlaceBasePanel(isCenter ? centerXPos : leftXPos);
    baseDetailInfoUI->SetPreviewButtonListNavigation();
}

void KM_InfoPanel::ShowRelicInfo(KM_SO_RelicData* relicData) {
    ShowInfoPanel();
    HideAllImages();
    baseDetailInfoUI->ShowRelic(relicData);
}

// Changes x only; the height set in the layout is kept.
void KM_InfoPanel::PlaceBasePanel(float x) {
    UiRect& rect = UiRect::Of(*baseDetailInfoUI->Object());
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void KM_InfoPanel::HideAllImages() {
    baseDetailInfoUI->HideImages();
    upgradeDetailInfoUI->HideImages();
}

void KM_InfoPanel::HideUpgradeInfoPanel() {
    upgradeDetailInfoUI->SetActive(false);
    // There may be no viewer, in which case hiding the panel is enough.
    if (const auto viewer = upgradeDetailInfoUI->SquadCardDetailUI()->SquadModelViewer()) {
        viewer->PauseAnimation();
        viewer->SetActive(false);
    }
}

// Models, upgrade panels and selected cards are released while the panels can still be reached;
// destroying the window comes last.
void KM_InfoPanel::HideAllInfoPanel() {
    HideUpgradeInfoPanel();
    KM_SquadModelViewerManager::Instance()->HideAllSquadModelViewer();
    almanacUpgradeChoiceUI->HideAllUpgradePanel();
    for (const Ref<KM_ItemDetailInfoUI>& panel : {baseDetailInfoUI, upgradeDetailInfoUI}) {
        panel->DeactivateUnitPreviewButtonModel();
        panel->NullSelectedCard();
    }
    KM_WindowsManager::Instance()->DestoryWindowPrefab(Object());
}

// From UPGRADECHOICES it goes back one level and the window stays; from DETAIL it closes the
// window. Both then return to the previous game state. The calls after the branch use no members,
// as the window may already have been given up for destruction.
void KM_InfoPanel::_Back() {
    if (state == State::UPGRADECHOICES) {
        ChangeState(State::DETAIL);
        HideUpgradeInfoPanel();
    } else {
        HideAllInfoPanel();
    }
    KM_TooltipManager::Instance()->HideTooltips();
    KM_GameStateManager::Return();
}
