/*
 * Adds up the modifiers to units, buildings, cards, prices and mulligans, and hands the totals to
 * whoever asks. The methods that take a calculation pass the value on to an increase or a multiply
 * total; the two are kept apart and are not combined here. Card modifiers are stored per kind, so
 * a value saved for ALL is written three times. Building modifiers sit in entries that the first
 * save for a type creates, and reading never creates one. ResetData brings everything back to
 * neutral.
 */
#include "cards/data/global_stats_mod.h"

REGISTER_TYPE(KM_SO_GlobalStatsMod);

using Calculation = KM_StatsModifierCalculationType;

namespace {

// The filter may be ALL, the kind is a concrete one: ALL covers SPELL, while SQUAD does not.
bool Covers(KM_CardType filter, KM_CardType kind) {
    return filter == KM_CardType::ALL || filter == kind;
}

void SaveForCards(float value, KM_StatsType statsType, KM_CardType cardType, StatList& squads, StatList& spells,
                  StatList& utilities) {
    // Three separate tests and no else, because ALL has to reach all three lists.
    if (Covers(cardType, KM_CardType::SQUAD)) {
        KM_Stat::SaveStatMod(squads, value, statsType);
    }
    if (Covers(cardType, KM_CardType::SPELL)) {
        KM_Stat::SaveStatMod(spells, value, statsType);
    }
    if (Covers(cardType, KM_CardType::UTILITY)) {
        KM_Stat::SaveStatMod(utilities, value, statsType);
    }
}

// Gives the address of the argument that fits, so callers must pass members: a temporary would be
// gone before the pointer is used. ALL names no single kind and yields null.
template <class T>
const T* OfKind(KM_CardType cardType, const T& squads, const T& spells, const T& utilities) {
    switch (cardType) {
        case KM_CardType::SQUAD: return &squads;
        case KM_CardType::SPELL: return &spells;
        case KM_CardType::UTILITY: return &utilities;
        default: return nullptr;
    }
}

}  // namespace

void KM_SO_GlobalStatsMod::ResetData() {
    // The loop runs over addresses, because a braced list of the StatLists themselves would hold
    // copies and leave the members full.
    for (StatList* list :
         {&m_Unit_IncreaseStatsMods, &m_Unit_MultiplyStatsMods, &m_CardSquad_IncreaseStatsMods,
          &m_CardSquad_MultiplyStatsMods, &m_CardSpell_IncreaseStatsMods, &m_CardSpell_MultiplyStatsMods,
          &m_CardUtility_IncreaseStatsMods, &m_CardUtility_MultiplyStatsMods}) {
        list->clear();
    }
    m_Unit_AdditionalAbilities.clear();
    m_Unit_OnHitAttackEffectMods.clear();
    m_Unit_OnTargetKilledAttackEffectMods.clear();
    m_UnitBuffDataList.clear();
    // Pointers obtained earlier from the building getters are no longer valid after this.
    m_BuildingStatMods.clear();

    // The multiply totals also go back to 0 and not to 1, because saves add to them: two saves of
    // 0.25 give 0.5.
    m_IncreaseChunkTimeMod = m_MultiplyChunkTimeMod = 0;
    m_CardSquad_ShopPriceMod = m_CardSpell_ShopPriceMod = m_CardUtility_ShopPriceMod = m_Relic_ShopPriceMod = 0;
    m_CardUpgradeSoulReward = m_CardHandSizeMod = m_DraftingRewardChoiceAmountMod = m_PortalMaxHealthMod = 0;
    // The only value here whose neutral state is not zero or empty.
    m_CanGainSoul = true;
    m_SoulGainIncreaseMod = m_SoulGainMultiplyMod = 0;
    m_MaxManaIncreaseMod = m_MaxManaMultiplyMod = 0;
    // Assigned directly, so the mulligan cooldown events do not fire on a reset.
    m_MulliganCooldownIncreaseMod = m_MulliganCooldownMultiplyMod = 0;
    m_MulliganCostIncreaseMod = m_MulliganCostMultiplyMod = 0;
}

