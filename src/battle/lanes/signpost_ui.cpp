/*
 * Switches a signpost's pointer between an open look and a locked one with a timer, and animates
 * it on hover. Init must come first: it stores the resting colour and gives the timer its
 * callbacks. ShowTimer then locks the pointer and starts the timer, whose completion unlocks it
 * again.
 */
#include "battle/lanes/signpost_ui.h"

#include "battle/lanes/signpost.h"
#include "battle_ui/widgets/overlay_image_timer.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui.h"

namespace {

constexpr float kHoverSeconds = 0.5f;

}  // namespace

REGISTER_TYPE(KM_SignpostUI);
REGISTER_TYPE(KM_SignpostUIManager);

void KM_SignpostUI::Describe(Fields& fields) {
    KM_WorldObjectUI::Describe(fields);
    fields.Required("m_TimerImage", m_TimerImage).Required("m_PointerImage", m_PointerImage);
    fields.Required("m_GreyscaleImage", m_GreyscaleImage).Required("m_ControllerIconParent", m_ControllerIconParent);
    fields.Required("pointerImageComp", pointerImageComp)("tintColor", tintColor);
    fields("HOVERED_SCALE", HOVERED_SCALE)("NORMAL_SCALE", NORMAL_SCALE);
}

void KM_SignpostUI::Init(float delayTimer, std::function<void()> onTimerComplete) {
    // Read before a hover can tint the image, since unhovering tweens back to this colour.
    defaultColor = pointerImageComp->color;
    m_TimerImage->Init(delayTimer, {std::move(onTimerComplete), [this] { ShowLocked(false); }});
}

void KM_SignpostUI::ShowTimer() {
    ShowLocked(true);
    m_TimerImage->PlayOverlayImageTimer();
}

// The two images swap together, so after each call exactly one of them is switched on.
void KM_SignpostUI::ShowLocked(bool locked) {
    m_PointerImage->SetActive(!locked);
    m_GreyscaleImage->SetActive(locked);
}

void KM_SignpostUI::MouseHoverEvent() {
    TweenPointer(tintColor, HOVERED_SCALE);
}

void KM_SignpostUI::MouseUnhoverEvent() {
    TweenPointer(defaultColor, NORMAL_SCALE);
}

void KM_SignpostUI::TweenPointer(const Color& color, const Vec3& scale) {
    // Stops a scale tween still under way, so that a quick unhover does not fight the hover for
    // the pointer's size.
    Tween::KillTweensOf(m_PointerImage);
    Tween::Tint(pointerImageComp, color, kHoverSeconds);
    Tween::Scale(m_PointerImage, scale, kHoverSeconds);
}

void KM_SignpostUI::ToggleControllerIconParent(bool value) {
    m_ControllerIconParent->SetActive(value);
}

bool KM_SignpostUI::IsSignpostActive() const {
    return MainPanel()->IsActiveSelf();
}
