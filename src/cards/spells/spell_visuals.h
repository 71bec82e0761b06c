#pragma once

#include "engine/engine.h"

class KM_ParticleAdjuster;

/// The circle on the ground that shows where a dragged spell would strike.
class KM_MagicCircle final : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(float radius);

    const std::string& ID() const { return m_ID; }

private:
    std::string m_ID;  ///< Circles with one id are one kind, made once per battle.
    Ref<KM_ParticleAdjuster> m_ParticleAdjuster;
};

/// What a spell's strike looks like. It decides the moment at which the spell acts, and is reused once inactive.
class KM_SpellVisualEffect : public Component {
public:
    void Describe(Fields& fields) override;
    virtual void Init(float size, const Vec3& spawnPos, std::function<void()> activateSpell);

    const std::string& ID() const { return m_ID; }

protected:
    std::string m_ID;
    float m_activationDelay = 0;  ///< Seconds of real time.
    Ref<KM_ParticleAdjuster> m_ParticleAdjuster;
    Vec3 m_spawnPosOffset{0, 0.5f, 0};
};
