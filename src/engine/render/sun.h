#pragma once

#include "engine/engine.h"

/// The one light, shining along its object's forward axis. The last one enabled holds; without any, a plain daylight.
class Sun final : public Component {
public:
    Color color{1, 0.95f, 0.85f, 1};
    float intensity = 0.6f;
    /// The light in the shade, on faces that look up and on those that look down.
    Color skyAmbient{0.58f, 0.6f, 0.72f, 1};
    Color groundAmbient{0.42f, 0.38f, 0.44f, 1};
    /// How much of the sun a shadow takes away; 0 turns shadows off.
    float shadowStrength = 0.85f;

    void Describe(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;
};
