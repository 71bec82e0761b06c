/*
 * Answers questions about the plan of a run and edits its sectors. The sector lookups share one
 * helper that maps a number from 1 to a list element, so they need no range checks of their own.
 * The relic schedule is separate: it is searched by halving, so it has to be sorted after a change
 * and before it is read.
 */
#include "campaign/scenarios/scenario.h"

#include <algorithm>

namespace {

/// Far enough back for any schedule that is meant; a lower start counts from here.
constexpr int EARLIEST_COUNTED_SECTOR = -1000;

/// An empty sector stands in for one that the scenario lacks.
const KM_Scenario::KM_SectorData& SectorAt(const KM_Scenario& scenario, int index) {
    // Static, so that the reference handed out for a missing sector outlives the call.
    static const KM_Scenario::KM_SectorData none;
    return index >= 1 && index <= scenario.GetSectorAmount() ? scenario.sectorDataList[index - 1] : none;
}

}  // namespace

std::string KM_Scenario::GetCurrentSectorBossID(int sectorNum) const {
    return SectorAt(*this, sectorNum).bossID;
}

std::vector<KM_Biome::Biome> KM_Scenario::GetListOfBiomeForSectorData(int sectorDataIndex) const {
    return SectorAt(*this, sectorDataIndex).biomeList;
}

// The index picks the sector's data, and the passage must also name the sector number itself. The
// first match in list order wins.
std::string KM_Scenario::GetCampaignCustomEventFromScenarioDataIndexAndYPos(int sectorNum, int sectorDataIndex,
                                                                            int yPos,
                                                                            const std::string& commanderID) const {
    for (const KM_CustomScenarioEvent& pinned : SectorAt(*this, sectorDataIndex).customEventList) {
        const bool forCommander =
            pinned.commanderIdList.empty() || std::ranges::count(pinned.commanderIdList, commanderID) > 0;
        // Rows count from 0 here and from 1 in the data: yPos 4 matches index 5.
        if (pinned.index == yPos + 1 && pinned.sectorNum == sectorNum && forCommander) return pinned.event_id;
    }
    return {};
}

std::string KM_Scenario::GetEliteEventID(int currentSectorDataIndex, int currentEliteNum) const {
    const auto& ids = SectorAt(*this, currentSectorDataIndex).eliteEventIds;
    // With 3 ids, elite number 5 gives the last one, ids[2]. The test for an empty list must come
    // first, as std::clamp is undefined for an upper bound of -1.
    return ids.empty() ? std::string() : ids[std::clamp(currentEliteNum, 0, Count(ids) - 1)];
}

std::string KM_Scenario::GetBossEventID(int currentSectorDataIndex) const {
    const auto& ids = SectorAt(*this, currentSectorDataIndex).bossEventIds;
    return ids.empty() ? std::string() : Random::Pick(ids);
}

std::string KM_Scenario::GetSectorEndEventID(int currentSectorDataIndex) const {
    return SectorAt(*this, currentSectorDataIndex).sectorEndEventId;
}

// With one A from sector 1 and two B from sector 3, sector 4 gives A, A, B, B, B, B.
std::vector<std::string> KM_Scenario::GetEnemyRelicListForSector(int sectorNum) const {
    std::vector<std::string> relicIDs;
    if (sectorEnemyRelicList.empty()) return relicIDs;
    // A module's schedule may begin at a huge negative sector: counting from it would run away.
    const int first = std::max(sectorEnemyRelicList.front().sectorNum, EARLIEST_COUNTED_SECTOR);
    for (int sector = first; sector <= sectorNum; ++sector) {
        // Finds the first entry that starts later, so the one before it is in force. Of several
        // entries for the same sector the last counts.
        const auto after = std::ranges::upper_bound(sectorEnemyRelicList, sector, {}, &KM_SectorEnemyRelic::sectorNum);
        if (after == sectorEnemyRelicList.begin()) continue;
        for (const KM_EnemyRelicData& relic : std::prev(after)->enemyRelicDataList) {
            // A negative amount would turn into a huge unsigned count, so it is raised to 0.
            relicIDs.insert(relicIDs.end(), std::max(relic.amount, 0), relic.enemyRelicID);
        }
    }
    return relicIDs;
}

void KM_Scenario::SortEnemyRelicData() {
    // Stable, because the order of entries for the same sector decides which one is in force.
    std::ranges::stable_sort(sectorEnemyRelicList, {}, &KM_SectorEnemyRelic::sectorNum);
}

void KM_Scenario::DeleteSectorData(const std::string& sectorDataID) {
    const auto last =
        std::ranges::find(sectorDataList.rbegin(), sectorDataList.rend(), sectorDataID, &KM_SectorData::sectorDataID);
    // base() of a reverse iterator points one past the element found, hence the step back.
    if (last != sectorDataList.rend()) sectorDataList.erase(std::prev(last.base()));
}

// Searches by the old id, so the new data may bring a different one. An unknown id changes
// nothing.
void KM_Scenario::SaveSectorData(const KM_SectorData& oldSectorData, const KM_SectorData& newSectorData) {
    const auto sector = std::ranges::find(sectorDataList, oldSectorData.sectorDataID, &KM_SectorData::sectorDataID);
    if (sector != sectorDataList.end()) *sector = newSectorData;
}

void KM_Scenario::CopyScenario(const KM_Scenario& targetScenario) {
    gameMode = targetScenario.gameMode;
    config_id = targetScenario.config_id;
    sectorDataList = targetScenario.sectorDataList;
    sectorEnemyRelicList = targetScenario.sectorEnemyRelicList;
}
