#include "core/shell/loading_screen.h"

#include "core/shell/game_state_manager.h"
#include "core/shell/windows_manager.h"
#include "engine/ui/interface.h"

REGISTER_TYPE(KM_LoadingScreen);

namespace {

struct LastLoadingScreen {
    Ref<KM_LoadingScreen> created;
};

}  // namespace

Ref<KM_LoadingScreen> KM_LoadingScreen::Instance() {
    // The window manager's overlay starts hidden and so is not created until it is first shown; till then it serves.
    const Ref<KM_LoadingScreen>& created = Service<LastLoadingScreen>().created;
    return created ? created : KM_WindowsManager::LoadingScreen();
}

void KM_LoadingScreen::OnCreated() {
    Service<LastLoadingScreen>().created = this;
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
