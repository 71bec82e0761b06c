/*
 * Runs the hand: its slots, and the routines that bring cards in and send them to the discard
 * pile, the exhaust pile or out of the battle. Draw and discard batches first wait until neither
 * kind is running, then hold a flag that blocks the other batches and CanPlayCards until their
 * last card is done. A card's slot and pile change before its animation is awaited, and its widget
 * is let go afterwards. During the tutorial, card playability is set here step by step instead of
 * by mana.
 */
#include "cards/play/cards_manager.h"

#include "battle/flow/battle_resources.h"
#include "battle/flow/battle_scene_debugger.h"
#include "battle_ui/hand/battle_card_ui.h"
#include "battle_ui/hand/card_area_ui.h"
#include "cards/data/card_data.h"
#include "cards/data/lists.h"
#include "cards/effects/in_hand_behavior.h"
#include "cards/play/mulligan_button.h"
#include "core/game_parameters.h"
#include "core/save/persistents.h"
#include "core/save/stored_values.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/tutorial/novice_battle_control.h"

namespace {

constexpr int TUTORIAL_SPELL = 0;
constexpr int TUTORIAL_SQUAD = 1;
constexpr const char* TUTORIAL_SPELL_ID = "SpellID_004_1_0";
constexpr const char* TUTORIAL_SQUAD_ID = "SquadID_AD_T1_002_1_0";

BattleCardPtr FindCard(const BattleCards& cards, const std::string& cardID) {
    return CardLists::FindBy(
        cards, [](const KM_BattleCard& card) { return card.CardData()->CardID(); }, cardID);
}

void AdvanceTutorial() {
    if (const auto tutorial = NoviceBattleControl::Instance()) {
        ++tutorial->nowStep;
        tutorial->startNoviceCountdown = true;
        tutorial->SendStatisticsEvent("tutorial_6");
    }
}

}  // namespace

int KM_CardsManager::GetHandSize() const {
    return m_BattleSceneDebuger->m_CardHandSizeDebugMode ? m_BattleSceneDebuger->m_CardHandSize
                                                         : m_Persistents->GetCardHandSize();
}

int KM_CardsManager::GetInHandCardsCount() const {
    // Empty slots are null entries: A, null, B is 3 slots less 1 null, so 2 cards.
    return static_cast<int>(std::ssize(m_InHand) - std::ranges::count(m_InHand, BattleCardPtr()));
}

BattleCards KM_CardsManager::GetInHandCards(KM_CardType cardType) const {
    return KM_BattleCard::GetCardsByType(m_InHand, cardType);
}

BattleCards KM_CardsManager::PickRandomInHandCards(KM_CardType cardType, int amount) const {
    return CardLists::PickSome(GetInHandCards(cardType), amount);
}

// The null test matters because a null card would otherwise match an empty slot.
bool KM_CardsManager::IsInHand(const BattleCardPtr& card) const {
    return card && std::ranges::find(m_InHand, card) != m_InHand.end();
}

// A full hand is not overdrawn: with a hand size of 5, five cards give false and six give true.
bool KM_CardsManager::IsOnOverdrawnState() const {
    return GetHandSize() < GetInHandCardsCount();
}

int KM_CardsManager::GetEmptySlotIndex() const {
    const auto slot = m_AlwaysZeroIndex ? m_InHand.begin() : std::ranges::find(m_InHand, BattleCardPtr());
    return slot == m_InHand.end() ? -1 : static_cast<int>(slot - m_InHand.begin());
}

// Fills the first gap, or adds a slot when there is none. With m_AlwaysZeroIndex off, A, null, C
// gives slot 1, while five taken slots give slot 5, which is beyond a hand size of 5.
int KM_CardsManager::AssignCardToAvailableSlotIndex(const BattleCardPtr& card) {
    int slot = GetEmptySlotIndex();
    if (slot < 0) {
        slot = static_cast<int>(m_InHand.size());
        m_InHand.emplace_back();
    }
    m_InHand[slot] = card;
    return slot;
}

// Slots within the hand size stay as gaps, so the other cards keep their indexes; extra slots are
// removed, so the list shrinks back. With a hand size of 5, slot 2 is set to null, but erasing
// slot 5 moves a card in slot 6 down to 5.
void KM_CardsManager::UpdateInHandSlotAvailability(BattleCardPtr card) {
    const auto slot = std::ranges::find(m_InHand, card);
    if (slot == m_InHand.end()) {
        return;
    }
    if (slot - m_InHand.begin() >= GetHandSize()) {
        m_InHand.erase(slot);
    } else {
        *slot = nullptr;
    }
}

