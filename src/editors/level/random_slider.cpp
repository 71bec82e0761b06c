/*
 * Keeps a pair of whole-number sliders in order and draws a random value between them. The sliders
 * count steps, while the labels and the result are in tenths, so the factor kStep is applied on
 * the way out. A change to either slider updates its label and then checks it against the other.
 */
#include "editors/level/random_slider.h"

#include "engine/ui/label.h"
#include "engine/ui/slider.h"

namespace Kesh::Qyv::LevelEditor {
namespace {

std::string Tenths(float steps) {
    // A slider at 7 reads 0.7.
    return fmt::format("{:.1f}", steps * KM_RandomSlider::kStep);
}

}  // namespace

void KM_RandomSlider::Describe(Fields& fields) {
    fields.Required("m_Holder", m_Holder)("m_MinValue", m_MinValue)("m_MaxValue", m_MaxValue);
    fields.Required("m_MinSlider", m_MinSlider).Required("m_MaxSlider", m_MaxSlider);
    fields.Required("m_MinSliderText", m_MinSliderText).Required("m_MaxSliderText", m_MaxSliderText);
}

void KM_RandomSlider::Init(float minValue, float maxValue) {
    m_MinValue = minValue;
    m_MaxValue = maxValue;
    for (const Ref<Slider>& slider : {m_MinSlider, m_MaxSlider}) {
        slider->wholeNumbers = true;
        slider->SetRange(minValue, maxValue);
        // Removed before being added below, so that a repeated Init does not run each handler
        // twice.
        slider->onValueChanged.RemoveAll(this);
    }
    m_MinSlider->onValueChanged.Add(this, &KM_RandomSlider::OnMinSliderChange);
    m_MaxSlider->onValueChanged.Add(this, &KM_RandomSlider::OnMaxSliderChange);
    // The labels tell the values the sliders hold, which the scene sets.
    OnMinSliderChange(m_MinSlider->Value());
    OnMaxSliderChange(m_MaxSlider->Value());
}

void KM_RandomSlider::Show(bool value) {
    m_Holder->SetActive(value);
}

float KM_RandomSlider::GetRandomValue() const {
    const int low = TruncateToInt(m_MinSlider->Value());
    const int high = TruncateToInt(m_MaxSlider->Value());
    // The upper bound of the integer range is exclusive, hence the added 1: sliders at -2 and 3
    // draw from -2 to 3 and give -0.2 to 0.3. Ordering the two first keeps the range valid if they
    // are crossed.
    return static_cast<float>(Random::Range(std::min(low, high), std::max(low, high) + 1)) * kStep;
}

void KM_RandomSlider::OnMinSliderChange(float value) {
    m_MinSliderText->SetText(Tenths(value));
    // With the maximum at 5, a minimum dragged to 8 goes back to 5 instead of pushing the maximum
    // up.
    if (value > m_MaxSlider->Value()) m_MinSlider->SetValue(m_MaxSlider->Value());
}

void KM_RandomSlider::OnMaxSliderChange(float value) {
    m_MaxSliderText->SetText(Tenths(value));
    if (value < m_MinSlider->Value()) m_MaxSlider->SetValue(m_MinSlider->Value());
}

REGISTER_TYPE(KM_RandomSlider);

}  // namespace Kesh::Qyv::LevelEditor
