#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/save/game_data.h"
#include "core/save/global_data.h"

class KM_SO_CardData;
class KM_SO_CommanderDatabase;
class KM_SO_CommanderSkinDatabase;
class KM_SO_DeckData;
class KM_SO_InitiateGameDataManager;

/// Makes, stores and reads back runs and the profile. A record that is absent or damaged loads as null.
class KM_SaveDataManager {
public:
    /// What a new run is made from.
    struct SaveDataConfiguration {
        /// A negative index makes a debug run, which no slot loads.
        int saveDataIndex = 0;
        KM_GameMode gameMode{};
        int scenarioSectorDataCount = 0;
        KM_SO_InitiateGameDataManager* initiateGameDataManager = nullptr;
        int seed = 0;
        std::string commanderID;
        std::string commanderSkinID;
        std::string scenarioID;
        std::shared_ptr<KM_TextContent> scenarioTitleTextContent;
        std::shared_ptr<KM_MapNodeConfigurationData> mapNodeConfigData;
        bool showTutorial = false;
        /// Null for the default deck.
        KM_SO_DeckData* starterDeck = nullptr;
        std::vector<std::string> dlcModuleIDList;
        std::vector<std::string> modModuleIDList;
        /// Absent for the default relics.
        std::optional<std::vector<KM_SO_RelicData*>> starterRelicList;
        std::vector<KM_SO_CardData*> unlockedCardList;
        std::vector<KM_SO_RelicData*> unlockedRelicList;
        int ascensionLevel = 0;
        std::vector<std::string> heroUnLockIds;
        std::vector<std::string> skinUnLockIds;
        int worldLevel = 1;
    };

    /// The one commander a new player owns.
    static constexpr const char* FIRST_COMMANDER_ID = "commander_knight";

    /// Whether the saved version is at least the stable one. True when either is empty; one that is not two to four
    /// dotted numbers counts as older than any that is.
    static bool CompareVersion(const std::string& savedataVersionNumber, const std::string& lastStableVersionNumber);

    /// Neither of these saves.
    static std::shared_ptr<KM_GlobalData> CreateNewGlobalData(KM_SO_CommanderDatabase* commanderData,
                                                              KM_SO_CommanderSkinDatabase* skinData);
    static std::shared_ptr<KM_GameData> CreateNewSaveData(const SaveDataConfiguration& configuration);
    /// Gives the profile an entry for each commander and skin that it does not know yet.
    static void AddMissingEntries(KM_GlobalData& globalData, KM_SO_CommanderDatabase* commanderData,
                                  KM_SO_CommanderSkinDatabase* skinData);

    static void SaveGlobalData(const std::shared_ptr<KM_GlobalData>& globalData);
    static void SaveGameData(const std::shared_ptr<KM_GameData>& gameData);

    /// An older profile is stamped and saved again or, with the flag, wiped along with all preferences.
    static std::shared_ptr<KM_GlobalData> LoadGlobalData(bool deleteGlobalDataOnError,
                                                         const std::string& lastStableVersion);
    /// An older run is returned as it is or, with the flag, deleted.
    static std::shared_ptr<KM_GameData> LoadGameData(int saveDataIndex, bool deleteSaveDataOnError,
                                                     const std::string& lastStableVersion);

    static void DeleteGameDataByName(const std::string& name);
    static void DeleteGameDataByIndex(int saveDataIndex);
};
