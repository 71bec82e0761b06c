/*
 * Simulates particles on the processor and hands them to the draw list as one batch of quads. Each
 * late frame `Advance` ages and moves the living and drops the dead, then `EmitFor` works out how
 * many are due, and `Emit` adds them through `Spawn`. Starting an effect only sets flags and the
 * clock, which the next late frame acts on. With `worldSpace`, particles are stored in world
 * units; without it they stay in the object's own space, and its matrix is applied only for bounds
 * and drawing.
 */
#include "engine/render/particle_emitter.h"

#include "engine/render/extent.h"

#include <random>

REGISTER_TYPE(ParticleEmitter);

namespace {

const Vec2 kFullTurn{0, 2 * kPi};
constexpr float kPrewarmStep = 0.1f;
// Stands in for a lifetime or duration of 0, by which ages and the clock could not be divided.
constexpr float kShortest = 0.001f;

Pixels PaintSoftDot() {
    constexpr int kSide = 64;
    Pixels dot(kSide, kSide);
    for (int y = 0; y < kSide; ++y) {
        for (int x = 0; x < kSide; ++x) {
            // Pixel centres are mapped to -1 to 1 on both axes, so the alpha reaches 0 at the
            // picture's edge and the corners stay clear.
            const float fromCenter = glm::length((Vec2(x, y) + 0.5f) * (2.0f / kSide) - 1.0f);
            dot.At(x, y) = {255, 255, 255, static_cast<uint8_t>(255 * (1 - glm::smoothstep(0.15f, 1.0f, fromCenter)))};
        }
    }
    return dot;
}

struct SharedByEmitters {
    Sprite softDot{PaintSoftDot()};
    std::minstd_rand chance;
};

float Between(Vec2 range) {
    return glm::mix(range.x, range.y,
                    Service<SharedByEmitters>().chance() / static_cast<float>(std::minstd_rand::max()));
}

Vec3 AroundUp() {
    const float turn = Between(kFullTurn);
    return {std::sin(turn), 0, std::cos(turn)};
}

Vec3 DirectionWithin(float degreesFromUp) {
    // Drawing the height evenly, not the angle, spreads directions evenly over the cap instead of
    // crowding them around its pole. With 180 degrees the height runs from -1 to 1, which is the
    // whole sphere.
    const float y = Between({std::cos(glm::radians(degreesFromUp)), 1});
    return AroundUp() * std::sqrt(std::max(1 - y * y, 0.0f)) + Vec3(0, y, 0);
}

template <class T>
T AtLife(const std::vector<T>& keys, float life, T fallback) {
    if (keys.empty()) {
        return fallback;
    }
    // With three keys, a life of 0.75 gives place 1.5, halfway between the last two. At a life of
    // 1 the place is the last key itself, and the `min` below keeps its neighbour inside the list.
    const float place = std::clamp(life, 0.0f, 1.0f) * (keys.size() - 1);
    const auto key = static_cast<size_t>(place);
    return Lerp(keys[key], keys[std::min(key + 1, keys.size() - 1)], place - key);
}

float ScaleOf(const Mat4& toWorld) {
    // The x axis speaks for all three: uneven scales do not stretch sizes or gravity.
    return AxisLengths(toWorld).x;
}

}  // namespace

void ParticleEmitter::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields("sprite", sprite)("additive", additive)("facing", facing)("stretch", stretch);
    fields("playOnEnable", playOnEnable)("loop", loop)("prewarm", prewarm)("delay", delay)("duration", duration);
    fields("rate", rate)("burst", burst)("maxParticles", maxParticles)("deactivateWhenDone", deactivateWhenDone);
    fields("shape", shape)("radius", radius)("spread", spread)("box", box);
    fields("lifetime", lifetime)("speed", speed)("size", size)("angle", angle)("spin", spin);
    fields("velocity", velocity)("gravity", gravity)("drag", drag)("worldSpace", worldSpace);
    fields("color", color)("colorOverLife", colorOverLife)("sizeOverLife", sizeOverLife);
    fields("simulationSpeed", simulationSpeed)("realTime", realTime);
}

void ParticleEmitter::OnEnabled() {
    Drawable::OnEnabled();
    if (playOnEnable) {
        Restart();
    }
}

void ParticleEmitter::OnDisabled() {
    Drawable::OnDisabled();
    m_Emitting = false;
    m_Particles.clear();
}

