#include "core/shell/transition_controller.h"

#include "core/shell/audio_manager.h"
#include "engine/audio/audio.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace {

constexpr float FADE_SECONDS = 1;

}  // namespace

REGISTER_TYPE(KM_TransitionController);

void KM_TransitionController::Describe(Fields& fields) {
    fields.Required("maskImage", maskImage);
}

Routine KM_TransitionController::StartTransitionIn() {
    SetActive(true);
    // The mask only stops the pointer; keys would still work the selected button.
    Ui::ClearSelection();
    co_await Fade(0, 1);
}

Routine KM_TransitionController::StartTransitionOut() {
    co_await Fade(1, 0);
    SetActive(false);
}

Routine KM_TransitionController::Fade(float fromAlpha, float toAlpha) {
    const auto audio = KM_AudioManager::Instance();
    const float volume = 1 - toAlpha;
    maskImage->color = Color::Black().WithAlpha(fromAlpha);
    // In real time, since the new scene may pause the game before it is fully shown.
    const Tween fade = Sequence::Create(this)
                           .Append(Tween::Fade(maskImage, toAlpha, FADE_SECONDS))
                           .Join(Tween::Volume(audio->BgmSource(), volume, FADE_SECONDS))
                           .Join(Tween::Volume(audio->AmbientSource(), volume, FADE_SECONDS))
                           .UseRealTime();
    co_await fade.WaitForCompletion();

    // A fade that was killed must not leave the game dark or quiet.
    maskImage->SetAlpha(toAlpha);
    audio->BgmSource()->volume = volume;
    audio->AmbientSource()->volume = volume;
}
