/*
 * Builds a battle map in the scene from one shared, read-only map record. The record is chosen and
 * checked for faults first, and only then do the terrain mesh, props, buildings, walls, theme and
 * background follow from it. The record is then handed to the grid helper, and the loaded flag is
 * raised last, so a caller can tell a finished build from a refused one. Init must run before any
 * build, because it fetches the material and loads the prop data that the later steps use. Random
 * choices are seeded from the saved run.
 */
#include "battle/map/map_loader.h"

#include "battle/flow/battle_scene_debugger.h"
#include "battle/map/blend_shader.h"
#include "battle/map/grid_helper.h"
#include "battle/map/map_database.h"
#include "battle/map/map_scenery.h"
#include "battle/map/model_data.h"
#include "battle/map/props_data_loader.h"
#include "battle/map/terrain_surface.h"
#include "battle/map/theme_data.h"
#include "campaign/nodes/node_data.h"
#include "cards/spells/spell_manager.h"
#include "core/save/game_data.h"
#include "core/save/persistents.h"
#include "core/save/save_data_container.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh_renderer.h"

namespace Kesh::Qyv::LevelEditor {
namespace {

// The wall boxes are raised by half of this, so they stand from height 0 up to 30.
constexpr float kWallHeight = 30;

// Gives the test map a type of its own, by which Service finds it.
struct TestedMap {
    std::shared_ptr<const KM_MapData> data;
};

// Both tests are needed before Run() is used: the container may not exist yet, or may exist with
// no game data assigned.
bool IsRunInProgress() {
    return KM_SaveDataContainer::Existing() && KM_SaveDataContainer::Existing()->IsGameDataAssigned();
}

int RunSeed() {
    return IsRunInProgress() ? KM_SaveDataContainer::Run().randomSeed : 0;
}

// Falls back in two steps: without a current node the run's seed is used, and without a run that
// seed is 0.
int NodeSeed() {
    const auto node = IsRunInProgress() ? KM_SaveDataContainer::Run().GetCurrentNodeData() : nullptr;
    return node ? node->ReturnRandomSeed(0, 0) : RunSeed();
}

// Switches the objects off without destroying them, then forgets them. Empty references are passed
// over.
void PutAway(std::vector<Ref<SceneObject>>& objects) {
    for (const Ref<SceneObject>& object : objects) {
        if (object) object->SetActive(false);
    }
    objects.clear();
}

/// Shows a map in a scene that has no battle.
class KM_MapLoadaerInitiator final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("m_MapLoader", m_MapLoader); }
    // Runs the whole build at once, with none of the navigation, marker or camera steps that
    // KM_MapManager adds after it.
    void OnCreated() override { m_MapLoader->Init(); }

private:
    Ref<KM_MapLoader> m_MapLoader;
};
REGISTER_TYPE(KM_MapLoadaerInitiator);

}  // namespace

// The last three fields are optional, and the code that uses them tests for null. The required
// ones are used without a test.
void KM_MapLoader::Describe(Fields& fields) {
    fields.Required("m_MapDatabase", m_MapDatabase).Required("m_ThemeDatabase", m_ThemeDatabase);
    fields.Required("m_BlendShaderScript", m_BlendShaderScript).Required("m_PropHolder", m_PropHolder);
    fields.Required("m_AdditionalEntitiesHolder", m_AdditionalEntitiesHolder);
    fields.Required("m_WallPrefab", m_WallPrefab).Required("m_Background", m_Background);
    fields("m_EntitiesToSpawnDatabase", m_EntitiesToSpawnDatabase)("m_Persistents", m_Persistents);
    fields("m_BattleSceneDebugger", m_BattleSceneDebugger);
}

// Returned by reference, so that the caller can set the test map or clear it through the same
// call.
std::shared_ptr<const KM_MapData>& KM_MapLoader::MapToTest() {
    return Service<TestedMap>().data;
}

void KM_MapLoader::Init() {
    m_BlendShaderScript->Init();
    // Must be set before the build, since BuildTerrain and the texture change both dereference it.
    m_Material = &GetComponent<MeshRenderer>()->OwnMaterial();
    KM_PropsDataLoader::LoadPropsData();
    GenerateLoadedMap();
}

