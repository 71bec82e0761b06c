#pragma once

#include "engine/engine.h"

/// Changes the picture of the screen camera on the same object. The interface is not touched.
class PostEffects final : public Component {
public:
    /// From -100 (grey) through 0 (unchanged) to 100.
    float saturation = 0;

    bool depthOfField = false;
    /// The player's setting: depth of field shows only while this is on too.
    bool blurAllowed = true;
    float focusDistance = 30;
    /// Things stay sharp this far from the focus and are fully blurred at twice that.
    float focusRange = 30;

    void Describe(Fields& fields) override;
};
