/*
 * Shows the sector's number and connects two buttons to the world map, one for surrendering and
 * one for leaving to the main menu by way of the settings window.
 */
#include "campaign/world_map/world_map_overlay_ui.h"

#include "campaign/world_map/world_map.h"
#include "campaign/world_map/world_map_ui.h"
#include "engine/data/terms.h"
#include "engine/ui/ui.h"
#include "frontend/settings/settings_ui.h"

REGISTER_TYPE(KM_WorldMapOverlayUI);

void KM_WorldMapOverlayUI::Describe(Fields& fields) {
    fields.Required("currentSectorNumText", currentSectorNumText);
    fields.Required("surrenderBtn", surrenderBtn).Required("back2MainBtn", back2MainBtn);
}

void KM_WorldMapOverlayUI::Init() {
    // The map is looked up at the click, so it need not exist yet when Init runs.
    surrenderBtn->onClick.Add(this, [] { KM_WorldMap::Instance()->PrepareSurrender(); });
    back2MainBtn->onClick.Add(this, [] { KM_WorldMap::Instance()->worldMapUI->SettingsWindow()->GoToMainMenu(); });
}

void KM_WorldMapOverlayUI::ModifySectorNumText(int sectorNum) {
    // The term is read on each call, so a shown text keeps its language until the next one.
    currentSectorNumText->SetText(fmt::format("{} #{}", Terms::Get("GeneralUI/sector"), sectorNum));
}
