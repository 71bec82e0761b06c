#pragma once

#include <functional>

#include "engine/engine.h"
#include "engine/ui/pointer.h"

/// Runs an action for each thing that can happen to a button, and shows a hint icon while it is selected.
class KM_ButtonDeselect final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    unsigned Interests() const override { return TakesPress; }
    void OnSelect() override;
    void OnDeselect() override;
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerClick(const PointerEvent& event) override;

    // An action must not outlive what it captures: set them from the button's own widget.
    void SetOnSelectAction(Action action) { selectAction = std::move(action); }
    void SetOnDeselectAction(Action action) { deselectAction = std::move(action); }
    void SetPointerDownAction(Action action) { PointerDownAction = std::move(action); }
    void SetPointerUpAction(Action action) { PointerUpAction = std::move(action); }
    void SetPointerClickAction(Action action) { PointerClickAction = std::move(action); }

private:
    void ShowControllerIcon(bool shown);

    Ref<SceneObject> controllerIconParent;
    Action selectAction;
    Action deselectAction;
    Action PointerDownAction;
    Action PointerUpAction;
    Action PointerClickAction;
};
