/*
 * Declares the widget that floats over a unit and the manager that handles such widgets for the
 * units of a set. The unit pushes values in; the widget never asks for them.
 */
#pragma once

#include "battle/units/allegiance.h"
#include "battle/units/unit_runtime_sets.h"
#include "battle_ui/world/world_object_ui.h"
#include "battle_ui/world/world_object_ui_manager.h"

class Image;
class KM_BuffUIManager;
class KM_TextSpawner;
class Label;
class Sprite;

/// The bar over a unit: health, buff icons, spell marks and mana numbers.
class KM_UnitUI final : public KM_WorldObjectUI {
public:
    void Describe(Fields& fields) override;

    void SetHealtBarImageBasedOnAllegiance(KM_Allegiance allegiance);
    // Takes absolute values, not a fraction; `current` may be negative.
    void UpdateHealthBar(float current, float max);
    // Affects the health bar's holder, not the whole widget.
    void ShowHealthBarVisibility(bool value);
    /// Marks for the units that an aimed resurrection or conversion would reach.
    void SetDeadIconVisibility(bool isVisible);
    void SetCharmIconVisibility(bool isVisible);
    Ref<KM_BuffUIManager> BuffUIManager() const { return m_BuffUIManager; }
    Ref<KM_TextSpawner> ManaTextSpawner() const { return m_ManaTextSpawner; }

private:
    Ref<SceneObject> m_HealthBarHolder;
    Ref<Image> m_healthImage;
    // A setting of the widget; while it is false, each update hides the numbers.
    bool m_ShowHealthText = false;
    Ref<Label> m_HealthText;
    Sprite* m_PlayerHpSprite = nullptr;
    Sprite* m_EnemyHpSprite = nullptr;
    Sprite* m_OtherHpSprite = nullptr;
    Ref<SceneObject> m_DeadIcon;
    Ref<SceneObject> m_CharmIcon;
    Ref<KM_BuffUIManager> m_BuffUIManager;
    Ref<KM_TextSpawner> m_ManaTextSpawner;
};

// Adds nothing of its own: it only ties the general manager to units and their sets.
class KM_UnitUIManager final : public KM_WorldObjectUIManager<KM_Unit, KM_SO_UnitRuntimeSets> {};
