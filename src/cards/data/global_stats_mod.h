/*
 * Gathers one side's lasting bonuses and penalties into plain numbers and stat lists, split by
 * what they act on: units, buildings and cards by type, prices, souls, mana, the mulligan and the
 * portal. Effects write through the Save methods or the setters, and code that works out a value
 * reads the matching getter, so neither side has to know the other. Many quantities are kept as
 * two parts, an increase and a multiply, which are stored apart and handed out apart. The two
 * mulligan cooldown modifiers have events that report a change; the hub declares none for its
 * other values.
 */
#pragma once

#include "battle/buildings/building_stats.h"
#include "battle/combat/attacker.h"
#include "battle/units/stat.h"
#include "cards/data/card_types.h"
#include "engine/engine.h"

// Declared only, because the hub keeps pointers to these two. Code that looks inside an ability or
// a buff includes its header itself.
class KM_SO_Ability;
class KM_SO_BuffData;

// Carries the change and not the new total. A listener that wants the total reads
// MulliganCooldownIncreaseMod() or MulliganCooldownMultiplyMod().
struct MulliganCooldownArgs {
    float m_ValueDiff = 0;  ///< The amount just added to the modifier.
};

/// The hub of one side's lasting modifiers. Relics, perks and enrage add their share when they start and take it
/// back when they end; whoever computes a value asks here. There is one hub for the player and one for the enemy.
class KM_SO_GlobalStatsMod final : public Asset {
public:
    /// Clears every modifier; listeners stay.
    void ResetData();

    // The increase and multiply variants feed separate lists, so a share must be taken back
    // through the same variant that added it.
    void SaveUnitIncreaseStatMod(float value, KM_StatsType statsType);
    void SaveUnitMultiplyStatMod(float value, KM_StatsType statsType);
    // Building modifiers are kept per building type, so the type given here must be the one later
    // passed to GetBuildingStatsMod.
    void SaveBuildingIncreaseStatMod(float value, KM_StatsType statsType, KM_BuildingType buildingType);
    void SaveBuildingMultiplyStatMod(float value, KM_StatsType statsType, KM_BuildingType buildingType);
    // Squad, spell and utility cards each have their own pair of lists; cardType tells which of
    // them a share is for.
    void SaveCardIncreaseStatMod(float value, KM_StatsType statsType, KM_CardType cardType);
    void SaveCardMultiplyStatMod(float value, KM_StatsType statsType, KM_CardType cardType);
    // Prices have one modifier per card type and no increase and multiply pair. Relics are not a
    // card type, so they have a price method of their own.
    void SaveCardPriceMod(float value, KM_CardType cardType);
    void SaveRelicPriceMod(float value);
    // The cooldown modifiers have getters but no setters, so outside code changes them through
    // these methods, SaveMulliganCooldownMod or ResetData.
    void SaveMulliganColldownIncreaseMod(float value);
    void SaveMulliganColldownMultiplyMod(float value);

    // The same, for effects whose asset chooses between increase and multiply. NONE saves nothing.
    void SaveUnitStatMod(KM_StatsModifierCalculationType calculation, float value, KM_StatsType statsType);
    void SaveBuildingStatMod(KM_StatsModifierCalculationType calculation, float value, KM_StatsType statsType,
                             KM_BuildingType buildingType);
    void SaveCardStatMod(KM_StatsModifierCalculationType calculation, float value, KM_StatsType statsType,
                         KM_CardType cardType);
    void SaveMulliganCooldownMod(KM_StatsModifierCalculationType calculation, float value);
    // Unlike the cooldown, the mulligan cost has no separate increase and multiply Save methods;
    // its two parts can also be written with the setters below.
    void SaveMulliganCostMod(KM_StatsModifierCalculationType calculation, float value);

    // Null for a building type that never got a modifier.
    KM_BuildingStatsMod* GetBuildingStatsMod(KM_BuildingType buildingType);
    // Test the result before use, since a type without modifiers has no list at all. These lookups
    // are not const, so code holding a const hub has to go through BuildingStatMods().
    const StatList* GetBuildingIncreaseStatsMod(KM_BuildingType buildingType);
    const StatList* GetBuildingMultiplyStatsMod(KM_BuildingType buildingType);

    // Null, or 0, for ALL.
    const StatList* GetCardIncreaseStatsMod(KM_CardType cardType) const;
    const StatList* GetCardMultiplyStatsMod(KM_CardType cardType) const;
    // A result of 0 leaves the price as it is, so it can be applied without a check, unlike the
    // null lists above.
    float GetCardShopPriceMod(KM_CardType cardType) const;

