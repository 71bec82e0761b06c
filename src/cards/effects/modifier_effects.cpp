/*
 * Changes the stats or cost of cards through modifiers, in two ways. The in-hand effects save a
 * modifier on each matching card held at that moment. The next-card effects go through
 * ModifyNextCard, which stores the modifier with the manager under a card kind and also shows it
 * to matching cards in the hand. Each effect does its work at once, then waits a frame before it
 * ends.
 */
#include "cards/effects/card_effect.h"
#include "cards/play/cards_manager.h"
#include "engine/data/strings.h"

using Calculation = KM_StatsModifierCalculationType;

namespace {

/// Also points the cards of the kind in the hand at the bucket, so that they carry it from now on.
void ModifyNextCard(Calculation calculation, float value, KM_StatsType statsType, KM_CardType cardType) {
    const auto manager = KM_CardsManager::Instance();
    const KM_NextCard_StatsMod& bucket = manager->GetNextCardStatsModListByCardType(cardType);
    // Increases and multipliers are kept apart, and each branch touches only its own sort. With
    // any other calculation, such as the default NONE, nothing is saved and no card changes.
    if (calculation == Calculation::INCREASE) {
        // Saved before the loop, so that the new modifier is in place when the cards are pointed
        // at the bucket.
        manager->SaveNextCardIncreaseStatMod(value, statsType, cardType);
        for (const BattleCardPtr& card : manager->GetInHandCards(cardType)) {
            // Each card gets what the bucket holds and not just the new value, so modifiers still
            // waiting from earlier effects count as well.
            card->SetTemp_IncreaseStatsMods(bucket.IncreaseStatsMod());
        }
    } else if (calculation == Calculation::MULTIPLY) {
        manager->SaveNextCardMultiplyStatMod(value, statsType, cardType);
        for (const BattleCardPtr& card : manager->GetInHandCards(cardType)) {
            card->SetTemp_MultiplyStatsMods(bucket.MultiplyStatsMod());
        }
    }
}

}  // namespace

/// Changes a stat of every squad in the hand.
class KM_SO_CE_InHandSquad_ModifyStats final : public KM_SO_CardEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_CardEffect::Describe(fields);
        fields("m_StatsType", m_StatsType)("m_CalculationType", m_CalculationType)("m_Value", m_Value);
    }

    Routine DoActivate() override {
        // Only squads in the hand at this moment are changed; one drawn afterwards gets nothing
        // from this effect.
        for (const BattleCardPtr& card : KM_CardsManager::Instance()->GetInHandCards(KM_CardType::SQUAD)) {
            card->SaveSquadStatMod(m_CalculationType, m_Value, m_StatsType);
        }
        // Besides the pause, this co_await is what makes the function a coroutine; without it the
        // body would have to return a Routine itself.
        co_await WaitFrame();
    }

    std::string ProcessDescription(const std::string& description) const override {
        // A multiplier of 0.5 is shown as 50, an increase of 3 as 3.
        return FillValue(description, m_Value, m_CalculationType);
    }

private:
    KM_StatsType m_StatsType = KM_StatsType::NONE;
    Calculation m_CalculationType = Calculation::NONE;
    float m_Value = 0;
};
REGISTER_TYPE(KM_SO_CE_InHandSquad_ModifyStats);

/// Changes the cost of every card of a kind in the hand.
class KM_SO_CE_InHands_ChangeCost final : public KM_SO_CardEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_CardEffect::Describe(fields);
        fields("m_CardType", m_CardType)("m_InHandOnly", m_InHandOnly);
        fields("m_CalculationType", m_CalculationType)("m_Value", m_Value);
    }

    Routine DoActivate() override {
        for (const BattleCardPtr& card : KM_CardsManager::Instance()->GetInHandCards(m_CardType)) {
            // m_InHandOnly does not choose the cards, since the loop covers the hand either way.
            // It is handed on with each modifier.
            card->SaveCostMod(m_CalculationType, m_Value, m_InHandOnly);
        }
        co_await WaitFrame();
    }

    std::string ProcessDescription(const std::string& description) const override {
        return FillValue(description, m_Value, m_CalculationType);
    }

private:
    KM_CardType m_CardType = KM_CardType::ALL;
    bool m_InHandOnly = false;
    Calculation m_CalculationType = Calculation::NONE;
    float m_Value = 0;
};
REGISTER_TYPE(KM_SO_CE_InHands_ChangeCost);

/// Changes the cost of the next card of a kind that is played.
class KM_SO_CE_NextCardChangeCost final : public KM_SO_CardEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_CardEffect::Describe(fields);
        fields("m_CardType", m_CardType)("m_CalculationType", m_CalculationType)("m_Value", m_Value);
    }

    Routine DoActivate() override {
        // Goes through the manager's store for the kind, so a matching card need not be in the
        // hand yet.
        ModifyNextCard(m_CalculationType, m_Value, KM_StatsType::USAGE_COST, m_CardType);
        co_await WaitFrame();
    }

    std::string ProcessDescription(const std::string& description) const override {
        return FillValue(description, m_Value, Calculation::INCREASE);
    }

private:
    KM_CardType m_CardType = KM_CardType::ALL;
    Calculation m_CalculationType = Calculation::NONE;
    float m_Value = 0;
};
REGISTER_TYPE(KM_SO_CE_NextCardChangeCost);

/// Makes the next card of a kind activate more often for one payment.
class KM_SO_CE_NextCardPlayedMore final : public KM_SO_CardEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_CardEffect::Describe(fields);
        fields("m_CardType", m_CardType)("m_CalculationType", m_CalculationType)("m_UsageCount", m_UsageCount);
    }

    Routine DoActivate() override {
        // The store takes float values for every stat, so the whole number is converted here.
        ModifyNextCard(m_CalculationType, static_cast<float>(m_UsageCount), KM_StatsType::USAGE_COUNT, m_CardType);
        co_await WaitFrame();
    }

    std::string ProcessDescription(const std::string& description) const override {
        // The count is printed as a whole number and never as a percentage, whichever calculation
        // is set.
        return ReplaceAll(description, "[VALUE]", std::to_string(m_UsageCount));
    }

private:
    KM_CardType m_CardType = KM_CardType::ALL;
    Calculation m_CalculationType = Calculation::NONE;
    int m_UsageCount = 0;
};
REGISTER_TYPE(KM_SO_CE_NextCardPlayedMore);
