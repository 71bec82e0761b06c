/*
 * Implements the passive rules that cards apply from the hand. Most follow one pattern: change the
 * hand when the owner is drawn, give the same change to cards drawn later, and take it back when
 * the owner is played. The undo is a second modifier with the opposite sign or a lifted silence,
 * since the behaviors hold settings only and remember nothing about which cards they changed. It
 * therefore relies on the hooks being called in matching pairs.
 */
#include "cards/effects/in_hand_behavior.h"

#include "battle_ui/hand/battle_card_ui.h"
#include "cards/data/card_data.h"
#include "cards/data/global_stats_mod.h"
#include "cards/play/cards_manager.h"

using Calculation = KM_StatsModifierCalculationType;

namespace {

// Asks the manager again on each call, so a loop sees the hand as it is at that moment.
BattleCards Hand(KM_CardType cardType = KM_CardType::ALL) {
    return KM_CardsManager::Instance()->GetInHandCards(cardType);
}

}  // namespace

void KM_SO_InHandBehavior::Describe(Fields& fields) {
    fields("id", id)("desc", desc);
}

/// Changes a stat of every squad in the hand.
class KM_SO_IHB_InHandsSquad_ModifyStats final : public KM_SO_InHandBehavior {
public:
    void Describe(Fields& fields) override {
        KM_SO_InHandBehavior::Describe(fields);
        fields("m_StatsType", m_StatsType)("m_CalculationType", m_CalculationType)("m_Value", m_Value);
    }

    // With m_Value 5 as an increase, each squad in the hand gets 5 now and -5 when the owner is
    // played, which add up to 0.
    void OnOwnerDrawn(KM_BattleCard&) override { ModifyHand(m_Value); }
    void OnOwnerDiscarded(KM_BattleCard&) override { ModifyHand(-m_Value); }

    // Squads that arrive later need the change too, or the negative value saved when the owner is
    // played would leave them below their normal stat.
    void OnNewCardDrawn(KM_BattleCard&, KM_BattleCard& newCardDrawn) override {
        // This hook hears of cards of other kinds as well, whereas ModifyHand already asks for
        // squads only.
        if (newCardDrawn.CardType() == KM_CardType::SQUAD) {
            newCardDrawn.SaveSquadStatMod(m_CalculationType, m_Value, m_StatsType);
        }
    }

private:
    void ModifyHand(float value) const {
        for (const BattleCardPtr& card : Hand(KM_CardType::SQUAD)) {
            card->SaveSquadStatMod(m_CalculationType, value, m_StatsType);
        }
    }

    KM_StatsType m_StatsType = KM_StatsType::NONE;
    Calculation m_CalculationType = Calculation::NONE;
    float m_Value = 0;
};
REGISTER_TYPE(KM_SO_IHB_InHandsSquad_ModifyStats);

/// Changes the cost of every card in the hand, its owner's too.
class KM_SO_IHB_InHands_ChangeCost final : public KM_SO_InHandBehavior {
public:
    void Describe(Fields& fields) override {
        KM_SO_InHandBehavior::Describe(fields);
        fields("m_CalculationType", m_CalculationType)("m_ModValue", m_ModValue);
    }

    void OnOwnerDrawn(KM_BattleCard&) override { ModifyHand(m_ModValue); }
    void OnOwnerDiscarded(KM_BattleCard&) override { ModifyHand(-m_ModValue); }

    // No check of the kind is needed here, because the cost change covers the whole hand.
    void OnNewCardDrawn(KM_BattleCard&, KM_BattleCard& newCardDrawn) override {
        newCardDrawn.SaveCostMod(m_CalculationType, m_ModValue, true);
    }

private:
    void ModifyHand(float value) const {
        for (const BattleCardPtr& card : Hand()) {
            // The last argument marks the change as in-hand only, the flag that
            // KM_SO_CE_InHands_ChangeCost takes from its m_InHandOnly setting.
            card->SaveCostMod(m_CalculationType, value, true);
        }
    }

    Calculation m_CalculationType = Calculation::NONE;
    float m_ModValue = 1;
};
REGISTER_TYPE(KM_SO_IHB_InHands_ChangeCost);

/// Changes how fast a kind of building makes mana, until the owner is played or the battle ends.
class KM_SO_IHB_ModifyManaGain final : public KM_SO_InHandBehavior {
public:
    void Describe(Fields& fields) override {
        KM_SO_InHandBehavior::Describe(fields);
        // Required, because ModifyManaGain uses the pointer without testing it.
        fields("m_BuildingType", m_BuildingType).Required("m_GlobalStatsMod", m_GlobalStatsMod);
        fields("m_CalculationType", m_CalculationType)("m_ModValue", m_ModValue);
    }

