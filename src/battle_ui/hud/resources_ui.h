#pragma once

#include "engine/engine.h"

class Image;
class KM_SO_BattleResources;
class Label;

/// Shows the player's mana. Creating it also starts the mana pool for the battle.
class KM_ResourcesUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;
    void OnPhysicsStep() override;

    void UpdateManaBar(float currentMana, float maxMana);

private:
    KM_SO_BattleResources* m_BattleResources = nullptr;
    Ref<Label> m_ManaText;
    Ref<Image> m_ManaBar;
    float m_LastMana = 0;
    float m_LastManaMax = 0;
};
