/*
 * Lays pooled mines, either one at a given point or a whole field around a midpoint. For a field,
 * a square grid of points is cast down onto the ground layer, the point that coincides with the
 * midpoint is dropped, and the midpoint and random picks from the rest each get a mine. The pool
 * is chosen by the prefab in the mine data.
 */
#include "battle/units/land_mine_manager.h"

#include "battle/units/land_mine_controller.h"
#include "battle/units/land_mine_data.h"

namespace {

constexpr int kPooledMines = 5;
constexpr float kGroundSearchHeight = 100;
/// Far less than any mine is wide, far more than the rounding of a ray against the ground.
constexpr float kSamePointDistance = 1e-3f;

}  // namespace

REGISTER_TYPE(KM_LandMineManager);

void KM_LandMineManager::Describe(Fields& fields) {
    MyTools_GenericSingleton::Describe(fields);
    fields.Required("m_LandMineHolder", m_LandMineHolder)("m_GroundLayer", m_GroundLayer);
}

void KM_LandMineManager::SpawnLandMines(KM_SO_LandMineData* landMineData, const Vec3& midPoint, float spawnAreaRadius,
                                        int landMineCount) {
    // Without this, a count of 0 would still lay one mine, since GetRandomLandMinePos puts the
    // midpoint in before it looks at the count.
    if (landMineCount <= 0) return;
    for (const Vec3& position :
         GetRandomLandMinePos(midPoint, spawnAreaRadius, landMineData->EffectRadius(), landMineCount))
        SpawnLandMine(landMineData, position);
}

void KM_LandMineManager::SpawnLandMine(KM_SO_LandMineData* landMineData, const Vec3& spawnPosition) {
    KM_ObjectPooler& pool = m_ObjectPoolerManager.GetObjectPooler(landMineData->Prefab());
    // Stocks the pool before the first mine is asked of it, so no prefab has to be known in
    // advance.
    if (pool.GetPoolCount() == 0) pool.PoolObject(landMineData->Prefab(), m_LandMineHolder, kPooledMines);
    pool.GetPooled<KM_LandMineController>()->Init(landMineData, spawnPosition);
}

std::vector<Vec3> KM_LandMineManager::GetRandomLandMinePos(const Vec3& midPoint, float spawnAreaRadius,
                                                           float landMineRadius, int landMineCount) const {
    // Radii turn into diameters here: an area radius of 5 and a mine radius of 1 are passed on as
    // 10 and 2.
    std::vector<Vec3> candidates = GetPossibleSpawnPoints(midPoint, 2 * spawnAreaRadius, 2 * landMineRadius);
    // The ground under a point comes back from the ray with rounding noise, as does an aimed midpoint: the candidate on
    // the midpoint is the one within that noise of it.
    std::erase_if(candidates,
                  [&](const Vec3& candidate) { return Distance(candidate, midPoint) < kSamePointDistance; });
    std::vector<Vec3> positions{midPoint};
    while (Count(positions) < landMineCount && !candidates.empty()) {
        const auto picked = candidates.begin() + Random::Range(0, Count(candidates));
        positions.push_back(*picked);
        // Removing the pick keeps the positions distinct and lets the loop end when the candidates
        // run out.
        candidates.erase(picked);
    }
    return positions;
}

std::vector<Vec3> KM_LandMineManager::GetPossibleSpawnPoints(const Vec3& midPoint, float spawnAreaDiameter,
                                                             float landMineDiameter) const {
    // With diameters of 10 and 2 this gives 5 points per side, 25 in all. On each axis they run
    // from 8 below the midpoint up to the midpoint itself, which is why the caller has to remove a
    // duplicate.
    const int perSide = RoundToInt(Ratio(spawnAreaDiameter, landMineDiameter));
    std::vector<Vec3> points;
    for (int i = 1; i <= perSide; ++i) {
        for (int j = 1; j <= perSide; ++j) {
            const float x = midPoint.x - spawnAreaDiameter + static_cast<float>(i) * landMineDiameter;
            const float z = midPoint.z - spawnAreaDiameter + static_cast<float>(j) * landMineDiameter;
            // The line runs straight down to height 0, so ground lower than that is not found. The
            // point takes its height from the hit.
            if (const auto hit = Physics::Linecast({x, kGroundSearchHeight, z}, {x, 0, z}, m_GroundLayer))
                points.push_back(hit->point);
        }
    }
    return points;
}
