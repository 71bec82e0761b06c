#include "cards/play/draw_behavior.h"

#include "battle_ui/hand/card_area_ui.h"
#include "cards/play/cards_manager.h"
#include "engine/tween/tween.h"

namespace {

constexpr float REFAN_DELAY = 0.15f;

/// Closes the gap that the played card left.
void CloseUpHand(Ref<KM_CardAreaUI> cardArea) {
    cardArea->AdjustLayoutGroup(true);
    Tween::DelayedCall(cardArea, REFAN_DELAY, [cardArea] { cardArea->SetHandCardAngle(); }).UseRealTime();
}

}  // namespace

/// Replaces a played card, unless the hand is full even without it.
class KM_SO_DB_DrawAfterPlay final : public KM_SO_DrawBehavior {
public:
    void DrawCard(KM_CardsManager& manager) override {
        if (manager.GetInHandCardsCount() < manager.GetHandSize()) {
            manager.StartRoutine(manager.DoDrawCards(manager.TakeTopCards(1)));
        } else {
            CloseUpHand(manager.CardAreaUI());
        }
    }
};
REGISTER_TYPE(KM_SO_DB_DrawAfterPlay);

/// Never replaces a card: the hand shrinks until the next mulligan.
class KM_SO_DB_NoAutoDraw final : public KM_SO_DrawBehavior {
public:
    void DrawCard(KM_CardsManager& manager) override { CloseUpHand(manager.CardAreaUI()); }
};
REGISTER_TYPE(KM_SO_DB_NoAutoDraw);
