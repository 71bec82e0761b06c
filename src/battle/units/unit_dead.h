/*
 * Declares the asset that governs a death: Dead begins it, then Decaying is called repeatedly with
 * the time that has passed.
 */
#pragma once

#include "engine/engine.h"

class KM_IDamageable;

/// How something dies, and how long its corpse stays.
class KM_SO_Dead : public Asset {
public:
    void Describe(Fields& fields) override;
    virtual void Dead(KM_IDamageable& damageable) = 0;
    virtual void Decaying(KM_IDamageable& damageable, float elapsedTime) = 0;

protected:
    // In seconds, like the Time::Delta() that is counted off against it.
    float m_DecayingTime = 0;
};

class KM_SO_UnitDead final : public KM_SO_Dead {
public:
    void Dead(KM_IDamageable& damageable) override;
    void Decaying(KM_IDamageable& damageable, float elapsedTime) override;
};
