#include "battle/map/map_database.h"

REGISTER_TYPE(KM_SO_MapDatabase);

void KM_SO_MapDatabase::Describe(Fields& fields) {
    fields("mapDataFolderPath", mapDataFolderPath);
    fields("m_MapDataList", m_MapDataList);
}
