/*
 * Switches a camera's blur by the stored setting: 1 allows it, 0 forbids it and other values
 * change nothing.
 */
#include "core/shell/post_processing_manager.h"

#include "core/save/stored_values.h"
#include "engine/render/post_effects.h"

REGISTER_TYPE(KM_PostProcessingManager);

void KM_PostProcessingManager::Describe(Fields& fields) {
    fields.Required("postProcessVolume", postProcessVolume);
}

void KM_PostProcessingManager::CheckProfile() {
    const int blur = GameData::Settings::GameBlur();
    if (blur == 0 || blur == 1) postProcessVolume->blurAllowed = blur == 1;
}
