#pragma once

#include "engine/engine.h"

class Selectable;

/// The mark on a commander's level bar for what one level unlocks.
class KM_LevelUpRewardsIconScript final : public Component {
public:
    void Describe(Fields& fields) override;

    int Level() const { return m_Level; }
    void SetLevel(int level) { m_Level = level; }
    void ShowUnlockedIcon();
    void HideUnlockedIcon();

    Ref<Selectable> selectableComp;
    Action _mouseEnterAction;
    Action _mouseExitAction;

private:
    int m_Level = 0;
};
