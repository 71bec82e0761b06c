/*
 * Slides a dome into and out of view by tweening "_Slice" on its material. Show and Hide both go
 * through Slice, which kills the running tween first, so that a Hide cut short by a Show cannot
 * switch the renderer off afterwards.
 */
#include "battle/buildings/building_barrier.h"

#include "engine/render/mesh_renderer.h"

namespace {

constexpr float kShimmerSpeed = 3;

}  // namespace

REGISTER_TYPE(KM_BuildingBarrier);

void KM_BuildingBarrier::Describe(Fields& fields) {
    fields.Required("m_MeshRenderer", m_MeshRenderer)("m_HideValue", m_HideValue)("m_ShowValue", m_ShowValue);
}

void KM_BuildingBarrier::OnCreated() {
    m_MeshRenderer->OwnMaterial().SetFloat("_Slice", m_HideValue);
    m_MeshRenderer->SetEnabled(false);
}

void KM_BuildingBarrier::Show(const Vec3& position, float barrierRadius) {
    // A radius of 5 puts the centre 5.1 above the position and gives a scale of 10, 5, 10.
    SetPosition(position + kUp * (barrierRadius + 0.1f));
    Object()->SetLocalScale(Vec3(2, 1, 2) * barrierRadius);
    m_MeshRenderer->SetEnabled(true);
    Slice(m_HideValue, m_ShowValue, 0.15f);
}

void KM_BuildingBarrier::Hide() {
    // Without this test, hiding a dome that is already hidden would slide it from shown again.
    if (m_MeshRenderer->IsEnabled()) Slice(m_ShowValue, m_HideValue, 0.3f);
}

void KM_BuildingBarrier::Slice(float from, float to, float seconds) {
    m_Slicing.Kill();
    m_MeshRenderer->OwnMaterial().SetFloat("_Speed", 0);
    m_Slicing = Tween::Value(this, from, to, seconds,
                             [this](float slice) { m_MeshRenderer->OwnMaterial().SetFloat("_Slice", slice); });
    m_Slicing.OnComplete([this, to] {
        m_MeshRenderer->OwnMaterial().SetFloat("_Speed", kShimmerSpeed);
        // A hidden dome would still cost a draw call.
        m_MeshRenderer->SetEnabled(to != m_HideValue);
    });
}
