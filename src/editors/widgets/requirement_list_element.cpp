/*
 * Registers the requirement line and declares its label as a required field.
 */
#include "editors/widgets/requirement_list_element.h"

#include "engine/ui/ui.h"

REGISTER_TYPE(KM_EventEditor_RequirementListElement);

void KM_EventEditor_RequirementListElement::Describe(Fields& fields) {
    fields.Required("textUI", textUI);
}
