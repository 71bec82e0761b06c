#pragma once

#include "cards/play/battle_card.h"
#include "cards/play/card_play_actions.h"
#include "core/framework/singleton.h"

class KM_AnalyticsManager;
class KM_Building;
class KM_CardAreaUI;
class KM_MulliganButton;
class KM_SO_BattleResources;
class KM_SO_BattleSceneDebugger;
class KM_SO_BuildingRuntimeSets;
class KM_SO_CardEffect;
class KM_SO_DiscardBehavior;
class KM_SO_GameParameters;
class KM_SO_InHandBehavior;
class KM_SO_PerkPersistent;
class KM_SO_Persistents;
class KM_SO_RelicPersistents;
class KM_SpellManager;

/// Keeps the cards of one battle: the piles, the hand and what happens when a card is played.
/// Card movements are routines because each waits for the hand area's animation; start them on this component.
class KM_CardsManager final : public MyTools_GenericSingleton<KM_CardsManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnDisabled() override;
    void OnDestroyed() override;

    // Piles. Whenever the draw pile runs out, the discard pile is shuffled back into it.
    void AddCardToDrawPile(const BattleCardPtr& card);
    void RemoveCardFromDrawPile(BattleCardPtr card);
    /// Takes the top card off; null when there is none.
    BattleCardPtr GetTopCardFromDrawPile();
    void AddCardToDiscardPile(const BattleCardPtr& card);
    void RemoveCardToDiscardPile(BattleCardPtr card);
    void AddCardToExhaustPile(const BattleCardPtr& card);
    void RemoveCardToExhaustPile(BattleCardPtr card);
    void ReStockDeck();
    void ShuffleDrawPile();
    /// Takes up to `amount` cards off the top, for DoDrawCards.
    BattleCards TakeTopCards(int amount);
    /// Takes up to `amount` random cards of a kind out of the draw pile, for DoDrawCards.
    /// Each card that is missing is logged in the name of `effect`, when one is given.
    BattleCards TakeRandomCards(KM_CardType cardType, int amount, const Asset* effect);
    /// New cards for DoDrawCards, each made from its own copy of its definition, so the run's definitions stay as they
    /// are.
    BattleCards GenerateCards(const std::vector<KM_SO_CardData*>& definitions, KM_SO_DiscardBehavior* discardOverride,
                              KM_SO_GlobalStatsMod* statsMod);

    /// Deals the opening hand, once.
    void DrawsInitialCards();
    /// Draws cards that are in no pile, the last one first. Draw and discard batches wait for one another.
    Routine DoDrawCards(BattleCards battleCards, std::optional<Vec3> sourcePos = {});
    Routine DoDrawCard(BattleCardPtr battleCard, std::optional<Vec3> sourcePos = {});
    // `withoutActivation`: the card leaves unplayed. Cards that are no longer in the hand are skipped.
    Routine DoDiscardCards(BattleCards cards, bool withoutActivation);
    Routine DoDiscardCard(BattleCardPtr card, bool withoutActivation);
    Routine ExhaustCard(BattleCardPtr card, bool withoutActivation);
    Routine DestroyCard(BattleCardPtr card, bool withoutActivation);

    /// Pays, throws the hand away and deals a new one.
    void Mulligan(int mulliganCost);
    Routine DoMulligan(int mulliganCost);

    // The hand is a list of slots, of which any may be empty.
    int GetHandSize() const;
    int GetInHandCardsCount() const;
    BattleCards GetInHandCards(KM_CardType cardType = KM_CardType::ALL) const;
    /// Up to `amount` distinct cards of a kind; they stay in the hand.
    BattleCards PickRandomInHandCards(KM_CardType cardType, int amount) const;
    bool IsInHand(const BattleCardPtr& card) const;
    /// -1 when every slot is taken.
    int GetEmptySlotIndex() const;
    int AssignCardToAvailableSlotIndex(const BattleCardPtr& card);
    void UpdateInHandSlotAvailability(BattleCardPtr card);
    bool IsOnOverdrawnState() const;
    bool CanPlayCards() const { return !m_IsDrawingCards && !m_IsDiscardingCards; }
    /// Shows every card's current cost and whether it can be paid. The tutorial decides that by itself.
    void UpdateInHandCardUI();

    // Modifiers for the next card played. Saving one applies it at once to the matching cards in the hand.
    KM_NextCard_StatsMod& GetNextCardStatsModListByCardType(KM_CardType type);
    void SaveNextCardIncreaseStatMod(float value, KM_StatsType statsType, KM_CardType cardType);
    void SaveNextCardMultiplyStatMod(float value, KM_StatsType statsType, KM_CardType cardType);
    void ApplyNextCardStatsMod(KM_BattleCard& card);
    void ClearNextCardStatsModListByCardType(KM_CardType type);
    void ResetNextStatMod(const KM_BattleCard& playedCard);
    void ResetCardTempStats(KM_BattleCard& card);

    /// Activations in this battle.
    int GetCardsPlayed(KM_CardType type) const;

    /// The tutorial's spell (0) or squad (1), which stays in the draw pile; null when the deck lacks it.
    BattleCardPtr GetNoviceCard(int index) const;
    /// Makes the card of tutorial step 1 or 2 playable.
    void setNoviceStep(int step);

    // Moving through the hand with a controller.
    void SelectCardHand();
    void DeselectCardHand();
    void SetSelectedCardController(Ref<KM_BattleCardUI> cardUI) { m_SelectedCardUI = cardUI; }
    void DragSelectedCardController();
    void FinishDragCurrentPlayingCard(bool cancelCardUsage);
    void SetHandCardsNavigation();
    void FindSelectableCard();

    const BattleCards& DrawPile() const { return m_DrawPile; }
    const BattleCards& InHand() const { return m_InHand; }
    const BattleCards& DiscardPile() const { return m_DiscardPile; }
    const BattleCards& ExhaustedPile() const { return m_ExhaustedPile; }
    bool IsInitialCardDrawn() const { return m_IsInitialCardDrawn; }
    void SetIsInitialCardDrawn(bool value) { m_IsInitialCardDrawn = value; }
    bool IsDrawingCards() const { return m_IsDrawingCards; }
    bool IsDiscardingCards() const { return m_IsDiscardingCards; }
    bool IsDraggingCard() const { return m_IsDraggingCard; }
    void SetIsDraggingCard(bool value) { m_IsDraggingCard = value; }
    bool IsDoingMulligan() const { return m_IsDoingMulligan; }
    BattleCardPtr CurrentCardPlayed() const { return m_CurrentCardPlayed; }
    const std::vector<KM_SO_CardEffect*>& CurrentCardEffects() const { return m_CurrentCardEffects; }
    Ref<KM_CardAreaUI> CardAreaUI() const { return m_CardAreaUI; }
    Ref<KM_MulliganButton> MulliganButton() const { return m_MulliganButton; }

    bool isSelectingCard = false;