    // Each draw must be matched by exactly one undo, from being played or from the battle ending.
    // With the default, -0.5 is saved here and 0.5 by the undo.
    void OnOwnerDrawn(KM_BattleCard&) override { ModifyManaGain(m_ModValue); }
    void OnOwnerDiscarded(KM_BattleCard&) override { ModifyManaGain(-m_ModValue); }
    // The player's hub outlives the battle, and the slowdown of an owner never played must not follow into the next.
    void OnBattleEndedUnplayed() override { ModifyManaGain(-m_ModValue); }

private:
    // Writes to the shared stats asset and not to a card, so the change does not vanish along with
    // the owner.
    void ModifyManaGain(float value) const {
        m_GlobalStatsMod->SaveBuildingStatMod(m_CalculationType, value, KM_StatsType::MANA_GENERATION_RATE,
                                              m_BuildingType);
    }

    KM_BuildingType m_BuildingType = KM_BuildingType::PLAYER_BASE;
    KM_SO_GlobalStatsMod* m_GlobalStatsMod = nullptr;
    Calculation m_CalculationType = Calculation::NONE;
    float m_ModValue = -0.5f;
};
REGISTER_TYPE(KM_SO_IHB_ModifyManaGain);

/// Ties its owner's cost to the number of cards in the hand.
class KM_SO_IHB_Self_ModifyCost final : public KM_SO_InHandBehavior {
public:
    void Describe(Fields& fields) override {
        KM_SO_InHandBehavior::Describe(fields);
        fields("m_CalculationType", m_CalculationType)("m_CostModForEachCardsInHand", m_CostModForEachCardsInHand);
        fields("m_ExcludeSelf", m_ExcludeSelf);
    }

    // Saves one modifier for the cards present now; later draws and plays each add a step of one
    // card. With -1 per card as an increase, five cards in the hand and the owner excluded, this
    // saves -4. A further draw adds -1 for a total of -5, and playing that card adds 1, back to
    // -4.
    void OnOwnerDrawn(KM_BattleCard& owner) override {
        // The subtraction relies on the owner already being counted in the hand when this hook
        // runs.
        const int cardsInHand = KM_CardsManager::Instance()->GetInHandCardsCount() - (m_ExcludeSelf ? 1 : 0);
        Log::Info("OnDraw cardsInHand : {}", cardsInHand);
        CountCards(owner, cardsInHand);
    }

    /// The modifier goes with the owner's other in-hand modifiers.
    void OnOwnerDiscarded(KM_BattleCard&) override {}
    void OnNewCardDrawn(KM_BattleCard& owner, KM_BattleCard&) override { CountCards(owner, 1); }
    // A negative count flips the sign of the modifier and so takes back one card's share.
    void OnOtherCardDiscarded(KM_BattleCard& owner, KM_BattleCard&) override { CountCards(owner, -1); }

private:
    void CountCards(KM_BattleCard& owner, int cards) const {
        owner.SaveCostMod(m_CalculationType, m_CostModForEachCardsInHand * static_cast<float>(cards), true);
    }

    Calculation m_CalculationType = Calculation::NONE;
    float m_CostModForEachCardsInHand = 0;
    bool m_ExcludeSelf = false;
};
REGISTER_TYPE(KM_SO_IHB_Self_ModifyCost);

/// Silences the cards of one kind until the owner is played. The kind must not be the owner's own.
class KM_SO_IHB_SilentCards final : public KM_SO_InHandBehavior {
public:
    void Describe(Fields& fields) override {
        KM_SO_InHandBehavior::Describe(fields);
        fields("m_CardTypeToSilent", m_CardTypeToSilent);
    }

    // Covers the cards already in the hand; OnNewCardDrawn catches those that come later.
    void OnOwnerDrawn(KM_BattleCard& owner) override { SilenceHand(owner); }
    /// The other card may have been a second silencer, which has just lifted every silence.
    void OnOtherCardDiscarded(KM_BattleCard& owner, KM_BattleCard&) override { SilenceHand(owner); }

    void OnNewCardDrawn(KM_BattleCard& owner, KM_BattleCard& newCardDrawn) override {
        if (newCardDrawn.IsOfType(m_CardTypeToSilent)) {
            newCardDrawn.SetCardSilence(true, false, SourceOf(owner));
        }
    }

    // Lifts the silence from every card of the kind, even where another silencer still holds. That
    // one restores it in OnOtherCardDiscarded, so the played card's own hook has to run before
    // those of the others.
    void OnOwnerDiscarded(KM_BattleCard&) override {
        for (const BattleCardPtr& card : Hand(m_CardTypeToSilent)) {
            card->SetCardSilence(false, false);
        }
    }

private:
    static Vec3 SourceOf(const KM_BattleCard& owner) {
        // An owner may have no UI object, in which case the zero vector stands in for its position
        // and the silence still applies.
        if (owner.CardUI()) {
            return owner.CardUI()->Position();
        }
        Log::Warning("{} have null UI", owner.CardData()->Name());
        return Vec3(0);
    }

    void SilenceHand(const KM_BattleCard& owner) const {
        for (const BattleCardPtr& card : Hand(m_CardTypeToSilent)) {
            card->SetCardSilence(true, false, SourceOf(owner));
        }
    }

    KM_CardType m_CardTypeToSilent = KM_CardType::ALL;
};
REGISTER_TYPE(KM_SO_IHB_SilentCards);
