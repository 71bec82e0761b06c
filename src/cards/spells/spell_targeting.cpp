/*
 * Answers whether a spell may strike at a point, by four separate rules. Three of them also change
 * grid markers or barriers while they answer, so asking is not a pure read. The two rules about
 * buildings use the spell manager's registers to avoid marking the same building again on later
 * calls. The walking test serves two rules: one applies it to the point itself, the other to the
 * cells that it marks around a building.
 */
#include "cards/spells/spell_targeting.h"

#include "battle/buildings/building.h"
#include "battle/buildings/building_barrier.h"
#include "battle/buildings/building_runtime_sets.h"
#include "battle/map/grid_marker.h"
#include "battle/map/grid_markers.h"
#include "cards/spells/active_map.h"
#include "cards/spells/spell_manager.h"
#include "engine/navigation/nav_grid.h"

namespace {

bool CanWalkToEnemyBase(const Vec3& from, const KM_SO_BuildingRuntimeSets& enemyBuildings) {
    const auto bases = enemyBuildings.GetBuildingsByType(KM_BuildingType::ENEMY_BASE);
    const NavGrid& grid = NavGrid::Active();
    // Only the first base of the set counts, and an empty set means no. The emptiness test must
    // stay first, because front() is undefined on an empty container. Both ends are snapped to
    // their nearest nodes.
    return !bases.empty() && grid.IsPathPossible(grid.NearestNode(from), grid.NearestNode(bases.front()->Position()));
}

}  // namespace

/// The cell must hold no tower yet.
class KM_SO_ST_AvailableForTower final : public KM_SO_SpellTargeting {
public:
    void Describe(Fields& fields) override { fields("m_NotAvailableColor", m_NotAvailableColor); }

    bool IsPointTargetable(const Vec3& hitPoint) override {
        const std::vector<bool>& isFree = KM_SpellManager::Instance()->GridForTowerAvailability();
        const int cell = ActiveMap::CellAt(hitPoint);
        // Must precede the isFree[cell] below, which does no bounds check. A point refused here
        // recolours no markers.
        if (cell < 1 || cell >= Count(isFree)) {
            return false;
        }
        // Covers all active markers, not just the one under the point; those on free cells keep
        // their colour.
        for (const Ref<KM_GridMarker>& marker : KM_GridMarkers::Instance()->ActiveGridMarker()) {
            if (!isFree.at(marker->AtGridIndex())) {
                marker->ChangeMarkerColor(m_NotAvailableColor);
            }
        }
        return isFree[cell];
    }

private:
    Color m_NotAvailableColor{1, 1, 1, 1};
};
REGISTER_TYPE(KM_SO_ST_AvailableForTower);

/// The point must lie in the square around a building of one of the types.
class KM_SO_ST_InBuildingRadius final : public KM_SO_SpellTargeting {
public:
    void Describe(Fields& fields) override {
        fields.Required("m_BuildingRuntimeSets", m_BuildingRuntimeSets);
        fields.Required("m_EnemyRuntimeSets", m_EnemyRuntimeSets);
        fields("m_BuildingTypes", m_BuildingTypes)("m_BuildingRadius", m_BuildingRadius);
    }

    bool IsPointTargetable(const Vec3& hitPoint) override {
        bool isCovered = false;
        // There is no early exit once the point is covered, because the remaining buildings must
        // still get their cells marked. The at() throws if a type has no radius.
        for (int type = Count(m_BuildingTypes) - 1; type >= 0; --type) {
            const float radius = m_BuildingRadius.at(type);
            for (const Ref<KM_Building>& building : m_BuildingRuntimeSets->GetBuildingsByType(m_BuildingTypes[type])) {
                MarkCellsOnce(building, radius);
                const Vec3 offset = glm::abs(hitPoint - building->Position());
                // A square test that ignores height: with radius 2, offsets of 2 in x and -1.5 in
                // z are covered, though the straight distance is 2.5.
                isCovered |= offset.x <= radius && offset.z <= radius;
            }
        }
        return isCovered;
    }

private:
    // Affects only what is shown: a point over a cell marked invalid still counts as covered.
    void MarkCellsOnce(Ref<KM_Building> building, float radius) const {
        const auto manager = KM_SpellManager::Instance();
        if (manager->IsBuildingHaveGridMarker(building)) {
            return;
        }
        manager->RegisterBuildingsWithGridMarker(building);
        std::vector<int> valid;
        std::vector<int> invalid;
        for (const int cell : ActiveMap::CellsAround(building->Position(), radius)) {
            // Open ground that is cut off from the base is invalid too. The flag is tested first,
            // which spares blocked cells the path search.
            const bool isValid = ActiveMap::Data().m_GridDataList[cell].m_IsWalkable &&
                                 CanWalkToEnemyBase(ActiveMap::CentreOf(cell), *m_EnemyRuntimeSets);
            (isValid ? valid : invalid).push_back(cell);
        }
        KM_GridMarkers::Instance()->ShowGridMarkers(valid, invalid);
    }

