#include "cards/play/discard_behavior.h"

#include "cards/play/cards_manager.h"

void KM_SO_DiscardBehavior::Describe(Fields& fields) {
    fields("m_LocalizationID", m_LocalizationID)("showTooltip", showTooltip);
}

/// The card leaves the battle and, after it, the run's deck.
class KM_SO_Destroy final : public KM_SO_DiscardBehavior {
public:
    void Activate(const BattleCardPtr& card) override {
        const auto manager = KM_CardsManager::Instance();
        manager->StartRoutine(manager->DestroyCard(card, false));
    }
};
REGISTER_TYPE(KM_SO_Destroy);

/// The card stays out of play for the rest of the battle.
class KM_SO_Exhaust final : public KM_SO_DiscardBehavior {
public:
    void Activate(const BattleCardPtr& card) override {
        const auto manager = KM_CardsManager::Instance();
        manager->StartRoutine(manager->ExhaustCard(card, false));
    }
};
REGISTER_TYPE(KM_SO_Exhaust);
