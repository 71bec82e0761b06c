#pragma once

#include "engine/engine.h"

#include <optional>
#include <span>

class Body;
class TriangleGrid;

struct RaycastHit;

/// Has bit (1 << layer) for each layer.
using LayerMask = int;
constexpr LayerMask kAllLayers = ~0;

/// Names a kind of surface. Bodies slide alike on all of them.
class PhysicsMaterial final : public Asset {};

/// A shape for rays and bodies, on its object's layer. Without a Body on the same object it is scenery.
class Collider : public Component {
public:
    Vec3 center{0};
    /// A trigger blocks nothing and reports the bodies that leave it.
    bool isTrigger = false;
    PhysicsMaterial* material = nullptr;

    /// On a body's collider: it has left the given trigger, even if it was placed inside.
    Event<Ref<Collider>> onTriggerExit;
    /// On a projectile's collider: it has hit the given one.
    Event<Ref<Collider>> onCollision;

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// The axis-aligned box around the shape, in the world.
    virtual Bounds WorldBounds() const = 0;
    Vec3 ClosestPointOnBounds(const Vec3& point) const { return WorldBounds().ClosestPoint(point); }
    bool IsOn(LayerMask layers) const { return (layers >> Object()->Layer()) & 1; }
    /// Where a ray with a unit direction enters the shape; nothing when it starts inside.
    virtual std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance);

protected:
    RaycastHit HitAt(const Ray& ray, float distance, const Vec3& normal);
};

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0, 1, 0};
    float distance = 0;
};

/// Always axis-aligned: a turned box collides as the box around it.
class BoxCollider final : public Collider {
public:
    Vec3 size{1};

    void Describe(Fields& fields) override;
    Bounds WorldBounds() const override;
};

class SphereCollider final : public Collider {
public:
    float radius = 0.5f;

    void Describe(Fields& fields) override;
    Bounds WorldBounds() const override;
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) override;
};

/// Upright. Rays meet it as its box.
class CapsuleCollider final : public Collider {
public:
    float radius = 0.5f;
    float height = 2;

    void Describe(Fields& fields) override;
    Bounds WorldBounds() const override;
};

/// Triangles. Unless it is a trigger it is ground: bodies walk on its top and are stopped by its cliffs.
class MeshCollider final : public Collider {
public:
    /// Takes local vertices, three indices to a triangle, and fixes them where the object now stands.
    void SetMesh(std::span<const Vec3> vertices, std::span<const int> triangles);
    /// The highest surface over or under the point.
    std::optional<float> HeightAt(float x, float z) const;

    Bounds WorldBounds() const override;
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) override;

private:
    std::shared_ptr<const TriangleGrid> m_Triangles;
};
