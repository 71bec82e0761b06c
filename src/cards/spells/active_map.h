#pragma once

#include "battle/map/grid_helper.h"
#include "battle/map/map_data.h"
#include "battle/map/map_fwd.h"
#include "battle/map/map_manager.h"

/// The battle's map, as spells see it.
namespace ActiveMap {

inline const KM_MapData& Data() {
    const KM_MapData* map = KM_MapManager::Instance()->GetActiveMap();
    if (!map) throw std::logic_error("A spell needs the battle map, which has not been built yet");
    return *map;
}

inline int CellAt(const Vec3& point) {
    return KM_GridHelper::WorldPosToGridIndex(point, Data().m_MapWidthX, static_cast<float>(Data().m_GridSize));
}

/// The cells whose centre lies in the square around the point.
inline std::vector<int> CellsAround(const Vec3& point, float radius) {
    const KM_MapData& map = Data();
    return KM_GridHelper::GetGridIndexesAtRadius(map.m_GridDataList, map.m_MapWidthX, map.m_GridSize, point, radius);
}

/// At height 0.
inline Vec3 CentreOf(int cell) {
    return KM_GridHelper::IndexToWorldlPos(cell, Data().m_MapWidthX, Data().m_GridSize);
}

}  // namespace ActiveMap
