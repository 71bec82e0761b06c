/*
 * Looks achievements up by id, by event or by statistic through linear scans of one list. The
 * entries are dereferenced unchecked, so the list must hold no null pointers.
 */
#include "progression/achievements/achievement_database.h"

#include <limits>

REGISTER_TYPE(KM_SO_AchievementData);
REGISTER_TYPE(KM_SO_AchievementDatabase);

void KM_SO_AchievementData::Describe(Fields& fields) {
    fields("m_AchievementID", m_AchievementID)("m_AchievementName", m_AchievementName);
    fields("m_AchievementDesc", m_AchievementDesc)("m_AchievementEnum", m_AchievementEnum);
    fields("m_StatType", m_StatType)("m_StatValue", m_StatValue);
}

void KM_SO_AchievementDatabase::Describe(Fields& fields) {
    fields("m_AchievementDataList", m_AchievementDataList);
}

KM_SO_AchievementData* KM_SO_AchievementDatabase::GetDataByID(int id) const {
    // With duplicate ids the first entry in list order wins.
    const auto found = std::ranges::find(m_AchievementDataList, id, &KM_SO_AchievementData::m_AchievementID);
    return found == m_AchievementDataList.end() ? nullptr : *found;
}

int KM_SO_AchievementDatabase::GetDataIDByEnum(KM_AchievementEnum achievement) const {
    const auto found = std::ranges::find(m_AchievementDataList, achievement, &KM_SO_AchievementData::m_AchievementEnum);
    return found == m_AchievementDataList.end() ? -1 : (*found)->m_AchievementID;
}

std::vector<int> KM_SO_AchievementDatabase::GetDataIDsByStatType(KM_Ach_StatEnum stat, int statValue) const {
    std::vector<int> ids;
    // Thresholds are inclusive: with entries at 5, 10 and 20, a value of 10 returns the ids of the
    // first two, in list order.
    for (const KM_SO_AchievementData* data : m_AchievementDataList)
        if (data->m_StatType == stat && data->m_StatValue <= statValue) ids.push_back(data->m_AchievementID);
    return ids;
}

std::vector<int> KM_SO_AchievementDatabase::GetDataIDsByStatType(KM_Ach_StatEnum stat) const {
    // No threshold can exceed the largest int, so this returns every achievement of the statistic.
    return GetDataIDsByStatType(stat, std::numeric_limits<int>::max());
}
