#pragma once

#include "engine/engine.h"

class Button;
class Image;
class Label;
class Sprite;

/// The world map's bar of health, souls and the commander's head, with the inventory and settings buttons.
class KM_NavigationMenuUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void Init();
    void ModifyHealthText(int health, int maxHealth);
    void ModifySoulsText(int souls);
    void ModifyCommanderIcon(Sprite* commanderIconSprite);

    Ref<Image> m_HealthBar;
    Ref<Button> inventoryButton;
    Ref<Button> settingButton;

private:
    Ref<Label> healthText;
    Ref<Label> soulsText;
    Ref<Image> worldMapCommanderIcon;
};
