/*
 * Binds a toggle widget to one commander and shows that commander's name.
 */
#include "content/editor_widgets/commander_toggle.h"

#include "engine/ui/ui.h"
#include "progression/commanders/commander_data.h"

REGISTER_TYPE(KM_GameEditor_CommanderToggle);

void KM_GameEditor_CommanderToggle::Describe(Fields& fields) {
    fields.Required("toggleNameText", toggleNameText).Required("toggle", toggle);
}

// The data must not be null, since its name is read at once.
void KM_GameEditor_CommanderToggle::Init(KM_SO_CommanderData* commanderData) {
    assignedCommanderData = commanderData;
    toggleNameText->SetText(commanderData->commanderName);
}
