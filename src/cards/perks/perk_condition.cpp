/*
 * Answers whether a perk may act at this moment. KM_SO_PerkData asks the conditions in its list on
 * each update of the perk and stops at the first that fails, so a condition is polled and should
 * stay a cheap read without side effects. The hand tests share CompareHand, while the others read
 * the cards manager, the perk's controller or the shared base health test. As soon as one
 * condition no longer holds, the controller ends the perk.
 */
#include "cards/perks/perk_condition.h"

#include "cards/effects/card_effect.h"
#include "cards/effects/shared_rules.h"
#include "cards/perks/perk_controller.h"
#include "cards/play/cards_manager.h"

void KM_SO_PerkCondition::Describe(Fields& fields) {
    fields("m_LocalizationID", m_LocalizationID)("showTooltip", showTooltip);
}

namespace {

// Counts the cards of the given type in the hand and puts that count on the left of the
// comparison. Both sides become floats because CompareValue is also used for health shares.
bool CompareHand(KM_CardType cardType, KM_ValueComparisonType comparison, int amount) {
    const int inHand = Count(KM_CardsManager::Instance()->GetInHandCards(cardType));
    return CompareValue(static_cast<float>(inHand), comparison, static_cast<float>(amount));
}

}  // namespace

/// Met for a moment after a card with that effect, or with any effect of its class, is played.
class KM_SO_PC_AnyCardEffectPlayed final : public KM_SO_PerkCondition {
public:
    void Describe(Fields& fields) override {
        KM_SO_PerkCondition::Describe(fields);
        fields.Required("m_CardEffect", m_CardEffect)("m_CheckAllWithSameType", m_CheckAllWithSameType);
    }
    bool IsConditionMeet(const KM_PerkController&) const override {
        return std::ranges::any_of(KM_CardsManager::Instance()->CurrentCardEffects(), [this](KM_SO_CardEffect* played) {
            // typeid on the dereferenced pointers compares the exact run-time classes, so a
            // subclass of the wanted effect does not match. Without the flag the very same asset
            // must have been played, and another asset of the same class does not count.
            return m_CheckAllWithSameType ? typeid(*played) == typeid(*m_CardEffect) : played == m_CardEffect;
        });
    }

private:
    KM_SO_CardEffect* m_CardEffect = nullptr;
    bool m_CheckAllWithSameType = false;
};
REGISTER_TYPE(KM_SO_PC_AnyCardEffectPlayed);

class KM_SO_PC_AnySpellCardInHand final : public KM_SO_PerkCondition {
public:
    bool IsConditionMeet(const KM_PerkController&) const override {
        // More than zero means that a single spell card is enough.
        return CompareHand(KM_CardType::SPELL, KM_ValueComparisonType::MORE_THAN, 0);
    }
};
REGISTER_TYPE(KM_SO_PC_AnySpellCardInHand);

// Tests the hand against a type, a comparison and an amount, all set in the asset. With SQUAD,
// MORE_THAN and 2, three squad cards in the hand meet it.
class KM_SO_PC_HaveCardsAtAmount final : public KM_SO_PerkCondition {
public:
    void Describe(Fields& fields) override {
        KM_SO_PerkCondition::Describe(fields);
        fields("m_CardType", m_CardType)("m_ValueComparisonType", m_ValueComparisonType)("m_CardAmount", m_CardAmount);
    }
    bool IsConditionMeet(const KM_PerkController&) const override {
        return CompareHand(m_CardType, m_ValueComparisonType, m_CardAmount);
    }

private:
    KM_CardType m_CardType = KM_CardType::ALL;
    KM_ValueComparisonType m_ValueComparisonType = KM_ValueComparisonType::EQUAL;
    int m_CardAmount = 0;
};
REGISTER_TYPE(KM_SO_PC_HaveCardsAtAmount);

/// Counts the squad cards in the hand.
class KM_SO_PC_HaveSquadsAtAmount final : public KM_SO_PerkCondition {
public:
    void Describe(Fields& fields) override {
        KM_SO_PerkCondition::Describe(fields);
        fields("m_ValueComparisonType", m_ValueComparisonType)("m_SquadAmount", m_SquadAmount);
    }
    bool IsConditionMeet(const KM_PerkController&) const override {
        return CompareHand(KM_CardType::SQUAD, m_ValueComparisonType, m_SquadAmount);
    }

private:
    KM_ValueComparisonType m_ValueComparisonType = KM_ValueComparisonType::EQUAL;
    int m_SquadAmount = 0;
};
REGISTER_TYPE(KM_SO_PC_HaveSquadsAtAmount);

// Follows the manager's state, so the perk ends on the first update after that state is over.
class KM_SO_PC_InOverdrawnState final : public KM_SO_PerkCondition {
public:
    bool IsConditionMeet(const KM_PerkController&) const override {
        return KM_CardsManager::Instance()->IsOnOverdrawnState();
    }
};
REGISTER_TYPE(KM_SO_PC_InOverdrawnState);

class KM_SO_PC_IsDoingMulligan final : public KM_SO_PerkCondition {
public:
    bool IsConditionMeet(const KM_PerkController&) const override {
        return KM_CardsManager::Instance()->IsDoingMulligan();
    }
};
REGISTER_TYPE(KM_SO_PC_IsDoingMulligan);

// A cooldown for a perk. The controller adds time only in updates where the conditions fail, and
// sets the time back to zero when it activates the perk. With a period above zero this condition
// therefore fails again on the next update, and the perk acts as a pulse.
class KM_SO_PC_PerkNotActiveForPeriod final : public KM_SO_PerkCondition {
public:
    void Describe(Fields& fields) override {
        KM_SO_PerkCondition::Describe(fields);
        fields("m_WaitPeriod", m_WaitPeriod);
    }
    bool IsConditionMeet(const KM_PerkController& perk) const override {
        return perk.LastTimeSincePerkInvoked() >= m_WaitPeriod;
    }

private:
    // In seconds. At 2, the perk can first act once two seconds of failed updates have added up,
    // which also holds for its first activation.
    float m_WaitPeriod = 2;
};
REGISTER_TYPE(KM_SO_PC_PerkNotActiveForPeriod);

class KM_SO_PC_PlayerBaseHpAtAmount final : public KM_SO_PerkCondition {
public:
    void Describe(Fields& fields) override {
        KM_SO_PerkCondition::Describe(fields);
        m_Test.Describe(fields);
    }
    bool IsConditionMeet(const KM_PerkController&) const override { return m_Test.Holds(); }

private:
    // Keeps the fields and the comparison; with no player base in the set the condition is not
    // met.
    BaseHealthTest m_Test;
};
REGISTER_TYPE(KM_SO_PC_PlayerBaseHpAtAmount);
