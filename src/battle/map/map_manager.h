#pragma once

#include "battle/map/map_fwd.h"
#include "core/framework/singleton.h"
#include "engine/engine.h"

class KM_PathfindingManager;
class KM_SignpostManager;

/// Loads the battle's map over a few frames: terrain, navigation, markers, lanes, camera limits.
class KM_MapManager final : public MyTools_GenericSingleton<KM_MapManager> {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    /// How far the camera may pan.
    void GetMapTopRightPos(float& posXStart, float& posZStart, float& posXLimit, float& posZLimit) const;
    /// The map's centre, one cell size up.
    Vec3 GetMidPos() const;
    /// Null until the map has been built.
    const KM_MapData* GetActiveMap() const;
    /// Terrain, navigation, markers, signposts and camera limits are all set up.
    bool IsReady() const { return m_IsReady; }
    Ref<KM_MapLoader> MapLoader() const { return m_MapLoader; }
    Ref<KM_SignpostManager> SignpostManager() const { return m_SignpostManager; }

private:
    Routine DoLoadMap();

    Ref<KM_MapLoader> m_MapLoader;
    Ref<KM_PathfindingManager> m_PathfindingManager;
    Ref<KM_SignpostManager> m_SignpostManager;
    Ref<KM_IsometricCamera> m_IsometricCamera;
    /// Cells between the map's edge and the camera's limits.
    float m_CameraPosLimiterOffset = 1;
    bool m_IsReady = false;
};
