/*
 * Moves bodies in fixed steps and answers rays and area queries. A frame calls BeginSteps, then
 * Step as often as needed, then EndSteps, which shifts bodies back for display only. Within a step
 * projectiles fly at once, while walkers are first gathered with their goals, pushed apart, and
 * then moved one by one around boxes and over the ground; events wait until all have moved.
 * Scenery sits in a grid that is rebuilt on the first query after a change, and walkers in one
 * that each step builds anew and later casts reuse.
 */
#include "engine/physics/physics_world.h"

#include <cmath>

namespace {

/// Short enough that nobody passes through a wall, however hard the knock.
constexpr float kMaxStride = 0.45f;
/// The share of an overlap undone in one step; less than all, so that crowds settle without shaking.
constexpr float kPushStiffness = 0.5f;
/// Walkers that meet head-on slide past each other by this share of the push.
constexpr float kSidestep = 0.15f;
/// Faster than this, a walker counts as knocked back and may go over a cliff.
constexpr float kKnockedSpeed = 1;
// In radians, about 137.5 degrees: successive multiples point in well spread directions.
constexpr float kGoldenAngle = 2.39996f;

Vec2 Flat(const Vec3& point) {
    return {point.x, point.z};
}

bool Lists(const std::vector<Ref<Collider>>& colliders, const Collider* collider) {
    return std::ranges::any_of(colliders, [&](const Ref<Collider>& listed) { return listed.Get() == collider; });
}

Vec2 Limited(Vec2 vector, float limit) {
    const float length = glm::length(vector);
    return length > limit ? vector * (limit / length) : vector;
}

/// The nearest place where a circle is clear of a box.
Vec2 OutsideOf(const Aabb& box, Vec2 place, float radius) {
    const Vec2 min = Flat(box.min), max = Flat(box.max);
    const Vec2 nearest = glm::clamp(place, min, max);
    if (nearest != place) {
        const float distance = glm::distance(place, nearest);
        // The distance is not zero here, since `nearest` differs from `place`.
        return distance >= radius ? place : nearest + (place - nearest) * (radius / distance);
    }
    // The centre is inside, so it leaves by the closest side. In a box from (0, 0) to (4, 2), the
    // place (1, 1.5) is 1 deep in x and 0.5 in y, and with radius 0.5 it ends at (1, 2.5).
    const Vec2 depth = glm::min(place - min, max - place);
    const int axis = depth.x < depth.y ? 0 : 1;
    place[axis] = place[axis] - min[axis] < max[axis] - place[axis] ? min[axis] - radius : max[axis] + radius;
    return place;
}

// Shortens `reach` to each hit, so a collider asked later can only win by being nearer.
void KeepNearer(Collider& collider, const Ray& ray, float& reach, std::optional<RaycastHit>& nearest) {
    if (std::optional<RaycastHit> hit = collider.Raycast(ray, reach)) {
        reach = hit->distance;
        nearest = hit;
    }
}

}  // namespace

Aabb PhysicsWorld::Walker::BoxAt(Vec2 place) const {
    return Aabb::Around({place.x, foot.y + height / 2, place.y}, {radius, height / 2, radius});
}

void PhysicsWorld::AddScenery(Collider& collider) {
    // The type is looked up once here, to spare every query the cast.
    m_Scenery.push_back({&collider, dynamic_cast<MeshCollider*>(&collider)});
    RecheckScenery();
}

void PhysicsWorld::RemoveScenery(const Collider& collider) {
    if (std::erase_if(m_Scenery, [&](const Scenery& scenery) { return scenery.collider == &collider; }))
        RecheckScenery();
}

void PhysicsWorld::AddBody(Body& body) {
    m_Bodies.push_back(&body);
}

void PhysicsWorld::RemoveBody(const Body& body) {
    std::erase(m_Bodies, &body);
}

void PhysicsWorld::Ignore(Collider& own, Ref<Collider> other, bool ignore) {
    const Ref<Body> body = own.GetComponent<Body>();
    if (!body) return;
    // Erasing first keeps a collider from being listed twice, and is all there is to do when
    // `ignore` is false.
    std::erase(body->m_Ignored, other);
    if (ignore) body->m_Ignored.push_back(other);
}

