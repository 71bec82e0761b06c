#pragma once

#include "engine/tween/tween.h"

class Label;

/// The countdowns to the enemy's enrage and to the end of a survival battle.
class KM_TimerUI final : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowTimerUI(bool show);
    void UpdateEnrageTimerText(float value);
    void UpdateSurviveTimerText(float value);
    void ShowEnrageText(bool show);
    void ShowSurviveText(bool show);
    /// Pulses the enrage countdown and shows the overlay.
    void SetEnrageVfx(bool show);

private:
    Ref<Label> m_EnrageTimerText;
    Ref<Label> m_EnrageNotifText;
    Ref<SceneObject> m_EnrageOverlay;
    Ref<Label> m_SurviveTimerText;
    Ref<Label> m_SurviveNotifText;
    Tween m_TimerUITween;
    Tween m_TimerTextTween;
};
