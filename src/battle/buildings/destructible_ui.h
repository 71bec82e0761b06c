/*
 * Declares the bar over a breakable prop and the manager that pairs the two, using the set of
 * props as its source.
 */
#pragma once

#include "battle/buildings/destructible_runtime_sets.h"
#include "battle_ui/world/world_object_ui.h"
#include "battle_ui/world/world_object_ui_manager.h"

class Image;

class KM_DestructibleUI final : public KM_WorldObjectUI {
public:
    void Describe(Fields& fields) override;
    void UpdateHealthBar(float current, float max);

private:
    Ref<SceneObject> m_HealthBarHolder;
    Ref<Image> m_HealthImage;
};

class KM_DestructibleUIManager final : public KM_WorldObjectUIManager<KM_Destructible, KM_SO_DestructibleRuntimeSets> {
};
