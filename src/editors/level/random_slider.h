#pragma once

#include "engine/engine.h"

class Label;
class Slider;

namespace Kesh::Qyv::LevelEditor {

/// Two sliders for the range a random height step is drawn from, in tenths of a cell.
class KM_RandomSlider final : public Component {
public:
    static constexpr float kStep = 0.1f;

    void Describe(Fields& fields) override;

    /// Both sliders take whole numbers in the range; their labels are set, their values kept.
    void Init(float minValue, float maxValue);
    void Show(bool value);
    /// A whole number of steps between the two sliders, both included, times the step.
    float GetRandomValue() const;
    void OnMinSliderChange(float value);
    void OnMaxSliderChange(float value);
    Ref<Slider> MinSlider() const { return m_MinSlider; }
    Ref<Slider> MaxSlider() const { return m_MaxSlider; }

private:
    Ref<SceneObject> m_Holder;
    float m_MinValue = 0;
    float m_MaxValue = 0;
    Ref<Slider> m_MinSlider;
    Ref<Slider> m_MaxSlider;
    Ref<Label> m_MinSliderText;
    Ref<Label> m_MaxSliderText;
};

}  // namespace Kesh::Qyv::LevelEditor

using Kesh::Qyv::LevelEditor::KM_RandomSlider;