private:
    void ShowPileCounts();
    Wait UntilHandIsStill() const;
    void AnnounceDrawnCard(KM_BattleCard& drawn);
    /// Frees the slot of a card that is still in the hand.
    bool LeaveHand(const BattleCardPtr& card, bool withoutActivation);
    KM_CardType NextCardBucketFor(const KM_BattleCard& card);

    KM_CardPlayActions BuildPlayActions(const BattleCardPtr& card);
    // The five steps of a play, each bound to the card (the draw is not).
    std::function<void()> AssignPayUsageCostAction(const BattleCardPtr& card);
    std::function<void()> AssignDiscardCardActions(const BattleCardPtr& card);
    std::function<void()> AssignDrawCardActions();
    std::function<void(const Vec3&)> AssignCardActivationActions(const BattleCardPtr& card);
    std::function<void()> AssignCardEffectsActions(const BattleCardPtr& card);
    bool CanStillPlay(const BattleCardPtr& card) const;
    void PayUsageCost(const KM_BattleCard& card);
    void DiscardPlayedCard(const BattleCardPtr& card);
    void DrawAfterPlay();
    void ActivateCard(const BattleCardPtr& card, const Vec3& point);
    void ActivateCardEffects(KM_SO_CardData& definition);
    void RecordPlay(const BattleCardPtr& card);
    void CountCardPlayed(KM_CardType type);
    void Analytics_CountCardPlayed(KM_CardType type);
    void Relic_CountCardPlayed(KM_CardType type);
    void Achievement_CardCombo();
    void UpdateCardComboTimer();

    BattleCards m_DrawPile;  ///< The last card is the top one.
    BattleCards m_InHand;
    BattleCards m_DiscardPile;
    BattleCards m_ExhaustedPile;
    KM_SO_GlobalStatsMod* m_PlayerGlobalStatsMod = nullptr;
    /// Indexed by card type.
    std::array<KM_NextCard_StatsMod, 4> m_NextCardStatsModList;
    /// One entry for each drawn card with an in-hand behaviour that has not been played since.
    std::vector<KM_SO_InHandBehavior*> m_UnplayedBehaviors;
    float m_CardComboTimeCounter = 0;
    int m_CardComboPlayed = 0;
    bool m_IsInitialCardDrawn = false;
    bool m_IsDrawingCards = false;
    bool m_IsDiscardingCards = false;
    bool m_IsDraggingCard = false;
    bool m_IsDoingMulligan = false;
    BattleCardPtr m_CurrentCardPlayed;  ///< Held for a moment after an activation, for conditions to see.
    std::vector<KM_SO_CardEffect*> m_CurrentCardEffects;  ///< Likewise.
    int m_SquadCardsPlayed = 0;
    int m_SpellCardsPlayed = 0;
    int m_UtilityCardsPlayed = 0;
    Ref<KM_CardAreaUI> m_CardAreaUI;
    Ref<KM_MulliganButton> m_MulliganButton;
    Ref<KM_BattleCardUI> m_SelectedCardUI;
    Ref<KM_BattleCardUI> m_CurrentCardUIPlaying;
    KM_SO_BuildingRuntimeSets* m_BuildingRuntimeSets = nullptr;
    Ref<KM_Building> m_PlayerBase;
    Ref<KM_SpellManager> m_SpellManager;
    KM_SO_BattleResources* m_PlayerResources = nullptr;
    KM_SO_Persistents* m_Persistents = nullptr;
    KM_SO_RelicPersistents* m_PlayerRelicPersistents = nullptr;
    KM_SO_RelicPersistents* m_EnemyRelicPersistents = nullptr;
    KM_SO_PerkPersistent* m_PerkPersistent = nullptr;
    Ref<KM_AnalyticsManager> m_AnalyticsManager;
    KM_SO_GameParameters* m_GameParameter = nullptr;
    KM_SO_BattleSceneDebugger* m_BattleSceneDebuger = nullptr;
    bool m_AlwaysZeroIndex = false;
};
