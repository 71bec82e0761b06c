/*
 * Runs the countdown panel: it slides in and out, writes the remaining seconds and pulses the
 * enrage text. The caller supplies the times, as nothing here counts down. Two independent tweens
 * are kept, one for the panel's position and one for the text's colour, and each is ended before
 * its successor starts.
 */
#include "battle_ui/hud/timer_ui.h"

#include "engine/data/numbers.h"
#include "engine/ui/label.h"

REGISTER_TYPE(KM_TimerUI);

namespace {

// Local height of the panel when it is out of view; 0 is its place on show.
constexpr float HIDDEN_Y = 200;
constexpr float SLIDE_TIME = 0.6f;
constexpr float PULSE_TIME = 0.5f;
const Color CALM{1, 1, 1, 1};
const Color ENRAGED{1, 0, 0, 1};

}  // namespace

void KM_TimerUI::Describe(Fields& fields) {
    fields.Required("m_EnrageTimerText", m_EnrageTimerText).Required("m_EnrageNotifText", m_EnrageNotifText);
    fields.Required("m_SurviveTimerText", m_SurviveTimerText).Required("m_SurviveNotifText", m_SurviveNotifText);
    fields("m_EnrageOverlay", m_EnrageOverlay);
}

void KM_TimerUI::ShowTimerUI(bool show) {
    // Finishes a slide still under way, so that two tweens never pull the panel in opposite
    // directions.
    m_TimerUITween.Complete();
    m_TimerUITween =
        Tween::LocalMoveY(Object(), show ? 0 : HIDDEN_Y, SLIDE_TIME).SetEase(show ? Ease::OutBack : Ease::InBack);
}

// Writing a time also activates the panel, but doesn't slide it in; that is left to ShowTimerUI.
void KM_TimerUI::UpdateEnrageTimerText(float value) {
    SetActive(true);
    // A countdown that has overrun shows 0 rather than negative seconds.
    m_EnrageTimerText->SetText(FormatFixed(std::max(value, 0.0f), 0));
}

void KM_TimerUI::UpdateSurviveTimerText(float value) {
    SetActive(true);
    m_SurviveTimerText->SetText(FormatFixed(value, 0));
}

// Switches caption and countdown together, independently of the survival pair.
void KM_TimerUI::ShowEnrageText(bool show) {
    m_EnrageNotifText->SetActive(show);
    m_EnrageTimerText->SetActive(show);
}

void KM_TimerUI::ShowSurviveText(bool show) {
    m_SurviveNotifText->SetActive(show);
    m_SurviveTimerText->SetActive(show);
}

void KM_TimerUI::SetEnrageVfx(bool show) {
    // The pulse loops forever, so it has to be killed. That can leave the text at any shade
    // between white and red, hence the reset, which also gives a new pulse a clean start.
    m_TimerTextTween.Kill();
    m_EnrageTimerText->color = CALM;
    if (show) {
        // Half a second to red and half a second back, so a full pulse takes one second.
        m_TimerTextTween =
            Tween::Tint(Ref<Graphic>(m_EnrageTimerText), ENRAGED, PULSE_TIME).SetLoops(Tween::kForever, LoopType::Yoyo);
    }
    if (m_EnrageOverlay) m_EnrageOverlay->SetActive(show);
}
