/*
 * Sets up the battle's cards and moves them between the piles. The first frame wraps each
 * definition in the deck in a card of its own and shuffles; after that the Add, Remove and Take
 * methods shift cards and send the new counts to the hand area. A draw pile that runs out takes
 * the discards back at once, so cards run short only when both piles are empty. What the Take and
 * Generate methods return is in no pile, ready for DoDrawCards.
 */
#include "cards/play/cards_manager.h"

#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/flow/battle_resources.h"
#include "battle/flow/battle_scene_debugger.h"
#include "battle_ui/hand/card_area_ui.h"
#include "cards/data/card_data.h"
#include "cards/data/deck_data.h"
#include "cards/data/global_stats_mod.h"
#include "cards/data/lists.h"
#include "cards/effects/in_hand_behavior.h"
#include "cards/perks/perk_persistent.h"
#include "cards/play/mulligan_button.h"
#include "cards/relics/relic_persistents.h"
#include "cards/spells/spell_manager.h"
#include "core/game_parameters.h"
#include "core/save/persistents.h"
#include "services/analytics_manager.h"

REGISTER_TYPE(KM_CardsManager);

void KM_CardsManager::Describe(Fields& fields) {
    MyTools_GenericSingleton::Describe(fields);
    fields.Required("m_PlayerGlobalStatsMod", m_PlayerGlobalStatsMod).Required("m_Persistents", m_Persistents);
    fields.Required("m_CardAreaUI", m_CardAreaUI)
        .Required("m_MulliganButton", m_MulliganButton)
        .Required("m_SpellManager", m_SpellManager);
    fields.Required("m_BuildingRuntimeSets", m_BuildingRuntimeSets).Required("m_PlayerResources", m_PlayerResources);
    fields.Required("m_PlayerRelicPersistents", m_PlayerRelicPersistents)
        .Required("m_EnemyRelicPersistents", m_EnemyRelicPersistents);
    fields.Required("m_PerkPersistent", m_PerkPersistent).Required("m_GameParameter", m_GameParameter);
    fields.Required("m_BattleSceneDebuger", m_BattleSceneDebuger)("m_AlwaysZeroIndex", m_AlwaysZeroIndex);
}

// Both sides' relic counters are kept outside this component, so without the reset they would
// carry over from one manager to the next.
void KM_CardsManager::OnCreated() {
    singletonDestroyOnLoad = true;
    MyTools_GenericSingleton::OnCreated();
    m_PlayerRelicPersistents->ResetRelicsCounter();
    m_EnemyRelicPersistents->ResetRelicsCounter();
}

void KM_CardsManager::OnEnabled() {
    // A change of mana can make a card payable or not, so the hand's costs are shown again each
    // time. OnDisabled has to drop the callback, since it captures this component.
    m_PlayerResources->OnManaChanged.Add(this, [this] { UpdateInHandCardUI(); });
}

void KM_CardsManager::OnDisabled() {
    m_PlayerResources->OnManaChanged.RemoveAll(this);
}

void KM_CardsManager::OnFirstFrame() {
    const CardList& deck = m_BattleSceneDebuger->m_PlayerDeck_DebugMode
                               ? m_BattleSceneDebuger->m_PlayerDeck_Value->cardDataList
                               : m_Persistents->battlePersistents().playerDeckList;
    for (KM_SO_CardData* definition : deck) {
        // Two equal entries in the deck become two separate cards, each with its own modifiers
        // over one shared definition.
        AddCardToDrawPile(std::make_shared<KM_BattleCard>(definition, m_PlayerGlobalStatsMod));
    }
    m_CardAreaUI->Init();
    ShowPileCounts();
    m_MulliganButton->AssignAction([self = Ref(this)](int cost) { self->Mulligan(cost); });
    ShuffleDrawPile();
    // Set only after the opening shuffle, which ShuffleDrawPile therefore leaves out of
    // deckShuffle_Count.
    m_AnalyticsManager = KM_AnalyticsManager::Existing();
}

void KM_CardsManager::OnFrame() {
    UpdateCardComboTimer();
    SetHandCardsNavigation();
    // The base may not be registered in the first frames, so the search repeats for as long as
    // none is held.
    if (!m_PlayerBase) {
        const auto bases = m_BuildingRuntimeSets->GetBuildingsByType(KM_BuildingType::PLAYER_BASE);
        m_PlayerBase = bases.empty() ? Ref<KM_Building>() : bases.front();
    }
}

void KM_CardsManager::OnDestroyed() {
    // The list is emptied before the calls, so a behaviour that reaches back into the manager
    // cannot upset the loop.
    for (KM_SO_InHandBehavior* behavior : std::exchange(m_UnplayedBehaviors, {})) {
        behavior->OnBattleEndedUnplayed();
    }
}

