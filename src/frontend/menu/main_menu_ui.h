#pragma once

#include "engine/engine.h"

class KM_CreditUI;
class KM_HeaderUI;
class KM_LoadingScreen;
class KM_MainMenuButtons;
class KM_MainShopUI;
class KM_PlayerInventoryUI;
class KM_SettingsUI;

/// The menu's window. It opens the settings, the almanac, the credits and the shop on demand.
class KM_MainMenuUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;
    void OnDestroyed() override;

    /// Takes a key of `KM_UiName`.
    void CreatUI(const std::string& key);
    void ShowSettingUi();
    void HideSettingUI();
    void ShowCreditUI();
    void HideCreditUi();
    void ShowPlayerInventoryUi();
    void HidePlayerInventoryUi();
    void ShowMainShopUi();
    void SetUiLayer(Ref<SceneObject> object, int index) { object->SetSiblingIndex(index); }

    // Empty unless the window exists.
    Ref<KM_SettingsUI> m_settingsUI;
    Ref<KM_PlayerInventoryUI> m_playerInventoryUI;
    Ref<KM_CreditUI> m_creditUI;
    Ref<KM_MainShopUI> m_shopUI;

    Ref<KM_LoadingScreen> m_loadingScreenUI;
    Ref<KM_HeaderUI> diamondUI;
    Ref<KM_MainMenuButtons> mainMenuButtons;

private:
    void CreateAlmanac();
    void CreateShop();
};
