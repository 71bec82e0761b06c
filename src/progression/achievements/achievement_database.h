#pragma once

#include "engine/engine.h"
#include "progression/achievements/achievement_enum.h"

/// One achievement: earned by an event, or by a statistic reaching a value.
class KM_SO_AchievementData final : public Asset {
public:
    void Describe(Fields& fields) override;

    int m_AchievementID = 0;
    std::string m_AchievementName;
    std::string m_AchievementDesc;
    KM_AchievementEnum m_AchievementEnum = KM_AchievementEnum::NONE;
    KM_Ach_StatEnum m_StatType = KM_Ach_StatEnum::NONE;
    int m_StatValue = 0;
};

class KM_SO_AchievementDatabase final : public Asset {
public:
    void Describe(Fields& fields) override;

    /// Null for an unknown id.
    KM_SO_AchievementData* GetDataByID(int id) const;
    /// -1 when no achievement belongs to the event.
    int GetDataIDByEnum(KM_AchievementEnum achievement) const;
    /// The achievements that this value of the statistic earns.
    std::vector<int> GetDataIDsByStatType(KM_Ach_StatEnum stat, int statValue) const;
    std::vector<int> GetDataIDsByStatType(KM_Ach_StatEnum stat) const;
    const std::vector<KM_SO_AchievementData*>& DataList() const { return m_AchievementDataList; }

private:
    std::vector<KM_SO_AchievementData*> m_AchievementDataList;
};
