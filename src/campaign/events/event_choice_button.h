#pragma once

#include "campaign/events/event.h"

class Button;
class Label;

/// The button of one choice; it runs the actions that its window sets.
class KM_EventChoiceButton final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void OnMouseClick();
    void OnEnter();
    void OnExit();

    Action _mouseClickAction;
    Action _mouseEnterAction;
    Action _mouseExitAction;
    KM_Event::EventChoice eventChoice;
    Ref<Button> button;
    Ref<Label> buttonText;
};
