/*
 * Shows an ID as the button's text and keeps it in editorContentID for code handling the click.
 */
#include "editors/widgets/event_editor_button.h"

#include "engine/ui/ui.h"

REGISTER_TYPE(KM_EventEditorButton);

void KM_EventEditorButton::Describe(Fields& fields) {
    fields.Required("buttonText", buttonText).Required("button", button);
}

void KM_EventEditorButton::Init(const std::string& eventID) {
    editorContentID = eventID;
    buttonText->SetText(eventID);
}
