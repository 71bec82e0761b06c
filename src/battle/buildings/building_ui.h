/*
 * Declares the widget over a building and the manager that pairs such widgets with buildings. The
 * widget holds no health or side of its own: callers push each change in, and it only swaps
 * sprites, fill and visibility.
 */
#pragma once

#include "battle/buildings/building_runtime_sets.h"
#include "battle_ui/world/world_object_ui.h"
#include "battle_ui/world/world_object_ui_manager.h"

class Image;
class KM_TextSpawner;
class Sprite;

/// The bar over a building: health or capture points, its side's icon and mana numbers.
class KM_BuildingUI final : public KM_WorldObjectUI {
public:
    void Describe(Fields& fields) override;

    void SetHealtBarImageBasedOnAllegiance(KM_Allegiance allegiance);
    void UpdateHealthBar(float current, float max);
    void SetCaptureNotifVisibility(bool value);
    Ref<KM_TextSpawner> TextSpawner() const { return m_TextSpawner; }

private:
    // Needs a parent object, because the parent is what gets hidden at zero.
    Ref<Image> m_HealthImage;
    Sprite* m_PlayerHpSprite = nullptr;
    Sprite* m_EnemyHpSprite = nullptr;
    Sprite* m_OtherHpSprite = nullptr;
    Ref<Image> m_IconImage;
    Sprite* m_PlayerIconSprite = nullptr;
    Sprite* m_EnemyIconSprite = nullptr;
    Sprite* m_OtherIconSprite = nullptr;
    // Required in the data, since it is used without a null check.
    Ref<SceneObject> m_NotifGo;
    Ref<KM_TextSpawner> m_TextSpawner;
};

// All behaviour comes from the template; this only names the entity type and the set that holds
// it.
class KM_BuildingUIManager final : public KM_WorldObjectUIManager<KM_Building, KM_SO_BuildingRuntimeSets> {};
