/*
 * Lists the fields by which signposts and their lanes are stored, and looks up a signpost's lane
 * by its ID.
 */
#include "battle/lanes/placed_signpost_data.h"

void KM_DirectionData::KM_WaypointData::Describe(Fields& fields) {
    fields("m_GridIndexes", m_GridIndexes);
}

void KM_DirectionData::Describe(Fields& fields) {
    fields("m_ID", m_ID)("m_WaypointList", m_WaypointList)("m_NextSignpostGridIndexes", m_NextSignpostGridIndexes);
}

void KM_PlacedSignpostData::Describe(Fields& fields) {
    fields("m_ID", m_ID)("m_SignpostGridIndexesPos", m_SignpostGridIndexesPos);
    fields("m_DirectionDataList", m_DirectionDataList)("m_WorldAngle", m_WorldAngle);
}

// Returns the first match, or null. The pointer leads into m_DirectionDataList, so adding or
// removing lanes can leave it dangling.
KM_DirectionData* KM_PlacedSignpostData::GetDirectionDataByID(const std::string& id) {
    const auto found = std::ranges::find(m_DirectionDataList, id, &KM_DirectionData::m_ID);
    return found == m_DirectionDataList.end() ? nullptr : &*found;
}
