/*
 * Ties the loading screen to the ad service, finishes the start-up and makes windows from
 * templates. The loading screen goes up before an ad and comes down whether or not the ad was
 * finished.
 */
#include "core/shell/windows_manager.h"

#include "core/framework/logger_methods.h"
#include "core/game_parameters.h"
#include "core/shell/loading_screen.h"
#include "core/shell/settings.h"
#include "core/shell/transition_controller.h"
#include "engine/data/templates.h"
#include "engine/platform/screen.h"
#include "frontend/confirmation_ui.h"
#include "services/ad_manager.h"
#include "services/app_review.h"

REGISTER_TYPE(KM_WindowsManager);

void KM_WindowsManager::Describe(Fields& fields) {
    fields.Required("initializer", initializer);
    fields.Required("so_settings", so_settings);
    fields.Required("_kM_LoadingScreen", _kM_LoadingScreen);
    fields.Required("_kmConfirmationUI", _kmConfirmationUI);
    fields.Required("_kmTransitionController", _kmTransitionController);
    fields.Required("_parentTrans", _parentTrans);
}

void KM_WindowsManager::OnCreated() {
    MonoSingleton::OnCreated();
    // One handler serves both outcomes, so an ad that is broken off does not leave the overlay up.
    // The string that comes with the event is not needed.
    const auto hideOverlay = [this](const std::string&) { _kM_LoadingScreen->HideLoadingInterface(false); };
    AdManager::BeforeAdShown().Add(this, [this] { _kM_LoadingScreen->ShowLoadingInterface(); });
    AdManager::AdFinished().Add(this, hideOverlay);
    AdManager::AdNotFinished().Add(this, hideOverlay);
}

void KM_WindowsManager::OnFirstFrame() {
    AppTracking::DisplayPopup();
    LoggerMethods::InitializeLog();
    Screen::SetFrameRateCap(initializer->targetFrameRatePC);
    // InitSettings applies the volumes through KM_AudioManager's instance, which must exist by
    // then.
    so_settings->InitSettings();
}

Ref<SceneObject> KM_WindowsManager::CloneWindowPrefab(const std::string& name, Ref<SceneObject> parent) {
    const Ref<SceneObject> prefab = name.empty() ? nullptr : Templates::Find("windows/" + name);
    return prefab ? Instantiate(prefab, parent ? parent : _parentTrans) : nullptr;
}

void KM_WindowsManager::DestoryWindowPrefab(Ref<SceneObject> window) {
    Destroy(window);
}

void KM_WindowsManager::CloseWindows() {
    // The layer itself stays, as CloneWindowPrefab uses it as the default parent.
    _parentTrans->DestroyChildren();
}
