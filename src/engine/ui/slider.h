#pragma once

#include "engine/ui/selectable.h"

/// Picks a number. It drives the anchors of `fill` and `handle` within their parents; a filled image gets its amount.
class Slider final : public Selectable {
public:
    Event<float> onValueChanged;
    /// The player let go, or stepped it with a key.
    Event<> onEndDrag;
    Ref<UiRect> fill, handle;
    bool vertical = false;
    bool wholeNumbers = false;

    float Value() const { return m_Value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float MinValue() const { return m_MinValue; }
    float MaxValue() const { return m_MaxValue; }
    void SetMinValue(float value) { SetRange(value, m_MaxValue); }
    void SetMaxValue(float value) { SetRange(m_MinValue, value); }
    void SetRange(float min, float max);
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    unsigned Interests() const override { return TakesPress | TakesDrag; }
    bool KeepsDrag() const override { return true; }
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    bool OnMove(Vec2 direction) override;
    void Describe(Fields& fields) override;
    void OnEnabled() override;

private:
    void ShowValue();

    float m_Value = 0;
    float m_MinValue = 0;
    float m_MaxValue = 1;
};
