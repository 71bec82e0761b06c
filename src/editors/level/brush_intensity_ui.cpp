/*
 * Keeps the slope intensity in step with its slider and shows either that slider or the random
 * one, depending on the toggle.
 */
#include "editors/level/brush_intensity_ui.h"

#include "editors/level/random_slider.h"
#include "engine/ui/label.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"

namespace Kesh::Qyv::LevelEditor {

void KM_BrushIntensityUI::Describe(Fields& fields) {
    fields.Required("m_IntensitySliderHolder", m_IntensitySliderHolder)
        .Required("m_IntensitySlider", m_IntensitySlider);
    fields.Required("m_IntensitySliderText", m_IntensitySliderText);
    fields.Required("m_RandomIntensityToggle", m_RandomIntensityToggle).Required("m_RandomSlider", m_RandomSlider);
}

void KM_BrushIntensityUI::Init() {
    // Removing this object's handlers first lets Init run again without a change being handled
    // twice.
    m_RandomIntensityToggle->onValueChanged.RemoveAll(this);
    m_RandomIntensityToggle->onValueChanged.Add(this, &KM_BrushIntensityUI::BrushRandomIntensityToggle);
    m_IntensitySlider->wholeNumbers = true;
    m_IntensitySlider->SetRange(m_MinIntensity, m_MaxIntensity);
    m_IntensitySlider->SetValueWithoutNotify(1);
    m_IntensitySlider->onValueChanged.RemoveAll(this);
    m_IntensitySlider->onValueChanged.Add(this, &KM_BrushIntensityUI::BrushIntensitySlider);
    // The value was set without notifying, so the handler is called by hand to fill
    // m_SlopeIntensity and the text.
    BrushIntensitySlider(1);
    m_RandomSlider->Init(m_MinIntensity, m_MaxIntensity);
    // Shows the control that fits the toggle's present state, without waiting for a change.
    BrushRandomIntensityToggle(IsUsingRandomHeight());
}

void KM_BrushIntensityUI::Show() {
    Object()->SetActive(true);
}

void KM_BrushIntensityUI::Hide() {
    Object()->SetActive(false);
}

bool KM_BrushIntensityUI::IsUsingRandomHeight() const {
    return m_RandomIntensityToggle->IsOn();
}

void KM_BrushIntensityUI::BrushIntensitySlider(float value) {
    // Notch 3 gives 3 * 0.2 = 0.6, shown as "0.6"; the highest notch, 5, gives one whole cell
    // size.
    m_SlopeIntensity = value * m_IntensityStep;
    m_IntensitySliderText->SetText(fmt::format("{:.1f}", m_SlopeIntensity));
}

void KM_BrushIntensityUI::BrushRandomIntensityToggle(bool value) {
    m_IntensitySliderHolder->SetActive(!value);
    m_RandomSlider->Show(value);
}

REGISTER_TYPE(KM_BrushIntensityUI);

}  // namespace Kesh::Qyv::LevelEditor
