#pragma once

#include "engine/engine.h"

class KM_BuffIcon;
class KM_SO_BuffData;
class KM_Unit;

/// One buff on one unit. The unit drops it once its duration counter is at or below 0.
class KM_BuffController {
public:
    /// `buffIcon` may be empty.
    KM_BuffController(KM_SO_BuffData* buffData, Ref<KM_BuffIcon> buffIcon);
    KM_SO_BuffData* BuffData() const { return m_BuffData; }
    float DurationCounter() const { return m_DurationCounter; }

    void StartBuff(KM_Unit& unit);
    void UpdateBuff(KM_Unit& unit);
    void UpdateBuffEffects(KM_Unit& unit);
    /// A dead unit's effects skip their end steps.
    void EndBuff(KM_Unit& unit);
    void ResetBuffDuration();

private:
    KM_SO_BuffData* m_BuffData = nullptr;
    float m_DurationCounter = 0;
    Ref<KM_BuffIcon> m_BuffIcon;
    std::vector<float> m_EffectTickCounter;
};
