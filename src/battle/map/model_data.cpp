/*
 * Hands the fields of the prop and building assets to Fields, fills a prop record from code, and
 * looks up buildings by id with a linear search.
 */
#include "battle/map/model_data.h"

void KM_SO_ModelData::Describe(Fields& fields) {
    // Of these four fields, just the prefab goes through Required.
    fields("m_ID", m_ID)("m_SizeX", m_SizeX)("m_SizeZ", m_SizeZ).Required("m_Prefab", m_Prefab);
}

void KM_SO_ModelData::InitializeData(std::string id, Ref<SceneObject> prefab, int sizeX, int sizeZ) {
    m_ID = std::move(id);
    m_Prefab = prefab;
    m_SizeX = sizeX;
    m_SizeZ = sizeZ;
}

void KM_SO_AdditionalEntity::Describe(Fields& fields) {
    fields("m_AddEntityID", m_AddEntityID).Required("m_EntityPrefab", m_EntityPrefab);
}

void KM_SO_BuildingAddEntityDatabase::Describe(Fields& fields) {
    fields("BuildingDataFolder", BuildingDataFolder)("m_AdditionalEntityList", m_AdditionalEntityList);
}

KM_SO_AdditionalEntity* KM_SO_BuildingAddEntityDatabase::GetBuildingEntityByID(const std::string& entityID) const {
    // The first of several entries with the same id wins. Entries must not be null, as each one up
    // to the match is asked for its id.
    const auto found = std::ranges::find(m_AdditionalEntityList, entityID, &KM_SO_AdditionalEntity::AddEntityID);
    return found == m_AdditionalEntityList.end() ? nullptr : *found;
}

REGISTER_TYPE(KM_SO_ModelData);
REGISTER_TYPE(KM_SO_AdditionalEntity);
REGISTER_TYPE(KM_SO_BuildingAddEntityDatabase);
