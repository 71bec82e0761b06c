/*
 * Wires the Settings, Share, Shop and GM buttons once, in the first frame. New Game, Mods and Exit
 * get no listener here. Three of the handlers keep a reference to the menu window, which is looked
 * up among the parents, so this object has to sit under a KM_MainMenuUI.
 */
#include "frontend/menu/main_menu_buttons.h"

#include "core/shell/game_state_manager.h"
#include "core/shell/localizer.h"
#include "core/shell/ui_manager.h"
#include "core/shell/windows_manager.h"
#include "engine/application.h"
#include "engine/ui/selectable.h"
#include "frontend/menu/main_menu_ui.h"
#include "frontend/menu/menu_actions.h"
#include "services/sharing_manager.h"
#include "services/statistics_tracker_type.h"

REGISTER_TYPE(KM_MainMenuButtons);

void KM_MainMenuButtons::Describe(Fields& fields) {
    fields.Required("newGameButton", newGameButton).Required("settingButton", settingButton);
    fields.Required("shopButton", shopButton).Required("shareButton", shareButton).Required("GMButton", GMButton);
    fields.Required("exitButton", exitButton).Required("modsButton", modsButton);
}

void KM_MainMenuButtons::OnFirstFrame() {
    InitButton();
    // Its listener is already in place, so making the button active is enough to offer sharing.
    shareButton->SetActive(false);
    // The GM button follows the cheats option and is hidden without it.
    GMButton->SetActive(Application::Options().cheats);
}

void KM_MainMenuButtons::InitButton() {
    const Ref<KM_MainMenuUI> menu = GetComponentInParent<KM_MainMenuUI>();
    settingButton->onClick.Add(this, [menu] {
        KM_GameStateManager::Enter(KM_GameStateManager::State::SETTINGS_MAIN_MENU);
        menu->ShowSettingUi();
        MenuActions::Report(StatisticsTrackerType::TapSetting);
    });
    shareButton->onClick.Add(this, [] {
        SharingManager::Instance()->ShareText(KM_Localizer::GetTranslation_Term("Share/share"));
        MenuActions::Report(StatisticsTrackerType::TapShare);
    });
    shopButton->onClick.Add(this, [menu] {
        menu->ShowMainShopUi();
        MenuActions::Report(StatisticsTrackerType::TapStore);
    });
    GMButton->onClick.Add(this, [menu] {
        // The clone can come back empty, and then there is no panel to fit to the screen.
        if (const auto panel =
                KM_WindowsManager::Instance()->CloneWindowPrefab(KM_WindowType::MainMenuPrefab::GMUI, menu->Object()))
            KM_UiManager::SetEdge(panel);
    });
}