    KM_SO_BuildingRuntimeSets* m_BuildingRuntimeSets = nullptr;
    KM_SO_BuildingRuntimeSets* m_EnemyRuntimeSets = nullptr;
    std::vector<KM_BuildingType> m_BuildingTypes;
    std::vector<float> m_BuildingRadius;  ///< One for each type.
};
REGISTER_TYPE(KM_SO_ST_InBuildingRadius);

/// The point must keep its distance from every building of the type.
class KM_SO_ST_MinDistanceWithBuildings final : public KM_SO_SpellTargeting {
public:
    void Describe(Fields& fields) override {
        fields.Required("m_EnemyBuildingRuntimeSets", m_EnemyBuildingRuntimeSets);
        fields("m_BuildingType", m_BuildingType)("m_MinDistance", m_MinDistance)("m_ShowBarrierVfx", m_ShowBarrierVfx);
    }

    bool IsPointTargetable(const Vec3& hitPoint) override {
        // Stops at the first building that is too near, so later ones are not marked in that call.
        // Without buildings every point passes.
        for (const Ref<KM_Building>& building : m_EnemyBuildingRuntimeSets->GetBuildingsByType(m_BuildingType)) {
            // Comes before the distance test, so that the building that refuses the point shows
            // its zone as well.
            RaiseBarrierOnce(*building);
            // The limit itself is allowed: with a minimum of 4, a point at 4 passes this building
            // and one at 3.9 fails.
            if (Distance(hitPoint, building->Position()) < m_MinDistance) {
                return false;
            }
        }
        return true;
    }

private:
    void RaiseBarrierOnce(const KM_Building& building) const {
        const auto manager = KM_SpellManager::Instance();
        const Ref<KM_BuildingBarrier> barrier = building.BuildingBarrier();
        if (manager->IsBarrierRegistered(barrier)) {
            return;
        }
        manager->RegisterActiveBarrier(barrier);
        // The flag governs the barrier effect alone; the cells below are marked either way.
        if (m_ShowBarrierVfx && barrier) {
            barrier->Show(building.Position(), m_MinDistance);
        }
        KM_GridMarkers::Instance()->ShowGridMarkers({}, ActiveMap::CellsAround(building.Position(), m_MinDistance));
    }

    KM_SO_BuildingRuntimeSets* m_EnemyBuildingRuntimeSets = nullptr;
    KM_BuildingType m_BuildingType = KM_BuildingType::NONE;
    float m_MinDistance = 0;
    bool m_ShowBarrierVfx = false;
};
REGISTER_TYPE(KM_SO_ST_MinDistanceWithBuildings);

/// The enemy base must be within walking reach of the point.
class KM_SO_ST_WalkableArea final : public KM_SO_SpellTargeting {
public:
    void Describe(Fields& fields) override {
        fields.Required("m_EnemyBuildingRuntimeSets", m_EnemyBuildingRuntimeSets);
    }

    bool IsPointTargetable(const Vec3& hitPoint) override {
        return CanWalkToEnemyBase(hitPoint, *m_EnemyBuildingRuntimeSets);
    }

private:
    KM_SO_BuildingRuntimeSets* m_EnemyBuildingRuntimeSets = nullptr;
};
REGISTER_TYPE(KM_SO_ST_WalkableArea);
