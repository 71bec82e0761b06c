/*
 * Registers the component for screen effects and lists its settings by name as fields.
 */
#include "engine/render/post_effects.h"

REGISTER_TYPE(PostEffects);

void PostEffects::Describe(Fields& fields) {
    fields("saturation", saturation)("depthOfField", depthOfField)("blurAllowed", blurAllowed);
    fields("focusDistance", focusDistance)("focusRange", focusRange);
}
