/*
 * Lets a controller move through the hand and play from it. Entering the hand links the cards'
 * controls and selects the first; a drag then takes the selected card, leaves the selection and
 * remembers that card until it is finished or cancelled.
 */
#include "cards/play/cards_manager.h"

#include "battle_ui/hand/battle_card_ui.h"
#include "battle_ui/widgets/card_components.h"
#include "engine/ui/interface.h"
#include "engine/ui/selectable.h"

namespace {

// Empty slots and cards without a widget are skipped, so neighbours link across gaps: a hand of A,
// empty, B gives two controls.
std::vector<Ref<Selectable>> ControlsOf(const BattleCards& hand) {
    std::vector<Ref<Selectable>> controls;
    for (const BattleCardPtr& card : hand) {
        if (card && card->CardUI() && card->CardUI()->CardComponents()->SelectableComp()) {
            controls.push_back(card->CardUI()->CardComponents()->SelectableComp());
        }
    }
    return controls;
}

}  // namespace

void KM_CardsManager::SelectCardHand() {
    if (!std::exchange(isSelectingCard, true)) {
        SetHandCardsNavigation();
        FindSelectableCard();
    }
}

void KM_CardsManager::DeselectCardHand() {
    isSelectingCard = false;
    Ui::ClearSelection();
}

void KM_CardsManager::DragSelectedCardController() {
    if (m_SelectedCardUI) {
        m_CurrentCardUIPlaying = m_SelectedCardUI;
        m_CurrentCardUIPlaying->BeginControllerDrag();
        DeselectCardHand();
    }
}

void KM_CardsManager::FinishDragCurrentPlayingCard(bool cancelCardUsage) {
    if (const Ref<KM_BattleCardUI> dragged = std::exchange(m_CurrentCardUIPlaying, {})) {
        dragged->StopCardDragController(cancelCardUsage);
    }
}

// Each control gets its left neighbour here and its right one on the next pass, so the ends do not
// wrap around.
void KM_CardsManager::SetHandCardsNavigation() {
    Ref<Selectable> left;
    for (const Ref<Selectable>& control : ControlsOf(m_InHand)) {
        control->navigation = Navigation::Explicit({}, {}, left, {});
        if (left) {
            left->navigation.right = control;
        }
        left = control;
    }
}

void KM_CardsManager::FindSelectableCard() {
    if (const std::vector<Ref<Selectable>> controls = ControlsOf(m_InHand); !controls.empty()) {
        controls.front()->Select();
    }
}
