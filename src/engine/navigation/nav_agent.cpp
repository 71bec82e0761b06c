/*
 * Steers an object one corner at a time: each physics step renews a stale corner from the NavGrid,
 * then turns the way to it into a velocity. The search test reads the previous step's velocity, so
 * that is cleared only afterwards.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_grid.h"
#include "engine/physics/body.h"

REGISTER_TYPE(NavAgent);

namespace {

/// A destination that has jumped this far is searched for at once.
constexpr float kDestinationSlack = 1;
constexpr float kCornerReach = 0.4f;

Vec3 OnGround(const Vec3& from, const Vec3& to) {
    return {to.x - from.x, 0, to.z - from.z};
}

}  // namespace

void NavAgent::Describe(Fields& fields) {
    fields("maxSpeed", maxSpeed)("canMove", canMove)("canSearch", canSearch);
    fields("searchInterval", searchInterval)("endDistance", endDistance);
}

void NavAgent::OnEnabled() {
    m_Body = GetComponent<Body>();
}

void NavAgent::OnDisabled() {
    m_Destination.reset();
    m_Corner.reset();
    m_Velocity = Vec3(0);
}

bool NavAgent::NeedsSearch() const {
    // Without a destination this holds on every step, so onSearchPath keeps being raised until one
    // is set.
    if (!m_Corner || !m_Destination || m_SinceSearch >= searchInterval) return true;
    if (glm::distance(*m_Destination, m_SearchedFor) > kDestinationSlack) return true;
    const bool wasWalking = m_Velocity != Vec3(0);
    // A corner equal to the searched point is the last, so nearing it calls for no early search.
    return wasWalking && *m_Corner != m_SearchedFor &&
           glm::length(OnGround(Object()->Position(), *m_Corner)) < kCornerReach;
}

void NavAgent::Search() {
    m_SinceSearch = 0;
    onSearchPath.Invoke();
    // Read after the event, since a listener may have just set it.
    if (!m_Destination) return;
    m_SearchedFor = *m_Destination;
    m_Corner = NavGrid::Active().NextCorner(Object()->Position(), m_SearchedFor);
}

void NavAgent::OnPhysicsStep() {
    m_SinceSearch += Time::kPhysicsStep;
    if (canSearch && NeedsSearch()) Search();
    m_Velocity = Vec3(0);
    if (!canMove || !m_Corner || maxSpeed <= 0) return;

    const Vec3 way = OnGround(Object()->Position(), *m_Corner);
    const float distance = glm::length(way);
    if (distance <= std::max(endDistance, 1e-4f)) return;
    // The second bound keeps a step from overshooting: with 0.05 left, it covers at most 0.05.
    m_Velocity = way / distance * std::min(maxSpeed, distance / Time::kPhysicsStep);
    if (m_Body) {
        m_Body->Walk(m_Velocity);
    } else {
        Object()->SetPosition(Object()->Position() + m_Velocity * Time::kPhysicsStep);
    }
}
