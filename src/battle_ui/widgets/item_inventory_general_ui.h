#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer.h"

class Button;
class KM_ButtonDeselect;
class KM_ItemInventoryButton;
class Label;

/// The buttons of a menu card widget. It turns presses on them into the widget's hover, long press and click.
class KM_ItemInventoryGeneralUI final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    unsigned Interests() const override { return 0; }
    void OnDeselect() override;

    void SetOnDeselectAction(std::function<void()> action) { OnDeselectAction = std::move(action); }

    Ref<Button> cardButton;
    Ref<KM_ButtonDeselect> deselectScript;
    Ref<Button> draftButton;
    Ref<Button> infoButton;  ///< May be absent.
    Ref<Button> discardButton;
    Ref<SceneObject> cardPricePanel;
    Ref<Button> buyButton;
    Ref<Label> buyPriceText;
    std::function<void()> OnDeselectAction;
    Ref<KM_ItemInventoryButton> InventoryButton;
};
