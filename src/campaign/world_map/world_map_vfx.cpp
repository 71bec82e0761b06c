/*
 * Plays the health reward's effect: a copy of a window template flies from one position to another
 * while it changes scale, then runs the caller's action, plays a sound and is destroyed. Each call
 * makes its own copy, so several can fly at once.
 */
#include "campaign/world_map/world_map_vfx.h"

#include "core/shell/audio_manager.h"
#include "core/shell/windows_manager.h"
#include "engine/audio/audio.h"
#include "engine/tween/tween.h"

REGISTER_TYPE(KM_WorldMapVfx);

void KM_WorldMapVfx::Describe(Fields& fields) {
    fields("m_MoveDuration", m_MoveDuration)("m_ScaleDuration", m_ScaleDuration)("m_GetHealthSfx", m_GetHealthSfx);
}

void KM_WorldMapVfx::PlayGetHealthVfx(Action draftingOnCompleteAct, Vec3 overrideStartPos, Vec3 overrideEndPos,
                                      float startScale, float endScale, float animSpeedMultiplier) {
    const Ref<SceneObject> effect =
        KM_WindowsManager::Instance()->CloneWindowPrefab(KM_WindowType::WorldMapPrefab::GetHealthVfx, Object());
    if (!effect) return;
    effect->SetPosition(overrideStartPos);
    effect->SetLocalScale(Vec3(startScale));
    // The move and the scaling run together, so the longer one sets the length. With both at 0.6
    // seconds, a multiplier of 2 ends the flight after 0.3.
    Sequence::Create(this)
        .Append(Tween::Move(effect, overrideEndPos, m_MoveDuration))
        .Join(Tween::Scale(effect, endScale, m_ScaleDuration))
        .SetTimeScale(animSpeedMultiplier)
        .OnComplete([this, effect, onComplete = std::move(draftingOnCompleteAct)] {
            if (onComplete) onComplete();
            KM_AudioManager::Instance()->PlaySfx(m_GetHealthSfx);
            Destroy(effect);
        });
}
