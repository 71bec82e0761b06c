#include "battle_ui/world/world_object_ui_manager.h"

#include "battle/map/isometric_camera.h"
#include "battle/units/entity.h"
#include "battle_ui/world/world_object_ui.h"

void KM_WorldObjectUIManagerBase::Describe(Fields& fields) {
    fields.Required("m_UIHolder", m_UIHolder).Required("m_UIPrefab", m_UIPrefab);
    fields("m_IsometricCamera", m_IsometricCamera);
}

void KM_WorldObjectUIManagerBase::OnPhysicsStep() {
    const int count = ObjectCount();
    if (count == m_lastObjectCount) return;
    Init();
    m_lastObjectCount = count;
}

void KM_WorldObjectUIManagerBase::OnLateFrame() {
    if (!m_IsometricCamera) m_IsometricCamera = KM_IsometricCamera::Existing();
    if (!m_IsometricCamera) return;

    // Only a zoom changes a widget's size, which would otherwise be set again on every bar in every frame.
    const float zoomRatio = m_IsometricCamera->GetZoomRatio();
    const size_t sized = zoomRatio == m_SizedForZoom ? std::min(m_SizedWidgets, m_UIList.size()) : 0;
    for (size_t i = sized; i < m_UIList.size(); ++i) m_UIList[i]->UpdateSize(zoomRatio);
    m_SizedForZoom = zoomRatio;
    m_SizedWidgets = m_UIList.size();
}

void KM_WorldObjectUIManagerBase::Init() {
    size_t next = 0;
    for (KM_IHaveWorldObjectUI* entity : EntitiesWithoutUI()) {
        // By the widget's own switch, because a hidden holder makes the bound ones inactive too.
        while (next < m_UIList.size() && m_UIList[next]->IsActiveSelf()) ++next;
        if (next == m_UIList.size()) m_UIList.push_back(Instantiate(m_UIPrefab, m_UIHolder));

        const Ref<KM_WorldObjectUI> widget = m_UIList[next++];
        widget->Object()->SetName(entity->GetObjectName());
        entity->SetWorldUI(widget);
    }
}

void KM_WorldObjectUIManagerBase::SetVisibility(bool visible) {
    m_UIHolder->SetActive(visible);
}
