#include "progression/tutorial/novice_manager.h"

#include "engine/ui/ui.h"

REGISTER_TYPE(NoviceManager);

void NoviceManager::Describe(Fields& fields) {
    fields.Required("noviceMask", noviceMask).Required("m_Pointer", m_Pointer);
}

void NoviceManager::OnLateFrame() {
    // The menu's buttons are still sliding into place when the guide appears.
    if (!HightLightBtn) return;
    const auto corners = HightLightBtn->GetRect().WorldCorners();
    m_Pointer->SetPosition((corners[2] + corners[3]) * 0.5f);
}

void NoviceManager::SetBtnHightLight(Ref<Button> btn) {
    Guide(btn, {btn->Object()});
    m_Pointer->SetActive(true);
}

void NoviceManager::ShowNoviceOnCommanderSelect(Ref<SceneObject> heroImage, Ref<SceneObject> hightLightView,
                                                Ref<Button> clickBtn) {
    Guide(clickBtn, {heroImage, hightLightView});
    m_Pointer->SetActive(false);
}

void NoviceManager::Guide(Ref<Button> untilPressed, const std::vector<Ref<SceneObject>>& lifted) {
    EndGuide();
    HightLightBtn = untilPressed;
    // The press that ends one guide may have begun the next by the time this listener runs.
    untilPressed->onClick.Add(this, [this, untilPressed] {
        if (HightLightBtn == untilPressed) EndGuide();
    });
    noviceMask->SetActive(true);
    for (const Ref<SceneObject>& object : lifted) m_Spotlight.Lift(object, *noviceMask);
}

void NoviceManager::EndGuide() {
    if (HightLightBtn) HightLightBtn->onClick.RemoveAll(this);
    HightLightBtn = {};
    m_Spotlight.Lower();
    noviceMask->SetActive(false);
}