void KM_SO_GlobalStatsMod::SaveUnitIncreaseStatMod(float value, KM_StatsType statsType) {
    KM_Stat::SaveStatMod(m_Unit_IncreaseStatsMods, value, statsType);
}

void KM_SO_GlobalStatsMod::SaveUnitMultiplyStatMod(float value, KM_StatsType statsType) {
    KM_Stat::SaveStatMod(m_Unit_MultiplyStatsMods, value, statsType);
}

void KM_SO_GlobalStatsMod::SaveBuildingIncreaseStatMod(float value, KM_StatsType statsType,
                                                       KM_BuildingType buildingType) {
    // BuildingEntry appends an entry if the type has none yet, so the first save for a building
    // needs no preparation.
    KM_Stat::SaveStatMod(BuildingEntry(buildingType).IncreaseStatsMods(), value, statsType);
}

void KM_SO_GlobalStatsMod::SaveBuildingMultiplyStatMod(float value, KM_StatsType statsType,
                                                       KM_BuildingType buildingType) {
    KM_Stat::SaveStatMod(BuildingEntry(buildingType).MultiplyStatsMods(), value, statsType);
}

void KM_SO_GlobalStatsMod::SaveCardIncreaseStatMod(float value, KM_StatsType statsType, KM_CardType cardType) {
    SaveForCards(value, statsType, cardType, m_CardSquad_IncreaseStatsMods, m_CardSpell_IncreaseStatsMods,
                 m_CardUtility_IncreaseStatsMods);
}

void KM_SO_GlobalStatsMod::SaveCardMultiplyStatMod(float value, KM_StatsType statsType, KM_CardType cardType) {
    SaveForCards(value, statsType, cardType, m_CardSquad_MultiplyStatsMods, m_CardSpell_MultiplyStatsMods,
                 m_CardUtility_MultiplyStatsMods);
}

// Saving 0.1 for ALL and then 0.2 for SPELL leaves squads at 0.1, spells at 0.3 and utility cards
// at 0.1.
void KM_SO_GlobalStatsMod::SaveCardPriceMod(float value, KM_CardType cardType) {
    m_CardSquad_ShopPriceMod += Covers(cardType, KM_CardType::SQUAD) ? value : 0;
    m_CardSpell_ShopPriceMod += Covers(cardType, KM_CardType::SPELL) ? value : 0;
    m_CardUtility_ShopPriceMod += Covers(cardType, KM_CardType::UTILITY) ? value : 0;
}

// Relics are not a card type, so a price change saved for ALL cards does not reach them.
void KM_SO_GlobalStatsMod::SaveRelicPriceMod(float value) {
    m_Relic_ShopPriceMod += value;
}

void KM_SO_GlobalStatsMod::SaveMulliganColldownIncreaseMod(float value) {
    // Added before the event, so a listener that reads the total finds the new one.
    m_MulliganCooldownIncreaseMod += value;
    // The event carries the change and not the total: after saves of 2 and 3 the total is 5, but
    // the second event says 3.
    OnMulliganCooldownIncreaseChanged.Invoke(MulliganCooldownArgs{value});
}

void KM_SO_GlobalStatsMod::SaveMulliganColldownMultiplyMod(float value) {
    m_MulliganCooldownMultiplyMod += value;
    OnMulliganCooldownMultiplyChanged.Invoke(MulliganCooldownArgs{value});
}

// Chooses the list by calculation. A value that is neither INCREASE nor MULTIPLY saves nothing.
void KM_SO_GlobalStatsMod::SaveUnitStatMod(Calculation calculation, float value, KM_StatsType statsType) {
    if (calculation == Calculation::INCREASE) {
        SaveUnitIncreaseStatMod(value, statsType);
    } else if (calculation == Calculation::MULTIPLY) {
        SaveUnitMultiplyStatMod(value, statsType);
    }
}

void KM_SO_GlobalStatsMod::SaveBuildingStatMod(Calculation calculation, float value, KM_StatsType statsType,
                                               KM_BuildingType buildingType) {
    if (calculation == Calculation::INCREASE) {
        SaveBuildingIncreaseStatMod(value, statsType, buildingType);
    } else if (calculation == Calculation::MULTIPLY) {
        SaveBuildingMultiplyStatMod(value, statsType, buildingType);
    }
}

