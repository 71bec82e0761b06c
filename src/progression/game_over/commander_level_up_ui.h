#pragma once

#include "engine/engine.h"

class KM_CommanderLevelUpAnimated;

/// Draws the commander's level and experience bar, and offers the rest of a nearly finished level.
class KM_CommanderLevelUpUI final : public Component {
public:
    /// The offer's price in diamonds.
    static constexpr int MoreExpSpand = 5;

    void Describe(Fields& fields) override;

    void Init(Ref<KM_CommanderLevelUpAnimated> animated);
    void SetMaxLevelUI();
    /// The offer shows when `currentExp` has reached `nextExp`.
    void ShowExpButton(int currentExp, int nextExp);

    Event<> OnMoreExpFinished;  ///< The offer has been paid for.
};
