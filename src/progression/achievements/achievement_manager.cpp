/*
 * Turns commander levels into achievement statistics. Once the profile is loaded, a checker
 * component walks all commanders, converts their experience to a level and passes it to
 * ReportCommanderLevel, which picks the statistic by commander id.
 */
#include "progression/achievements/achievement_manager.h"

#include "core/data_holders.h"
#include "core/save/save_data_container.h"
#include "progression/commanders/commander_data.h"
#include "progression/commanders/commander_database.h"
#include "progression/commanders/commander_manager.h"

REGISTER_TYPE(KM_AchievementManager);

void KM_AchievementManager::OnCreated() {
    MyTools_GenericSingleton::OnCreated();
    m_AchievementDatabase = KM_SenceScripableDataSaver::Instance()->m_AchievementDatabase;
}

void KM_AchievementManager::ReportCommanderLevel(const std::string& commanderID, int levelIndex) {
    using enum KM_Ach_StatEnum;
    // Levels arrive counted from zero and are reported counted from one, so index 0 becomes 1. An
    // id that matches none of these three reports nothing.
    if (commanderID == "commander_knight") SetStat(COMMANDER_LEVEL_KNIGHT, levelIndex + 1, true);
    if (commanderID == "commander_doll") SetStat(COMMANDER_LEVEL_DOLL, levelIndex + 1, true);
    if (commanderID == "commander_succubus") SetStat(COMMANDER_LEVEL_SUCCUBUS, levelIndex + 1, true);
}

/// Reports the level of every commander once the profile is loaded.
class KM_AchivementChecker final : public Component {
public:
    void OnCreated() override {
        m_CommanderManager = KM_SenceScripableDataSaver::Instance()->m_CommanderManager;
        m_CommanderDatabase = KM_SenceScripableDataSaver::Instance()->commanderDatabase;
    }
    // The routine starts a step after OnCreated, which has set the two pointers it uses.
    void OnFirstFrame() override { StartRoutine(ReportLevels()); }

private:
    Routine ReportLevels() {
        while (!KM_SaveDataContainer::Instance()->IsGlobalDataLoaded()) co_await WaitFrame();
        // Reached only after the wait above, which checks once a frame, so experience is not read
        // from an unloaded profile.
        for (const KM_SO_CommanderData* commander : m_CommanderDatabase->GetAllCommanderData()) {
            const int exp = m_CommanderManager->GetCommanderExps(commander->commanderID);
            KM_AchievementManager::ReportCommanderLevel(commander->commanderID,
                                                        m_CommanderManager->GetCommanderLevel(exp));
        }
    }

    KM_SO_CommanderManager* m_CommanderManager = nullptr;
    KM_SO_CommanderDatabase* m_CommanderDatabase = nullptr;
};
REGISTER_TYPE(KM_AchivementChecker);
