/*
 * Connects the buttons of a menu card to the KM_ItemInventoryButton on the same object. The first
 * frame looks that widget up and hooks the press down, press up and click, so the widget itself
 * times long presses. Losing the selection goes to the card button and then to the screen.
 */
#include "battle_ui/widgets/item_inventory_general_ui.h"

#include "battle_ui/widgets/item_inventory_button.h"
#include "core/shell/audio_manager.h"
#include "core/shell/button_deselect.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_ItemInventoryGeneralUI);

void KM_ItemInventoryGeneralUI::Describe(Fields& fields) {
    fields.Required("cardButton", cardButton).Required("deselectScript", deselectScript);
    fields.Required("draftButton", draftButton).Required("discardButton", discardButton);
    fields.Required("cardPricePanel", cardPricePanel).Required("buyButton", buyButton);
    fields.Required("buyPriceText", buyPriceText);
    fields("infoButton", infoButton);
}

void KM_ItemInventoryGeneralUI::OnFirstFrame() {
    InventoryButton = GetComponent<KM_ItemInventoryButton>();
    deselectScript->SetPointerDownAction([this] { InventoryButton->BeginPress(); });
    deselectScript->SetPointerUpAction([this] { InventoryButton->EndPress(); });
    // A plain click is passed as false, meaning that it is not a long press.
    deselectScript->SetPointerClickAction([this] { InventoryButton->OnClickCard(false); });
    discardButton->onClick.Add(this, [] { KM_AudioManager::Instance()->PlayDiscardSfx(); });
}

void KM_ItemInventoryGeneralUI::OnDeselect() {
    cardButton->OnDeselect();
    // The action is optional, so a screen need not set one.
    if (OnDeselectAction) OnDeselectAction();
}
