/*
 * Names the fields of the saved card records, the shared ones before those of a squad or relic.
 */
#include "core/save/card_save_data.h"

#include "battle/units/unit_data.h"

void KM_InventoryMiscData::Describe(Fields& fields) {
    fields("sortOrder", sortOrder);
    fields("uniqueID", uniqueID);
}

void KM_DeckCardSaveData::Describe(Fields& fields) {
    fields("m_CardID", m_CardID);
    fields("cardEXP", cardEXP);
    fields("inventoryMiscData", inventoryMiscData);
    fields("m_RandomSeed", m_RandomSeed);
}

// Not virtual: it hides the base's version, so it must call that itself or the shared card fields
// would be left out.
void KM_SquadSaveData::Describe(Fields& fields) {
    KM_DeckCardSaveData::Describe(fields);
    fields("m_SquadArchetype", m_SquadArchetype);
}

void KM_RelicSaveData::Describe(Fields& fields) {
    KM_DeckCardSaveData::Describe(fields);
    fields("m_RelicID", m_RelicID);
}
