#include "core/shell/loading_screen.h"

#include "core/shell/game_state_manager.h"
#include "core/shell/windows_manager.h"
#include "engine/ui/interface.h"

REGISTER_TYPE(KM_LoadingScreen);

Ref<KM_LoadingScreen> KM_LoadingScreen::Instance() {
    return KM_WindowsManager::LoadingScreen();
}

void KM_LoadingScreen::Describe(Fields& fields) {
    fields.Required("_loadingTextExpo", _loadingTextExpo);
}

void KM_LoadingScreen::ShowLoadingInterface() {
    Ui::ClearSelection();
    KM_GameStateManager::Enter(KM_GameStateManager::State::TWEENING);
    HideLoadingInterface(true);
    _loadingTextExpo->SetActive(false);
}

void KM_LoadingScreen::HideLoadingInterface(bool visible) {
    SetActive(visible);
}
