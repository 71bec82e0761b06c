#pragma once

#include "engine/tween/tween.h"

class MeshRenderer;

/// The dome that shows how near to a building a spell may not land.
class KM_BuildingBarrier final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;

    void Show(const Vec3& position, float barrierRadius);
    void Hide();

private:
    void Slice(float from, float to, float seconds);

    Ref<MeshRenderer> m_MeshRenderer;
    /// The shader's "_Slice" when hidden and when shown.
    float m_HideValue = 0;
    float m_ShowValue = 0;
    Tween m_Slicing;
};
