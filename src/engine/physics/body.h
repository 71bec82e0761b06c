#pragma once

#include "engine/physics/collider.h"

enum class BodyKind {
    /// Stands on the ground, is stopped by boxes and cliffs, and pushes other walkers aside.
    Walker,
    /// Flies until it meets ground or scenery on `hitLayers`, whether moved by its velocity or by its transform. It
    /// stops there and raises its collider's onCollision.
    Projectile,
};

/// Moves its object at every physics step, in the shape of the Collider on the same object. It never turns it.
class Body final : public Component {
public:
    BodyKind kind = BodyKind::Walker;
    float mass = 1;
    bool useGravity = true;
    /// A kinematic body stays where it is put and loses its velocity.
    bool isKinematic = false;
    /// False hides the body from other bodies, triggers and rays.
    bool detectCollisions = true;
    /// How fast a walker on the ground loses its velocity, per second.
    float groundDrag = 6;
    /// The scenery that stops a projectile. Ground always does.
    LayerMask hitLayers = 0;
    /// Lost when the body is disabled. Walking is not part of it.
    Vec3 velocity{0};

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

    /// Pushes for one physics step.
    void AddForce(const Vec3& force);
    /// Away from `origin`, fading to nothing at `radius`.
    void AddExplosionForce(float force, const Vec3& origin, float radius);
    /// Walks at this velocity during the next step, on top of any knock-back.
    void Walk(const Vec3& walkVelocity) { m_Walk = walkVelocity; }
    bool IsGrounded() const { return m_Grounded; }

private:
    friend class PhysicsWorld;

    bool IsSolid() const;
    float InverseMass() const;
    void ComeToRest();

    Ref<Collider> m_Collider;
    Vec3 m_Walk{0};
    bool m_Grounded = false;
    /// Where the last step left it; nothing before its first.
    std::optional<Vec3> m_SteppedTo;
    /// How far that step moved it.
    Vec3 m_Stride{0};
    /// Where it is shown between steps.
    std::optional<Vec3> m_ShownAt;
    std::vector<Ref<Collider>> m_Ignored;
    std::vector<Ref<Collider>> m_Triggers;
};
