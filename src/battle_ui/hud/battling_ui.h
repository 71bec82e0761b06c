#pragma once

#include "engine/engine.h"

class Button;
class KM_CardAreaUI;
class KM_MulliganButton;
class KM_PerkUIManager;
class KM_WorldObjectUIManagerBase;
class UiRect;

/// Shows and hides the battle's whole heads-up display.
class KM_BattlingUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;

    /// With `includeCinematicCamNotif`, the cinematic notice shows while the display is hidden.
    void SetVisibility(bool value, bool includeCinematicCamNotif);

    Ref<SceneObject> NoviceMask;  ///< Darkens the screen during the tutorial's guided steps.
    Ref<Button> rotateBtn;
    Ref<Button> scaleBtn;

private:
    Ref<UiRect> m_BattleInfoPanel;
    Ref<UiRect> m_ResourcesPanel;
    Ref<UiRect> m_SignpostShortcutsPanel;
    Ref<KM_CardAreaUI> m_CardAreaUI;
    Ref<KM_MulliganButton> m_MulliganButton;
    Ref<KM_PerkUIManager> m_PerkUIManager;
    Ref<SceneObject> m_CinematicCamNotif;
    Ref<SceneObject> m_FooterPanel;
    Ref<KM_WorldObjectUIManagerBase> m_UnitUIManager;
    Ref<KM_WorldObjectUIManagerBase> m_BuildingUIManager;
    Ref<KM_WorldObjectUIManagerBase> m_SignpostUIManager;
    Ref<KM_WorldObjectUIManagerBase> m_DestructibleUIManager;
    Ref<SceneObject> m_GroupButtonCamera;
};