void PhysicsWorld::CheckScenery() {
    if (std::exchange(m_SceneryChecked, true)) return;
    // The grid depends on the boxes alone, so a recheck that finds them all unchanged keeps it.
    bool changed = m_SceneryBoxes.size() != m_Scenery.size();
    m_SceneryBoxes.resize(m_Scenery.size());
    for (size_t i = 0; i < m_Scenery.size(); ++i) {
        const Aabb box = m_Scenery[i].collider->WorldBounds();
        changed |= box.min != m_SceneryBoxes[i].min || box.max != m_SceneryBoxes[i].max;
        m_SceneryBoxes[i] = box;
    }
    if (changed) m_SceneryGrid.Build(m_SceneryBoxes);
}

template <class Visit>
void PhysicsWorld::ForSceneryIn(const Aabb& area, Visit visit) {
    CheckScenery();
    m_SceneryGrid.Query(area, [&](int index) {
        // Visitors get only boxes that overlap the area, whatever candidates the grid offers.
        if (area.Overlaps(m_SceneryBoxes[index])) visit(m_Scenery[index], m_SceneryBoxes[index]);
    });
}

std::optional<float> PhysicsWorld::GroundHeight(float x, float z) {
    std::optional<float> highest;
    // A box without width but of huge height stands for the vertical line through the point.
    ForSceneryIn(Aabb::Around({x, 0, z}, {0, 1e9f, 0}), [&](const Scenery& scenery, const Aabb&) {
        // An empty optional compares less than any number, so a mesh that does not reach this
        // point never lowers the result.
        if (scenery.mesh && !scenery.mesh->isTrigger) highest = std::max(highest, scenery.mesh->HeightAt(x, z));
    });
    return highest;
}

bool PhysicsWorld::IsBlocked(const Aabb& area, LayerMask layers) {
    bool blocked = false;
    ForSceneryIn(area, [&](const Scenery& scenery, const Aabb&) {
        blocked |= scenery.IsSolidBox() && scenery.collider->IsOn(layers);
    });
    return blocked;
}

LayerMask PhysicsWorld::LayersOn::Note(LayerMask found) {
    layers = found;
    known = true;
    // Remembers the count of layer changes at this moment; once it moves on, Stale() asks for a
    // new look.
    changes = World::LayerChanges();
    return layers;
}

LayerMask PhysicsWorld::SceneryLayers() {
    if (!m_SceneryLayers.Stale()) return m_SceneryLayers.layers;
    LayerMask found = 0;
    for (const Scenery& scenery : m_Scenery) found |= LayerMask(1) << scenery.collider->Object()->Layer();
    return m_SceneryLayers.Note(found);
}

LayerMask PhysicsWorld::WalkerLayers() {
    if (!m_WalkerLayers.Stale()) return m_WalkerLayers.layers;
    LayerMask found = 0;
    for (const Walker& walker : m_Walkers) {
        if (walker.collider) found |= LayerMask(1) << walker.collider->Object()->Layer();
    }
    return m_WalkerLayers.Note(found);
}

std::optional<RaycastHit> PhysicsWorld::CastAtScenery(const Ray& ray, float reach, const Filter& accept) {
    CheckScenery();
    std::optional<RaycastHit> nearest;
    // The ground lies in every column, and is to be asked only once.
    m_AskedBy.resize(m_Scenery.size());
    // Zero is the mark of entries never asked, so no cast may carry it. When the counter wraps,
    // all marks are wiped to 0 and the cast takes number 1.
    if (++m_Casts == 0) std::ranges::fill(m_AskedBy, m_Casts++);
    const uint32_t cast = m_Casts;
    m_SceneryGrid.Trace(ray, reach, [&](int index) {
        // Marked before `accept` is asked, so a refused collider is not asked again either.
        if (std::exchange(m_AskedBy[index], cast) == cast) return;
        if (accept(*m_Scenery[index].collider)) KeepNearer(*m_Scenery[index].collider, ray, reach, nearest);
    });
    return nearest;
}

