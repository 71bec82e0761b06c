#pragma once

#include "engine/engine.h"

class KM_DraftingUI;
class KM_EventUI;
class KM_InfoPanel;
class KM_NavigationMenuUI;
class KM_PlayerInventoryUI;
class KM_SettingsUI;
class KM_ShopUI;
class KM_UpgradePanel;
class KM_WorldMapOverlayUI;
class KM_WorldMapRewardUI;
class KM_WorldMapVfx;

/// Holds the windows of the world map.
class KM_WorldMapUI final : public Component {
public:
    void Describe(Fields& fields) override;

    /// Builds the bars and the settings window; `act` runs on the first frame on which they all exist.
    void Init(Action act);
    /// Creates the event window; `act` starts its passage.
    void ShowEvenUI(Action act);
    void ShowBuffBonus();

    // There for the whole visit.
    Ref<KM_DraftingUI> draftingUI;
    Ref<KM_WorldMapRewardUI> rewardUI;
    Ref<KM_WorldMapVfx> worldMapVfx;
    Ref<KM_NavigationMenuUI> m_navigationMenuUI;
    Ref<KM_WorldMapOverlayUI> worldMapOverlayUI;

    // Empty unless the window exists.
    Ref<KM_EventUI> m_eventUI;
    Ref<KM_PlayerInventoryUI> m_playerInventoryUI;
    Ref<KM_ShopUI> m_shopUI;
    Ref<KM_UpgradePanel> m_upgradePanel;
    Ref<KM_InfoPanel> m_infoPanel;
    Ref<KM_SettingsUI> m_settingUI;

    Action ChangeSectorName;  ///< Refreshes the sector's number on the overlay bar.
};
