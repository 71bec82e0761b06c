#include "core/shell/audio_manager.h"
#include "core/shell/change_screen.h"
#include "engine/animation/video_player.h"
#include "engine/audio/audio.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/ui/ui.h"

/// Marks what belongs only in a build for a public show: it removes its object.
class KM_ExpoBuild final : public MyTools_GenericSingleton<KM_ExpoBuild> {
public:
    void OnCreated() override { Destroy(Object()); }
};
REGISTER_TYPE(KM_ExpoBuild);

/// The last screen at a show, where visitors may leave their address. It is kept in the data folder.
class KM_EndExpoUI final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("emailInputField", emailInputField).Required("submitButton", submitButton);
    }

    void OnCreated() override { submitButton->onClick.Add(this, &KM_EndExpoUI::_SubmitEmail); }

    void _SubmitEmail() {
        const std::string folder = Files::DataFolder() + "/Email";
        const std::string address = emailInputField->Text();
        if (address.empty() || !Files::CreateFolder(folder)) return;
        // The next visitor should not see it.
        if (Files::Append(folder + "/email.txt", address + "\n")) emailInputField->SetText("");
    }

private:
    Ref<TextField> emailInputField;
    Ref<Button> submitButton;
};
REGISTER_TYPE(KM_EndExpoUI);

/// Plays the trailer, and goes to the title when it ends or anything is pressed.
class KM_TrailerManager final : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("m_VideoPlayer", m_VideoPlayer); }

    void OnFirstFrame() override {
        m_VideoPlayer->onError.Add(this, &KM_TrailerManager::ChangeScreenToMainMenu);
        const Ref<KM_AudioManager> audio = KM_AudioManager::Instance();
        audio->StopBgm();
        audio->BgmSource()->clip = nullptr;
        m_VideoPlayer->audioSource = audio->BgmSource();
        m_VideoPlayer->Play();
    }

    void OnFrame() override {
        if (Input::AnyPressed() || !m_VideoPlayer->IsPlaying()) ChangeScreenToMainMenu();
    }

    void ChangeScreenToMainMenu() {
        if (!std::exchange(m_ChangeScreenCalled, true)) KM_ChangeScreen::Instance()->ChangeScreen(KM_SceneNames::TITLE);
    }

private:
    Ref<VideoPlayer> m_VideoPlayer;
    bool m_ChangeScreenCalled = false;
};
REGISTER_TYPE(KM_TrailerManager);
