/*
 * Keeps a number within a range and shows it through anchors or an image's fill amount. Code,
 * pointer and keys end in `SetValueWithoutNotify`, which rounds, clamps and redraws; `SetValue`
 * wraps it to announce real changes. Dragging turns the pointer's place along the track into a
 * fraction of the range.
 */
#include "engine/ui/slider.h"

#include <algorithm>

REGISTER_TYPE(Slider);

void Slider::Describe(Fields& fields) {
    Selectable::Describe(fields);
    fields("value", m_Value)("minValue", m_MinValue)("maxValue", m_MaxValue)("wholeNumbers", wholeNumbers);
    fields("vertical", vertical)("fill", fill)("handle", handle);
}

void Slider::OnEnabled() {
    Selectable::OnEnabled();
    SetValueWithoutNotify(m_Value);
}

void Slider::SetValue(float value) {
    const float before = m_Value;
    SetValueWithoutNotify(value);
    if (m_Value != before) onValueChanged.Invoke(m_Value);
}

void Slider::SetValueWithoutNotify(float value) {
    // An inverted range pins the value to the minimum, since `std::clamp` is undefined when its
    // bounds are crossed.
    m_Value = std::clamp(wholeNumbers ? RoundHalfEven(value) : value, m_MinValue, std::max(m_MinValue, m_MaxValue));
    ShowValue();
}

void Slider::SetRange(float min, float max) {
    m_MinValue = min;
    m_MaxValue = max;
    // A value of 8 under a new range of 0 to 5 becomes 5 and notifies; one that still fits is only
    // redrawn.
    SetValue(m_Value);
}

float Slider::NormalizedValue() const {
    return m_MaxValue > m_MinValue ? (m_Value - m_MinValue) / (m_MaxValue - m_MinValue) : 0;
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(m_MinValue + (m_MaxValue - m_MinValue) * fraction);
}

void Slider::ShowValue() {
    const int axis = vertical ? 1 : 0;
    if (fill) {
        const auto picture = fill->Object()->GetComponent<Image>();
        if (picture && picture->fill != FillMethod::None) {
            picture->fillAmount = NormalizedValue();
        } else {
            fill->SetAnchorsOnAxis(axis, 0, NormalizedValue());
        }
    }
    if (handle) handle->SetAnchorsOnAxis(axis, NormalizedValue(), NormalizedValue());
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    OnDrag(event);
}

void Slider::OnPointerUp(const PointerEvent& event) {
    // Read first, because the base call clears the pressed flag.
    const bool wasPressed = IsPressed();
    Selectable::OnPointerUp(event);
    if (wasPressed) onEndDrag.Invoke();
}

void Slider::OnDrag(const PointerEvent& event) {
    if (!AcceptsInput()) return;
    const Ref<UiRect> moving = handle ? handle : fill;
    // Anchors are fractions of the parent, so the parent of the moving part is the track.
    const UiRect& track = moving ? UiRect::Of(*moving->Object()->Parent()) : GetRect();
    SetNormalizedValue(track.FractionAt(event.position)[vertical ? 1 : 0]);
}

bool Slider::OnMove(Vec2 direction) {
    const float step = direction[vertical ? 1 : 0];
    if (step == 0) return false;
    constexpr float kStepsAcross = 20;
    // A range of 0 to 1 moves by 0.05 a step.
    SetValue(m_Value + step * (wholeNumbers ? 1 : (m_MaxValue - m_MinValue) / kStepsAcross));
    onEndDrag.Invoke();
    return true;
}