void KM_CardsManager::UpdateInHandCardUI() {
    if (GameData::Lables::IsTutorialRunning()) {
        return;
    }
    const BattleCards cards = GetInHandCards();
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        if (const Ref<KM_BattleCardUI> cardUI = (*card)->CardUI()) {
            const auto cost = static_cast<float>((*card)->GetUsageCost());
            cardUI->UpdateCardCostText(cost, static_cast<float>((*card)->CardData()->UsageCost()));
            // A silenced card still shows its current cost, but a change of mana must not decide
            // whether it can be used.
            if (!(*card)->IsSilenced()) {
                cardUI->UpdateCardInteractibilityByCost(cost);
            }
        }
    }
}

void KM_CardsManager::DrawsInitialCards() {
    if (std::exchange(m_IsInitialCardDrawn, true)) {
        return;
    }
    BattleCards cards;
    if (!GameData::Lables::IsTutorialRunning()) {
        cards = TakeTopCards(GetHandSize());
    } else if (const BattleCardPtr squad = GetNoviceCard(TUTORIAL_SQUAD)) {
        cards = {squad};
    }
    StartRoutine(DoDrawCards(cards));
}

// Nothing may be awaited between the wait and the flag, or two waiting batches could both start.
// For the same reason a step of a running batch must not await another batch: it would wait for a
// flag that only its own end clears.
Routine KM_CardsManager::DoDrawCards(BattleCards battleCards, std::optional<Vec3> sourcePos) {
    co_await UntilHandIsStill();
    m_IsDrawingCards = true;
    for (auto card = battleCards.rbegin(); card != battleCards.rend(); ++card) {
        co_await DoDrawCard(*card, sourcePos);
    }
    m_IsDrawingCards = false;
    DeselectCardHand();
}

// The slot is taken before the animation, so the card already counts as in the hand while it flies
// in. The size check comes before the card is added: with a maximum of 10, a hand of 10 still
// takes an eleventh card, and a hand of 11 takes none. The mulligan button gets its start and end
// calls in either case.
Routine KM_CardsManager::DoDrawCard(BattleCardPtr battleCard, std::optional<Vec3> sourcePos) {
    m_MulliganButton->OnInHandCardChangeStart();
    // A hand already past its maximum loses the card; an empty entry draws nothing.
    if (battleCard && GetInHandCardsCount() <= m_GameParameter->m_CardHandSizeMax) {
        const int slot = AssignCardToAvailableSlotIndex(battleCard);
        KM_CardPlayActions actions = BuildPlayActions(battleCard);
        ApplyNextCardStatsMod(*battleCard);
        co_await StartRoutine(m_CardAreaUI->DrawCardUI(battleCard, slot, std::move(actions), sourcePos));
        AnnounceDrawnCard(*battleCard);
    }
    m_MulliganButton->OnInHandCardChangeEnd();
}

// The drawn card's own behaviour runs first, then those of the other cards in the hand; the drawn
// card is not told about itself. The loop goes over a copy of the hand, so a behaviour may change
// the real one. In the tutorial each draw locks the whole hand, and setNoviceStep unlocks one card
// again.
void KM_CardsManager::AnnounceDrawnCard(KM_BattleCard& drawn) {
    const bool tutorial = GameData::Lables::IsTutorialRunning();
    if (KM_SO_InHandBehavior* behavior = drawn.CardData()->InHandBehavior()) {
        m_UnplayedBehaviors.push_back(behavior);
        behavior->OnOwnerDrawn(drawn);
    }
    for (const BattleCardPtr& card : GetInHandCards()) {
        if (tutorial && card->CardUI()) {
            card->CardUI()->SetEnoughMana(false);
        }
        KM_SO_InHandBehavior* behavior = card->CardData()->InHandBehavior();
        if (behavior && card.get() != &drawn) {
            behavior->OnNewCardDrawn(*card, drawn);
        }
    }
    KM_AchievementManager::SetStat(KM_Ach_StatEnum::HAVE_CARDS_AMOUNT_INHAND, GetInHandCardsCount(), true);
    if (tutorial) {
        AdvanceTutorial();
    }
}

// The list is the routine's own copy, so the hand can be passed in directly while its slots are
// being emptied. Such a list may contain null entries.
Routine KM_CardsManager::DoDiscardCards(BattleCards cards, bool withoutActivation) {
    co_await UntilHandIsStill();
    m_IsDiscardingCards = true;
    for (auto card = cards.rbegin(); card != cards.rend(); ++card) {
        if (*card) {
            co_await DoDiscardCard(*card, withoutActivation);
        }
    }
    m_IsDiscardingCards = false;
}

