/*
 * Describes the table of ascension levels and finds the relics of one level by a linear search.
 */
#include "progression/commanders/ascension_data.h"

#include "cards/relics/relic_data.h"

REGISTER_TYPE(KM_SO_AscensionData);

void KM_SO_AscensionData::KM_AscensionsConfig::Describe(Fields& fields) {
    fields("m_AscensionLevel", m_AscensionLevel)("m_RelicList", m_RelicList);
}

void KM_SO_AscensionData::Describe(Fields& fields) {
    fields("m_DataList", m_DataList);
}

const std::vector<KM_SO_RelicData*>* KM_SO_AscensionData::GetRelicsByLevel(int ascensionLevel) const {
    const auto found = std::ranges::find(m_DataList, ascensionLevel, &KM_AscensionsConfig::m_AscensionLevel);
    // The pointer leads into m_DataList, so it must not be kept across changes to that list.
    return found == m_DataList.end() ? nullptr : &found->m_RelicList;
}
