#pragma once

#include "engine/engine.h"

class KM_CommanderLevelUp;

/// The level and experience that the bar shows while it catches up with the real ones.
class KM_CommanderLevelUpAnimated final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Ref<KM_CommanderLevelUp> levelUp);
    int GetLevel() const { return m_Level; }
    int GetCurrentExp() const { return m_Exp; }
    float GetExperienceNormalized() const;
    int GetTotalExpForNextLevel() const;

    Event<> OnExpChanged;
    Event<> OnLevelChanged;
    Event<> OnMaxLevelReached;
    Event<> OnAnimationFinished;

private:
    int m_Level = 0;
    int m_Exp = 0;
};
