#pragma once

#include "engine/engine.h"

class Button;
class Label;

/// The diamonds that a finished run pays.
class KM_RewardDiamondContentUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    /// Rolls the reward by the run's world level and adds it to the balance at once.
    void RandomRewardDiamond();
    /// The window stays hidden when nothing was rolled.
    void ShowRewardDiamond();
    void HideRewardDiamond();

private:
    void DoubleRewardDiamond();

    Ref<Button> _okButton;
    Ref<Button> _doubleButton;
    Ref<Label> _rewardText;
    int m_DiamondAmount = 0;
};