std::optional<RaycastHit> PhysicsWorld::Cast(const Ray& ray, float reach, const Filter& accept, LayerMask layers) {
    std::optional<RaycastHit> nearest;
    if (layers & SceneryLayers()) nearest = CastAtScenery(ray, reach, accept);
    // Walkers behind the scenery that was hit are now out of reach.
    if (nearest) reach = nearest->distance;
    if (!(layers & WalkerLayers())) return nearest;
    m_WalkerGrid.Trace(ray, reach, [&](int index) {
        const Walker& walker = m_Walkers[index];
        // The list dates from the last step; since then a body may have gone or stopped being
        // solid.
        if (walker.body && walker.body->IsSolid() && accept(*walker.collider))
            KeepNearer(*walker.collider, ray, reach, nearest);
    });
    return nearest;
}

void PhysicsWorld::BeginSteps() {
    for (Body* body : m_Bodies) {
        if (!body->m_ShownAt) continue;
        // Still exactly where EndSteps showed it, so nobody has moved it and the true place can be
        // restored. `m_SteppedTo` is set whenever `m_ShownAt` is.
        if (body->Position() == *body->m_ShownAt && !body->isKinematic) {
            body->SetPosition(*body->m_SteppedTo);
        } else {
            // It was moved from outside: the new place stands, and without a stride it does not
            // glide away from it.
            body->m_Stride = Vec3(0);
        }
        body->m_ShownAt.reset();
    }
}

void PhysicsWorld::EndSteps() {
    // The share of the last step not yet shown. With steps of 0.02 and 0.005 gone since the last
    // one, it is 0.75, and a body that strode 0.4 is shown 0.3 short of its place.
    const float unplayed = 1 - float(std::fmod(Time::Now(), Time::kPhysicsStep)) / Time::kPhysicsStep;
    for (Body* body : m_Bodies) {
        if (body->m_Stride == Vec3(0) || body->isKinematic) continue;
        body->m_SteppedTo = body->Position();
        body->SetPosition(body->Position() - body->m_Stride * unplayed);
        // Read back instead of computed, because BeginSteps compares it with Position() for exact
        // equality.
        body->m_ShownAt = body->Position();
    }
}

void PhysicsWorld::Step(float seconds) {
    m_Walkers.clear();
    m_WalkerLayers.Forget();
    for (Body* body : m_Bodies) {
        // A body that does not move in this step must not glide by its earlier stride.
        body->m_Stride = Vec3(0);
        if (body->isKinematic) body->ComeToRest();
        if (body->kind == BodyKind::Walker) {
            // Kinematic walkers join as well: they push others but are not pushed.
            AddWalker(*body, seconds);
        } else if (!body->isKinematic) {
            Fly(*body, seconds);
        }
    }
    // Needs the goals of all walkers, and must come before the first of them moves.
    PushWalkersApart();
    for (Walker& walker : m_Walkers) {
        if (walker.inverseMass == 0) continue;
        // On its first step, notes the triggers it was placed in, so that leaving them in this
        // very step is reported.
        if (!walker.body->m_SteppedTo) TrackTriggers(walker);
        KeepOutOfBoxes(walker);
        Walk(walker, seconds);
        TrackTriggers(walker);
    }
    // The list is taken away first, so listeners cannot disturb it while it is read. An earlier
    // listener may have destroyed either collider, hence the test of both.
    for (const Notice& notice : std::exchange(m_Notices, {})) {
        if (notice.own && notice.other) ((*notice.own).*notice.event).Invoke(notice.other);
    }
}

void PhysicsWorld::Fly(Body& body, float seconds) {
    // A projectile that has hit something rests until it is given a velocity again.
    if (body.m_Grounded && body.velocity == Vec3(0)) return;
    if (body.useGravity) body.velocity.y += Physics::kGravity * seconds;
    const Vec3 position = body.Object()->Position();
    Vec3 to = position + body.velocity * seconds;
    // Starts where the last step left it, not where it is now, so a move made through the
    // transform is swept too.
    const std::optional<RaycastHit> hit = Sweep(body, body.m_SteppedTo.value_or(position), to);
    body.m_Grounded = hit.has_value();
    if (hit) {
        to = hit->point;
        body.velocity = Vec3(0);
        m_Notices.push_back({&Collider::onCollision, body.m_Collider, hit->collider});
    }
    body.m_SteppedTo = to;
    // After a hit the stride stays zero, which makes EndSteps show the projectile at the place of
    // impact.
    if (!hit) body.m_Stride = to - position;
    if (to != position) body.Object()->SetPosition(to);
}

