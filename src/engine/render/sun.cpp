/*
 * Keeps the stage's suns in the order of enabling, so that disabling the newest leaves the one
 * enabled before it last.
 */
#include "engine/render/sun.h"

#include "engine/render/stage.h"

REGISTER_TYPE(Sun);

void Sun::Describe(Fields& fields) {
    fields("color", color)("intensity", intensity)("skyAmbient", skyAmbient)("groundAmbient", groundAmbient);
    fields("shadowStrength", shadowStrength);
}

void Sun::OnEnabled() {
    Service<Stage>().suns.emplace_back(this);
}

void Sun::OnDisabled() {
    std::erase(Service<Stage>().suns, Ref<Sun>(this));
}
