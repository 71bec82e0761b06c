#pragma once

#include "engine/render/drawable.h"
#include "engine/render/sprite.h"

/// Where particles are born, and which way they set off.
enum class EmitterShape {
    /// Within `radius`, outwards.
    Sphere,
    /// On a flat disc of `radius`, upwards within `spread` degrees.
    Cone,
    /// On a flat circle of `radius`, outwards.
    Ring,
    /// Within `box`, upwards within `spread` degrees.
    Box,
};

enum class ParticleFacing { Camera, Ground, Velocity };

/// Emits, moves and draws sprites. Each `Vec2` is a range to draw from. Everything scales with the object. Particles
/// have their own generator: they never change the course of a game.
class ParticleEmitter final : public Drawable {
public:
    /// None is a soft round dot.
    Sprite* sprite = nullptr;
    bool additive = false;
    ParticleFacing facing = ParticleFacing::Camera;
    /// Particles that face their velocity are this many times as long as wide.
    float stretch = 3;

    bool playOnEnable = true;
    bool loop = false;
    /// Starts a looping effect as though it had been running for long.
    bool prewarm = false;
    float delay = 0;
    float duration = 1;
    /// Particles a second, and at the start of each `duration`.
    float rate = 0;
    int burst = 0;
    int maxParticles = 500;
    /// Deactivates the object once the last particle is gone, which hands it back to a pool.
    bool deactivateWhenDone = false;

    EmitterShape shape = EmitterShape::Sphere;
    float radius = 0;
    float spread = 20;
    Vec3 box{1};

    Vec2 lifetime{1};
    Vec2 speed{1};
    Vec2 size{0.3f};
    /// In degrees, and degrees a second.
    Vec2 angle{0};
    Vec2 spin{0};
    /// Added to every particle's first velocity, and its acceleration; with `worldSpace`, along the world's axes.
    Vec3 velocity{0};
    Vec3 gravity{0};
    float drag = 0;
    /// Leaves particles behind when the object moves.
    bool worldSpace = true;

    Color color{1, 1, 1, 1};
    /// Evenly spaced over a particle's life; they multiply `color` and `size`.
    std::vector<Color> colorOverLife;
    std::vector<float> sizeOverLife;

    float simulationSpeed = 1;
    bool realTime = false;

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnLateFrame() override;
    Bounds WorldBounds() override;
    void Submit(DrawList& list) override;

    /// These three also reach the emitters below this object. Living particles outlast `Stop`.
    void Play();
    void Stop();
    void Clear();
    void Emit(int count);
    /// Emitting, or some particle still lives.
    bool IsPlaying() const { return m_Emitting || !m_Particles.empty(); }
    int ParticleCount() const { return static_cast<int>(m_Particles.size()); }

private:
    struct Particle {
        Vec3 position, velocity;
        float age, lifetime, size, angle, spin;
    };

    void Restart();
    void Advance(float seconds);
    void EmitFor(float seconds);
    Particle Spawn();

    std::vector<Particle> m_Particles;
    bool m_Emitting = false;
    bool m_BurstDue = false;
    bool m_PrewarmDue = false;
    float m_Clock = 0;
    float m_Owed = 0;
};
