/*
 * Describes a commander's data and answers what it unlocks. The three queries by level share one
 * filter, which works on a copy, so the lists in the asset stay whole for later calls. Whether the
 * commander itself is available is left to its requirement assets, which are asked afresh on each
 * call.
 */
#include "progression/commanders/commander_data.h"

#include "cards/data/card_data.h"
#include "cards/data/deck_data.h"
#include "cards/play/draw_behavior.h"
#include "cards/play/mulligan_parameter.h"
#include "cards/relics/relic_data.h"
#include "progression/commanders/global_data_requirement.h"

namespace {

// Takes the list by value on purpose: erasing from the caller's list would lose the unlocks of the
// other levels. The order is kept, and a level without entries gives an empty list.
template <class Unlock>
std::vector<Unlock> AtLevel(std::vector<Unlock> unlocks, int level) {
    // Only an equal level stays: from entries at 0, 2, 2 and 5, level 2 gives two entries and
    // level 3 none. Lower levels are not included, so a caller that wants everything up to a level
    // must ask for each.
    std::erase_if(unlocks, [level](const Unlock& unlock) { return unlock.level != level; });
    return unlocks;
}

}  // namespace

REGISTER_TYPE(KM_SO_CommanderData);

void KM_SO_CommanderData::CommanderDeck::Describe(Fields& fields) {
    fields("level", level).Required("deck", deck);
}

void KM_SO_CommanderData::CommanderRelic::Describe(Fields& fields) {
    fields("level", level).Required("relicData", relicData);
}

void KM_SO_CommanderData::CommanderUnlockableDraft::Describe(Fields& fields) {
    fields("level", level)("cardDataList", cardDataList)("relicDataList", relicDataList);
}

void KM_SO_CommanderData::Describe(Fields& fields) {
    fields("isPlayable", isPlayable)("commanderID", commanderID)("commanderName", commanderName);
    fields("resourceType", resourceType)("heroPrice", heroPrice)("heroProfit", heroProfit);
    fields("heroDescription", heroDescription);
    fields("m_MulliganParameter", m_MulliganParameter)("m_DrawBehavior", m_DrawBehavior);
    fields("m_StartingHealth", m_StartingHealth)("m_StartingSouls", m_StartingSouls)("m_StartingMana", m_StartingMana);
    fields("m_BaseManaGenerationRate", m_BaseManaGenerationRate)("m_BaseManaPerGeneration", m_BaseManaPerGeneration);
    fields("m_VillageManaGenerationRate", m_VillageManaGenerationRate);
    fields("m_VillageManaPerGeneration", m_VillageManaPerGeneration)("m_CardHandSize", m_CardHandSize);
    fields("commanderDeckList", commanderDeckList)("commanderRelicList", commanderRelicList);
    fields("commanderDraftList", commanderDraftList)("unlockingRequirements", unlockingRequirements);
}

std::vector<KM_SO_CommanderData::CommanderDeck> KM_SO_CommanderData::GetCommanderDecksAtLevel(int level) const {
    return AtLevel(commanderDeckList, level);
}

std::vector<KM_SO_CommanderData::CommanderRelic> KM_SO_CommanderData::GetCommanderRelicsAtLevel(int level) const {
    return AtLevel(commanderRelicList, level);
}

std::vector<KM_SO_CommanderData::CommanderUnlockableDraft> KM_SO_CommanderData::GetCommanderUnlockablesDraftAtLevel(
    int level) const {
    return AtLevel(commanderDraftList, level);
}

bool KM_SO_CommanderData::IsUnlocked() const {
    // The loop returns at the first entry that is not null, so later requirements are not
    // consulted. A list that is empty or holds only nulls leaves the commander unlocked.
    for (const KM_SO_GlobalDataRequirement* requirement : unlockingRequirements)
        if (requirement) return requirement->CheckRequirement();
    return true;
}
