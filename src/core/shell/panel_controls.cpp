#include "core/shell/audio_manager.h"
#include "engine/platform/screen.h"
#include "engine/ui/ui.h"

/// A handle that drags a panel along with the pointer.
class UI_DraggablePanel final : public Component, public PointerHandler {
public:
    void Describe(Fields& fields) override { fields.Required("m_transform", m_transform); }
    unsigned Interests() const override { return TakesDrag; }
    void OnDrag(const PointerEvent& event) override {
        m_transform->SetPosition(m_transform->Position() + Vec3(event.delta, 0));
    }

private:
    Ref<UiRect> m_transform;
};
REGISTER_TYPE(UI_DraggablePanel);

/// Makes the button on its object show and hide a panel.
class UI_TogglePanel final : public Component {
public:
    void Describe(Fields& fields) override { fields("Panel", Panel); }
    void OnCreated() override { GetComponent<Button>()->onClick.Add(this, &UI_TogglePanel::OpenPanel); }

private:
    void OpenPanel() {
        if (Panel) Panel->SetActive(!Panel->IsActiveSelf());
    }

    Ref<SceneObject> Panel;
};
REGISTER_TYPE(UI_TogglePanel);

/// Makes the button on its object open a web address.
class KM_OpenLink final : public Component {
public:
    void Describe(Fields& fields) override { fields("m_LinkAddress", m_LinkAddress); }
    void OnCreated() override {
        const Ref<Button> button = GetComponent<Button>();
        if (!button->clickSound) button->onClick.Add(this, &KM_OpenLink::PlayButtonAudio);
        button->onClick.Add(this, &KM_OpenLink::_OpenLink);
    }

private:
    void _OpenLink() { Screen::OpenUrl(m_LinkAddress); }
    void PlayButtonAudio() { KM_AudioManager::Instance()->PlayGenericButton(); }

    std::string m_LinkAddress;
};
REGISTER_TYPE(KM_OpenLink);
