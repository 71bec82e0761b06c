#pragma once

#include "battle/layers.h"
#include "core/framework/object_pooler.h"
#include "core/framework/singleton.h"
#include "engine/physics/physics.h"

class KM_SO_LandMineData;

class KM_LandMineManager final : public MyTools_GenericSingleton<KM_LandMineManager> {
public:
    void Describe(Fields& fields) override;

    /// Lays up to `landMineCount` mines where GetRandomLandMinePos says.
    void SpawnLandMines(KM_SO_LandMineData* landMineData, const Vec3& midPoint, float spawnAreaRadius,
                        int landMineCount);
    void SpawnLandMine(KM_SO_LandMineData* landMineData, const Vec3& spawnPosition);
    /// The midpoint first, then distinct candidates at random; fewer than asked for when they run out.
    std::vector<Vec3> GetRandomLandMinePos(const Vec3& midPoint, float spawnAreaRadius, float landMineRadius,
                                           int landMineCount) const;
    /// A grid of ground points on the low-x, low-z side of the midpoint. Points off the map are left out.
    std::vector<Vec3> GetPossibleSpawnPoints(const Vec3& midPoint, float spawnAreaDiameter,
                                             float landMineDiameter) const;

private:
    Ref<SceneObject> m_LandMineHolder;
    LayerMask m_GroundLayer = 1 << BattleLayer::Ground;
    KM_ObjectPoolerManager m_ObjectPoolerManager;
};
