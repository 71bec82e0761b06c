#pragma once

#include "engine/engine.h"

class PostEffects;

/// Makes a camera's screen effects follow the player's blur setting.
class KM_PostProcessingManager final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override { CheckProfile(); }
    void CheckProfile();

private:
    Ref<PostEffects> postProcessVolume;
};
