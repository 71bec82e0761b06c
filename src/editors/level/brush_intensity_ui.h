#pragma once

#include "engine/engine.h"

class Label;
class Slider;
class Toggle;

namespace Kesh::Qyv::LevelEditor {

class KM_RandomSlider;

/// How far one click of the slope and extrude brushes moves the ground: a fixed step, or a random one.
class KM_BrushIntensityUI final : public Component {
public:
    static constexpr float m_MinIntensity = 0;
    static constexpr float m_MaxIntensity = 5;
    /// Of a cell size, for each notch of the slider.
    static constexpr float m_IntensityStep = 0.2f;

    void Describe(Fields& fields) override;

    void Init();
    void Show();
    void Hide();
    bool IsUsingRandomHeight() const;
    void BrushIntensitySlider(float value);
    void BrushRandomIntensityToggle(bool value);
    /// In cell sizes.
    float SlopeIntensity() const { return m_SlopeIntensity; }
    Ref<KM_RandomSlider> RandomSlider() const { return m_RandomSlider; }
    Ref<Slider> IntensitySlider() const { return m_IntensitySlider; }
    Ref<Toggle> RandomIntensityToggle() const { return m_RandomIntensityToggle; }

private:
    Ref<SceneObject> m_IntensitySliderHolder;
    Ref<Slider> m_IntensitySlider;
    Ref<Label> m_IntensitySliderText;
    Ref<Toggle> m_RandomIntensityToggle;
    Ref<KM_RandomSlider> m_RandomSlider;
    float m_SlopeIntensity = 0.5f;
};

}  // namespace Kesh::Qyv::LevelEditor

using Kesh::Qyv::LevelEditor::KM_BrushIntensityUI;