// The debugger's map counts only when its debug mode is on and a map is set; otherwise the choice
// passes on to the battle's map.
std::shared_ptr<const KM_MapData> KM_MapLoader::LoadMapDataFromDatabase() const {
    if (MapToTest()) return MapToTest();
    if (const auto* debugger = m_BattleSceneDebugger;
        debugger && debugger->m_MapData_DebugMode && debugger->m_MapData_Value) {
        return debugger->m_MapData_Value->MapData();
    }
    KM_SO_MapData* chosen = m_Persistents ? m_Persistents->battlePersistents().currentMapData : nullptr;
    return (chosen ? chosen : m_MapDatabase->GetRandomMapData())->MapData();
}

// On a faulty record it returns before anything in the scene is touched: the previous map, if
// there was one, stays in place, and m_IsMapLoaded keeps its value.
void KM_MapLoader::GenerateLoadedMap() {
    const std::shared_ptr<const KM_MapData> map = LoadMapDataFromDatabase();
    // A damaged record would be read past the ends of its lists, so it is refused and the fault named.
    if (const std::string fault = map->FindFault(); !fault.empty()) {
        Log::Error("The map \"{}\" cannot be built: {}", map->m_MapName, fault);
        return;
    }
    m_LoadedMapData = map;
    BuildTerrain(*map);
    PlaceProps(map->m_PlacedProps);
    SpawnAdditionalEntities(map->m_PlacedAddEntities);
    GenerateWall(*map);
    // A theme that isn't found costs the map its textures, weather and scenery, but the rest of
    // the build still goes ahead.
    if (const KM_SO_ThemeData* theme = m_ThemeDatabase->GetDataByName(map->m_TextureDataID)) {
        KM_BlendShader::ChangeTexture(*m_Material, theme->TextureAtlas(), theme->NormalMap());
        LoadWeatherEffect(*map, *theme);
        m_Background->Dress(*map, theme->Scenery());
    }
    KM_GridHelper::SetCurrentMapData(map);
    if (const Ref<KM_SpellManager> spells = KM_SpellManager::Instance()) {
        // Adds one true entry for each cell of the map, behind whatever the list already holds.
        std::vector<bool>& towerCells = spells->GridForTowerAvailability();
        towerCells.insert(towerCells.end(), map->m_GridDataList.size(), true);
    }
    // Dress sets this position too; setting it here also centres the background of a map whose
    // theme was not found.
    const Vec2 middle = map->WorldSize() / 2.f;
    m_Background->SetPosition({middle.x, 0, middle.y});
    m_IsMapLoaded = true;
}

// The visible mesh comes from TerrainSurface, but the collider takes the record's own vertices and
// triangles. A change to how the surface is drawn therefore does not move what things collide
// with.
void KM_MapLoader::BuildTerrain(const KM_MapData& map) {
    GetComponent<MeshRenderer>()->SetMeshData(TerrainSurface(map).BuildMesh());
    GetComponent<MeshCollider>()->SetMesh(map.m_Vertices, map.m_Triangles);
    m_BlendShaderScript->UpdateShaderVariables(*m_Material, map);
}

// Adds the given number of copies to the pool only when it counts none for this prefab, then takes
// one out.
Ref<SceneObject> KM_MapLoader::GetPropPrefab(Ref<SceneObject> prefab, int amount) {
    if (m_PropPooler.GetPoolCount(prefab) == 0) m_PropPooler.PoolObject(prefab, m_PropHolder, amount);
    return m_PropPooler.GetPooledObject(prefab);
}

void KM_MapLoader::PlaceProps(const std::vector<KM_PlacedPropsData>& props) {
    PutAway(m_ActiveProps);
    for (const KM_PlacedPropsData& placed : props) {
        const KM_SO_ModelData* model = KM_PropsDataLoader::GetPropsSOByID(placed.m_ID);
        if (!model) {
            Log::Error("props with id : {} couldn't be found!", placed.m_ID);
            // One unknown id costs only that prop; the others are still placed.
            continue;
        }
        const Ref<SceneObject> prop = GetPropPrefab(model->Prefab(), 1);
        prop->SetPosition(placed.m_PropPosition);
        prop->SetRotation(placed.m_PropRotation);
        prop->SetActive(true);
        m_ActiveProps.push_back(prop);
    }
}