void KM_CardsManager::ShowPileCounts() {
    m_CardAreaUI->UpdateDrawPile(static_cast<int>(m_DrawPile.size()));
    m_CardAreaUI->UpdateDiscardPile(static_cast<int>(m_DiscardPile.size()));
    m_CardAreaUI->UpdateExhaustPile(static_cast<int>(m_ExhaustedPile.size()));
}

void KM_CardsManager::AddCardToDrawPile(const BattleCardPtr& card) {
    m_DrawPile.push_back(card);
    ShowPileCounts();
}

// Takes the card by value: a reference into m_DrawPile would change its target while std::erase
// shifts the entries. The removed card is in no pile when the restock runs, so it cannot come
// straight back.
void KM_CardsManager::RemoveCardFromDrawPile(BattleCardPtr card) {
    std::erase(m_DrawPile, card);
    ShowPileCounts();
    if (m_DrawPile.empty()) {
        ReStockDeck();
    }
}

BattleCardPtr KM_CardsManager::GetTopCardFromDrawPile() {
    if (m_DrawPile.empty()) {
        return nullptr;
    }
    BattleCardPtr top = m_DrawPile.back();
    RemoveCardFromDrawPile(top);
    return top;
}

void KM_CardsManager::AddCardToDiscardPile(const BattleCardPtr& card) {
    m_DiscardPile.push_back(card);
    ShowPileCounts();
    // The card just discarded is part of this restock, so with an empty draw pile it returns there
    // at once.
    if (m_DrawPile.empty()) {
        ReStockDeck();
    }
}

void KM_CardsManager::RemoveCardToDiscardPile(BattleCardPtr card) {
    std::erase(m_DiscardPile, card);
    ShowPileCounts();
}

void KM_CardsManager::AddCardToExhaustPile(const BattleCardPtr& card) {
    m_ExhaustedPile.push_back(card);
    ShowPileCounts();
}

void KM_CardsManager::RemoveCardToExhaustPile(BattleCardPtr card) {
    std::erase(m_ExhaustedPile, card);
    ShowPileCounts();
}

// The animation needs the number of discards, so it starts before they are cleared. With shuffling
// switched off, the last card discarded ends up on top.
void KM_CardsManager::ReStockDeck() {
    m_DrawPile.insert(m_DrawPile.end(), m_DiscardPile.begin(), m_DiscardPile.end());
    m_CardAreaUI->UpdateDrawPile(static_cast<int>(m_DrawPile.size()));
    m_CardAreaUI->PlayRestockAnim(static_cast<int>(m_DiscardPile.size()));
    m_DiscardPile.clear();
    ShowPileCounts();
    ShuffleDrawPile();
}

void KM_CardsManager::ShuffleDrawPile() {
    if (m_BattleSceneDebuger->m_ShuffleDebugMode && !m_BattleSceneDebuger->m_ShuffleDeck) {
        return;
    }
    if (m_AnalyticsManager) {
        ++m_AnalyticsManager->battleAnalytics.deckShuffle_Count;
    }
    RandomGenerator(Random::FreshSeed()).Shuffle(m_DrawPile);
}

// Returns fewer cards when both piles run out: asked for 5 with 3 to draw and 1 discarded, it
// takes 3, the restock brings in the fourth, and the loop ends with 4.
BattleCards KM_CardsManager::TakeTopCards(int amount) {
    BattleCards cards;
    while (std::ssize(cards) < amount && !m_DrawPile.empty()) {
        cards.push_back(GetTopCardFromDrawPile());
    }
    return cards;
}

// Searches the draw pile alone. Discards join the search only if a removal empties that pile, so a
// matching discard stays out of reach while cards of other kinds are left to draw.
BattleCards KM_CardsManager::TakeRandomCards(KM_CardType cardType, int amount, const Asset* effect) {
    BattleCards cards;
    for (int i = 0; i < amount; ++i) {
        if (BattleCardPtr card = KM_BattleCard::GetRandomCard(m_DrawPile, cardType)) {
            cards.push_back(card);
            RemoveCardFromDrawPile(card);
        } else if (effect) {
            Log::Info("card effect : {} [card's type not found!]", effect->Name());
        }
    }
    return cards;
}

BattleCards KM_CardsManager::GenerateCards(const CardList& definitions, KM_SO_DiscardBehavior* discardOverride,
                                           KM_SO_GlobalStatsMod* statsMod) {
    BattleCards cards;
    for (KM_SO_CardData* definition : definitions) {
        // The copy must come before the override, or the new discard behaviour would land on the
        // definition passed in.
        definition = Assets::Clone(definition);
        if (discardOverride) {
            definition->SetDiscardBehavior(discardOverride);
        }
        // An effect that names no hub gives cards of the player's, for a card cannot price itself without one.
        cards.push_back(std::make_shared<KM_BattleCard>(definition, statsMod ? statsMod : m_PlayerGlobalStatsMod));
        cards.back()->SetIsGenerated(true);
    }
    return cards;
}
