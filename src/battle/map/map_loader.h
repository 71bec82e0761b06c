#pragma once

#include "battle/map/map_fwd.h"
#include "core/framework/object_pooler.h"
#include "engine/engine.h"

class KM_SO_BattleSceneDebugger;
class KM_SO_BuildingAddEntityDatabase;
class KM_SO_MapDatabase;
class KM_SO_Persistents;
class KM_SO_ThemeData;
class Material;
class MapScenery;

namespace Kesh::Qyv::LevelEditor {

/// Turns a map record into terrain, props, buildings, walls and weather. Sits on the terrain object.
class KM_MapLoader final : public Component {
public:
    void Describe(Fields& fields) override;

    /// While the level editor keeps a map here, every battle is fought on it.
    static std::shared_ptr<const KM_MapData>& MapToTest();

    /// Chooses the map and builds all of it.
    void Init();
    void GenerateLoadedMap();
    /// The editor's test map, else the debugger's, else the battle's, else one at random.
    std::shared_ptr<const KM_MapData> LoadMapDataFromDatabase() const;
    void PlaceProps(const std::vector<KM_PlacedPropsData>& props);
    /// Every building, and the half of the destructibles that the world-map node's seed picks.
    void SpawnAdditionalEntities(const std::vector<KM_PlacedAddEntityData>& entities);

    /// Null until the map has been built.
    const KM_MapData* LoadedMapData() const { return m_LoadedMapData.get(); }
    const std::vector<Ref<SceneObject>>& SpawnedEntities() const { return m_SpawnedAddEntities; }
    bool IsMapLoaded() const { return m_IsMapLoaded; }

private:
    void BuildTerrain(const KM_MapData& map);
    void GenerateWall(const KM_MapData& map);
    void LoadWeatherEffect(const KM_MapData& map, const KM_SO_ThemeData& theme);
    /// False when the database lacks the entity.
    bool SpawnEntity(const KM_PlacedAddEntityData& entity);
    Ref<SceneObject> GetPropPrefab(Ref<SceneObject> prefab, int amount);

    KM_SO_MapDatabase* m_MapDatabase = nullptr;
    KM_SO_BuildingAddEntityDatabase* m_EntitiesToSpawnDatabase = nullptr;
    KM_SO_ThemeDatabase* m_ThemeDatabase = nullptr;
    KM_SO_Persistents* m_Persistents = nullptr;
    KM_SO_BattleSceneDebugger* m_BattleSceneDebugger = nullptr;
    Ref<KM_BlendShader> m_BlendShaderScript;
    Ref<SceneObject> m_PropHolder;
    Ref<SceneObject> m_AdditionalEntitiesHolder;
    Ref<SceneObject> m_WallPrefab;
    Ref<MapScenery> m_Background;

    Material* m_Material = nullptr;
    std::shared_ptr<const KM_MapData> m_LoadedMapData;
    KM_ObjectPoolerManager m_PropPooler;
    std::vector<Ref<SceneObject>> m_ActiveProps;
    std::vector<Ref<SceneObject>> m_SpawnedAddEntities;
    bool m_IsMapLoaded = false;
};

}  // namespace Kesh::Qyv::LevelEditor
