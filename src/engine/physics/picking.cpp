/*
 * Turns a screen point into a ray from the main camera and returns the object it meets, or null
 * without a camera or a hit.
 */
#include "engine/physics/picking.h"

#include "engine/physics/physics_world.h"
#include "engine/render/camera.h"
#include "engine/ui/pointer.h"

Ref<SceneObject> PickCollider(Vec2 screenPoint) {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return nullptr;
    // Triggers can be picked too, as this does not refuse them.
    const auto listens = [](const Collider& collider) {
        return std::ranges::any_of(collider.Object()->Components(), [](const auto& component) {
            return SceneObject::IsA<PointerHandler>(component.get());
        });
    };
    const auto hit = Service<PhysicsWorld>().Cast(camera->ScreenPointToRay(screenPoint), Physics::kUnbounded, listens);
    return hit ? hit->collider->Object() : nullptr;
}
