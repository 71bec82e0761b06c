#pragma once

#include "engine/engine.h"

class KM_SO_PerkData;

/// A perk in play: decides when its effects start, repeat and end.
class KM_PerkController {
public:
    explicit KM_PerkController(KM_SO_PerkData* data);

    void UpdatePerk();
    /// Ends an active perk, undoing each application of its effects. It may start again later.
    void DeactivatePerk();

    KM_SO_PerkData* PerkData() const { return m_PerkData; }
    bool IsPerkEffectInvoked() const { return m_IsPerkEffectInvoked; }
    float LastTimeSincePerkInvoked() const { return m_LastTimeSincePerkInvoked; }
    float PerkUpdateTick() const { return m_PerkUpdateTick; }
    int PerkUpdateCounter() const { return m_PerkUpdateCounter; }

    std::function<void()> PerkActivationAnim;
    std::function<void()> PerkDeactivationAnim;
    std::function<void(float countdown, float fullTick)> UpdateTickAct;

private:
    void ActivatePerk();
    void RepeatEffects();

    KM_SO_PerkData* m_PerkData = nullptr;
    bool m_IsPerkEffectInvoked = false;
    float m_LastTimeSincePerkInvoked = 0;
    float m_PerkUpdateTick = 0;  ///< Seconds until the effects repeat.
    int m_PerkUpdateCounter = 0;
};
