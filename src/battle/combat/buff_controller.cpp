/*
 * Runs one buff on a unit from StartBuff through repeated UpdateBuff calls to EndBuff. One counter
 * times the whole buff and another each effect; KM_SO_BuffData is only read, and the icon merely
 * shows the time left.
 */
#include "battle/combat/buff_controller.h"

#include "battle/combat/buff_data.h"
#include "battle/combat/buff_icon.h"
#include "battle/units/unit.h"

KM_BuffController::KM_BuffController(KM_SO_BuffData* buffData, Ref<KM_BuffIcon> buffIcon)
    : m_BuffData(buffData), m_DurationCounter(buffData->BuffDuration()), m_BuffIcon(buffIcon) {
    // Kept in the order of BuffEffects(), as UpdateBuffEffects pairs the two by index. Starting at
    // a full tick puts off the first update by that long.
    for (const KM_SO_BuffEffect* effect : buffData->BuffEffects()) m_EffectTickCounter.push_back(effect->UpdateTick());
}

void KM_BuffController::StartBuff(KM_Unit& unit) {
    for (KM_SO_BuffEffect* effect : m_BuffData->BuffEffects())
        if (!unit.IsDead()) effect->StartEffect(unit);
    if (m_BuffIcon) m_BuffIcon->Init(m_BuffData->BuffIcon());
}

void KM_BuffController::UpdateBuff(KM_Unit& unit) {
    const bool isInfinite = m_BuffData->IsInfinteDurationBuff();
    if (!isInfinite) {
        m_DurationCounter -= Time::Delta();
        // Ending comes before the ticks, so one due at that moment is not run: duration 3 with a
        // tick of 1 updates twice.
        if (m_DurationCounter <= 0) return EndBuff(unit);
    }
    UpdateBuffEffects(unit);
    if (!m_BuffIcon) return;
    if (isInfinite)
        m_BuffIcon->UpdateBuffDurationVfx(1, 1);
    else
        m_BuffIcon->UpdateBuffDurationVfx(m_DurationCounter, m_BuffData->BuffDuration());
}

void KM_BuffController::UpdateBuffEffects(KM_Unit& unit) {
    for (int i = 0; i < Count(m_EffectTickCounter) && !unit.IsDead(); ++i) {
        m_EffectTickCounter[i] -= Time::Delta();
        if (m_EffectTickCounter[i] > 0) continue;
        KM_SO_BuffEffect& effect = *m_BuffData->BuffEffects()[i];
        // The overrun is not carried over: a tick of 0.5 at frames of 0.2 runs at 0.6 and 1.2. A
        // tick of 0 runs at every call.
        m_EffectTickCounter[i] = effect.UpdateTick();
        effect.UpdateEffect(unit);
    }
}

void KM_BuffController::EndBuff(KM_Unit& unit) {
    m_DurationCounter = 0;
    for (KM_SO_BuffEffect* effect : m_BuffData->BuffEffects())
        if (!unit.IsDead()) effect->EndEffect(unit);
    if (m_BuffIcon) m_BuffIcon->SetIconVisibility(false);
    // Let go, since the pool may hand the hidden icon to another buff.
    m_BuffIcon = nullptr;
}

void KM_BuffController::ResetBuffDuration() {
    m_DurationCounter = m_BuffData->BuffDuration();
}
