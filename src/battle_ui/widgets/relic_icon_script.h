#pragma once

#include "engine/engine.h"
#include "engine/ui/pointer.h"

class Button;
class Image;
class KM_SO_RelicData;
class Label;
class Sprite;

/// A small relic icon for menus. A long press, or the controller's selection, stands in for hovering.
class KM_RelicIconScript final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnFrame() override;
    void OnDisabled() override { isPointerDown = false; }
    unsigned Interests() const override { return TakesPress; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void OnSelect() override;
    void OnDeselect() override;

    /// The count shows from 2 up.
    void InitRelic(Sprite* relicSprite, KM_SO_RelicData* relicData, int relicCount);
    void SelectRelic();
    void DeselectRelic();
    void ShowTooltip();

    bool selectable = false;
    Ref<SceneObject> highlighterObj;  ///< May be absent.
    Ref<Image> relicIcon;
    Ref<Image> relicBGImage;  ///< May be absent.
    Ref<Image> chosenBGImage;
    Ref<Button> relicButton;
    Ref<SceneObject> relicCountObject;
    Ref<Label> relicCountText;
    KM_SO_RelicData* assignedRelicData = nullptr;
    std::function<void()> _mouseEnterAction;
    std::function<void()> _mouseExitAction;

private:
    bool isPointerDown = false;
    bool longPressTriggered = false;
    double timePressStarted = 0;
};
