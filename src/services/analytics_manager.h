#pragma once

#include "core/framework/singleton.h"
#include "core/save/persistents.h"

class KM_AnalyticsExecutor;
class KM_SO_Settings;

/// Counters of a run, a battle and an upgrade session. Run analytics are switched off: the collector sends nothing and
/// removes itself on its first frame, so test `Instance()` before every use.
class KM_AnalyticsManager final : public MyTools_GenericSingleton<KM_AnalyticsManager> {
public:
    struct GameAnalytics {
        /// "NONE", "WIN" or "LOSE".
        std::string gameResult = "NONE";
        float playTime = 0;
        int battleAmount_Count = 0;
        int restAmount_Count = 0;
        int upgradesDone_Count = 0;
        std::string chosenStartingRelicID;
        int squadCardDrafted_Count = 0;
        int spellCardDrafted_Count = 0;
        int utilityCardDrafted_Count = 0;
    };

    struct BattleAnalytics {
        KM_BattlePersistents::BattleResult battleResult = KM_BattlePersistents::BattleResult::NONE;
        float playTime = 0;
        int cardTypeSquad_Count = 0;
        int cardTypeSpell_Count = 0;
        int cardTypeUtility_Count = 0;
        int cardsPlayed_Count = 0;
        int startingHealth = 0;
        int remainingHealth = 0;
        float villageConquered_Count = 0;
        std::string commanderID;
        std::string startingDeckName;
        std::string startingRelicID;
        int pause_Count = 0;
        int cameraTurn_Count = 0;
        /// The shuffle that opens the battle does not count.
        int deckShuffle_Count = -1;
        int laneSwitch_Count = 0;
        std::string battleID;
        std::string mapName;
        std::string armyID;
        std::string spawnPatternID;
        int ascensionLevel = 0;
    };

    struct UpgradeSessionAnalytics {
        float upgradeTime = 0;
    };

    GameAnalytics gameAnalytics;
    BattleAnalytics battleAnalytics;
    UpgradeSessionAnalytics upgradeSessionAnalytics;

    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;

    void ResetGameResultAnalytics() { gameAnalytics = {}; }
    void ResetBattleResultAnalytics() { battleAnalytics = {}; }
    void ResetUpgradeSessionAnalytics() { upgradeSessionAnalytics = {}; }

    // Where the reports would leave; with run analytics off these do nothing.
    void InitAnalytics() {}
    void SendCurrentGameAnalytics() {}
    void SendCurrentBattleAnalytics() {}
    void SendUpgradeSessionAnalytics() {}
    void SendDraftAnalysis(const KM_SO_CardData*) {}

private:
    Ref<KM_AnalyticsExecutor> analyticsExecutor;
    KM_SO_Settings* SO_Settings = nullptr;
    bool debugAnalytics = false;
};
