/*
 * Declares the asset records that tie an id to a prefab, for props and for buildings, and the list
 * in which buildings are looked up by id.
 */
#pragma once

#include "engine/engine.h"

/// A prop, with its footprint in cells.
class KM_SO_ModelData final : public Asset {
public:
    void Describe(Fields& fields) override;
    // Sets all four fields at once, the counterpart in code to filling them through Describe.
    void InitializeData(std::string id, Ref<SceneObject> prefab, int sizeX, int sizeZ);
    const std::string& ID() const { return m_ID; }
    Ref<SceneObject> Prefab() const { return m_Prefab; }
    int SizeX() const { return m_SizeX; }
    int SizeZ() const { return m_SizeZ; }

private:
    std::string m_ID;
    Ref<SceneObject> m_Prefab;
    // Both sizes stay 0 until Describe or InitializeData sets them.
    int m_SizeX = 0;
    int m_SizeZ = 0;
};

/// A building or destructible that a map can place.
class KM_SO_AdditionalEntity final : public Asset {
public:
    void Describe(Fields& fields) override;
    const std::string& AddEntityID() const { return m_AddEntityID; }
    Ref<SceneObject> EntityPrefab() const { return m_EntityPrefab; }

private:
    std::string m_AddEntityID;
    Ref<SceneObject> m_EntityPrefab;
};

class KM_SO_BuildingAddEntityDatabase final : public Asset {
public:
    void Describe(Fields& fields) override;
    // Null when no entry has the id, so callers must check.
    KM_SO_AdditionalEntity* GetBuildingEntityByID(const std::string& entityID) const;
    const std::vector<KM_SO_AdditionalEntity*>& AdditionalEntityList() const { return m_AdditionalEntityList; }

private:
    std::string BuildingDataFolder;
    // Plain pointers: destroying the database does not delete the entities.
    std::vector<KM_SO_AdditionalEntity*> m_AdditionalEntityList;
};
