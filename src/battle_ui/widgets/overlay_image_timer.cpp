/*
 * Empties an overlay image over a set time and then runs a list of callbacks. Init stores the time
 * and the callbacks and leaves the overlay clear; each play starts it again from full.
 */
#include "battle_ui/widgets/overlay_image_timer.h"

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

REGISTER_TYPE(KM_OverlayImageTimer);

void KM_OverlayImageTimer::Describe(Fields& fields) {
    fields.Required("m_OverlayImage", m_OverlayImage)("m_DelayTime", m_DelayTime);
}

void KM_OverlayImageTimer::Init(float delayTime, std::vector<std::function<void()>> onCompletes) {
    SetFillAmount(0);
    m_DelayTime = delayTime;
    m_OnCompletes = std::move(onCompletes);
}

void KM_OverlayImageTimer::PlayOverlayImageTimer() {
    SetFillAmount(1);
    Tween::Fill(m_OverlayImage, 0, m_DelayTime)
        .SetEase(Ease::Linear)
        .SetId("tweenFillAmount")
        .SetOwner(this)
        .OnComplete([this] {
            // Loops over a copy, so a callback may call Init and replace the list while it is
            // being run.
            for (const Action& callback : std::vector(m_OnCompletes)) callback();
        });
}

void KM_OverlayImageTimer::SetFillAmount(float value) {
    m_OverlayImage->fillAmount = value;
}
