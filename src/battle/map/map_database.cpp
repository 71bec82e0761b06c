/*
 * Finds shipped maps by name or at random, and puts off building a map's record until someone asks
 * for it, since choosing a map takes no more than its name.
 */
#include "battle/map/map_database.h"

#include "battle/map/map_data.h"

void KM_SO_MapData::Describe(Fields& fields) {
    fields("m_Sketch", m_Sketch);
}

const std::string& KM_SO_MapData::MapName() const {
    return Name();
}

// The first call expands the sketch, or one generated from the name, and keeps the result, so a
// later change to `m_Sketch` has no effect. Callers share that one record, hence the const.
std::shared_ptr<const KM_MapData> KM_SO_MapData::MapData() {
    if (!m_MapData) {
        const MapSketch sketch = m_Sketch ? *m_Sketch : MapSketch::Generate(MapId(MapName()));
        m_MapData = std::make_shared<const KM_MapData>(sketch.Expand(MapName()));
    }
    return m_MapData;
}

void KM_SO_MapDatabase::Describe(Fields& fields) {
    fields("mapDataFolderPath", mapDataFolderPath)("m_MapDataList", m_MapDataList);
}

// Null entries have to go before `GetMapDataByName` runs, since it reads the name through each
// entry it passes.
void KM_SO_MapDatabase::CleanMapDatabase() {
    std::erase(m_MapDataList, nullptr);
}

KM_SO_MapData* KM_SO_MapDatabase::GetMapDataByName(const std::string& mapName) const {
    const auto found = std::ranges::find(m_MapDataList, mapName, &KM_SO_MapData::MapName);
    return found == m_MapDataList.end() ? nullptr : *found;
}

KM_SO_MapData* KM_SO_MapDatabase::GetRandomMapData() const {
    return Random::Pick(m_MapDataList);
}

// Draws from a copy and removes each pick, so asking for 5 out of 3 maps gives all 3, in random
// order.
std::vector<KM_SO_MapData*> KM_SO_MapDatabase::GetListOfRandomMapDataWithoutDuplicates(int mapAmount) const {
    std::vector<KM_SO_MapData*> left = m_MapDataList;
    std::vector<KM_SO_MapData*> drawn;
    while (Count(drawn) < mapAmount && !left.empty()) {
        const auto pick = left.begin() + Random::Range(0, Count(left));
        drawn.push_back(*pick);
        left.erase(pick);
    }
    return drawn;
}

REGISTER_TYPE(KM_SO_MapData);
REGISTER_TYPE(KM_SO_MapDatabase);
