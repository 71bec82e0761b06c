#pragma once

#include "battle/units/runtime_sets.h"

class KM_Destructible;

class KM_SO_DestructibleRuntimeSets final : public KM_SO_RuntimeSets<KM_Destructible> {
public:
    /// Up to and including `range`, the latest to join first.
    std::vector<Ref<KM_Destructible>> GetDestructibleWithinRange(const Vec3& pos, float range) const;
    std::vector<Ref<KM_Destructible>> GetCollidedDestructiblesByRadius(const Vec3& pos, float colliderRadius) const;
    Ref<KM_Destructible> GetNearestCollidedDestructibleByRadius(const Vec3& pos, float colliderRadius) const;
};
