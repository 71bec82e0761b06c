/*
 * Shows or hides the battle interface as a whole and wires the two camera buttons. SetVisibility
 * is the central switch: it slides three panels off their places, toggles other objects directly,
 * and passes the value on to the card area, the perks and the bars over world objects, which apply
 * it themselves.
 */
#include "battle_ui/hud/battling_ui.h"

#include "battle/map/isometric_camera_controller.h"
#include "battle_ui/hand/card_area_ui.h"
#include "battle_ui/hud/perk_ui.h"
#include "battle_ui/world/world_object_ui_manager.h"
#include "cards/play/mulligan_button.h"
#include "engine/ui/selectable.h"

REGISTER_TYPE(KM_BattlingUI);

namespace {

constexpr float SLIDE_DISTANCE = 200;
constexpr float SLIDE_TIME = 0.6f;

void Slide(Ref<UiRect> panel, float y) {
    // Drops a slide still under way, so that quick hiding and showing don't leave two tweens
    // pulling at one panel.
    Tween::KillTweensOf(panel);
    // Runs on real time, so slowed game time doesn't hold the panels back. The target is absolute,
    // so repeated calls don't add up.
    Tween::AnchoredMoveY(panel, y, SLIDE_TIME).UseRealTime();
}

}  // namespace

void KM_BattlingUI::Describe(Fields& fields) {
    fields.Required("m_BattleInfoPanel", m_BattleInfoPanel).Required("m_ResourcesPanel", m_ResourcesPanel);
    fields.Required("m_SignpostShortcutsPanel", m_SignpostShortcutsPanel).Required("m_CardAreaUI", m_CardAreaUI);
    fields.Required("m_MulliganButton", m_MulliganButton).Required("m_CinematicCamNotif", m_CinematicCamNotif);
    fields.Required("m_FooterPanel", m_FooterPanel).Required("m_GroupButtonCamera", m_GroupButtonCamera);
    fields.Required("NoviceMask", NoviceMask).Required("rotateBtn", rotateBtn).Required("scaleBtn", scaleBtn);
    fields("m_PerkUIManager", m_PerkUIManager)("m_UnitUIManager", m_UnitUIManager);
    fields("m_BuildingUIManager", m_BuildingUIManager)("m_SignpostUIManager", m_SignpostUIManager);
    fields("m_DestructibleUIManager", m_DestructibleUIManager);
}

void KM_BattlingUI::OnCreated() {
    rotateBtn->onClick.Add(this, [] { KM_IsometricCameraController::Instance()->_RotateLeft(); });
    scaleBtn->onClick.Add(this, [] { KM_IsometricCameraController::Instance()->onClickZoomCamera(); });
}

void KM_BattlingUI::OnFirstFrame() {
    NoviceMask->SetActive(false);
}

void KM_BattlingUI::SetVisibility(bool value, bool includeCinematicCamNotif) {
    // Zero is the panels' home height. When hidden, the info panel goes to 200 and the other two
    // to -200, in opposite directions.
    const float away = value ? 0 : SLIDE_DISTANCE;
    Slide(m_BattleInfoPanel, away);
    Slide(m_ResourcesPanel, -away);
    Slide(m_SignpostShortcutsPanel, -away);
    // Shown again with the rest, or the fly-over at the start would take the camera buttons for the whole battle.
    m_GroupButtonCamera->SetActive(value);
    m_CardAreaUI->SetVisibility(value);
    m_MulliganButton->SetActive(value);
    m_FooterPanel->SetActive(value);
    if (m_PerkUIManager) m_PerkUIManager->SetVisibility(value);
    // The notice is shown while the rest is hidden; without the flag it stays as it was.
    if (includeCinematicCamNotif) m_CinematicCamNotif->SetActive(!value);
    for (const auto& bars : {m_UnitUIManager, m_BuildingUIManager, m_SignpostUIManager, m_DestructibleUIManager}) {
        // These managers are not required fields, so a scene may leave some of them out.
        if (bars) bars->SetVisibility(value);
    }
}
