#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/spatial_grid.h"

/// Holds the enabled bodies and scenery, and steps them in the order enabled. Reached through Service<PhysicsWorld>().
class PhysicsWorld {
public:
    using Filter = std::function<bool(const Collider&)>;

    void AddScenery(Collider& collider);
    void RemoveScenery(const Collider& collider);
    /// Scenery may have moved: the next query looks at it again.
    void RecheckScenery() {
        m_SceneryChecked = false;
        m_SceneryLayers.Forget();
    }
    void AddBody(Body& body);
    void RemoveBody(const Body& body);
    static void Ignore(Collider& own, Ref<Collider> other, bool ignore);

    /// Puts bodies back where the last step left them, unless somebody has moved them since.
    void BeginSteps();
    void Step(float seconds);
    /// Shows bodies part of the way through their last step, so that they glide at any frame rate and in slow motion.
    void EndSteps();

    std::optional<RaycastHit> CastAtScenery(const Ray& ray, float reach, const Filter& accept);
    /// `accept` takes no collider outside `layers`, which lets the cast pass over whole groups unasked.
    std::optional<RaycastHit> Cast(const Ray& ray, float reach, const Filter& accept, LayerMask layers = kAllLayers);
    std::optional<float> GroundHeight(float x, float z);
    bool IsBlocked(const Aabb& area, LayerMask layers);

private:
    struct Scenery {
        Collider* collider = nullptr;
        /// The same collider, when it is a mesh.
        const MeshCollider* mesh = nullptr;

        bool IsSolidBox() const { return !mesh && !collider->isTrigger; }
    };

    /// A walking body during one step.
    struct Walker {
        Ref<Body> body;
        Ref<Collider> collider;
        Vec3 foot{0};
        float radius = 0;
        float height = 0;
        /// Zero for a kinematic body.
        float inverseMass = 0;
        /// Where on the ground it is heading in this step.
        Vec2 goal{0};

        Aabb BoxAt(Vec2 place) const;
    };

    /// Raised after the step, when listeners may change anything.
    struct Notice {
        Event<Ref<Collider>> Collider::*event;
        Ref<Collider> own;
        Ref<Collider> other;
    };

    /// The layers that some scenery or some walker of the last step is on.
    struct LayersOn {
        LayerMask layers = 0;
        bool known = false;
        uint32_t changes = 0;

        bool Stale() const { return !known || changes != World::LayerChanges(); }
        void Forget() { known = false; }
        LayerMask Note(LayerMask found);
    };

    template <class Visit>
    void ForSceneryIn(const Aabb& area, Visit visit);
    LayerMask SceneryLayers();
    LayerMask WalkerLayers();
    void CheckScenery();
    void Fly(Body& body, float seconds);
    std::optional<RaycastHit> Sweep(const Body& body, const Vec3& from, const Vec3& to);
    void AddWalker(Body& body, float seconds);
    void PushWalkersApart();
    void KeepOutOfBoxes(Walker& walker);
    void Walk(Walker& walker, float seconds);
    void TrackTriggers(const Walker& walker);

    /// A body leaves this list when it is disabled, which it is before it is destroyed.
    std::vector<Body*> m_Bodies;
    /// The same holds for a collider here.
    std::vector<Scenery> m_Scenery;
    std::vector<Aabb> m_SceneryBoxes;
    SpatialGrid m_SceneryGrid;
    bool m_SceneryChecked = false;
    std::vector<Walker> m_Walkers;
    SpatialGrid m_WalkerGrid;
    std::vector<Notice> m_Notices;
    LayersOn m_SceneryLayers;
    LayersOn m_WalkerLayers;
    /// Marks the scenery that a cast has asked, by the cast's number.
    std::vector<uint32_t> m_AskedBy;
    uint32_t m_Casts = 0;
};
