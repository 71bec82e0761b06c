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
    void OnFrame() override;

    /// Builds the bars; `act` runs once they have had their first frame.
    void Init(Action act);
    /// Creates the event window; `act` starts its passage.
    void ShowEvenUI(Action act);
    void ShowBuffBonus();
    /// The settings window, made hidden when there is none.
    Ref<KM_SettingsUI> SettingsWindow();

    /// The template "windows/<name>", stretched over the map and all its windows; empty when there is none.
    template <class T>
    Ref<T> OpenWindow(const std::string& name) {
        const Ref<SceneObject> window = OpenWindowObject(name);
        return window ? window->template GetComponent<T>() : Ref<T>();
    }
    /// Leaves the bars in reach while the window is open.
    void PlaceUnderBars(Ref<SceneObject> window);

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

private:
    Ref<SceneObject> OpenWindowObject(const std::string& name);
    void CreateBars();

    Action onWindowsReady;
};
