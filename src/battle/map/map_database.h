#pragma once

#include "battle/map/map_fwd.h"
#include "battle/map/map_sketch.h"

/// A shipped battle map.
class KM_SO_MapData : public Asset {
public:
    void Describe(Fields& fields) override;
    /// Known without building the map.
    const std::string& MapName() const;
    /// Built when first asked for, always the same.
    std::shared_ptr<const KM_MapData> MapData();

private:
    /// A map designed by hand; any other is made up from its name.
    std::optional<MapSketch> m_Sketch;
    std::shared_ptr<const KM_MapData> m_MapData;
};

class KM_SO_MapDatabase final : public Asset {
public:
    void Describe(Fields& fields) override;
    const std::vector<KM_SO_MapData*>& MapDataList() const { return m_MapDataList; }

    /// Drops missing entries.
    void CleanMapDatabase();
    KM_SO_MapData* GetMapDataByName(const std::string& mapName) const;
    KM_SO_MapData* GetRandomMapData() const;
    std::vector<KM_SO_MapData*> GetListOfRandomMapDataWithoutDuplicates(int mapAmount) const;

private:
    std::string mapDataFolderPath;
    std::vector<KM_SO_MapData*> m_MapDataList;
};
