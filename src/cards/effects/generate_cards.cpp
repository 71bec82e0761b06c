/*
 * Creates new battle cards and has the cards manager draw them into the hand. One effect copies a
 * fixed list, the other picks from the run's deck by card type. Both pass the same optional
 * discard and stats overrides to GenerateCards, then hand the result to DoDrawCards.
 */
#include "cards/effects/generate_cards.h"

#include "cards/data/card_data.h"
#include "cards/data/global_stats_mod.h"
#include "cards/data/lists.h"
#include "cards/play/cards_manager.h"
#include "cards/play/discard_behavior.h"
#include "core/save/persistents.h"
#include "engine/data/strings.h"
#include "engine/platform/screen.h"

REGISTER_TYPE(KM_SO_CE_GenerateCards);

void KM_SO_CE_GenerateCards::Describe(Fields& fields) {
    KM_SO_CardEffect::Describe(fields);
    fields("m_CardDataList", m_CardDataList)("m_DiscardBaheaviorOverride", m_DiscardBaheaviorOverride);
    fields("m_PlayerGlobalStatsMod", m_PlayerGlobalStatsMod);
}

// A plain function and not a coroutine: the cards are generated during the call, and the manager's
// draw routine is returned for the caller to run.
Routine KM_SO_CE_GenerateCards::DoActivate() {
    const auto manager = KM_CardsManager::Instance();
    // Half the width and height: a 1920 by 1080 screen gives (960, 540, 0).
    const Vec3 screenCentre = Vec3(Screen::Width(), Screen::Height(), 0) * 0.5f;
    return manager->DoDrawCards(
        manager->GenerateCards(m_CardDataList, m_DiscardBaheaviorOverride, m_PlayerGlobalStatsMod), screenCentre);
}

std::string KM_SO_CE_GenerateCards::ProcessDescription(const std::string& description) const {
    // Two cards named A and B turn "[CARDS]" into "A, B".
    return ReplaceAll(description, "[CARDS]", Join(CardLists::KeysOf(m_CardDataList, &KM_SO_CardData::CardName), ", "));
}

/// Puts copies of different random cards of the run's deck into the hand.
class KM_SO_CE_GenerateRandomCardsFromDeck final : public KM_SO_CardEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_CardEffect::Describe(fields);
        // Required, because DoActivate reads the deck through this pointer without testing it.
        fields.Required("m_Persistents", m_Persistents)("m_CardType", m_CardType)("m_CardCount", m_CardCount);
        fields("m_DiscardBaheaviorOverride", m_DiscardBaheaviorOverride);
        fields("m_PlayerGlobalStatsMod", m_PlayerGlobalStatsMod);
    }

    Routine DoActivate() override {
        // Filters the deck list in the persistents and not the draw pile, so a card already drawn
        // can still be copied.
        const CardList candidates =
            KM_SO_CardData::GetCardsByType(m_Persistents->battlePersistents().playerDeckList, m_CardType);
        // With no card of the kind in the deck, the effect ends here and nothing is drawn.
        if (candidates.empty()) {
            Log::Warning("<color=red>YOU ARE IN DEBUG MODE OR SYSTEM FAILED TO ACCESS PLAYER INVENTORY</color>");
            co_return;
        }
        const auto manager = KM_CardsManager::Instance();
        const BattleCards cards = manager->GenerateCards(CardLists::PickSome(candidates, m_CardCount),
                                                         m_DiscardBaheaviorOverride, m_PlayerGlobalStatsMod);
        // Awaited so that the effect does not end before the draw does.
        co_await manager->StartRoutine(manager->DoDrawCards(cards));
    }

    std::string ProcessDescription(const std::string& description) const override {
        return ReplaceAll(ReplaceAll(description, "[CARD_AMOUNT]", std::to_string(m_CardCount)), "[CARD_TYPE]",
                          EnumName(m_CardType));
    }

private:
    KM_SO_Persistents* m_Persistents = nullptr;
    KM_CardType m_CardType = KM_CardType::ALL;
    int m_CardCount = 0;
    KM_SO_DiscardBehavior* m_DiscardBaheaviorOverride = nullptr;
    KM_SO_GlobalStatsMod* m_PlayerGlobalStatsMod = nullptr;
};
REGISTER_TYPE(KM_SO_CE_GenerateRandomCardsFromDeck);
