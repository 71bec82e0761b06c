/*
 * Flies pooled card shapes from one point to another, moving and scaling them. Creation publishes
 * the component in a shared service record and hands the pool its prefab, so both must precede any
 * flight. The two play calls end in the sequence builder, which takes a shape from the pool and
 * returns a paused flight.
 */
#include "battle_ui/widgets/card_drafting_vfx.h"

#include "core/shell/audio_manager.h"
#include "engine/audio/audio.h"

REGISTER_TYPE(KM_CardDraftingVfx);

namespace {

struct SharedEffect {
    Ref<KM_CardDraftingVfx> instance;
};

}  // namespace

Ref<KM_CardDraftingVfx> KM_CardDraftingVfx::insetace() {
    return Service<SharedEffect>().instance;
}

void KM_CardDraftingVfx::Describe(Fields& fields) {
    fields.Required("m_CardDraftingVfxPrefab", m_CardDraftingVfxPrefab);
    fields("m_UseStartPointRef", m_UseStartPointRef)("m_UseEndPointRef", m_UseEndPointRef);
    fields.Required("m_startPoint", m_startPoint).Required("m_endPoint", m_endPoint);
    fields("m_MoveDuration", m_MoveDuration)("m_ScaleDuration", m_ScaleDuration)("m_Sfx", m_Sfx);
}

void KM_CardDraftingVfx::OnCreated() {
    Service<SharedEffect>().instance = this;
    m_CardDraftingVfxPooler.PoolObject(m_CardDraftingVfxPrefab, Object(), 1);
}

void KM_CardDraftingVfx::PlayDraftCardVfx(const Vec3& startScale, const Vec3& endScale,
                                          float draftingAnimSpeedMultiplier,
                                          std::function<void()> draftingOnCompleteAct) {
    // The start point is read at the moment of the call, so each flight leaves from wherever the
    // point is then.
    PlayDraftCardVfx(std::move(draftingOnCompleteAct), m_startPoint->Position(), startScale, endScale,
                     draftingAnimSpeedMultiplier);
}

void KM_CardDraftingVfx::PlayDraftCardVfx(std::function<void()> draftingOnCompleteAct, const Vec3& overrideStartPos,
                                          const Vec3& startScale, const Vec3& endScale,
                                          float draftingAnimSpeedMultiplier) {
    // The multiplier scales speed, not duration: at 2, a flight of 0.6 seconds takes 0.3.
    MoveCardSeq(std::move(draftingOnCompleteAct), overrideStartPos, m_endPoint->Position(), startScale, endScale)
        .SetTimeScale(draftingAnimSpeedMultiplier)
        .Play();
}

Sequence KM_CardDraftingVfx::MoveCardSeq(std::function<void()> draftingOnCompleteAct, const Vec3& overrideStartPos,
                                         const Vec3& overrideEndPos, const Vec3& startScale, const Vec3& endScale) {
    // The sound starts when the flight is built, not when it is played, so a caller that holds the
    // paused sequence back hears it first.
    KM_AudioManager::Instance()->PlaySfx(m_Sfx);

    const Ref<SceneObject> card = m_CardDraftingVfxPooler.GetPooledObject();
    card->SetActive(true);
    // A pooled shape still has the place and size in which its last flight ended, so both are set
    // anew.
    card->SetPosition(overrideStartPos);
    card->SetLocalScale(startScale);

    // Move and scale run side by side, and the longer one decides when the flight completes.
    const Sequence flight = Sequence::Create(this)
                                .Append(Tween::Move(card, overrideEndPos, m_MoveDuration))
                                .Join(Tween::Scale(card, endScale, m_ScaleDuration));
    // The callback runs before the shape is hidden, so what it shows can already be in place. An
    // empty callback is skipped.
    flight.SetId("drafting sequence").Pause().OnComplete([card, landed = std::move(draftingOnCompleteAct)] {
        if (landed) landed();
        card->SetActive(false);
    });
    return flight;
}
