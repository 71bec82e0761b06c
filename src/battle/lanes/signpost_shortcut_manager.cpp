/*
 * Makes one button per call that sends the camera to a signpost. The manager clones its prefab
 * under the holder and hooks the click to a camera move lasting kPanSeconds.
 */
#include "battle/lanes/signpost_shortcut_manager.h"

#include "battle/lanes/signpost.h"
#include "battle/map/isometric_camera.h"
#include "engine/ui/ui.h"

namespace {

constexpr float kPanSeconds = 0.3f;

}  // namespace

REGISTER_TYPE(KM_SignpostShortcutButton);
REGISTER_TYPE(KM_SignpostShortcutManager);

void KM_SignpostShortcutButton::Describe(Fields& fields) {
    fields.Required("m_ShortcutButton", m_ShortcutButton);
}

void KM_SignpostShortcutManager::Describe(Fields& fields) {
    fields.Required("m_ButtonPrefab", m_ButtonPrefab).Required("m_ButtonsHolder", m_ButtonsHolder);
    fields("m_IsometricCamera", m_IsometricCamera);
}

void KM_SignpostShortcutManager::SpawnSignpostShortcut(const KM_Signpost& signpost) {
    if (!m_IsometricCamera) m_IsometricCamera = KM_IsometricCamera::Instance();
    const auto shortcut = Instantiate(m_ButtonPrefab, m_ButtonsHolder)->GetComponent<KM_SignpostShortcutButton>();
    // The position is copied into the handler at spawn, so a click needs no live signpost but goes
    // to where it stood then.
    shortcut->ShortcutButton()->onClick.Add(
        this, [this, position = signpost.Position()] { m_IsometricCamera->MoveCameraTo(position, true, kPanSeconds); });
}
