#include "battle/units/ability_controller.h"

#include "battle/units/ability.h"
#include "engine/render/particle_emitter.h"

KM_AbilityController::KM_AbilityController(KM_SO_Ability* data, Ref<SceneObject> abilityUserTransform) : m_Data(data) {
    if (!data->AbilityVfx()) return;
    m_SpawnedAbilityVfx = Instantiate(data->AbilityVfx(), abilityUserTransform);
    m_SpawnedAbilityVfx->SetActive(false);
}

void KM_AbilityController::UpdateDefault(KM_Unit& user) {
    m_LastTimeSinceAbilityInvoked += Time::Delta();
    if (!m_Data->IsRequirementsMeets(user, m_LastTimeSinceAbilityInvoked)) {
        EndAbility(user);
    } else if (m_IsAbilityInvoked) {
        m_Data->UpdateEffects(user);
    } else {
        m_Data->StartEffects(user, *this);
        if (m_SpawnedAbilityVfx) m_SpawnedAbilityVfx->SetActive(true);
    }
}

void KM_AbilityController::EndAbility(KM_Unit& user) {
    // Ending what never started would undo a stat charge that was never made.
    if (!m_IsAbilityInvoked) return;
    m_Data->EndEffects(user);
    m_IsAbilityInvoked = false;
    HideVfx();
}

void KM_AbilityController::HideVfx() {
    if (!m_SpawnedAbilityVfx) return;
    // A periodic ability runs for a single frame, so a one-off burst is left to play out and put itself away.
    const Ref<ParticleEmitter> burst = m_SpawnedAbilityVfx->GetComponent<ParticleEmitter>();
    if (!burst || burst->loop || !burst->deactivateWhenDone) m_SpawnedAbilityVfx->SetActive(false);
}

void KM_AbilityController::DestroyVfx() {
    Destroy(m_SpawnedAbilityVfx);
}
