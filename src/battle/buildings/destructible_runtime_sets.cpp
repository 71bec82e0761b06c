/*
 * Answers which props lie near a point or touch a circle around it. The range search measures to a
 * prop's position, while the collision searches measure to its collider, so a wide prop can be
 * touched although its centre is far away.
 */
#include "battle/buildings/destructible_runtime_sets.h"

#include "battle/buildings/destructible.h"
#include "battle/units/set_queries.h"

namespace {

using Destructibles = std::vector<Ref<KM_Destructible>>;

// Zero or less means that the circle touches or overlaps the prop.
float Gap(const Vec3& pos, float radius, const KM_Destructible& prop) {
    return GapToStructure(pos, radius, prop, *prop.MyCollider());
}

}  // namespace

REGISTER_TYPE(KM_SO_DestructibleRuntimeSets);

Destructibles KM_SO_DestructibleRuntimeSets::GetDestructibleWithinRange(const Vec3& pos, float range) const {
    return LatestFirst(m_EntityList,
                       [&](const KM_Destructible& prop) { return Distance(pos, prop.Position()) <= range; });
}

Destructibles KM_SO_DestructibleRuntimeSets::GetCollidedDestructiblesByRadius(const Vec3& pos,
                                                                              float colliderRadius) const {
    return EarliestFirst(m_EntityList, [&](const KM_Destructible& prop) {
        return prop.IsActive() && Gap(pos, colliderRadius, prop) <= 0;
    });
}

Ref<KM_Destructible> KM_SO_DestructibleRuntimeSets::GetNearestCollidedDestructibleByRadius(const Vec3& pos,
                                                                                           float colliderRadius) const {
    // The candidates all have gaps of zero or less, so the least is the deepest overlap: of -0.1
    // and -0.5 it picks -0.5.
    return LeastBy(GetCollidedDestructiblesByRadius(pos, colliderRadius),
                   [&](const KM_Destructible& prop) { return Gap(pos, colliderRadius, prop); });
}
