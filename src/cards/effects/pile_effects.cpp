/*
 * Moves cards between the piles and the hand through the cards manager. The discard effects choose
 * cards from the hand and return the manager's discard routine. The drawing effects share a base
 * class that fixes the sequence: take cards, wait for the draw, then treat each card. Subclasses
 * decide which cards are taken and what happens to them afterwards.
 */
#include "cards/effects/card_effect.h"
#include "cards/play/cards_manager.h"
#include "engine/data/strings.h"

using Calculation = KM_StatsModifierCalculationType;

/// Discards every card of a kind.
class KM_SO_CE_DiscardAllCards final : public KM_SO_CardEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_CardEffect::Describe(fields);
        fields("m_CardType", m_CardType);
    }

    Routine DoActivate() override {
        const auto manager = KM_CardsManager::Instance();
        // The hand is read when the effect is activated, before the returned routine runs, so the
        // set of cards to discard is settled by then.
        return manager->DoDiscardCards(manager->GetInHandCards(m_CardType), true);
    }

private:
    KM_CardType m_CardType = KM_CardType::ALL;
};
REGISTER_TYPE(KM_SO_CE_DiscardAllCards);

/// Discards some cards of a kind at random.
class KM_SO_CE_DiscardRandomCards final : public KM_SO_CardEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_CardEffect::Describe(fields);
        fields("m_CardType", m_CardType)("m_DiscardAmount", m_DiscardAmount);
    }

    Routine DoActivate() override {
        const auto manager = KM_CardsManager::Instance();
        // The random choice is also made during this call and not while the discard runs.
        return manager->DoDiscardCards(manager->PickRandomInHandCards(m_CardType, m_DiscardAmount), true);
    }

private:
    KM_CardType m_CardType = KM_CardType::ALL;
    int m_DiscardAmount = 0;
};
REGISTER_TYPE(KM_SO_CE_DiscardRandomCards);

/// Draws some cards and then does something to each of them.
class DrawingCardEffect : public KM_SO_CardEffect {
public:
    void Describe(Fields& fields) override {
        KM_SO_CardEffect::Describe(fields);
        fields("m_DrawAmount", m_DrawAmount);
    }

    // Final, so that subclasses vary the effect through TakeCards and OnDrawn and cannot upset the
    // order of the steps.
    Routine DoActivate() final {
        const auto manager = KM_CardsManager::Instance();
        // Kept in a local because the same cards are needed again once the draw is over.
        const BattleCards cards = TakeCards(*manager);
        // Waiting here means that OnDrawn meets each card only after its draw has finished.
        co_await manager->StartRoutine(manager->DoDrawCards(cards));
        // Runs over the cards actually taken and not up to m_DrawAmount, so an empty result simply
        // skips the step.
        for (const BattleCardPtr& card : cards) {
            OnDrawn(*card);
        }
    }

    std::string ProcessDescription(const std::string& description) const override {
        return ReplaceAll(description, "[DRAW_AMOUNT]", std::to_string(m_DrawAmount));
    }

protected:
    virtual BattleCards TakeCards(KM_CardsManager& manager) const = 0;
    // Does nothing by default, which suits a plain draw such as KM_SO_CE_DrawCard.
    virtual void OnDrawn(KM_BattleCard&) const {}

    int m_DrawAmount = 0;
};

/// Draws random cards of a kind, from anywhere in the draw pile.
class KM_SO_CE_DrawCard : public DrawingCardEffect {
public:
    void Describe(Fields& fields) override {
        DrawingCardEffect::Describe(fields);
        fields("m_CardType", m_CardType);
    }

private:
    BattleCards TakeCards(KM_CardsManager& manager) const override {
        return manager.TakeRandomCards(m_CardType, m_DrawAmount, this);
    }

    KM_CardType m_CardType = KM_CardType::ALL;
};
REGISTER_TYPE(KM_SO_CE_DrawCard);

/// Draws cards and changes their cost.
class KM_SO_CE_DrawCard_ChangeCost final : public KM_SO_CE_DrawCard {
public:
    void Describe(Fields& fields) override {
        // Each level calls the one above, so the draw amount and card kind are described along
        // with the cost settings.
        KM_SO_CE_DrawCard::Describe(fields);
        fields("m_InHandOnly", m_InHandOnly)("m_CalculationType", m_CalculationType)("m_Value", m_Value);
    }

    std::string ProcessDescription(const std::string& description) const override {
        // The base fills "[DRAW_AMOUNT]" first, and "[VALUE]" is then replaced in its result, so
        // one description can hold both.
        return FillValue(DrawingCardEffect::ProcessDescription(description), m_Value, Calculation::INCREASE);
    }

private:
    // Touches only the cards this effect drew; the rest of the hand keeps its cost.
    void OnDrawn(KM_BattleCard& card) const override { card.SaveCostMod(m_CalculationType, m_Value, m_InHandOnly); }

    bool m_InHandOnly = false;
    Calculation m_CalculationType = Calculation::NONE;
    float m_Value = 0;
};
REGISTER_TYPE(KM_SO_CE_DrawCard_ChangeCost);

/// Draws squads and changes a stat of theirs.
class KM_SO_CE_DrawSquad_ModifyStats final : public DrawingCardEffect {
public:
    void Describe(Fields& fields) override {
        DrawingCardEffect::Describe(fields);
        fields("m_StatsType", m_StatsType)("m_CalculationType", m_CalculationType)("m_Value", m_Value);
    }

    std::string ProcessDescription(const std::string& description) const override {
        // With two cards and a multiplier of 0.5, "[DRAW_AMOUNT]" becomes 2 and "[VALUE]" becomes
        // 50.
        return FillValue(DrawingCardEffect::ProcessDescription(description), m_Value, m_CalculationType);
    }

private:
    BattleCards TakeCards(KM_CardsManager& manager) const override {
        // The kind is fixed to squads, because OnDrawn saves a squad stat on whatever is taken
        // here.
        return manager.TakeRandomCards(KM_CardType::SQUAD, m_DrawAmount, nullptr);
    }
    void OnDrawn(KM_BattleCard& card) const override { card.SaveSquadStatMod(m_CalculationType, m_Value, m_StatsType); }

    KM_StatsType m_StatsType = KM_StatsType::NONE;
    Calculation m_CalculationType = Calculation::NONE;
    float m_Value = 0;
};
REGISTER_TYPE(KM_SO_CE_DrawSquad_ModifyStats);
