#pragma once

#include "core/framework/singleton.h"
#include "progression/achievements/achievement_enum.h"

class KM_SO_AchievementDatabase;

/// Where the game reports feats and statistics. It keeps no record of them, so reports have no effect; they are
/// static so that a reporter need not ask whether a manager exists.
class KM_AchievementManager final : public MyTools_GenericSingleton<KM_AchievementManager> {
public:
    static constexpr const char* ach_save_key = "m_AchSaveData";

    static void SetAchievement(KM_AchievementEnum) {}
    static void SetStat(KM_Ach_StatEnum, int /*value*/, bool /*saveHighest*/) {}
    static void IncrementStat(KM_Ach_StatEnum) {}
    static void ClearAllAchievement() {}
    static void CheckAchievement() {}
    static void ReportCommanderLevel(const std::string& commanderID, int levelIndex);

    void OnCreated() override;

private:
    KM_SO_AchievementDatabase* m_AchievementDatabase = nullptr;
};