    // The non-const overload hands out the hub's own list, so an edit through it changes the
    // side's modifiers at once, without passing through a Save method.
    StatList& Unit_IncreaseStatsMods() { return m_Unit_IncreaseStatsMods; }
    const StatList& Unit_IncreaseStatsMods() const { return m_Unit_IncreaseStatsMods; }
    StatList& Unit_MultiplyStatsMods() { return m_Unit_MultiplyStatsMods; }
    const StatList& Unit_MultiplyStatsMods() const { return m_Unit_MultiplyStatsMods; }
    // The hub has no Save method for abilities, attack effects or buffs. Effects edit these
    // vectors directly and must take out what they put in.
    std::vector<KM_SO_Ability*>& Unit_AdditionalAbilities() { return m_Unit_AdditionalAbilities; }
    const std::vector<KM_SO_Ability*>& Unit_AdditionalAbilities() const { return m_Unit_AdditionalAbilities; }
    std::vector<KM_AttackEffectMod>& Unit_OnHitAttackEffectMods() { return m_Unit_OnHitAttackEffectMods; }
    const std::vector<KM_AttackEffectMod>& Unit_OnHitAttackEffectMods() const { return m_Unit_OnHitAttackEffectMods; }
    std::vector<KM_AttackEffectMod>& Unit_OnTargetKilledAttackEffectMods() {
        return m_Unit_OnTargetKilledAttackEffectMods;
    }
    const std::vector<KM_AttackEffectMod>& Unit_OnTargetKilledAttackEffectMods() const {
        return m_Unit_OnTargetKilledAttackEffectMods;
    }
    std::vector<KM_SO_BuffData*>& Unit_BuffDataList() { return m_UnitBuffDataList; }
    const std::vector<KM_SO_BuffData*>& Unit_BuffDataList() const { return m_UnitBuffDataList; }
    // Read-only, so entries are added or changed through the Save methods or GetBuildingStatsMod.
    const std::vector<KM_BuildingStatsMod>& BuildingStatMods() const { return m_BuildingStatMods; }
    // The card lists are returned by value, unlike the unit lists: editing the result changes a
    // copy and leaves the hub as it was.
    StatList CardSquad_IncreaseStatsMods() const { return m_CardSquad_IncreaseStatsMods; }
    StatList CardSquad_MultiplyStatsMods() const { return m_CardSquad_MultiplyStatsMods; }
    StatList CardSpell_IncreaseStatsMods() const { return m_CardSpell_IncreaseStatsMods; }
    StatList CardSpell_MultiplyStatsMods() const { return m_CardSpell_MultiplyStatsMods; }
    StatList CardUtility_IncreaseStatsMods() const { return m_CardUtility_IncreaseStatsMods; }
    StatList CardUtility_MultiplyStatsMods() const { return m_CardUtility_MultiplyStatsMods; }
    float IncreaseChunkTimeMod() const { return m_IncreaseChunkTimeMod; }
    // The setters from here on replace the whole value. Where several effects may share one, add
    // to what is there: with 2 stored, a share of 3 is written as
    // SetIncreaseChunkTimeMod(IncreaseChunkTimeMod() + 3), which gives 5, while passing 3 alone
    // would drop the earlier 2.
    void SetIncreaseChunkTimeMod(float value) { m_IncreaseChunkTimeMod = value; }
    float MultiplyChunkTimeMod() const { return m_MultiplyChunkTimeMod; }
    void SetMultiplyChunkTimeMod(float value) { m_MultiplyChunkTimeMod = value; }
    float CardSquad_ShopPriceMod() const { return m_CardSquad_ShopPriceMod; }
    void SetCardSquad_ShopPriceMod(float value) { m_CardSquad_ShopPriceMod = value; }
    float CardSpell_ShopPriceMod() const { return m_CardSpell_ShopPriceMod; }
    void SetCardSpell_ShopPriceMod(float value) { m_CardSpell_ShopPriceMod = value; }
    float CardUtility_ShopPriceMod() const { return m_CardUtility_ShopPriceMod; }
    void SetCardUtility_ShopPriceMod(float value) { m_CardUtility_ShopPriceMod = value; }
    float Relic_ShopPriceMod() const { return m_Relic_ShopPriceMod; }
    void SetRelic_ShopPriceMod(float value) { m_Relic_ShopPriceMod = value; }
    int CardUpgradeSoulReward() const { return m_CardUpgradeSoulReward; }
    void SetCardUpgradeSoulReward(int value) { m_CardUpgradeSoulReward = value; }
    int CardHandSizeMod() const { return m_CardHandSizeMod; }
    void SetCardHandSizeMod(int value) { m_CardHandSizeMod = value; }
    bool CanGainSoul() const { return m_CanGainSoul; }
    // A switch and not a sum: the last write decides, however many effects wrote before it.
    void SetCanGainSoul(bool value) { m_CanGainSoul = value; }
    float SoulGainIncreaseMod() const { return m_SoulGainIncreaseMod; }
    void SetSoulGainIncreaseMod(float value) { m_SoulGainIncreaseMod = value; }
    float SoulGainMultiplyMod() const { return m_SoulGainMultiplyMod; }
    void SetSoulGainMultiplyMod(float value) { m_SoulGainMultiplyMod = value; }
    int DraftingRewardChoiceAmountMod() const { return m_DraftingRewardChoiceAmountMod; }
    void SetDraftingRewardChoiceAmountMod(int value) { m_DraftingRewardChoiceAmountMod = value; }
    float MaxManaIncreaseMod() const { return m_MaxManaIncreaseMod; }
    void SetMaxManaIncreaseMod(float value) { m_MaxManaIncreaseMod = value; }
    float MaxManaMultiplyMod() const { return m_MaxManaMultiplyMod; }
    void SetMaxManaMultiplyMod(float value) { m_MaxManaMultiplyMod = value; }
    float MulliganCooldownIncreaseMod() const { return m_MulliganCooldownIncreaseMod; }
    float MulliganCooldownMultiplyMod() const { return m_MulliganCooldownMultiplyMod; }
    float MulliganCostIncreaseMod() const { return m_MulliganCostIncreaseMod; }
    void SetMulliganCostIncreaseMod(float value) { m_MulliganCostIncreaseMod = value; }
    float MulliganCostMultiplyMod() const { return m_MulliganCostMultiplyMod; }
    void SetMulliganCostMultiplyMod(float value) { m_MulliganCostMultiplyMod = value; }
    int PortalMaxHealthMod() const { return m_PortalMaxHealthMod; }
    void SetPortalMaxHealthMod(int value) { m_PortalMaxHealthMod = value; }

