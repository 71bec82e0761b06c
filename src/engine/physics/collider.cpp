/*
 * Gives each shape its box in the world and the place where a ray enters it. The world sorts
 * shapes by their boxes and then asks the single shape for its hit; box and capsule answer with
 * the box itself, sphere and mesh with their true surface. A collider without a body enters itself
 * as scenery, while one with a body is reached through that body.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"

REGISTER_TYPE(PhysicsMaterial);
REGISTER_TYPE(BoxCollider);
REGISTER_TYPE(SphereCollider);
REGISTER_TYPE(CapsuleCollider);
REGISTER_TYPE(MeshCollider);

void Collider::Describe(Fields& fields) {
    fields("center", center)("isTrigger", isTrigger)("material", material);
}

void Collider::OnEnabled() {
    if (!GetComponent<Body>()) Service<PhysicsWorld>().AddScenery(*this);
}

void Collider::OnDisabled() {
    // Finds nothing to remove for a collider that belongs to a body.
    Service<PhysicsWorld>().RemoveScenery(*this);
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    const std::optional<RaySpan> span = Intersect(ray, WorldBounds());
    if (!span || span->enter <= 0 || span->enter > maxDistance) return std::nullopt;
    return HitAt(ray, span->enter, span->normal);
}

RaycastHit Collider::HitAt(const Ray& ray, float distance, const Vec3& normal) {
    return {this, ray.At(distance), normal, distance};
}

void BoxCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("size", size);
}

Bounds BoxCollider::WorldBounds() const {
    const Mat4 toWorld = Object()->WorldMatrix();
    Vec3 extent(0);
    // Each matrix column is a turned and scaled axis, and the absolute parts add up to the full
    // width. A unit box turned 45 degrees about y becomes 0.71 + 0.71 = 1.41 wide in x and z.
    for (int axis = 0; axis < 3; ++axis) extent += glm::abs(Vec3(toWorld[axis]) * size[axis]);
    return {Object()->TransformPoint(center), extent};
}

void SphereCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius);
}

Bounds SphereCollider::WorldBounds() const {
    const Vec3 scale = glm::abs(Object()->WorldScale());
    // The largest scale counts for all axes, so a stretched object still has a round collider, and
    // Raycast can read the radius from any side of the box.
    return {Object()->TransformPoint(center), Vec3(2 * radius * std::max({scale.x, scale.y, scale.z}))};
}

std::optional<RaycastHit> SphereCollider::Raycast(const Ray& ray, float maxDistance) {
    const Bounds box = WorldBounds();
    const float worldRadius = box.size.x / 2;
    const Vec3 toCenter = box.center - ray.origin;
    const float along = glm::dot(toCenter, ray.direction);
    // The squared radius less the squared distance of the centre from the ray's line. For radius 1
    // and a centre 5 ahead and 0.6 aside this is 1 - 25.36 + 25 = 0.64, so the ray enters at 5 -
    // 0.8 = 4.2.
    const float halfChordSquared = worldRadius * worldRadius - glm::dot(toCenter, toCenter) + along * along;
    if (halfChordSquared <= 0) return std::nullopt;
    const float distance = along - std::sqrt(halfChordSquared);
    if (distance <= 0 || distance > maxDistance) return std::nullopt;
    return HitAt(ray, distance, (ray.direction * distance - toCenter) / worldRadius);
}

void CapsuleCollider::Describe(Fields& fields) {
    Collider::Describe(fields);
    fields("radius", radius)("height", height);
}

Bounds CapsuleCollider::WorldBounds() const {
    const Vec3 scale = glm::abs(Object()->WorldScale());
    const float width = 2 * radius * std::max(scale.x, scale.z);
    return {Object()->TransformPoint(center), {width, height * scale.y, width}};
}

void MeshCollider::SetMesh(std::span<const Vec3> vertices, std::span<const int> triangles) {
    std::vector<Vec3> corners;
    for (int index : triangles) {
        // A negative index turns into a huge one in the cast, so this single test catches both
        // ends.
        if (size_t(index) >= vertices.size()) throw std::out_of_range("a triangle names a vertex that is not there");
        corners.push_back(Object()->TransformPoint(vertices[index]));
    }
    // Fewer than three corners leave the mesh empty: it then has no height, no hits and a box of
    // no size.
    m_Triangles = corners.size() < 3 ? nullptr : std::make_shared<TriangleGrid>(std::move(corners));
    // The box has changed, and the grid would go on using the old one.
    Service<PhysicsWorld>().RecheckScenery();
}

std::optional<float> MeshCollider::HeightAt(float x, float z) const {
    return m_Triangles ? m_Triangles->HeightAt(x, z) : std::nullopt;
}

Bounds MeshCollider::WorldBounds() const {
    if (!m_Triangles) return {Position(), Vec3(0)};
    const Aabb& extent = m_Triangles->Extent();
    return {(extent.min + extent.max) / 2.f, extent.max - extent.min};
}

std::optional<RaycastHit> MeshCollider::Raycast(const Ray& ray, float maxDistance) {
    const auto hit = m_Triangles ? m_Triangles->Raycast(ray, maxDistance) : std::nullopt;
    if (!hit) return std::nullopt;
    return HitAt(ray, hit->distance, hit->normal);
}
