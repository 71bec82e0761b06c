/*
 * Changes scenes as a queued sequence: a request waits for the running change, then plays the
 * transition in, loads, and plays the transition out. Time and the sound mix are reset as soon as
 * a request is accepted.
 */
#include "core/shell/change_screen.h"

#include "battle_ui/tooltips/tooltip_manager.h"
#include "core/save/persistents.h"
#include "core/shell/audio_manager.h"
#include "core/shell/loading_screen.h"
#include "core/shell/transition_controller.h"
#include "core/shell/windows_manager.h"
#include "engine/audio/audio.h"
#include "engine/tween/tween.h"
#include "engine/world/scenes.h"

REGISTER_TYPE(KM_ChangeScreen);

void KM_ChangeScreen::Describe(Fields& fields) {
    fields.Required("persistents", persistents);
}

void KM_ChangeScreen::ChangeScreen(const std::string& sceneName, bool withTransitionIn, bool withTransitionOut) {
    // Checked first, so that an unknown name leaves time, mix and any running change untouched.
    if (!Scenes::Exists(sceneName)) {
        Log::Error("There is no scene named {}", sceneName);
        return;
    }
    // A battle may be left while paused or slowed; the next scene must not inherit that speed.
    Time::SetScale(1);
    KM_AudioManager::Instance()->InBattleSnapshot()->TransitionTo(0);
    StartRoutine(WaitForFinishedChangingScreen(sceneName, withTransitionIn, withTransitionOut));
}

void KM_ChangeScreen::HideLoading() {
    KM_WindowsManager::LoadingScreen()->HideLoadingInterface(false);
}

// The name is taken by value because the routine outlives the call that started it.
Routine KM_ChangeScreen::WaitForFinishedChangingScreen(std::string sceneName, bool withTransitionIn,
                                                       bool withTransitionOut) {
    while (IsChanging()) co_await WaitFrame();
    ChangeScreenCoroutine = StartRoutine(DoChangeScreen(sceneName, withTransitionIn, withTransitionOut));
}

Routine KM_ChangeScreen::DoChangeScreen(std::string sceneName, bool withTransitionIn, bool withTransitionOut) {
    co_await WaitEndOfFrame();
    // Comes before the transition in, so that tweens started by the transition are spared.
    Tween::KillAll();
    if (withTransitionIn) co_await KM_WindowsManager::TransitionController()->StartTransitionIn();

    // Counting loads, and not comparing names, also waits for the new copy when a scene is reloaded.
    const int loadsBefore = Scenes::LoadCount();
    // The count above must be taken before this call, or a load that finishes inside it would go
    // unnoticed and the wait would never end.
    LoadScene(sceneName);
    while (Scenes::LoadCount() == loadsBefore) co_await WaitFrame();

    if (withTransitionOut) co_await KM_WindowsManager::TransitionController()->StartTransitionOut();
    // The change is over before the tooltips go: a change asked for as they hide starts at once.
    ChangeScreenCoroutine = {};
    // There may be no tooltip manager at this point.
    if (const auto tooltips = KM_TooltipManager::Existing()) tooltips->HideTooltips();
}

void KM_ChangeScreen::LoadScene(const std::string& sceneName) {
    // Recorded before the load, so that code starting up in the new scene already reads the new
    // name.
    persistents->SetCurrentSceneName(sceneName);
    Scenes::Load(sceneName);
}
