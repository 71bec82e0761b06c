#pragma once

#include <string>
#include <vector>

class Fields;

/// The profile, kept across runs. Changes stay in memory until `KM_SaveDataManager::SaveGlobalData`.
struct KM_GlobalData {
    /// One skin of a commander.
    struct HeroSkipStats {
        /// The skin's translation id.
        std::string _skipID;
        bool _unlock = false;

        void Describe(Fields& fields);
    };

    struct CommanderStats {
        std::string _commanderID;
        int _commmanderEXP = 0;
        int _commanderAscensionLevel = 0;
        bool _unlock = false;
        std::vector<HeroSkipStats> _heroSkipStats;

        void Describe(Fields& fields);
        HeroSkipStats* FindSkin(const std::string& skinID);
    };

    std::string versionNumber;
    std::vector<std::string> m_SeenSquadID;
    std::vector<std::string> m_SeenSpellID;
    std::vector<std::string> m_SeenRelicID;
    std::vector<CommanderStats> m_CommanderSaveData;

    void Describe(Fields& fields);

    void AddSquadIDToSeen(const std::string& squadID);
    void AddSpellIDToSeen(const std::string& spellID);
    void AddRelicIDToSeen(const std::string& relicID);

    CommanderStats* FindCommander(const std::string& commanderID);
    void AddCommanderEXP(const std::string& commanderID, int commanderEXP);
    /// 0 for an unknown commander. Mends a negative total.
    int GetCommanderEXP(const std::string& commanderID);
    void IncreaseCommanderAscensionLevel(const std::string& commanderID);
    /// -1 for an unknown commander.
    int GetCommanderAscensionLevel(const std::string& commanderID);
};

/// Progress towards the achievements.
struct KM_Ach_SaveData {
    struct Data {
        int m_DataID = 0;
        bool m_IsUnlocked = false;
        int m_Stat = 0;

        void Describe(Fields& fields);
    };

    std::vector<Data> m_DataList;

    void Describe(Fields& fields);
};
