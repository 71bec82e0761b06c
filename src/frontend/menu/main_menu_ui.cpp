/*
 * Opens and closes the windows that belong to the main menu. For settings, credits and almanac,
 * Show reuses the window it holds a reference to or has CreatUI clone one, and Hide empties the
 * reference, so the next Show clones a new window. The shop differs: it is cloned at each call and
 * has no Hide here.
 */
#include "frontend/menu/main_menu_ui.h"

#include "core/shell/windows_manager.h"
#include "frontend/inventory/player_inventory_ui.h"
#include "frontend/menu/header_ui.h"
#include "frontend/menu/main_menu.h"
#include "frontend/menu/main_menu_buttons.h"
#include "frontend/settings/credit_ui.h"
#include "frontend/settings/settings_ui.h"
#include "frontend/shop/main_shop_ui.h"

REGISTER_TYPE(KM_MainMenuUI);

using MenuWindow = KM_WindowType::MainMenuPrefab;

void KM_MainMenuUI::Describe(Fields& fields) {
    fields.Required("diamondUI", diamondUI).Required("mainMenuButtons", mainMenuButtons);
}

void KM_MainMenuUI::OnFirstFrame() {
    // The first window to get here registers itself; a later one leaves the menu's reference
    // alone.
    if (const auto menu = KM_MainMenu::Instance(); menu && !menu->mainMenuUI) menu->mainMenuUI = this;
}

void KM_MainMenuUI::OnDestroyed() {
    // The only one of its windows that is not its child.
    if (m_playerInventoryUI) Destroy(m_playerInventoryUI->Object());
}

// A key it does not know creates nothing. CloneWindow may come back empty, hence the checks before
// a new window is used.
void KM_MainMenuUI::CreatUI(const std::string& key) {
    if (key == KM_UiName::creditUI) {
        m_creditUI = KM_WindowsManager::Instance()->CloneWindow<KM_CreditUI>(MenuWindow::CreditUI, Object());
        if (m_creditUI) m_creditUI->_ShowCredit();
    } else if (key == KM_UiName::settingsUI) {
        m_settingsUI = KM_WindowsManager::Instance()->CloneWindow<KM_SettingsUI>(MenuWindow::SettingsUI, Object());
    } else if (key == KM_UiName::playerInventoryUI) {
        CreateAlmanac();
    } else if (key == KM_UiName::shopUI) {
        CreateShop();
    }
}

// Relies on the settings window being open already, since that window is told at the end to show
// the inventory.
void KM_MainMenuUI::CreateAlmanac() {
    m_playerInventoryUI = KM_WindowsManager::Instance()->CloneWindow<KM_PlayerInventoryUI>(
        KM_WindowType::CommderPrefab::PlayerInventoryUI);
    if (!m_playerInventoryUI) return;
    m_playerInventoryUI->Init();
    // Quitting goes through HidePlayerInventoryUi so that the reference is emptied as the window
    // is hidden.
    m_playerInventoryUI->DelegateOnQuitAction([menu = Ref<KM_MainMenuUI>(this)] { menu->HidePlayerInventoryUi(); });
    m_playerInventoryUI->ShowInventoryUI();
    m_settingsUI->ShowInventory();
}

void KM_MainMenuUI::CreateShop() {
    m_shopUI = KM_WindowsManager::Instance()->CloneWindow<KM_MainShopUI>(MenuWindow::ShopUI, Object());
    if (!m_shopUI) return;
    m_shopUI->ShowMainShop();
}

void KM_MainMenuUI::ShowSettingUi() {
    if (m_settingsUI)
        m_settingsUI->SetActive(true);
    else
        CreatUI(KM_UiName::settingsUI);
}

void KM_MainMenuUI::HideSettingUI() {
    // The reference is emptied before Back runs, so a call that comes back here meanwhile finds
    // nothing to close.
    if (const auto settings = std::exchange(m_settingsUI, {})) settings->Back();
}

void KM_MainMenuUI::ShowCreditUI() {
    if (m_creditUI)
        m_creditUI->_ShowCredit();
    else
        CreatUI(KM_UiName::creditUI);
}

void KM_MainMenuUI::HideCreditUi() {
    if (const auto credits = std::exchange(m_creditUI, {})) credits->_CloseCredit();
}

void KM_MainMenuUI::ShowPlayerInventoryUi() {
    if (m_playerInventoryUI)
        m_playerInventoryUI->Init();
    else
        CreatUI(KM_UiName::playerInventoryUI);
}

void KM_MainMenuUI::HidePlayerInventoryUi() {
    if (const auto inventory = std::exchange(m_playerInventoryUI, {})) inventory->HideInventoryUI();
}

void KM_MainMenuUI::ShowMainShopUi() {
    CreatUI(KM_UiName::shopUI);
}
