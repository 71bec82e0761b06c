/*
 * Wires the button's click and the pointer's enter, exit, select and deselect signals to three
 * replaceable actions. The handlers read an action when the signal comes, so a window may set or
 * swap it after creation. Selection counts as hovering, so focus without a pointer gets the same
 * reaction.
 */
#include "campaign/events/event_choice_button.h"

#include "core/framework/extension_methods.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_EventChoiceButton);

void KM_EventChoiceButton::Describe(Fields& fields) {
    fields.Required("button", button).Required("buttonText", buttonText);
}

void KM_EventChoiceButton::OnCreated() {
    button->onClick.Add(this, &KM_EventChoiceButton::OnMouseClick);
    const auto pointer = Object()->GetOrAddComponent<PointerListener>();
    pointer->onEnter.Add(this, &KM_EventChoiceButton::OnEnter);
    pointer->onExit.Add(this, &KM_EventChoiceButton::OnExit);
    pointer->onSelect.Add(this, &KM_EventChoiceButton::OnEnter);
    pointer->onDeselect.Add(this, &KM_EventChoiceButton::OnExit);
}

void KM_EventChoiceButton::OnMouseClick() {
    ExtentionMethods::SafeInvoke(_mouseClickAction);
}

void KM_EventChoiceButton::OnEnter() {
    ExtentionMethods::SafeInvoke(_mouseEnterAction);
}

void KM_EventChoiceButton::OnExit() {
    ExtentionMethods::SafeInvoke(_mouseExitAction);
}
