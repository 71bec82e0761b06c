/*
 * Ties building stats and modifier lists to the names they are described by, the fields of
 * KM_BasicStats before the mana figures.
 */
#include "battle/buildings/building_stats.h"

void KM_BuildingStats::Describe(Fields& fields) {
    KM_BasicStats::Describe(fields);
    fields("m_ManaGenerationRate", m_ManaGenerationRate)("m_ManaPerGeneration", m_ManaPerGeneration);
}

void KM_BuildingStatsMod::Describe(Fields& fields) {
    fields("m_BuildingType", m_BuildingType);
    fields("m_IncreaseStatsMods", m_IncreaseStatsMods)("m_MultiplyStatsMods", m_MultiplyStatsMods);
}
