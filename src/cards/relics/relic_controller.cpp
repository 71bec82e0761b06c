/*
 * Runs one relic as a two-state machine, idle or active, that moves on by Time::Delta at each
 * UpdateRelic. A step first settles, by timer or by conditions, whether the relic may act, then
 * either starts its effects or counts down to their next repeat. The counters are cleared at both
 * changes of state, so each phase begins from zero.
 */
#include "cards/relics/relic_controller.h"

#include "cards/relics/relic_data.h"

KM_RelicController::KM_RelicController(KM_SO_RelicData* data) : m_RelicData(data), m_UpdateTick(data->UpdateTick()) {}

void KM_RelicController::UpdateRelic() {
    const bool shouldAct = m_RelicData->ActiveTime() > 0 ? AdvanceTimedRelic() : AdvanceUntimedRelic();
    if (!shouldAct) {
        return;
    }
    if (!m_IsRelicEffectInvoked) {
        ActivateRelic();
    } else if (m_RelicData->UpdateEffects()) {
        RepeatEffects();
    }
}

/// Once started, it runs its full time whatever its conditions say.
bool KM_RelicController::AdvanceTimedRelic() {
    // The end comes one update after the time is reached: with 5 seconds, the update that brings
    // it to 5.01 can still repeat the effects, and the next one deactivates.
    if (m_RelicActiveTime >= m_RelicData->ActiveTime()) {
        m_RelicActiveTime = 0;
        DeactivateRelic();
        return false;
    }
    (m_IsRelicEffectInvoked ? m_RelicActiveTime : m_LastTimeSinceRelicInvoked) += Time::Delta();
    // For an active relic, failing conditions only hold back the repeats; its time runs on.
    return m_RelicData->IsRequirementsMeets(*this);
}

bool KM_RelicController::AdvanceUntimedRelic() {
    if (m_RelicData->IsRequirementsMeets(*this)) {
        return true;
    }
    m_LastTimeSinceRelicInvoked += Time::Delta();
    m_RelicActiveTime = 0;
    DeactivateRelic();
    return false;
}

void KM_RelicController::ActivateRelic() {
    ResetCounters();
    m_RelicData->StartRelicEffects(*this);
    m_IsRelicEffectInvoked = true;
    if (RelicActivationAnim) RelicActivationAnim();
    // Zeroed after the effects have started, so their OnStart can still read how long the relic
    // was idle.
    m_LastTimeSinceRelicInvoked = 0;
    m_UpdateTick = m_RelicData->UpdateTick();
}

void KM_RelicController::RepeatEffects() {
    m_UpdateTick -= Time::Delta();
    if (m_UpdateTick <= 0) {
        ++m_RelicUpdateCounter;
        // The overshoot is dropped: a tick of 1 that has run down to -0.03 restarts at 1, not
        // 0.97.
        m_UpdateTick = m_RelicData->UpdateTick();
        m_RelicData->UpdateRelicEffects(*this);
        if (RelicActivationAnim) RelicActivationAnim();
    }
    if (UpdateTickAct) UpdateTickAct(m_UpdateTick, m_RelicData->UpdateTick());
}

void KM_RelicController::DeactivateRelic() {
    if (!m_IsRelicEffectInvoked) {
        return;
    }
    ResetCounters();
    // The start is one application and each repeat another, so three repeats make four passes.
    for (int application = 0; application <= m_RelicUpdateCounter; ++application) {
        m_RelicData->EndRelicEffects(*this);
    }
    m_RelicUpdateCounter = 0;
    m_IsRelicEffectInvoked = false;
    if (RelicDeactivationAnim) RelicDeactivationAnim();
}

void KM_RelicController::ResetCounters() {
    m_PlayerUnit_DeadCounter = m_EnemyUnit_DeadCounter = m_CapturedVillages = 0;
    m_SquadCardsPlayed = m_SpellCardsPlayed = m_UtilityCardsPlayed = 0;
}

void KM_RelicController::RegisterCardsPlayed(KM_CardType cardType) {
    if (m_IsRelicEffectInvoked) {
        return;
    }
    m_SquadCardsPlayed += cardType == KM_CardType::SQUAD;
    m_SpellCardsPlayed += cardType == KM_CardType::SPELL;
    m_UtilityCardsPlayed += cardType == KM_CardType::UTILITY;
}

int KM_RelicController::GetCardsPlayed(KM_CardType cardType) const {
    constexpr int kUnknownCardType = -99;
    switch (cardType) {
        case KM_CardType::ALL: return m_SquadCardsPlayed + m_SpellCardsPlayed + m_UtilityCardsPlayed;
        case KM_CardType::SQUAD: return m_SquadCardsPlayed;
        case KM_CardType::SPELL: return m_SpellCardsPlayed;
        case KM_CardType::UTILITY: return m_UtilityCardsPlayed;
    }
    return kUnknownCardType;
}
