#pragma once

#include "campaign/scenarios/biome.h"
#include "campaign/scenarios/game_mode.h"
#include "content/text_content.h"
#include "engine/engine.h"

/// The plan of a run: its mode, its map settings, its sectors and the relics that the enemy gathers on the way.
/// Sector numbers and sector data indices count from 1.
struct KM_Scenario {
    /// A passage pinned to one row of the map.
    struct KM_CustomScenarioEvent {
        int index = 0;  ///< The map row + 1.
        int sectorNum = 0;
        std::string event_id;
        std::vector<std::string> commanderIdList;  ///< Empty means every commander.
    };

    struct KM_SectorData {
        std::string sectorDataID;
        std::string bossID;
        std::vector<KM_Biome::Biome> biomeList;
        std::vector<KM_CustomScenarioEvent> customEventList;
        std::vector<std::string> bossEventIds;
        std::vector<std::string> eliteEventIds;  ///< In the order in which they are met.
        std::string sectorEndEventId;
    };

    struct KM_EnemyRelicData {
        int amount = 0;
        std::string enemyRelicID;
    };

    struct KM_SectorEnemyRelic {
        int sectorNum = 0;  ///< The entry is in force from this sector on.
        std::vector<KM_EnemyRelicData> enemyRelicDataList;
    };

    int GetSectorAmount() const { return static_cast<int>(sectorDataList.size()); }
    /// The sector lookups give an empty result for a sector that the scenario lacks.
    std::string GetCurrentSectorBossID(int sectorNum) const;
    std::vector<KM_Biome::Biome> GetListOfBiomeForSectorData(int sectorDataIndex) const;
    std::string GetCampaignCustomEventFromScenarioDataIndexAndYPos(int sectorNum, int sectorDataIndex, int yPos,
                                                                   const std::string& commanderID) const;
    /// The last elite passage repeats once the list is used up.
    std::string GetEliteEventID(int currentSectorDataIndex, int currentEliteNum) const;
    /// Draws from the generator as it stands: the caller seeds it.
    std::string GetBossEventID(int currentSectorDataIndex) const;
    std::string GetSectorEndEventID(int currentSectorDataIndex) const;
    /// Accumulates: every sector so far adds the relics of the entry in force in it. Needs a sorted schedule.
    std::vector<std::string> GetEnemyRelicListForSector(int sectorNum) const;

    void SortEnemyRelicData();
    /// Removes the last sector with that id.
    void DeleteSectorData(const std::string& sectorDataID);
    void SaveSectorData(const KM_SectorData& oldSectorData, const KM_SectorData& newSectorData);
    /// Takes over everything but the id, the title and the description.
    void CopyScenario(const KM_Scenario& targetScenario);

    std::string scenario_id;
    KM_GameMode gameMode = KM_GameMode::CAMPAIGN;
    std::string config_id;
    std::vector<KM_SectorData> sectorDataList;
    std::vector<KM_SectorEnemyRelic> sectorEnemyRelicList;
    KM_TextContentIdentifier desc;
    KM_TextContentIdentifier title;
};
