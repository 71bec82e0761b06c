#pragma once

#include "engine/engine.h"

class KM_CommanderLevelUp;

/// The level and experience that the bar shows while it catches up with the real ones.
class KM_CommanderLevelUpAnimated final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;

    void Init(Ref<KM_CommanderLevelUp> levelUp);
    int GetLevel() const { return m_Level; }
    int GetCurrentExp() const { return m_Exp; }
    float GetExperienceNormalized() const;
    int GetTotalExpForNextLevel() const;
    bool IsAtMaxLevel() const;

    Event<> OnExpChanged;
    Event<> OnLevelChanged;
    Event<> OnMaxLevelReached;
    Event<> OnAnimationFinished;

private:
    void Step();
    void AddExp(int increment);
    void Finish(bool atMaxLevel);

    Ref<KM_CommanderLevelUp> m_CommanderLevelUp;
    bool m_IsAnimating = false;
    float m_UpdateTimer = 0.02f;  ///< Seconds between two steps.
    float m_UpdateTimerCounter = 0;
    int m_ExpUpdateTick = 100;  ///< Experience per step.
    int m_Level = 0;
    int m_Exp = 0;
};
