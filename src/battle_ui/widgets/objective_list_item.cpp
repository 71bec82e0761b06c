/*
 * A list row whose text is set from outside; the label must be assigned, the icon need not be.
 */
#include "battle_ui/widgets/objective_list_item.h"

#include "engine/ui/label.h"

REGISTER_TYPE(KM_ObjectiveListItem);

void KM_ObjectiveListItem::Describe(Fields& fields) {
    fields("objectiveIcon", objectiveIcon).Required("objectiveText", objectiveText);
}

void KM_ObjectiveListItem::UpdateText(const std::string& text) {
    objectiveText->SetText(text);
}
