#include "core/shell/audio_manager.h"
#include "core/shell/change_screen.h"
#include "engine/animation/video_player.h"
#include "engine/application.h"
#include "engine/audio/audio.h"

/// Leaves the scene that made the managers, for the splash or for the scene named on the command line.
/// Naming this very scene leaves the managers up and nothing else.
class StartUp final : public Component {
public:
    void OnFirstFrame() override {
        const std::string& wanted = Application::Options().scene;
        if (wanted == KM_SceneNames::INITSCENE) return;
        KM_ChangeScreen::Instance()->ChangeScreen(wanted.empty() ? KM_SceneNames::SPLASHSCENE : wanted, false, false);
    }
};
REGISTER_TYPE(StartUp);

/// Plays the opening clips one after another. Their end, or an error, leads on to the menu.
class KM_SplashManager final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("m_VideoPlayer", m_VideoPlayer);
        fields("m_VideoClips", m_VideoClips);
    }

    void OnFirstFrame() override {
        m_VideoPlayer->onError.Add(this, &KM_SplashManager::ChangeScreenToMainMenu);
        m_VideoPlayer->audioSource = KM_AudioManager::Instance()->BgmSource();
        m_VideoPlayer->Play();
    }

    void OnPhysicsStep() override {
        if (m_VideoPlayer->IsPlaying() || !m_VideoPlayer->IsPrepared()) return;
        if (++m_VideoClipIndex < Count(m_VideoClips)) {
            m_VideoPlayer->clip = m_VideoClips[m_VideoClipIndex];
            m_VideoPlayer->Play();
        } else if (!m_ChangeScreenCalled) {
            ChangeScreenToMainMenu();
        }
    }

private:
    void ChangeScreenToMainMenu() {
        // An error after the clips have ended must not ask for the menu a second time.
        if (std::exchange(m_ChangeScreenCalled, true)) return;
        KM_ChangeScreen::Instance()->ChangeScreen(KM_SceneNames::MAINMENU, true, true);
    }

    Ref<VideoPlayer> m_VideoPlayer;
    /// The first is the player's own clip.
    std::vector<VideoClip*> m_VideoClips;
    int m_VideoClipIndex = 0;
    bool m_ChangeScreenCalled = false;
};
REGISTER_TYPE(KM_SplashManager);
