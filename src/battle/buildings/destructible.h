/*
 * Declares a breakable prop that can be damaged like other entities and can carry a bar in the
 * world. Its current health is the central state: it decides whether the prop can still be
 * attacked and what the bar shows.
 */
#pragma once

#include "battle/units/entity.h"

class Collider;
class KM_DestructibleUI;
class KM_SO_DestructibleRuntimeSets;
class KM_WorldObjectUI;
class ParticleEmitter;

/// A prop that can be broken. It has no side and no armour.
class KM_Destructible final : public Component, public KM_IDamageable, public KM_IHaveWorldObjectUI {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnLateFrame() override;

    void TakeDamage(int damage, KM_Allegiance attackerAllegiance, bool isCritical, bool ignoreArmor) override;
    void RestoreHealth(int healthRestored) override;
    /// Leaves its set at once, then crumbles.
    void DestroyObject();

    Ref<SceneObject> GetTransform() const override;
    Vec3 GetPosition() const override;
    float GetHitboxHeight() const override;
    // The side asking makes no difference. It is also true before the first frame, when health is
    // still zero.
    bool IsDisabled(KM_Allegiance) const override { return m_CurrentHealth <= 0; }
    void SetWorldUI(Ref<KM_WorldObjectUI> widget) override;
    std::string GetObjectName() const override;
    bool HaveWorldUI() const override { return static_cast<bool>(m_DestructibleUI); }
    Ref<Collider> MyCollider() const { return m_MyCollider; }
    int CurrentHealth() const { return m_CurrentHealth; }

private:
    void RefreshBar();

    KM_SO_DestructibleRuntimeSets* m_RuntimeSets = nullptr;
    int m_MaxHealth = 0;
    Ref<SceneObject> m_RendererHolder;
    Ref<ParticleEmitter> m_DestroyVFX;

    // Looked up in OnCreated; the hitbox height and the collision queries dereference it, so the
    // object must have a collider.
    Ref<Collider> m_MyCollider;
    // Damage cannot take it below zero, nor healing above m_MaxHealth.
    int m_CurrentHealth = 0;
    // Empty until SetWorldUI is called, so code that may run earlier checks it first.
    Ref<KM_DestructibleUI> m_DestructibleUI;
};