void KM_SO_GlobalStatsMod::SaveCardStatMod(Calculation calculation, float value, KM_StatsType statsType,
                                           KM_CardType cardType) {
    if (calculation == Calculation::INCREASE) {
        SaveCardIncreaseStatMod(value, statsType, cardType);
    } else if (calculation == Calculation::MULTIPLY) {
        SaveCardMultiplyStatMod(value, statsType, cardType);
    }
}

void KM_SO_GlobalStatsMod::SaveMulliganCooldownMod(Calculation calculation, float value) {
    if (calculation == Calculation::INCREASE) {
        // Goes through the method instead of adding here, because that method also raises the
        // event.
        SaveMulliganColldownIncreaseMod(value);
    } else if (calculation == Calculation::MULTIPLY) {
        SaveMulliganColldownMultiplyMod(value);
    }
}

void KM_SO_GlobalStatsMod::SaveMulliganCostMod(Calculation calculation, float value) {
    // Each line adds the value or 0, so one call changes at most one of the totals. Unlike the
    // cooldown, the cost raises no event.
    m_MulliganCostIncreaseMod += calculation == Calculation::INCREASE ? value : 0;
    m_MulliganCostMultiplyMod += calculation == Calculation::MULTIPLY ? value : 0;
}

// Returns a pointer into m_BuildingStatMods, or null for a type without an entry. Do not keep it
// across a save, which may append an entry, or across ResetData.
KM_BuildingStatsMod* KM_SO_GlobalStatsMod::GetBuildingStatsMod(KM_BuildingType buildingType) {
    const auto entry = std::ranges::find(m_BuildingStatMods, buildingType, &KM_BuildingStatsMod::BuildingType);
    return entry == m_BuildingStatMods.end() ? nullptr : &*entry;
}

KM_BuildingStatsMod& KM_SO_GlobalStatsMod::BuildingEntry(KM_BuildingType buildingType) {
    KM_BuildingStatsMod* entry = GetBuildingStatsMod(buildingType);
    // Appending only after a failed search keeps one entry to a type, which the search relies on,
    // as it stops at the first match.
    return entry ? *entry : m_BuildingStatMods.emplace_back(buildingType);
}

// Null means that no modifier of either calculation has been saved for this type since the last
// reset.
const StatList* KM_SO_GlobalStatsMod::GetBuildingIncreaseStatsMod(KM_BuildingType buildingType) {
    const KM_BuildingStatsMod* entry = GetBuildingStatsMod(buildingType);
    return entry ? &entry->IncreaseStatsMods() : nullptr;
}

const StatList* KM_SO_GlobalStatsMod::GetBuildingMultiplyStatsMod(KM_BuildingType buildingType) {
    const KM_BuildingStatsMod* entry = GetBuildingStatsMod(buildingType);
    // An entry may exist because of an increase alone, so a list that is not null can still hold
    // no multiply values.
    return entry ? &entry->MultiplyStatsMods() : nullptr;
}

// ALL gives null, so the caller has to ask for each kind separately and test the result.
const StatList* KM_SO_GlobalStatsMod::GetCardIncreaseStatsMod(KM_CardType cardType) const {
    return OfKind(cardType, m_CardSquad_IncreaseStatsMods, m_CardSpell_IncreaseStatsMods,
                  m_CardUtility_IncreaseStatsMods);
}

const StatList* KM_SO_GlobalStatsMod::GetCardMultiplyStatsMod(KM_CardType cardType) const {
    return OfKind(cardType, m_CardSquad_MultiplyStatsMods, m_CardSpell_MultiplyStatsMods,
                  m_CardUtility_MultiplyStatsMods);
}

float KM_SO_GlobalStatsMod::GetCardShopPriceMod(KM_CardType cardType) const {
    const float* mod = OfKind(cardType, m_CardSquad_ShopPriceMod, m_CardSpell_ShopPriceMod, m_CardUtility_ShopPriceMod);
    // ALL has no price of its own and gives 0, the same answer as a kind with no price change.
    return mod ? *mod : 0;
}
