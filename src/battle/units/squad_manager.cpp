/*
 * Turns requests for squads into pooled squads on the field. SpawnSquad and Summon each pack a
 * Request and start a routine, which waits until m_IsSpawning is clear, spawns, and keeps the flag
 * set for the length of the delay. Spawn names, places, activates and initialises the squad; the
 * immediate variant calls it directly. The manager also counts dead units by side.
 */
#include "battle/units/squad_manager.h"

#include "battle/buildings/building.h"
#include "battle/map/grid_helper.h"
#include "battle/map/map_data.h"
#include "battle/units/squad.h"
#include "battle/units/unit.h"
#include "cards/data/squad_data.h"

namespace {

constexpr int kPooledSquads = 2;

/// The cell under the position, counted as if the map's rows ran on beyond it. Fields raised without a map record
/// have no cells.
int CellAt(const Vec3& position) {
    const KM_MapData* map = KM_GridHelper::CurrentMapData();
    return map ? KM_GridHelper::WorldPosToGridIndex(position, map->m_MapWidthX, map->m_GridSize) : KM_Unit::NoCell;
}

}  // namespace

REGISTER_TYPE(KM_SquadManager);

void KM_SquadManager::Describe(Fields& fields) {
    MyTools_GenericSingleton::Describe(fields);
    fields.Required("m_SquadHolder", m_SquadHolder);
    fields.Required("m_PlayerSquadPrefab", m_PlayerSquadPrefab).Required("m_EnemySquadPrefab", m_EnemySquadPrefab);
}

void KM_SquadManager::OnCreated() {
    MyTools_GenericSingleton::OnCreated();
    m_PlayerSquadPooler.PoolObject(m_PlayerSquadPrefab, m_SquadHolder, kPooledSquads);
    m_EnemySquadPooler.PoolObject(m_EnemySquadPrefab, m_SquadHolder, kPooledSquads);
}

void KM_SquadManager::CountDeath(KM_Allegiance side) {
    // Any side other than the player's, neutral included, goes to the enemy counter.
    ++(side == KM_Allegiance::PLAYER ? m_PlayerUnit_DeadCounter : m_EnemyUnit_DeadCounter);
}

void KM_SquadManager::SpawnSquad(KM_SO_SquadData* squadData, Ref<KM_Building> building, const Vec3& spawnPosition,
                                 StatList increaseStatsMod, StatList multiplyStatsMod) {
    const KM_BuildingType type = building->BuildingType();
    // The side follows from the type of building. One that is neither base leaves the pool null,
    // and Spawn then logs a warning and brings out nothing. The building itself must exist here,
    // while a summoned squad can do without.
    KM_ObjectPooler* pool = type == KM_BuildingType::PLAYER_BASE  ? &m_PlayerSquadPooler
                            : type == KM_BuildingType::ENEMY_BASE ? &m_EnemySquadPooler
                                                                  : nullptr;
    StartRoutine(SpawnInTurn({squadData, pool, EnumName(type), spawnPosition, building, std::move(increaseStatsMod),
                              std::move(multiplyStatsMod), false}));
}

void KM_SquadManager::SpawnSummonedSquad_Free(KM_SO_SquadData* squadData, const Vec3& spawnPosition,
                                              bool isPlayerSquad) {
    // With no building given, the units skip the collision setup for their spawner.
    Summon(squadData, spawnPosition, nullptr, isPlayerSquad);
}

void KM_SquadManager::SpawnSummonedSquad_Immediately(KM_SO_SquadData* squadData, const Vec3& spawnPosition,
                                                     bool isPlayerSquad) {
    // This path neither reads nor sets m_IsSpawning, so it does not wait for queued squads and
    // does not hold them up.
    KM_ObjectPooler* pool = isPlayerSquad ? &m_PlayerSquadPooler : &m_EnemySquadPooler;
    Guarded(this, [&] { Spawn({squadData, pool, "Summoned", spawnPosition, nullptr, {}, {}, true}); });
}

void KM_SquadManager::SpawnSummonedSquad_Building(KM_SO_SquadData* squadData, Ref<KM_Building> building,
                                                  bool isPlayerSquad) {
    // The position is read now and stored in the request, so the squad appears where the building
    // stood when asked, however long the wait.
    Summon(squadData, building->Position(), building, isPlayerSquad);
}

void KM_SquadManager::Summon(KM_SO_SquadData* squadData, const Vec3& position, Ref<KM_Building> building,
                             bool isPlayerSquad) {
    KM_ObjectPooler* pool = isPlayerSquad ? &m_PlayerSquadPooler : &m_EnemySquadPooler;
    StartRoutine(SpawnInTurn({squadData, pool, "Summoned", position, building, {}, {}, true}));
}

// The request is held by value, since the caller has returned long before a queued squad gets its
// turn.
Routine KM_SquadManager::SpawnInTurn(Request request) {
    while (m_IsSpawning) co_await WaitFrame();
    // Nothing is awaited between the check above and this line, so of several routines that wake
    // in the same frame one gets through and the others go on waiting.
    m_IsSpawning = true;
    // One faulty squad must not keep the gate shut for the rest of the battle.
    Guarded(this, [&] { Spawn(request); });
    // The flag stays set during this wait, which is what spaces the squads: three requests made
    // together are served at roughly 0, 0.5 and 1 second.
    co_await WaitSeconds(m_SpawnDelay);
    m_IsSpawning = false;
}

void KM_SquadManager::Spawn(const Request& request) {
    const Ref<KM_Squad> squad = request.pool ? request.pool->GetPooled<KM_Squad>() : nullptr;
    if (!squad) {
        Log::Warning("Squad Prefab null");
        return;
    }
    squad->Object()->SetName(request.origin + " : " + request.squadData->CardName());
    // The position must be set before Init, because the units are placed around it, and before
    // activation, which enters the squad in its runtime set.
    squad->SetPosition(request.position);
    squad->SetActive(true);
    // The cell is worked out once from the squad's position and given to all its units, whatever
    // spot each one takes around it.
    squad->Init(request.squadData, CellAt(request.position), request.spawner, request.increaseStatsMod,
                request.multiplyStatsMod, request.isSummoned);
}