void ParticleEmitter::Play() {
    for (const Ref<ParticleEmitter>& emitter : Object()->GetComponentsInChildren<ParticleEmitter>()) {
        // A loop that is already emitting runs on undisturbed. A restart leaves the living
        // particles alone.
        if (!emitter->loop || !emitter->m_Emitting) {
            emitter->Restart();
        }
    }
}

void ParticleEmitter::Stop() {
    for (const Ref<ParticleEmitter>& emitter : Object()->GetComponentsInChildren<ParticleEmitter>()) {
        emitter->m_Emitting = false;
    }
}

void ParticleEmitter::Clear() {
    for (const Ref<ParticleEmitter>& emitter : Object()->GetComponentsInChildren<ParticleEmitter>()) {
        emitter->m_Particles.clear();
    }
}

// Nothing is emitted before the late frame: whoever switches an effect on may place it afterwards.
void ParticleEmitter::Restart() {
    m_Emitting = m_BurstDue = true;
    m_PrewarmDue = prewarm && loop;
    // Below zero the clock counts down the delay, and both rate and burst wait for it to pass.
    m_Clock = -delay;
    m_Owed = 0;
}

void ParticleEmitter::OnLateFrame() {
    if (!IsPlaying()) {
        return;
    }
    // The flag is cleared first, so this happens once per start. Small steps give the particles
    // different ages, as all that are born in one step start at age 0; the longest lifetime is
    // enough to fill the effect.
    if (std::exchange(m_PrewarmDue, false)) {
        for (float warmed = 0; warmed < lifetime.y; warmed += kPrewarmStep) {
            Advance(kPrewarmStep);
        }
    }
    Advance((realTime ? Time::RealDelta() : Time::Delta()) * simulationSpeed);
    // Reached only in a frame that began with something playing, so an idle emitter does not
    // switch its object off.
    if (deactivateWhenDone && !IsPlaying()) {
        Object()->SetActive(false);
    }
}

void ParticleEmitter::Advance(float seconds) {
    // Particles in world units need the object's scale here; the others get it from the matrix
    // when drawn.
    const Vec3 pull = gravity * (worldSpace ? ScaleOf(Object()->WorldMatrix()) : 1) * seconds;
    // Exponential, so that the slowing does not depend on the frame rate: a drag of 1 leaves about
    // 37% of the speed after a second, in one step or in sixty.
    const float kept = std::exp(-drag * seconds);
    for (Particle& particle : m_Particles) {
        particle.age += seconds;
        particle.velocity = (particle.velocity + pull) * kept;
        particle.position += particle.velocity * seconds;
        particle.angle += particle.spin * seconds;
    }
    // Comes before emission and after ageing, so whatever is left to draw has an age below its
    // lifetime.
    std::erase_if(m_Particles, [](const Particle& particle) { return particle.age >= particle.lifetime; });
    if (m_Emitting) {
        EmitFor(seconds);
    }
}

void ParticleEmitter::EmitFor(float seconds) {
    // The part of a step that falls within the delay emits nothing: from -0.1, a step of 0.3
    // counts as 0.2.
    const float from = std::max(m_Clock, 0.0f);
    m_Clock += seconds;
    if (m_Clock < 0) {
        return;
    }
    m_Owed += rate * ((loop ? m_Clock : std::min(m_Clock, duration)) - from);
    // The fraction is carried over, or low rates would never emit: 10 a second at 0.016 seconds a
    // frame owes 0.16 each time, and the first particle comes in the seventh frame.
    const int due = static_cast<int>(m_Owed);
    m_Owed -= due;
    Emit(due + (std::exchange(m_BurstDue, false) ? burst : 0));
    if (m_Clock >= duration) {
        // Keeps the overshoot, so that loops do not drift: with a duration of 1, a clock of 1.05
        // goes on from 0.05.
        m_Clock = std::fmod(m_Clock, std::max(duration, kShortest));
        m_BurstDue = loop;
    }
    // Without a rate, a single run is over as soon as its burst is out.
    m_Emitting = loop || (rate > 0 && from + seconds < duration);
}

void ParticleEmitter::Emit(int count) {
    // What the limit turns away is lost, not owed to a later frame.
    for (int made = 0; made < count && ParticleCount() < maxParticles; ++made) {
        m_Particles.push_back(Spawn());
    }
}

