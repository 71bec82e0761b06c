#pragma once

#include "engine/engine.h"

class AudioClip;

/// The effect that flies to the health bar when the player takes a health reward.
class KM_WorldMapVfx final : public Component {
public:
    void Describe(Fields& fields) override;

    void PlayGetHealthVfx(Action draftingOnCompleteAct, Vec3 overrideStartPos, Vec3 overrideEndPos,
                          float startScale = 1, float endScale = 1, float animSpeedMultiplier = 1);

private:
    float m_MoveDuration = 0.6f;
    float m_ScaleDuration = 0.6f;
    AudioClip* m_GetHealthSfx = nullptr;
};
