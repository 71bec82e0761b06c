/*
 * Offers the world's queries as static calls, tidying the arguments before passing them to the one
 * PhysicsWorld.
 */
#include "engine/physics/physics.h"

#include "engine/physics/physics_world.h"

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, LayerMask layers, bool hitTriggers) {
    const float length = glm::length(ray.direction);
    // Written this way round, the test also turns away a NaN length. Linecast between two equal
    // points ends here.
    if (!(length > 0)) return std::nullopt;
    return Service<PhysicsWorld>().Cast(
        {ray.origin, ray.direction / length}, maxDistance,
        [&](const Collider& collider) { return (hitTriggers || !collider.isTrigger) && collider.IsOn(layers); },
        layers);
}

std::optional<RaycastHit> Physics::Linecast(const Vec3& from, const Vec3& to, LayerMask layers) {
    return Raycast({from, to - from}, glm::distance(from, to), layers);
}

std::optional<float> Physics::GroundHeight(float x, float z) {
    return Service<PhysicsWorld>().GroundHeight(x, z);
}

bool Physics::IsBlocked(const Vec3& foot, float radius, LayerMask layers) {
    constexpr float kHalfHeight = 0.5f;
    // The box spans 0.05 to 1.05 above the foot, so a floor level with the foot does not block.
    const Vec3 middle = foot + Vec3(0, kHalfHeight + 0.05f, 0);
    return Service<PhysicsWorld>().IsBlocked(Aabb::Around(middle, {radius, kHalfHeight, radius}), layers);
}

void Physics::IgnoreCollision(Ref<Collider> a, Ref<Collider> b, bool ignore) {
    if (!a || !b) return;
    // Both sides are told, but only a collider that has a body keeps a list.
    PhysicsWorld::Ignore(*a, b, ignore);
    PhysicsWorld::Ignore(*b, a, ignore);
}
