/*
 * Registers the component and binds its three references, all of them required.
 */
#include "frontend/inventory/slot_panel.h"

#include "engine/ui/scroll_view.h"

REGISTER_TYPE(KM_SlotPanel);

void KM_SlotPanel::Describe(Fields& fields) {
    fields.Required("deckGroup", deckGroup).Required("relicGroup", relicGroup).Required("scrollRect", scrollRect);
}
