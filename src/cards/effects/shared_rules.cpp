/*
 * Holds the game rules that card effects, relics and perks share, so that the same fields act
 * alike in each. The change classes turn a sign into a stored modifier: Apply(1) saves the value
 * and Apply(-1) saves its negative, rather than removing the first entry by identity. Most changes
 * go to the global stats asset, while a change for the hand goes to the cards themselves.
 */
#include "cards/effects/shared_rules.h"

#include "battle/buildings/building.h"
#include "battle/buildings/building_runtime_sets.h"
#include "cards/data/global_stats_mod.h"
#include "cards/play/cards_manager.h"

Ref<KM_Building> FindPlayerBase(const KM_SO_BuildingRuntimeSets& buildings) {
    const auto bases = buildings.GetBuildingsByType(KM_BuildingType::PLAYER_BASE);
    // Where the set holds several bases, the first one is taken.
    return bases.empty() ? nullptr : bases.front();
}

// Any type but INCREASE, NONE included, takes the share: 0.25 of 200 health gives 50. The sign of
// the value is kept, so a negative value gives a negative amount.
int HealthAmount(KM_StatsModifierCalculationType calculation, float value, int health) {
    return calculation == KM_StatsModifierCalculationType::INCREASE ? TruncateToInt(value)
                                                                    : RoundToInt(value * static_cast<float>(health));
}

void DrawCardsSequence(KM_CardType cardType, int amount, const Asset& effect) {
    const auto manager = KM_CardsManager::Instance();
    // The cards are picked before the routine starts, and the manager runs the routine, not the
    // effect that asked for it.
    manager->StartRoutine(manager->DoDrawCards(manager->TakeRandomCards(cardType, amount, &effect)));
}

void BaseHealthTest::Describe(Fields& fields) {
    fields.Required("m_PlayerBuildings", m_PlayerBuildings);
    fields("m_ValueComparisonType", m_ValueComparisonType)("m_UsePercentage", m_UsePercentage);
    fields("m_PlayerBaseHpAmount", m_PlayerBaseHpAmount)("m_PlayerBaseHpPercentage", m_PlayerBaseHpPercentage);
}

bool BaseHealthTest::Holds() const {
    const Ref<KM_Building> base = FindPlayerBase(*m_PlayerBuildings);
    // Without a base the test fails whatever the comparison is, so even a "less than" test does
    // not hold.
    if (!base) {
        return false;
    }
    const auto health = static_cast<float>(base->GetCurrentHealth());
    if (!m_UsePercentage) {
        return CompareValue(health, m_ValueComparisonType, static_cast<float>(m_PlayerBaseHpAmount));
    }
    // The share is a fraction, not a number out of 100: 50 of 200 health compares as 0.25.
    return CompareValue(health / static_cast<float>(base->GetMaxHealth()), m_ValueComparisonType,
                        m_PlayerBaseHpPercentage);
}

void CardCostChange::Describe(Fields& fields) {
    fields("m_CardType", m_CardType)("m_CalculationType", m_CalculationType)("m_Value", m_Value);
    fields.Required("m_GlobatStatsMod", m_GlobatStatsMod);
    fields("m_InHandOnly", m_InHandOnly)("m_ResetAfterCardDiscarded", m_ResetAfterCardDiscarded);
}

void CardCostChange::Apply(float sign) const {
    const auto manager = KM_CardsManager::Existing();
    if (!m_InHandOnly) {
        // Saved for the whole card type, so cards of that type outside the hand are covered too. A
        // value of -1 is saved as -1 at the start and as 1 at the end.
        m_GlobatStatsMod->SaveCardStatMod(m_CalculationType, sign * m_Value, KM_StatsType::USAGE_COST, m_CardType);
    } else if (manager && sign > 0) {
        // Reached only for a positive sign, so m_Value needs no factor here. Cards that enter the
        // hand later are not touched until the change is applied again.
        for (const BattleCardPtr& card : manager->GetInHandCards(m_CardType)) {
            card->SaveCostMod(m_CalculationType, m_Value, m_ResetAfterCardDiscarded);
        }
    }
}

void ManaGainChange::Describe(Fields& fields) {
    fields("m_BuildingType", m_BuildingType).Required("m_GlobalStatsMod", m_GlobalStatsMod);
    fields("m_CalculationType", m_CalculationType)("m_ModValue", m_ModValue);
}

void ManaGainChange::Apply(float sign) const {
    // Each call saves one more modifier, so a change that was applied three times needs three
    // calls with -1 to balance it.
    m_GlobalStatsMod->SaveBuildingStatMod(m_CalculationType, sign * m_ModValue, KM_StatsType::MANA_GENERATION_RATE,
                                          m_BuildingType);
}

void MulliganChange::Describe(Fields& fields) {
    fields.Required("m_GlobalStatsMod", m_GlobalStatsMod);
    fields("m_ModifierCalculationType", m_ModifierCalculationType)("m_ModifierValue", m_ModifierValue);
}

void MulliganCooldownChange::Apply(float sign) const {
    m_GlobalStatsMod->SaveMulliganCooldownMod(m_ModifierCalculationType, sign * m_ModifierValue);
}

void MulliganCostChange::Apply(float sign) const {
    m_GlobalStatsMod->SaveMulliganCostMod(m_ModifierCalculationType, sign * m_ModifierValue);
}

void StatChange::Describe(Fields& fields) {
    fields("m_StatsType", m_StatsType)("m_CalculationType", m_CalculationType)("m_Value", m_Value);
}
