/*
 * Runs one perk through its cycle of start, repeats and end. UpdatePerk is the driver: it checks
 * the conditions first, and one call does no more than one of waiting or ending, starting, and
 * counting down to a repeat.
 */
#include "cards/perks/perk_controller.h"

#include "cards/perks/perk_data.h"

KM_PerkController::KM_PerkController(KM_SO_PerkData* data)
    : m_PerkData(data), m_PerkUpdateTick(data->PerkUpdateTick()) {}

void KM_PerkController::UpdatePerk() {
    if (!m_PerkData->IsRequirementsMeets(*this)) {
        m_LastTimeSincePerkInvoked += Time::Delta();
        DeactivatePerk();
    } else if (!m_IsPerkEffectInvoked) {
        ActivatePerk();
    } else if (m_PerkData->UpdateEffects()) {
        RepeatEffects();
    }
}

void KM_PerkController::ActivatePerk() {
    m_PerkData->StartPerkEffects(*this);
    m_IsPerkEffectInvoked = true;
    if (PerkActivationAnim) PerkActivationAnim();
    m_LastTimeSincePerkInvoked = 0;
    m_PerkUpdateTick = m_PerkData->PerkUpdateTick();
}

void KM_PerkController::RepeatEffects() {
    m_PerkUpdateTick -= Time::Delta();
    if (m_PerkUpdateTick <= 0) {
        // Counted so that DeactivatePerk can balance each repeat.
        ++m_PerkUpdateCounter;
        // Starts a full period and drops any overshoot, so a long frame gives one repeat at most.
        m_PerkUpdateTick = m_PerkData->PerkUpdateTick();
        m_PerkData->UpdatePerkEffects(*this);
        if (PerkActivationAnim) PerkActivationAnim();
    }
    if (UpdateTickAct) UpdateTickAct(m_PerkUpdateTick, m_PerkData->PerkUpdateTick());
}

void KM_PerkController::DeactivatePerk() {
    if (!m_IsPerkEffectInvoked) {
        return;
    }
    // Starts at zero to include the first activation: after two repeats the counter is 2 and the
    // effects end three times.
    for (int application = 0; application <= m_PerkUpdateCounter; ++application) {
        m_PerkData->EndPerkEffects(*this);
    }
    m_PerkUpdateCounter = 0;
    m_IsPerkEffectInvoked = false;
    if (PerkDeactivationAnim) PerkDeactivationAnim();
}
