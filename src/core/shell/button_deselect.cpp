/*
 * Forwards selection and pointer events to the actions set on the button, and switches the hint
 * icon along with the selection.
 */
#include "core/shell/button_deselect.h"

#include "core/framework/extension_methods.h"

using ExtentionMethods::SafeInvoke;

REGISTER_TYPE(KM_ButtonDeselect);

void KM_ButtonDeselect::Describe(Fields& fields) {
    fields("controllerIconParent", controllerIconParent);
}

void KM_ButtonDeselect::OnFirstFrame() {
    // Hides the icon at the start, however the scene was saved.
    ShowControllerIcon(false);
}

void KM_ButtonDeselect::OnSelect() {
    // The icon changes before the action runs, so the action sees it up to date.
    ShowControllerIcon(true);
    SafeInvoke(selectAction);
}

void KM_ButtonDeselect::OnDeselect() {
    ShowControllerIcon(false);
    SafeInvoke(deselectAction);
}

void KM_ButtonDeselect::OnPointerDown(const PointerEvent&) {
    SafeInvoke(PointerDownAction);
}

void KM_ButtonDeselect::OnPointerUp(const PointerEvent&) {
    SafeInvoke(PointerUpAction);
}

void KM_ButtonDeselect::OnPointerClick(const PointerEvent&) {
    SafeInvoke(PointerClickAction);
}

void KM_ButtonDeselect::ShowControllerIcon(bool shown) {
    // The icon is optional.
    if (controllerIconParent) controllerIconParent->SetActive(shown);
}
