/*
 * Describes the settings of the run analytics and takes the collector out of the scene on its
 * first frame. KM_AnalyticsExecutor pairs a fixed list of field names with strings by position,
 * and KM_AnalyticsManager refers to one such component. The manager fetches the game's settings
 * when it is created and destroys its whole object in OnFirstFrame, so its counters last no longer
 * than that.
 */
#include "services/analytics_manager.h"

#include "core/data_holders.h"

/// The key under which each counter of the run analytics would be reported.
class KM_AnalyticsExecutor final : public Component {
public:
    // The index is the only link between a name and its string: ascensionLevelKey is entry 9, so
    // it is described with m_Keys[9].
    void Describe(Fields& fields) override {
        for (size_t index = 0; index < FIELD_NAMES.size(); ++index) fields(FIELD_NAMES[index], m_Keys[index]);
    }

private:
    // A name can be added or removed here alone, as m_Keys takes its size from this list. Mind the
    // commas: without one, two neighbouring literals join into a single name, and the shorter list
    // still compiles. ascensionLevelKey is the one name without an underscore before Key.
    static constexpr std::array FIELD_NAMES = {"chosenRelicIDStart_Key",
                                               "gameSession_Key",
                                               "battleSession_Key",
                                               "draftedCard_Key",
                                               "gameSessionPlaytime_Key",
                                               "battleCount_Key",
                                               "restCount_Key",
                                               "gameResult_Key",
                                               "upgradesCount_Key",
                                               "ascensionLevelKey",
                                               "battleResult_Key",
                                               "cardType_Squad_Key",
                                               "cardType_Spell_Key",
                                               "cardType_Utility_Key",
                                               "cardsPlayedAmount_Key",
                                               "startingHealth_Key",
                                               "remainingHealth_Key",
                                               "battleSessionPlaytime_Key",
                                               "villageConqueredCount_Key",
                                               "commanderID_Key",
                                               "startingDeckName_Key",
                                               "pauseAmount_Key",
                                               "cameraTurnAmount_Key",
                                               "deckShuffleAmount_Key",
                                               "laneSwitchAmount_Key",
                                               "gameVersion_Key",
                                               "battleID_Key",
                                               "armyID_Key",
                                               "mapName_Key",
                                               "spawnPatternID_Key",
                                               "upgradeSession_Key",
                                               "upgradeSessionTime_Key",
                                               "cardType_Key"};

    // Must stay below FIELD_NAMES, whose size has to be known at this point.
    std::array<std::string, FIELD_NAMES.size()> m_Keys;
};
REGISTER_TYPE(KM_AnalyticsExecutor);

REGISTER_TYPE(KM_AnalyticsManager);

void KM_AnalyticsManager::Describe(Fields& fields) {
    MyTools_GenericSingleton::Describe(fields);
    fields("analyticsExecutor", analyticsExecutor);
    fields("debugAnalytics", debugAnalytics);
}

void KM_AnalyticsManager::OnCreated() {
    MyTools_GenericSingleton::OnCreated();
    // The saver must already exist here, since its instance is used without a test.
    SO_Settings = KM_SenceScripableDataSaver::Instance()->so_settings;
}

void KM_AnalyticsManager::OnFirstFrame() {
    // Takes the object itself, so any other component on it goes too.
    Destroy(Object());
}