ParticleEmitter::Particle ParticleEmitter::Spawn() {
    Vec3 heading =
        shape == EmitterShape::Ring ? AroundUp() : DirectionWithin(shape == EmitterShape::Sphere ? 180 : spread);
    Vec3 position = heading * radius;
    if (shape == EmitterShape::Sphere) {
        // The cube root fills the volume evenly: a draw of 0.125 lands at half the radius, within
        // which lies an eighth of the volume. The cone's disc needs a square root for the same
        // reason.
        position *= std::cbrt(Between({0, 1}));
    } else if (shape == EmitterShape::Cone) {
        position = AroundUp() * radius * std::sqrt(Between({0, 1}));
    } else if (shape == EmitterShape::Box) {
        position = box * Vec3{Between({-0.5f, 0.5f}), Between({-0.5f, 0.5f}), Between({-0.5f, 0.5f})};
    }
    const Mat4 toWorld = worldSpace ? Object()->WorldMatrix() : Mat4(1);
    // The heading turns and scales with the object, while `velocity` is only scaled and so keeps
    // to the world's axes. Without `worldSpace` the matrix is the identity and changes nothing.
    return {.position = toWorld * Vec4(position, 1),
            .velocity = glm::mat3(toWorld) * heading * Between(speed) + velocity * ScaleOf(toWorld),
            .age = 0,
            .lifetime = std::max(Between(lifetime), kShortest),
            .size = Between(size) * ScaleOf(toWorld),
            .angle = glm::radians(Between(angle)),
            .spin = glm::radians(Between(spin))};
}

Bounds ParticleEmitter::WorldBounds() {
    // Takes the largest key of the curve, whatever the particles' ages.
    const float growth = (sizeOverLife.empty() ? 1 : std::ranges::max(sizeOverLife)) *
                         (facing == ParticleFacing::Velocity ? stretch : 1);
    Extent own;
    for (const Particle& particle : m_Particles) {
        own.Add(particle.position, Vec3(particle.size * growth));
    }
    Extent inWorld;
    inWorld.Add(own.ToBounds(), worldSpace ? Mat4(1) : Object()->WorldMatrix());
    return inWorld.ToBounds();
}

void ParticleEmitter::Submit(DrawList& list) {
    if (m_Particles.empty()) {
        return;
    }
    Sprite& picture = sprite ? *sprite : Service<SharedByEmitters>().softDot;
    const SpriteRegion region = picture.Region(AtlasGroup::World);
    const Mat4 toWorld = worldSpace ? Mat4(1) : Object()->WorldMatrix();
    // Width is the unit and height follows the picture: 64 by 32 pixels gives 1 by 0.5. In world
    // space the scale is 1 here, as `Spawn` has already put it into each size.
    const Vec2 proportions =
        Vec2(facing == ParticleFacing::Velocity ? stretch : 1, picture.Size().y / picture.Size().x) * ScaleOf(toWorld);
    const Vec3 right = facing == ParticleFacing::Ground ? Vec3(1, 0, 0) : list.right;
    const Vec3 up = facing == ParticleFacing::Ground ? Vec3(0, 0, 1) : list.up;

    std::vector<Vertex3D> quads;
    quads.reserve(m_Particles.size() * 4);
    for (const Particle& particle : m_Particles) {
        const float life = particle.age / particle.lifetime;
        const Vec3 heading = glm::mat3(toWorld) * particle.velocity;
        // The velocity's direction as seen in the plane of the quad; the particle's own angle and
        // spin are then ignored.
        const float turn = facing == ParticleFacing::Velocity
                               ? std::atan2(glm::dot(heading, up), glm::dot(heading, right))
                               : particle.angle;
        const Vec2 sides = proportions * particle.size * AtLife(sizeOverLife, life, 1.0f);
        const Vec3 across = (right * std::cos(turn) + up * std::sin(turn)) * sides.x;
        const Vec3 upwards = (up * std::cos(turn) - right * std::sin(turn)) * sides.y;
        // Steps back from the pivot to the corner where the quad starts, so the pivot lies on the
        // particle's position.
        const Vec3 corner =
            Vec3(toWorld * Vec4(particle.position, 1)) - across * picture.pivot.x - upwards * picture.pivot.y;
        const auto quad = region.Quad(corner, across, upwards, color * AtLife(colorOverLife, life, Color{1, 1, 1, 1}));
        quads.insert(quads.end(), quad.begin(), quad.end());
    }
    list.AddQuads(quads, {.texture = region.texture, .additive = additive});
}
