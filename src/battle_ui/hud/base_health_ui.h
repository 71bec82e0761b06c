#pragma once

#include "engine/engine.h"

class Camera;
class Image;
class Label;
class Sprite;

/// The health bar of the player's or the enemy's base.
class KM_BaseHealthUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    /// A null sprite keeps the present icon.
    void Init(Sprite* baseSprite, float currentHealth, float maxHealth);
    void UpdateHealth(float currentHealth, float maxHealth);
    /// The icon's place as a point of the world.
    Vec3 GetIconPos() const;

private:
    Ref<Image> m_IconImage;
    Ref<Label> m_HealthText;
    Ref<Image> m_HealthBar;
    Ref<Camera> m_CameraMain;
};
