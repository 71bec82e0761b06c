#pragma once

#include "engine/engine.h"

/// The diamonds that a finished run pays.
class KM_RewardDiamondContentUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Rolls the reward by the run's world level and adds it to the balance at once.
    void RandomRewardDiamond();
    /// The window stays hidden when nothing was rolled.
    void ShowRewardDiamond();
    void HideRewardDiamond();
};