    // The increase and the multiply part have separate events, so a listener that depends on the
    // whole cooldown subscribes to both.
    Event<const MulliganCooldownArgs&> OnMulliganCooldownIncreaseChanged;
    Event<const MulliganCooldownArgs&> OnMulliganCooldownMultiplyChanged;

private:
    // Returns a reference, so there is always an entry to write to, where GetBuildingStatsMod may
    // answer null.
    KM_BuildingStatsMod& BuildingEntry(KM_BuildingType buildingType);

    StatList m_Unit_IncreaseStatsMods;
    StatList m_Unit_MultiplyStatsMods;
    std::vector<KM_SO_Ability*> m_Unit_AdditionalAbilities;
    std::vector<KM_AttackEffectMod> m_Unit_OnHitAttackEffectMods;
    std::vector<KM_AttackEffectMod> m_Unit_OnTargetKilledAttackEffectMods;
    std::vector<KM_SO_BuffData*> m_UnitBuffDataList;
    // Entries sit directly in the vector, so adding one for a new building type may move the
    // others. Don't keep a pointer to an entry across a Save call.
    std::vector<KM_BuildingStatsMod> m_BuildingStatMods;
    StatList m_CardSquad_IncreaseStatsMods;
    StatList m_CardSquad_MultiplyStatsMods;
    StatList m_CardSpell_IncreaseStatsMods;
    StatList m_CardSpell_MultiplyStatsMods;
    StatList m_CardUtility_IncreaseStatsMods;
    StatList m_CardUtility_MultiplyStatsMods;
    float m_IncreaseChunkTimeMod = 0;    ///< Seconds added to each enemy spawn chunk.
    // At 0 the length is unchanged; at 0.5 a chunk of 30 seconds lasts 30 / 1.5 = 20. The value
    // must stay above -1 to keep the divisor positive.
    float m_MultiplyChunkTimeMod = 0;    ///< A chunk's length is divided by one plus this.
    // For example, 0.25 turns a price of 100 into 125, and a negative value is a discount.
    float m_CardSquad_ShopPriceMod = 0;  ///< Prices rise by this fraction.
    float m_CardSpell_ShopPriceMod = 0;
    float m_CardUtility_ShopPriceMod = 0;
    float m_Relic_ShopPriceMod = 0;
    int m_CardUpgradeSoulReward = 0;
    int m_CardHandSizeMod = 0;
    // The one modifier whose neutral value is not zero: souls can be gained until an effect turns
    // this off.
    bool m_CanGainSoul = true;
    float m_SoulGainIncreaseMod = 0;
    float m_SoulGainMultiplyMod = 0;
    int m_DraftingRewardChoiceAmountMod = 0;
    float m_MaxManaIncreaseMod = 0;
    float m_MaxManaMultiplyMod = 0;
    float m_MulliganCooldownIncreaseMod = 0;
    float m_MulliganCooldownMultiplyMod = 0;
    float m_MulliganCostIncreaseMod = 0;
    float m_MulliganCostMultiplyMod = 0;
    int m_PortalMaxHealthMod = 0;  ///< Added to the run's health and maximum health.
};
