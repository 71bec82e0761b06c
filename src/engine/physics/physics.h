#pragma once

#include "engine/physics/body.h"

#include <limits>

class Physics {
public:
    static constexpr float kGravity = -9.81f;
    /// The highest ledge that a walker steps onto.
    static constexpr float kStepHeight = 0.5f;
    static constexpr float kUnbounded = std::numeric_limits<float>::infinity();

    /// The nearest hit. Colliders that contain the origin are skipped, and so are triggers unless asked for.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kUnbounded,
                                             LayerMask layers = kAllLayers, bool hitTriggers = false);
    static std::optional<RaycastHit> Linecast(const Vec3& from, const Vec3& to, LayerMask layers = kAllLayers);
    /// The top of the ground at a point; nothing beyond its edge.
    static std::optional<float> GroundHeight(float x, float z);
    /// Whether solid scenery is within `radius` of someone standing at `foot`.
    static bool IsBlocked(const Vec3& foot, float radius, LayerMask layers = kAllLayers);
    /// Lets a body's collider pass through another collider, until the body is disabled.
    static void IgnoreCollision(Ref<Collider> a, Ref<Collider> b, bool ignore = true);
};
