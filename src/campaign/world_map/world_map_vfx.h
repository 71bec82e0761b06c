#pragma once

#include "engine/engine.h"

/// The effect that flies to the health bar when the player takes a health reward.
class KM_WorldMapVfx final : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayGetHealthVfx(Action draftingOnCompleteAct, Vec3 overrideStartPos, Vec3 overrideEndPos,
                          float startScale = 1, float endScale = 1, float animSpeedMultiplier = 1);
};
