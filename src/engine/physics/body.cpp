/*
 * Lists a body with the world while it is enabled and turns pushes into changes of `velocity`.
 * Nothing here moves the object: the world does that in its steps, from the state kept here.
 */
#include "engine/physics/body.h"

#include "engine/physics/physics_world.h"

REGISTER_TYPE(Body);

void Body::Describe(Fields& fields) {
    fields("kind", kind)("mass", mass)("useGravity", useGravity)("isKinematic", isKinematic);
    fields("detectCollisions", detectCollisions)("groundDrag", groundDrag)("hitLayers", hitLayers);
}

void Body::OnEnabled() {
    m_Collider = GetComponent<Collider>();
    // A collider enabled before it had a body listed itself as scenery; left there, the body would
    // be stopped by its own shape.
    if (m_Collider) Service<PhysicsWorld>().RemoveScenery(*m_Collider);
    Service<PhysicsWorld>().AddBody(*this);
}

void Body::OnDisabled() {
    Service<PhysicsWorld>().RemoveBody(*this);
    ComeToRest();
    m_Ignored.clear();
    m_Triggers.clear();
}

void Body::AddForce(const Vec3& force) {
    if (!isKinematic) velocity += force * (Time::kPhysicsStep * InverseMass());
}

void Body::AddExplosionForce(float force, const Vec3& origin, float radius) {
    const Vec3 away = Object()->Position() - origin;
    const float distance = glm::length(away);
    if (distance >= radius) return;
    // With radius 4 at distance 1, a force of 8 pushes with 6. At the very centre there is no
    // direction to take, so it pushes up.
    AddForce((distance > 0 ? away / distance : Vec3(0, 1, 0)) * (force * (1 - distance / radius)));
}

bool Body::IsSolid() const {
    return detectCollisions && m_Collider && m_Collider->IsLive();
}

float Body::InverseMass() const {
    return 1 / std::max(mass, 0.001f);
}

void Body::ComeToRest() {
    velocity = m_Walk = m_Stride = Vec3(0);
    m_ShownAt.reset();
    m_Grounded = false;
    m_SteppedTo.reset();
}
