#include "progression/achievements/achievement_database.h"

REGISTER_TYPE(KM_SO_AchievementDatabase);

void KM_SO_AchievementDatabase::Describe(Fields& fields) {
    fields("m_AchievementDataList", m_AchievementDataList);
}
