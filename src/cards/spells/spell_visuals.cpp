/*
 * Sizes and places the visuals of a spell, and calls the spell's action when its visual says so.
 * The plain effect does this after a fixed delay. The projectile replaces that with a fall, a
 * landing and an explosion, and its enabled collider serves as the sign that it is still in
 * flight.
 */
#include "cards/spells/spell_visuals.h"

#include "core/framework/scene_components.h"
#include "engine/physics/physics.h"
#include "engine/tween/tween.h"

REGISTER_TYPE(KM_MagicCircle);

void KM_MagicCircle::Describe(Fields& fields) {
    fields("m_ID", m_ID).Required("m_ParticleAdjuster", m_ParticleAdjuster);
}

void KM_MagicCircle::Init(float radius) {
    // The adjuster is given a diameter: a radius of 3 becomes a size of 6.
    m_ParticleAdjuster->AdjustSize(2 * radius);
}

REGISTER_TYPE(KM_SpellVisualEffect);

void KM_SpellVisualEffect::Describe(Fields& fields) {
    fields("m_ID", m_ID)("m_activationDelay", m_activationDelay).Required("m_ParticleAdjuster", m_ParticleAdjuster);
    fields("m_spawnPosOffset", m_spawnPosOffset);
}

void KM_SpellVisualEffect::Init(float size, const Vec3& spawnPos, std::function<void()> activateSpell) {
    m_ParticleAdjuster->AdjustSize(size);
    SetPosition(spawnPos + m_spawnPosOffset);
    SetActive(true);
    // Children are switched on one by one, since activating the parent does not change a child's
    // own inactive flag.
    for (const Ref<SceneObject>& child : Object()->Children()) {
        child->SetActive(true);
    }
    Tween::DelayedCall(this, m_activationDelay, std::move(activateSpell)).UseRealTime();
}

/// A strike that falls from the sky and acts when it lands.
class KM_SpellProjectile final : public KM_SpellVisualEffect {
public:
    void Describe(Fields& fields) override {
        KM_SpellVisualEffect::Describe(fields);
        fields.Required("m_Rigidbody", m_Rigidbody).Required("m_Collider", m_Collider);
        fields.Required("m_ExplosionPrefab", m_ExplosionPrefab);
        fields("m_StartHeight", m_StartHeight)("m_ProjectileSpeed", m_ProjectileSpeed);
    }

    void OnCreated() override { m_Collider->onCollision.Add(this, &KM_SpellProjectile::Land); }

    /// Where there is no ground to meet, it lands at the height it was aimed at.
    void OnFrame() override {
        if (Position().y < m_ExplosionSpawnPos.y) Land();
    }

    // Does not call the base version, so the activation delay and spawn offset have no effect
    // here. For size 3 it starts 15 above the target at the default height, is sized 2.25 and gets
    // a downward push of 300.
    void Init(float size, const Vec3& spawnPos, std::function<void()> activateSpell) override {
        m_TempSizeMultiplier = size;
        m_ExplosionSpawnPos = spawnPos;
        m_ActivateSpell = std::move(activateSpell);
        SetPosition(spawnPos + kUp * (m_StartHeight * size));
        m_ParticleAdjuster->AdjustSize(kSizeInFlight * size);
        SetActive(true);
        m_Collider->SetEnabled(true);
        m_Rigidbody->SetEnabled(true);
        // Clears the speed left from an earlier flight, which would otherwise add to the new push.
        m_Rigidbody->velocity = Vec3(0);
        m_Rigidbody->AddForce(-kUp * (m_ProjectileSpeed * size));
    }

private:
    static constexpr float kSizeInFlight = 0.75f;
    static constexpr float kSecondsToExplode = 0.1f;
    static constexpr float kSecondsToVanish = 0.2f;

    void Land() {
        // Both a collision and OnFrame can call this, and OnFrame does so on each frame below the
        // target. Only the first call may schedule the explosion, or the spell would act twice.
        if (!m_Collider->IsEnabled()) {
            return;
        }
        m_Collider->SetEnabled(false);
        m_Rigidbody->SetEnabled(false);
        Tween::DelayedCall(this, kSecondsToExplode, [this] { Explode(); }).UseRealTime();
        Tween::DelayedCall(this, kSecondsToVanish, [this] { SetActive(false); }).UseRealTime();
    }

    void Explode() {
        // Appears at the point aimed at, not where the projectile came to rest.
        const auto explosion = Instantiate(m_ExplosionPrefab, m_ExplosionSpawnPos, kNoRotation);
        explosion->GetComponent<KM_ParticleAdjuster>()->AdjustSize(m_TempSizeMultiplier);
        explosion->SetActive(true);
        m_ActivateSpell();
    }

    Ref<Body> m_Rigidbody;
    Ref<SphereCollider> m_Collider;
    Ref<SceneObject> m_ExplosionPrefab;
    float m_StartHeight = 5;        ///< In spell radii.
    float m_ProjectileSpeed = 100;  ///< The force of its one push, for each unit of radius.
    float m_TempSizeMultiplier = 0;
    Vec3 m_ExplosionSpawnPos{0};
    Action m_ActivateSpell;
};
REGISTER_TYPE(KM_SpellProjectile);
