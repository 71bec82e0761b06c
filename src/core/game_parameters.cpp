/*
 * Binds the tuning fields to their names and works out the limits that modifiers can change. The
 * mana cap and the draft choices start from a tuned base, add the player's and the enemy's
 * modifiers alike, and are clamped. Nothing is cached, so a changed modifier counts from the next
 * call.
 */
#include "core/game_parameters.h"

#include "cards/data/global_stats_mod.h"

namespace {

// Applied while the sum is still a float, so the rounding to int never meets a value beyond its
// range.
constexpr float MANA_LIMIT = 10000;
constexpr int CHOICE_LIMIT = 10;

}  // namespace

REGISTER_TYPE(KM_SO_GameParameters);
REGISTER_TYPE(KM_SO_Initializer);

void KM_SO_GameParameters::Describe(Fields& fields) {
    // Both modifier assets must be set before a limit is asked for, since the sums below
    // dereference them without a null check.
    fields.Required("m_PlayerGlobalStatsMod", m_PlayerGlobalStatsMod);
    fields.Required("m_EnemyGlobalStatsMod", m_EnemyGlobalStatsMod);
    fields("MAX_COMMANDER_LEVEL", MAX_COMMANDER_LEVEL);
    fields("SAVE_DATA_SLOT", SAVE_DATA_SLOT);
    fields("DRAFTING_SKIP_SOULREWARD_MULTIPLIER", DRAFTING_SKIP_SOULREWARD_MULTIPLIER);
    fields("m_GeneralDraftingRewardChoiceAmount", m_GeneralDraftingRewardChoiceAmount);
    fields("m_BossRelicDraftingRewardChoiceAmount", m_BossRelicDraftingRewardChoiceAmount);
    fields("m_EliteRelicDraftingRewardChoiceAmount", m_EliteRelicDraftingRewardChoiceAmount);
    fields("SHOP_UPGRADED_CHANCE", SHOP_UPGRADED_CHANCE);
    fields("SHOP_DISCARD_PRICE", SHOP_DISCARD_PRICE);
    fields("SHOP_SQUAD_INVENTORY_AMOUNT", SHOP_SQUAD_INVENTORY_AMOUNT);
    fields("SHOP_SPELL_INVENTORY_AMOUNT", SHOP_SPELL_INVENTORY_AMOUNT);
    fields("SHOP_UTILITY_INVENTORY_AMOUNT", SHOP_UTILITY_INVENTORY_AMOUNT);
    fields("SHOP_RELIC_INVENTORY_AMOUNT", SHOP_RELIC_INVENTORY_AMOUNT);
    fields("STARTING_MAX_INVENTORY_DECK", STARTING_MAX_INVENTORY_DECK);
    fields("STARTING_MAX_INVENTORY_RELIC", STARTING_MAX_INVENTORY_RELIC);
    fields("STARTING_MAX_UPGRADE_CHOICES", STARTING_MAX_UPGRADE_CHOICES);
    fields("INITIAL_MANA", INITIAL_MANA);
    fields("m_MaxMana", m_MaxMana);
    fields("SIGNPOST_CONTROL_DELAY", SIGNPOST_CONTROL_DELAY);
    fields("BATTLE_SLOWMO_VALUE", BATTLE_SLOWMO_VALUE);
    fields("MAX_UNIT_BUFF_COUNT", MAX_UNIT_BUFF_COUNT);
    fields("m_CardHandSizeMax", m_CardHandSizeMax);
    fields("m_SilenceSeqDuration", m_SilenceSeqDuration);
    fields("VILLAGE_BEHAVIOR_TYPE", VILLAGE_BEHAVIOR_TYPE);
}

int KM_SO_GameParameters::MAX_MANA() const {
    const float raised = static_cast<float>(m_MaxMana) + m_PlayerGlobalStatsMod->MaxManaIncreaseMod() +
                         m_EnemyGlobalStatsMod->MaxManaIncreaseMod();
    // A fraction of the already raised amount, not of the base. With a base of 100, flat modifiers
    // of 20 and -10 and shares of 0.25 each, the cap is 110 + 0.5 * 110 = 165.
    const float share = m_PlayerGlobalStatsMod->MaxManaMultiplyMod() + m_EnemyGlobalStatsMod->MaxManaMultiplyMod();
    return RoundToInt(Clamp(raised + share * raised, 0, MANA_LIMIT));
}

int KM_SO_GameParameters::ChoiceAmount(int baseAmount) const {
    const int extra = m_PlayerGlobalStatsMod->DraftingRewardChoiceAmountMod() +
                      m_EnemyGlobalStatsMod->DraftingRewardChoiceAmountMod();
    // Modifiers may be negative, yet one choice always remains: 3 - 5 gives 1, and 3 + 9 gives 10.
    return Clamp(baseAmount + extra, 1, CHOICE_LIMIT);
}

void KM_SO_Initializer::Describe(Fields& fields) {
    fields("targetFrameRatePC", targetFrameRatePC);
}