std::optional<RaycastHit> PhysicsWorld::Sweep(const Body& body, const Vec3& from, const Vec3& to) {
    const float length = glm::distance(from, to);
    if (length == 0 || !body.IsSolid()) return std::nullopt;
    const Aabb box = body.m_Collider->WorldBounds();
    const float radius = (box.max.x - box.min.x) / 2;
    const Filter stops = [&](const Collider& other) {
        const bool listed = other.IsOn(body.hitLayers) || dynamic_cast<const MeshCollider*>(&other);
        return listed && !other.isTrigger && !Lists(body.m_Ignored, &other);
    };
    // Only the sphere's leading point counts, so that a shot may skim the ground it is fired from.
    const Ray path{from, (to - from) / length};
    // The leading point is one radius ahead of the centre. With radius 0.2, a move of 2.9 looks
    // 3.1 ahead; a wall at 3 stops the centre at 2.8. A hit closer than the radius leaves it at
    // `from`.
    if (std::optional<RaycastHit> hit = CastAtScenery(path, length + radius, stops)) {
        hit->point = from + path.direction * std::max(0.f, hit->distance - radius);
        return hit;
    }
    const std::optional<float> ground = GroundHeight(to.x, to.z);
    // The path met nothing, yet the projectile may have ended wholly under the ground. A short ray
    // from 1 above the surface then finds the hit to report.
    if (!ground || to.y + radius >= *ground) return std::nullopt;
    return CastAtScenery({{to.x, *ground + 1, to.z}, {0, -1, 0}}, 2, stops);
}

void PhysicsWorld::AddWalker(Body& body, float seconds) {
    // Taken before the test below, so that a walk order lasts one step even for a body that is not
    // solid.
    const Vec3 walk = std::exchange(body.m_Walk, Vec3(0));
    if (!body.IsSolid()) return;
    const Aabb box = body.m_Collider->WorldBounds();
    const Vec3 foot((box.min.x + box.max.x) / 2, box.min.y, (box.min.z + box.max.z) / 2);
    m_Walkers.push_back({.body = &body,
                         .collider = body.m_Collider,
                         .foot = foot,
                         .radius = (box.max.x - box.min.x) / 2,
                         .height = box.max.y - box.min.y,
                         .inverseMass = body.isKinematic ? 0 : body.InverseMass(),
                         .goal = Flat(foot) + Limited(Flat(walk + body.velocity) * seconds, kMaxStride)});
}

void PhysicsWorld::PushWalkersApart() {
    std::vector<Aabb> boxes;
    boxes.reserve(m_Walkers.size());
    for (const Walker& walker : m_Walkers) boxes.push_back(walker.BoxAt(walker.goal));
    // Casts go on using this grid until the next step.
    m_WalkerGrid.Build(boxes);

    for (int i = 0; i < int(m_Walkers.size()); ++i) {
        m_WalkerGrid.Query(
            boxes[i],
            [&](int j) {
                // The boxes have height, so walkers above one another do not push.
                if (!boxes[i].Overlaps(boxes[j])) return;
                Walker &a = m_Walkers[i], &b = m_Walkers[j];
                const float distance = glm::distance(a.goal, b.goal);
                const float overlap = a.radius + b.radius - distance;
                const float give = a.inverseMass + b.inverseMass;
                // Two kinematic walkers have nothing to give, and the push below would divide by
                // zero.
                if (overlap <= 0 || give == 0 || Lists(a.body->m_Ignored, b.collider.Get())) return;
                const Vec2 away = distance > 1e-4f
                                      ? (b.goal - a.goal) / distance
                                      : Vec2(std::cos(float(j) * kGoldenAngle), std::sin(float(j) * kGoldenAngle));
                // The lighter walker yields more. With masses 3 and 1 and an overlap of 0.2,
                // `give` is 1.33 and the push 0.075: the heavy one moves 0.025, the light one
                // 0.075, together half the overlap. The sideways part sends the two to opposite
                // sides.
                const Vec2 push = (away + Vec2(away.y, -away.x) * kSidestep) * (overlap * kPushStiffness / give);
                a.goal -= push * a.inverseMass;
                b.goal += push * b.inverseMass;
            },
            i);
    }
}

