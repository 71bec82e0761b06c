#include "battle_ui/world/world_object_ui.h"

#include <algorithm>

#include "battle/units/unit_data.h"
#include "engine/render/camera.h"

namespace {

/// The share of the screen's height, from its top, that the battle's bars and buttons cover.
constexpr float kHudTopBandShare = 0.21f;

/// How much higher than the plain offset a bigger unit's bar stands, as a share of that offset.
float ExtraHeight(KM_UnitSizeGroup size) {
    switch (size) {
        case KM_UnitSizeGroup::MEDIUM: return 0.5f;
        case KM_UnitSizeGroup::LARGE: return 0.6f;
        case KM_UnitSizeGroup::VERY_LARGE: return 3.5f;
        default: return 0;
    }
}

}  // namespace

void KM_WorldObjectUI::Describe(Fields& fields) {
    fields.Required("m_MainPanel", m_MainPanel);
    fields("m_MinScale", m_MinScale)("m_MaxScale", m_MaxScale)("m_Offset", m_Offset);
}

void KM_WorldObjectUI::OnCreated() {
    m_MainCamera = Camera::Main();
}

void KM_WorldObjectUI::ResetUI() {
    Object()->SetName("UNUSED");
    SetActive(false);
}

void KM_WorldObjectUI::Hide() {
    m_MainPanel->SetActive(false);
}

void KM_WorldObjectUI::Show() {
    m_MainPanel->SetActive(true);
}

void KM_WorldObjectUI::UpdatePosition(const Vec3& objectPos, float renderScale) {
    UpdatePosition(objectPos, renderScale, KM_UnitSizeGroup::SMALL);
}

void KM_WorldObjectUI::UpdatePosition(const Vec3& objectPos, float renderScale, KM_UnitSizeGroup unitSizeGroup) {
    if (!m_MainCamera) m_MainCamera = Camera::Main();
    if (!m_MainCamera) return;

    Vec3 offset = m_Offset;
    offset.y += ExtraHeight(unitSizeGroup) * offset.y;
    Vec3 onScreen = m_MainCamera->WorldToScreenPoint(objectPos + offset * renderScale);
    // A bar that would hide under the battle's top bars and buttons comes down over its unit, never below its feet.
    const float bandEdge = m_MainCamera->PixelSize().y * (1 - kHudTopBandShare);
    const float feet = m_MainCamera->WorldToScreenPoint(objectPos).y;
    onScreen.y = std::min(onScreen.y, std::max(bandEdge, feet));
    MoveTo({onScreen.x, onScreen.y, 0});
}

void KM_WorldObjectUI::MoveTo(const Vec3& onScreen) {
    // Every bar moves in every frame: undoing the parents' transforms level by level each time is dear.
    const Ref<SceneObject> parent = Object()->Parent();
    if (!parent) return SetPosition(onScreen);
    if (parent != m_Parent || parent->TransformVersion() != m_ParentVersion) {
        const Mat4& toWorld = parent->WorldMatrix();
        m_Parent = parent;
        m_ParentVersion = parent->TransformVersion();
        m_FromParent = glm::determinant(toWorld) != 0 ? glm::inverse(toWorld) : Mat4(0);
    }
    // A parent squashed to nothing, such as a window about to ease in, has no inverse.
    if (m_FromParent == Mat4(0)) return SetPosition(onScreen);
    Object()->SetLocalPosition(Vec3(m_FromParent * Vec4(onScreen, 1)));
}

void KM_WorldObjectUI::UpdateSize(float zoomRatio) {
    const Vec3 scale = m_MinScale + glm::abs(m_MaxScale - m_MinScale) * zoomRatio;
    Object()->SetLocalScale({scale.x, scale.y, 1});
}
