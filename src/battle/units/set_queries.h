#pragma once

// The scans that the runtime sets' queries are made of. They pass over entities that have been destroyed.

#include "engine/physics/collider.h"

#include <limits>

/// The entities that pass the test, in the order of the list.
template <class T, class Test>
std::vector<Ref<T>> EarliestFirst(const std::vector<Ref<T>>& entities, Test test) {
    std::vector<Ref<T>> found;
    for (const Ref<T>& entity : entities)
        if (entity && test(*entity)) found.push_back(entity);
    return found;
}

template <class T, class Test>
std::vector<Ref<T>> LatestFirst(const std::vector<Ref<T>>& entities, Test test) {
    std::vector<Ref<T>> found = EarliestFirst(entities, test);
    std::ranges::reverse(found);
    return found;
}

/// The first entity of the least measure, which must be below `limit`.
template <class T, class Measure>
Ref<T> LeastBy(const std::vector<Ref<T>>& entities, Measure measure, float limit = std::numeric_limits<float>::max()) {
    Ref<T> best;
    for (const Ref<T>& entity : entities) {
        if (!entity) continue;
        if (const float value = measure(*entity); value < limit) {
            limit = value;
            best = entity;
        }
    }
    return best;
}

template <class T>
Ref<T> NearestTo(const Vec3& pos, const std::vector<Ref<T>>& entities) {
    return LeastBy(entities, [&](const T& entity) { return Distance(pos, entity.Position()); });
}

/// The room between a sphere and a structure, whose radius is measured towards the sphere. They touch at 0 or less.
inline float GapToStructure(const Vec3& pos, float radius, const Component& structure, const Collider& collider) {
    const Vec3 centre = structure.Position();
    return Distance(pos, centre) - (Distance(collider.ClosestPointOnBounds(pos), centre) + radius);
}
