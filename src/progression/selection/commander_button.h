#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer.h"

class Image;
class Sprite;
class Toggle;
class ToggleGroup;

/// One commander in the row of the selection screen. Reaching it with the keys or the pad picks it.
class KM_CommanderButton final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    unsigned Interests() const override { return 0; }
    void OnSelect() override;

    void Init(Ref<ToggleGroup> toggleGroup, Action action, Sprite* sprite, bool isPlayable, bool isUnlocked);
    void InvokeButtonFunctions();
    Ref<Toggle> Togggle() const { return m_Togggle; }

private:
    void SetToggle(bool isOn);

    Ref<Toggle> m_Togggle;
    Ref<Image> m_MainImage;
    Ref<Image> m_UnplayableOverlayImage;
    Ref<Image> m_LockedOverlayImage;
    Action OnToggleOn;
};