// Uses the entity database without a null test, so the caller must have made it, as
// SpawnAdditionalEntities does.
bool KM_MapLoader::SpawnEntity(const KM_PlacedAddEntityData& entity) {
    const KM_SO_AdditionalEntity* asset = m_EntitiesToSpawnDatabase->GetBuildingEntityByID(entity.m_ID);
    if (!asset) return false;
    const Ref<SceneObject> spawned = Instantiate(asset->EntityPrefab(), entity.m_AddEntityPos,
                                                 entity.m_AddEntityRotation, m_AdditionalEntitiesHolder);
    spawned->SetActive(true);
    m_SpawnedAddEntities.push_back(spawned);
    return true;
}

void KM_MapLoader::SpawnAdditionalEntities(const std::vector<KM_PlacedAddEntityData>& entities) {
    if (entities.empty() || !m_EntitiesToSpawnDatabase) return;
    PutAway(m_SpawnedAddEntities);
    // These point into the caller's list, which must stay unchanged until the draws below are
    // done.
    std::vector<const KM_PlacedAddEntityData*> destructibles;
    for (const KM_PlacedAddEntityData& entity : entities) {
        const std::string kind = entity.Kind();
        if (kind == "BuildingID") SpawnEntity(entity);
        if (kind == "Destructible") destructibles.push_back(&entity);
    }
    // Outside a run the seed is 0, so the same list gives the same choice each time.
    RandomGenerator random(NodeSeed());
    // The number of draws is fixed before the first one and rounds down: five destructibles give
    // two draws, and a single one gives none.
    for (int draws = Count(destructibles) / 2; draws > 0; --draws) {
        const auto pick = destructibles.begin() + random.Range(0, Count(destructibles));
        // Erasing the entry keeps a later draw from spawning it twice. An entity missing from the
        // database stays in the list and still uses up its draw.
        if (SpawnEntity(**pick)) destructibles.erase(pick);
    }
}

// Puts four boxes, one unit thick, just outside the map's edges. With an unturned, unscaled
// prefab, a map of 100 by 60 gets one wall from x = 100 to 101 and one from x = -1 to 0, each 61
// long, so that the inner faces lie flush with the edges.
void KM_MapLoader::GenerateWall(const KM_MapData& map) {
    const Vec2 size = map.WorldSize();
    const auto addWall = [this](const Vec3& position, const Vec3& across, float length) {
        const auto wall =
            Instantiate(m_WallPrefab, position, m_WallPrefab->LocalRotation(), Object())->GetComponent<BoxCollider>();
        wall->center = across / 2.f + kUp * (kWallHeight / 2);
        // Swapping x and z of the thickness direction gives the direction the wall runs in. The
        // extra unit of length adds half a unit at each end.
        wall->size = across + Vec3(across.z, 0, across.x) * (length + 1) + kUp * kWallHeight;
    };
    for (const float x : {size.x, -1.f}) addWall({x, 0, size.y / 2}, kRight, size.y);
    for (const float z : {size.y, -1.f}) addWall({size.x / 2, 0, z}, kForward, size.x);
}

// Seeded by the run and not by the node, unlike the choice of destructibles.
void KM_MapLoader::LoadWeatherEffect(const KM_MapData& map, const KM_SO_ThemeData& theme) {
    const Ref<SceneObject> weather = theme.GetRandomWeatherEffect(RunSeed());
    if (!weather) return;
    const Vec2 middle = map.WorldSize() / 2.f;
    // Centred over the map, but kept at the height the prefab was given.
    Instantiate(weather, Vec3(middle.x, weather->LocalPosition().y, middle.y), weather->LocalRotation(), Object());
}

REGISTER_TYPE(KM_MapLoader);

}  // namespace Kesh::Qyv::LevelEditor
