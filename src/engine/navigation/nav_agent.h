#pragma once

#include "engine/engine.h"

#include <optional>

class Body;

/// Walks its object to a destination over the NavGrid: through its Body when it has one, so knock-back adds to the
/// walk.
class NavAgent final : public Component {
public:
    float maxSpeed = 1;
    bool canMove = true;
    bool canSearch = true;
    /// Seconds between two searches.
    float searchInterval = 0.3f;
    /// The agent rests when it is this near to where it is going.
    float endDistance = 0.2f;

    /// Raised just before each search: the moment to update the destination.
    Event<> onSearchPath;

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnPhysicsStep() override;

    /// Forgotten when the agent is disabled.
    const std::optional<Vec3>& Destination() const { return m_Destination; }
    void SetDestination(const Vec3& destination) { m_Destination = destination; }
    /// How it walked in the last step; zero at rest.
    const Vec3& Velocity() const { return m_Velocity; }

private:
    bool NeedsSearch() const;
    void Search();

    Ref<Body> m_Body;
    std::optional<Vec3> m_Destination;
    std::optional<Vec3> m_Corner;
    Vec3 m_SearchedFor{0};
    Vec3 m_Velocity{0};
    float m_SinceSearch = 0;
};
