#pragma once

#include "engine/engine.h"

class KM_Projectile;

/// How a projectile flies.
class KM_SO_AttackMotion : public Asset {
public:
    virtual void StartMotion(KM_Projectile& projectile) = 0;
    virtual void UpdateMotion(KM_Projectile& projectile) = 0;
};

/// Straight, by the body's velocity.
class KM_SO_AttackMotion_RangedDirect final : public KM_SO_AttackMotion {
public:
    void StartMotion(KM_Projectile& projectile) override;
    void UpdateMotion(KM_Projectile& projectile) override;
};

/// An arc half as high as it is long.
class KM_SO_AttackMotion_RangedParabolic final : public KM_SO_AttackMotion {
public:
    void StartMotion(KM_Projectile& projectile) override;
    void UpdateMotion(KM_Projectile& projectile) override;

private:
    static void MoveParabolic(KM_Projectile& projectile);
};