Routine KM_CardsManager::DoDiscardCard(BattleCardPtr card, bool withoutActivation) {
    m_MulliganButton->OnInHandCardChangeStart();
    if (!card) {
        co_await WaitFrame();
    } else if (IsInHand(card)) {  // One that left while the batch waited must not reach the pile twice.
        if (card->CardUI()) {
            card->CardUI()->CompleteSilenceSequence();
        }
        if (withoutActivation) {
            ResetCardTempStats(*card);
        }
        // Silence without the reset flag goes with the card into the pile and is still there when
        // it is drawn again.
        if (card->IsSilenced() && card->ResetSilenceOnDiscard()) {
            card->SetCardSilence(false, false);
        }
        UpdateInHandSlotAvailability(card);
        AddCardToDiscardPile(card);
        co_await StartRoutine(m_CardAreaUI->DiscardCardUI(card->CardUI(), m_AlwaysZeroIndex, withoutActivation));
        // The widget is released only now because the animation above works on it.
        card->SetCardUI({});
    }
    m_MulliganButton->OnInHandCardChangeEnd();
}

// ReStockDeck does not read the exhaust pile, so an exhausted card is not shuffled back in with
// the discards.
Routine KM_CardsManager::ExhaustCard(BattleCardPtr card, bool withoutActivation) {
    m_MulliganButton->OnInHandCardChangeStart();
    if (LeaveHand(card, withoutActivation)) {
        AddCardToExhaustPile(card);
        co_await StartRoutine(m_CardAreaUI->ExhaustCardUI(card->CardUI(), m_AlwaysZeroIndex, withoutActivation));
        card->SetCardUI({});
    }
    m_MulliganButton->OnInHandCardChangeEnd();
}

// The card enters no pile. Its ID is recorded before the animation, once per destroyed card, so
// two copies give two entries.
Routine KM_CardsManager::DestroyCard(BattleCardPtr card, bool withoutActivation) {
    m_MulliganButton->OnInHandCardChangeStart();
    if (LeaveHand(card, withoutActivation)) {
        // A generated card is in no deck record, and listing it would take a namesake out of the run's deck.
        if (!card->IsGenerated()) {
            m_Persistents->battlePersistents().m_DestroyedCardList.push_back(card->CardData()->CardID());
        }
        co_await StartRoutine(m_CardAreaUI->DestroyCardUI(card->CardUI(), m_AlwaysZeroIndex, withoutActivation));
        card->SetCardUI({});
    }
    m_MulliganButton->OnInHandCardChangeEnd();
}

bool KM_CardsManager::LeaveHand(const BattleCardPtr& card, bool withoutActivation) {
    // A card that already left the hand, while a batch waited, must not reach a pile or the destroyed list twice.
    if (!IsInHand(card)) {
        return false;
    }
    if (withoutActivation) {
        ResetCardTempStats(*card);
    }
    UpdateInHandSlotAvailability(card);
    return true;
}

Wait KM_CardsManager::UntilHandIsStill() const {
    return WaitUntil([this] { return CanPlayCards(); });
}

// The count is taken before the routine starts, while the cards to be thrown away are still in the
// hand.
void KM_CardsManager::Mulligan(int mulliganCost) {
    KM_AchievementManager::SetAchievement(KM_AchievementEnum::REDRAW_CARDS);
    KM_AchievementManager::SetStat(KM_Ach_StatEnum::REDRAW_WITH_CARDS_AMOUNT, GetInHandCardsCount(), true);
    StartRoutine(DoMulligan(mulliganCost));
}

Routine KM_CardsManager::DoMulligan(int mulliganCost) {
    m_IsDoingMulligan = true;
    m_PlayerResources->AddMana(static_cast<float>(-mulliganCost));
    // Cards that are still arriving go with the rest.
    co_await UntilHandIsStill();
    // Passing m_InHand copies it after the wait, so cards that arrived in the meantime are
    // included.
    co_await DoDiscardCards(m_InHand, true);
    // The new cards are taken only once the old hand is discarded, so the old ones can return:
    // with 3 cards left to draw and a hand size of 5, the third empties the pile, the discards are
    // shuffled in, and the last 2 come from them.
    co_await DoDrawCards(TakeTopCards(GetHandSize()));
    m_IsDoingMulligan = false;
}

BattleCardPtr KM_CardsManager::GetNoviceCard(int index) const {
    switch (index) {
        case TUTORIAL_SPELL: return FindCard(m_DrawPile, TUTORIAL_SPELL_ID);
        case TUTORIAL_SQUAD: return FindCard(m_DrawPile, TUTORIAL_SQUAD_ID);
        default: return nullptr;
    }
}

void KM_CardsManager::setNoviceStep(int step) {
    BattleCardPtr card;
    if (step == NoviceBattleControl::SQUAD_STEP) {
        card = FindCard(m_InHand, TUTORIAL_SQUAD_ID);
    } else if (step == NoviceBattleControl::SPELL_STEP && m_InHand.size() > 1) {
        // The spell is found by its position, the second slot, and not by its ID. That slot may be
        // empty, which the null test below covers.
        card = m_InHand[1];
    }
    if (card && card->CardUI()) {
        card->CardUI()->SetEnoughMana(true);
    }
}
