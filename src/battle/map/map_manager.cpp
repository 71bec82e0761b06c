/*
 * Runs the map's set-up as one routine spread over several frames. The loader must come first,
 * because pathfinding, signposts and camera limits all read the map it leaves behind. The ready
 * flag is raised only after the last step.
 */
#include "battle/map/map_manager.h"

#include "battle/lanes/signpost_manager.h"
#include "battle/map/grid_markers.h"
#include "battle/map/isometric_camera.h"
#include "battle/map/map_data.h"
#include "battle/map/map_loader.h"
#include "battle/units/pathfinding_manager.h"

void KM_MapManager::Describe(Fields& fields) {
    MyTools_GenericSingleton::Describe(fields);
    fields.Required("m_MapLoader", m_MapLoader).Required("m_PathfindingManager", m_PathfindingManager);
    fields.Required("m_IsometricCamera", m_IsometricCamera);
    fields("m_SignpostManager", m_SignpostManager)("m_CameraPosLimiterOffset", m_CameraPosLimiterOffset);
}

void KM_MapManager::OnFirstFrame() {
    if (!m_SignpostManager) m_SignpostManager = World::FindComponent<KM_SignpostManager>();
    StartRoutine(DoLoadMap());
}

Routine KM_MapManager::DoLoadMap() {
    m_MapLoader->Init();
    // A refused map ends the routine here, so IsReady stays false and no later step meets a
    // missing map.
    if (!m_MapLoader->IsMapLoaded()) co_return;
    co_await WaitFrame();
    m_PathfindingManager->SetupPathfinder(*m_MapLoader);
    co_await WaitFrame();
    KM_GridMarkers::Instance()->InitiateGridMarkers();
    co_await WaitFrame();
    if (m_SignpostManager) m_SignpostManager->InitSignpost(*GetActiveMap());
    co_await WaitSeconds(0.15f);

    float startX = 0, startZ = 0, limitX = 0, limitZ = 0;
    GetMapTopRightPos(startX, startZ, limitX, limitZ);
    m_IsometricCamera->SetCameraPosLimiter(startX, startZ, limitX, limitZ);
    m_IsReady = true;
}

// Needs a loaded map, which it dereferences untested. With an offset of 1, cells of 5 and a map of
// 100 by 60, the start is 5 on both axes and the limits are 95 and 55.
void KM_MapManager::GetMapTopRightPos(float& posXStart, float& posZStart, float& posXLimit, float& posZLimit) const {
    const KM_MapData& map = *GetActiveMap();
    posXStart = posZStart = m_CameraPosLimiterOffset * map.m_GridSize;
    posXLimit = map.WorldSize().x - posXStart;
    posZLimit = map.WorldSize().y - posZStart;
}

// Unlike the camera limits, this may be asked before the map is built, and then gives the origin.
Vec3 KM_MapManager::GetMidPos() const {
    const KM_MapData* map = GetActiveMap();
    return map ? Vec3(map->WorldSize().x / 2, map->m_GridSize, map->WorldSize().y / 2) : Vec3(0);
}

const KM_MapData* KM_MapManager::GetActiveMap() const {
    return m_MapLoader->LoadedMapData();
}

REGISTER_TYPE(KM_MapManager);
