#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer.h"
#include "progression/rewards/soul_preview.h"

class Button;
class Label;

/// The button that gives up rewards or a draft for souls.
class KM_ConvertToSoulsButton final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    /// Presses belong to the button.
    unsigned Interests() const override { return 0; }
    void OnPointerEnter(const PointerEvent&) override { OnEnter(); }
    void OnPointerExit(const PointerEvent&) override { OnExit(); }
    void OnSelect() override;
    void OnDeselect() override;

    /// Shows what that many souls come to after the soul-gain modifiers.
    void UpdateButtonText(int souls);
    void OnClick();
    void OnEnter();
    void OnExit();

    Ref<Button> button;
    Action mouseEnterAction;
    Action mouseExitAction;
    Action mouseClickAction;

private:
    Ref<Label> buttonText;
    SoulPreviewColors m_Colors;
    Ref<SceneObject> controllerIconParent;
};