void PhysicsWorld::KeepOutOfBoxes(Walker& walker) {
    // Pushes from a crowd may have carried the goal beyond the longest stride, so it is cut again.
    walker.goal = Flat(walker.foot) + Limited(walker.goal - Flat(walker.foot), kMaxStride);
    ForSceneryIn(walker.BoxAt(walker.goal), [&](const Scenery& scenery, const Aabb& box) {
        if (scenery.IsSolidBox() && !Lists(walker.body->m_Ignored, scenery.collider))
            walker.goal = OutsideOf(box, walker.goal, walker.radius);
    });
}

void PhysicsWorld::Walk(Walker& walker, float seconds) {
    Body& body = *walker.body;
    const Vec3 start = walker.foot;
    Vec3& foot = walker.foot;

    std::optional<float> ground = GroundHeight(start.x, start.z);
    // In the air or knocked back it may fall any depth; otherwise a drop of more than a step's
    // height stops it like a wall.
    const bool mayDrop = !body.m_Grounded || glm::length(Flat(body.velocity)) > kKnockedSpeed;
    const auto tryStep = [&](float x, float z) {
        if (x == start.x && z == start.z) return false;
        const std::optional<float> there = GroundHeight(x, z);
        // Without ground under its start it may go anywhere. With it, the edge of the ground holds
        // it back, even when knocked.
        if (ground) {
            // Measured from the foot when that is higher: at height 3 over ground at 0, a walker
            // can reach a ledge at 3.4.
            if (!there || *there > std::max(start.y, *ground) + Physics::kStepHeight) return false;
            if (!mayDrop && *there < *ground - Physics::kStepHeight) return false;
        }
        foot = {x, start.y, z};
        ground = there;
        return true;
    };
    // Stopped by a cliff, it slides along it.
    if (!tryStep(walker.goal.x, walker.goal.y) && !tryStep(walker.goal.x, start.z)) tryStep(start.x, walker.goal.y);

    if (body.useGravity) body.velocity.y += Physics::kGravity * seconds;
    foot.y += body.velocity.y * seconds;
    // Keeps a walker on the ground when it goes downhill: if the ground falls by 0.3 in a step, it
    // is set down at once instead of falling. An upward velocity releases it.
    const float cling = body.m_Grounded && body.velocity.y <= 0 ? Physics::kStepHeight : 0;
    body.m_Grounded = ground && foot.y <= *ground + cling;
    if (body.m_Grounded) {
        // This also lifts it onto a ledge that it has just stepped on.
        foot.y = *ground;
        body.velocity.y = 0;
        // With drag 6 and a step of 0.02, 0.88 of the velocity is left. The lower bound keeps a
        // strong drag from reversing it, and the cut at 0.01 brings it to a full stop.
        body.velocity *= glm::length(body.velocity) < 0.01f ? 0 : std::max(0.f, 1 - body.groundDrag * seconds);
    }
    body.m_Stride = foot - start;
    // Adds the stride instead of using the foot, as the object's origin need not be at its foot.
    // It is set even without a move, which marks the first step as done.
    body.m_SteppedTo = body.Position() + body.m_Stride;
    if (foot != start) body.Object()->SetPosition(*body.m_SteppedTo);
}

void PhysicsWorld::TrackTriggers(const Walker& walker) {
    std::vector<Ref<Collider>> inside;
    ForSceneryIn(walker.BoxAt(Flat(walker.foot)), [&](const Scenery& scenery, const Aabb&) {
        if (scenery.collider->isTrigger && !scenery.mesh) inside.emplace_back(scenery.collider);
    });
    for (const Ref<Collider>& trigger : walker.body->m_Triggers) {
        // Only leaving is reported. A trigger that was disabled meanwhile counts as left, as it is
        // no longer among the scenery.
        if (!Lists(inside, trigger.Get())) m_Notices.push_back({&Collider::onTriggerExit, walker.collider, trigger});
    }
    walker.body->m_Triggers = std::move(inside);
}
