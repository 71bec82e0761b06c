/*
 * Drives the parts of the game around the battles: screen changes, loading screen, splash,
 * settings, sound, touch input, windows and texts. The managers are shared singletons that act
 * over time, so most cases make a request, let a measured span pass and look at the state in
 * between. A screen change is the longest such path: it fades out picture and music, loads the
 * scene, fades back in and then takes the next request from its queue. Settings go through
 * GameData::Settings to storage and are checked again when the game starts. Where startup may
 * still be changing screens, a test first calls FinishChanging.
 */
#include "battle_ui/tooltips/tooltip_manager.h"
#include "core/data_holders.h"
#include "core/save/stored_values.h"
#include "core/shell/audio_manager.h"
#include "core/shell/change_screen.h"
#include "core/shell/game_state_manager.h"
#include "core/shell/input_manager.h"
#include "core/shell/loading_screen.h"
#include "core/shell/localizer.h"
#include "core/shell/settings.h"
#include "core/shell/transition_controller.h"
#include "core/shell/windows_manager.h"
#include "engine/animation/video_player.h"
#include "engine/audio/audio.h"
#include "engine/data/templates.h"
#include "engine/platform/screen.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/ui/interface.h"
#include "engine/world/scenes.h"
#include "support/game_test.h"

namespace {

class Shell : public GameTest {
protected:
    static KM_SO_Settings& Settings() { return *KM_SenceScripableDataSaver::Instance()->so_settings; }
    // Steps until no change is under way. ASSERT_TRUE leaves only this helper, so after a timeout
    // the calling test is marked as failed but still runs on.
    void FinishChanging() {
        ASSERT_TRUE(StepUntil([] { return !KM_ChangeScreen::Instance()->IsChanging(); }));
    }
};

TEST_F(Shell, AChangeFadesBothWaysEvenIntoAPausedScene) {
    FinishChanging();
    const auto oldScene = SceneObject::Create("Old");
    Time::SetScale(0);
    // Asking for a change also ends the pause. At 0.9 s the old scene is still there with its
    // music nearly faded out; by 1.2 s it is gone.
    KM_ChangeScreen::Instance()->ChangeScreen("Empty");
    EXPECT_EQ(Time::Scale(), 1);
    StepSeconds(0.9f);
    EXPECT_TRUE(oldScene);
    EXPECT_LT(KM_AudioManager::Instance()->BgmSource()->volume, 0.2f);
    StepSeconds(0.3f);
    EXPECT_FALSE(oldScene);

    // Pausing again in the new scene shows that fading in does not depend on game time. It would
    // otherwise never finish, and the covering transition would stay active.
    Time::SetScale(0);
    FinishChanging();
    EXPECT_EQ(KM_AudioManager::Instance()->BgmSource()->volume, 1);
    EXPECT_FALSE(KM_WindowsManager::TransitionController()->IsActive());
}

/// Notes whether a change of screens is still under way when its object is hidden.
class ChangeWatch final : public Component {
public:
    void OnDisabled() override { changing.push_back(KM_ChangeScreen::Instance()->IsChanging()); }
    std::vector<bool> changing;
};

TEST_F(Shell, TheTooltipsGoOnceTheChangeIsOver) {
    FinishChanging();
    const Ref<SceneObject> texts = KM_TooltipManager::Instance()->Object()->FindDeep("Texts");
    // OnDisabled fires only for an object that was active, so the texts have to be shown before
    // the change starts.
    texts->SetActive(true);
    const Ref<ChangeWatch> watch = texts->AddComponent<ChangeWatch>();
    KM_ChangeScreen::Instance()->ChangeScreen("Empty");
    FinishChanging();
    // One entry means that they were hidden once, and false that IsChanging had already turned off
    // by then.
    EXPECT_EQ(watch->changing, std::vector{false});
}

TEST_F(Shell, TheLoadingScreenIsTheLastOneMade) {
    const Ref<KM_LoadingScreen> shared = KM_LoadingScreen::Instance();
    ASSERT_TRUE(shared);
    ASSERT_FALSE(shared->IsActive());
    shared->HideLoadingInterface(false);
    const Ref<KM_LoadingScreen> later = Instantiate(Templates::Get<KM_LoadingScreen>("shell/loading"));
    EXPECT_EQ(KM_LoadingScreen::Instance(), later);
    EXPECT_NE(later, shared);
    // Showing the older screen makes it the shared one again, so Instance() follows the last one
    // made or shown.
    shared->ShowLoadingInterface();
    EXPECT_EQ(KM_LoadingScreen::Instance(), shared);
}

TEST_F(Shell, AFadeLeavesNoButtonSelectedForTheKeys) {
    FinishChanging();
    const auto button = Make(R"({ "extends": "ui/primary_button" })");
    Ui::SetSelected(button);
    ASSERT_EQ(Ui::Selected(), button);
    KM_ChangeScreen::Instance()->ChangeScreen("Empty");
    StepSeconds(0.5f);
    // The button still exists at this point, so the selection was cleared by the fade and not by
    // the loss of the old scene.
    EXPECT_TRUE(button);
    EXPECT_FALSE(Ui::Selected());
}

TEST_F(Shell, ChangesQueueAndAnUnknownSceneIsRefused) {
    const int loads = Scenes::LoadCount();
    // The unknown scene is refused at once with one error and takes no place in the queue. The
    // second "Empty" waits for the first change to end: one load after 2 s, two after 5 s.
    for (const char* scene : {"Empty", "Nowhere", "Empty"}) KM_ChangeScreen::Instance()->ChangeScreen(scene);
    EXPECT_EQ(Log::TakeErrors().size(), 1u);
    StepSeconds(2);
    EXPECT_EQ(Scenes::LoadCount(), loads + 1);
    StepSeconds(3);
    EXPECT_EQ(Scenes::LoadCount(), loads + 2);
}

TEST_F(Shell, TheSplashPlaysItsClipsThenLeadsOnOnceEvenAfterAnError) {
    options.scene = KM_SceneNames::SPLASHSCENE;
    Restart();
    const int loads = Scenes::LoadCount();
    // Without its forwarder the menu scene stays, so any further load is the splash's doing.
    Scenes::Loaded().Add(this, [](const std::string&) { World::Find("KM_UiManager")->SetActive(false); });
    Hands().TapAt({900, 500});
    StepSeconds(1.1f);
    EXPECT_EQ(Scenes::ActiveName(), KM_SceneNames::SPLASHSCENE);
    StepSeconds(0.3f);
    // The error comes while the splash is still running. It must neither strand the player there
    // nor add a second change to the one that the clips lead to, hence a single load.
    World::Find("Video")->GetComponent<VideoPlayer>()->onError.Invoke("the clip broke");
    StepSeconds(4);
    EXPECT_EQ(Scenes::ActiveName(), KM_SceneNames::MAINMENU);
    EXPECT_EQ(Scenes::LoadCount(), loads + 1);
}

TEST_F(Shell, SettingsSurviveARestartAndNonsenseIsMended) {
    int notices = 0;
    Settings().m_ChangeLanguageCallback.Add(this, [&] { ++notices; });
    Settings().ChangeLanguage(*KM_Languages::GetLanguageGroup("Korean"));
    Settings().m_CurrentMusicVolume = 0.5f;
    Settings().UpdateMusicVolume();
    // The language change tells its listeners once; the music update does not use this callback.
    EXPECT_EQ(notices, 1);
    Restart();
    EXPECT_EQ(KM_Localizer::CurrentLanguage().LangCode(), "ko");
    EXPECT_EQ(Assets::Get<AudioMixer>("Mixer").Level("AmbientVolume"), -20);

    // These values go straight into the store, past the checks of the settings object, so the next
    // start has to mend them. The unknown language gives way to the locale, the quality index
    // drops to the last entry and the volumes are held between 0 and 1.
    GameData::Settings::SetGameSystemLanguage("Elvish");
    GameData::Settings::SetGameQuality(99);
    GameData::Settings::SetGameMusicVolume(5);
    GameData::Settings::SetGameSfxVolume(-1);
    GameData::Settings::SetGameBlur(7);
    options.locale = "fr_FR";
    Restart();
    EXPECT_EQ(Settings().m_CurrentLanguage.LangName(), "French");
    EXPECT_EQ(Settings().m_CurrentQualityIndex, Count(Settings().m_QualityList) - 1);
    EXPECT_EQ(Settings().m_CurrentMusicVolume, 1);
    EXPECT_EQ(Settings().m_CurrentSfxVolume, 0);
    EXPECT_EQ(Settings().m_CurrentBlurIndex, 1);
}

TEST_F(Shell, AFirstResolutionIsTheScreensOwnOrTheLargestOfItsShape) {
    // The last case is of the shape of 1366 x 768 to within a millionth, but not exactly.
    const struct {
        Resolution screen;
        int stored;
        int expected;
    } cases[] = {{{1920, 1080}, -1, 6},  {{2400, 1350}, -1, 6}, {{2965, 1667}, -1, 1},
                 {{1000, 1000}, -1, -1}, {{1920, 1080}, 3, 3},  {{1920, 1080}, 8, 0}};
    for (const auto& [screen, stored, expected] : cases) {
        Screen::SetResolution(screen.width, screen.height, false);
        GameData::Settings::SetGameResolution(stored);
        Settings().InitResolutions();
        EXPECT_EQ(Settings().m_CurrentResolutionIndex, expected) << screen.width << " x " << screen.height;
    }
    EXPECT_EQ(Settings().m_ResolutionList.at(5), "1920 x 886");
}

TEST_F(Shell, AnyResolutionChosenIsStoredButTheLockedSizeIsShownFullScreen) {
    // Starting from another size, in a window, makes sure that the checks below see a real change.
    Screen::SetResolution(1280, 720, false);
    Settings().m_CurrentResolutionIndex = 2;
    Settings().m_CurrentFullscreenIndex = 1;
    Settings().UpdateScreenResolution();
    EXPECT_EQ(GameData::Settings::GameResolution(), 2);
    EXPECT_EQ(GameData::Settings::GameFullscreenMode(), 1);
    // The choice is only remembered: the picture is 1920 x 1080 whichever entry is picked.
    EXPECT_EQ(Screen::Size(), Vec2(1920, 1080));
    EXPECT_TRUE(Screen::IsFullscreen());
}

/// In a real window, on a desktop of 1024 x 768 that shows nothing.
class ShellInAWindow : public Shell {
protected:
    // The constructor runs before SetUp, and both values have to be in place before the game opens
    // its window.
    ShellInAWindow() {
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        options.display = ApplicationOptions::Display::Window;
    }
    // The variable belongs to the whole process, so it is removed here to keep later tests off
    // this driver.
    ~ShellInAWindow() override { unsetenv("SDL_VIDEODRIVER"); }
};

TEST_F(ShellInAWindow, AnyResolutionChosenShowsTheLockedSizeInAFullScreenWindow) {
    // One window is 16:9 and the other square, which shows that the locked size does not depend on
    // the shape it starts from.
    for (const Resolution window : {Resolution{800, 450}, Resolution{700, 700}}) {
        Screen::SetResolution(window.width, window.height, false);
        ASSERT_EQ(Screen::Size(), Vec2(window.width, window.height));
        Settings().m_CurrentResolutionIndex = 0;
        Settings().UpdateScreenResolution();
        EXPECT_TRUE(Screen::IsFullscreen());
        EXPECT_EQ(Screen::Size(), Vec2(1920, 1080)) << window.width << " x " << window.height;
        // The window takes the desktop's size while the game goes on drawing at 1920 x 1080, so
        // window and picture sizes must not be mixed up. The screenshot follows the picture.
        EXPECT_EQ(Service<Window>().WindowSize(), (Resolution{1024, 768}));
        const Pixels frame = Service<Renderer>().Screenshot();
        EXPECT_EQ(IVec2(frame.width, frame.height), IVec2(1920, 1080));
    }
}

TEST_F(Shell, AnOldChineseSettingIsMigrated) {
    // The old version number has to be set along with the old language name. The restart then
    // replaces both, the version with the running one.
    GameData::SetGameVersion("1.0.1");
    GameData::Settings::SetGameSystemLanguage("Chinese");
    Restart();
    EXPECT_EQ(Settings().m_CurrentLanguage.LangName(), "ChineseSimplified");
    EXPECT_EQ(GameData::GameVersion(), options.version);
}

TEST_F(Shell, MusicAlreadySetIsNotStartedAgainButTheNextBattlesAmbienceIsAndTheMenuEndsIt) {
    const auto audio = KM_AudioManager::Instance();
    AudioClip* tune = &Assets::Get<AudioClip>("music_battle");
    audio->PlayBgm(tune);
    audio->StopBgm();
    // The clip is still set after the stop, so asking for it again does nothing and the music
    // stays silent. Ambience below behaves differently: the same request starts it again.
    audio->PlayBgm(tune);
    EXPECT_FALSE(audio->BgmSource()->IsPlaying());
    // The end of a battle stops its ambience; the next battle asks for the same clip.
    AudioClip* wind = &Assets::Get<AudioClip>("ambience_battle");
    audio->PlayBattleAmbient();
    EXPECT_EQ(audio->AmbientSource()->clip, wind);
    audio->StopAmbient();
    audio->PlayBattleAmbient();
    EXPECT_TRUE(audio->AmbientSource()->IsPlaying());
    audio->PlayMainMenuBgm();
    EXPECT_FALSE(audio->AmbientSource()->IsPlaying());
    EXPECT_TRUE(audio->BgmSource()->IsPlaying());
    // Volumes turn into decibels as 20 * log10(v), so 0.01 gives -40. Zero has no logarithm and is
    // given the floor of -80.
    EXPECT_EQ(KM_AudioManager::GetMixerVolume(0), -80);
    EXPECT_EQ(KM_AudioManager::GetMixerVolume(0.01f), -40);

    // The copy shows the next number the shared generator would give. Playing a sound must not use
    // any up, or sounds would shift the game's other random results.
    RandomGenerator untouched = Random::State();
    audio->PlaySfx(wind, true, true);
    EXPECT_EQ(Random::Range(0, 1 << 30), untouched.Range(0, 1 << 30));
}

TEST_F(Shell, TouchesBecomeEventsAndAMoveTooSlightForASwipeSwallowsTheBackKey) {
    std::string events;
    KM_InputManager::TouchStarted().Add(this,
                                        [&](bool overInterface) { events += overInterface ? "covered " : "down "; });
    KM_InputManager::TouchLongStarted().Add(this, [&](bool) { events += "move "; });
    KM_InputManager::SwipeBackward().Add(this, [&] { events += "left "; });
    KM_InputManager::TouchFinished().Add(this, [&] { events += "up"; });
    KM_InputManager::EscapeButtonPressed().Add(this, [&] { events += "escape "; });

    Hands().Press({500, 500});
    Input::Post(InputEvents::KeyChange{Key::Escape, true});
    // Two pixels count as a move but not as a swipe, and the Escape pressed in the same step is
    // lost.
    Hands().MoveTo({502, 500}, 1);
    Hands().MoveTo({300, 520}, 1);
    // The key has to be let go first so that the next press counts as a new one. That press
    // arrives with a full swipe and is heard after it.
    Input::Post(InputEvents::KeyChange{Key::Escape, false});
    Input::Post(InputEvents::KeyChange{Key::Escape, true});
    Hands().MoveTo({100, 540}, 1);
    Hands().Release();
    EXPECT_EQ(events, "down move move left move left escape up");
}

TEST_F(Shell, AFingerLeftAloneByACancelledSecondOneMovesAsASingleTouch) {
    // Two fingers are needed at once, so multi-touch is switched on before any finger is posted.
    Input::SetMultiTouch(true);
    std::string events;
    KM_InputManager::TwinTouchStarted().Add(this, [&] { events += "twin "; });
    KM_InputManager::TwinTouchUpdated().Add(this, [&](Vec2, Vec2) { events += "pinch "; });
    KM_InputManager::TouchLongStarted().Add(this, [&](bool) { events += "move "; });
    for (const InputEvents::Finger& finger :
         {InputEvents::Finger{1, TouchPhase::Began, {500, 500}}, InputEvents::Finger{2, TouchPhase::Began, {700, 500}},
          InputEvents::Finger{2, TouchPhase::Moved, {720, 500}},
          InputEvents::Finger{2, TouchPhase::Cancelled, {720, 500}},
          InputEvents::Finger{1, TouchPhase::Moved, {540, 500}}}) {
        // A step after each finger event puts it into a frame of its own. The second finger's
        // start gives "twin" and its move "pinch"; its cancelling gives nothing, and the first
        // finger's move is then a plain "move".
        Input::Post(finger);
        Step();
    }
    EXPECT_EQ(events, "twin pinch move ");
    EXPECT_TRUE(Log::TakeErrors().empty());
}

TEST_F(Shell, WindowsAreMadeByNameAndTheStateRemembersOneStepBack) {
    const auto windows = KM_WindowsManager::Instance();
    // An unknown or empty name gives no window, so callers have to check the result.
    EXPECT_FALSE(windows->CloneWindowPrefab("NoSuchWindow"));
    EXPECT_FALSE(windows->CloneWindowPrefab(""));
    const auto credits = windows->CloneWindowPrefab(KM_WindowType::MainMenuPrefab::CreditUI);
    ASSERT_TRUE(credits);
    windows->CloseWindows();
    // Closed windows are destroyed in the course of a step, not inside the call.
    Step();
    EXPECT_FALSE(credits);

    using State = KM_GameStateManager::State;
    KM_GameStateManager& states = *KM_GameStateManager::Instance();
    states.ChangeStateController(State::MAIN_MENU);
    states.ChangeStateController(State::CREDITS);
    // Entering the current state again must not overwrite the remembered one, or the way back to
    // the main menu would be lost.
    states.ChangeStateController(State::CREDITS);
    EXPECT_EQ(states.previousState, State::MAIN_MENU);
    states.SetToPreviousState();
    // With just one step remembered, a second call stays in the main menu and does not swap back
    // to the credits.
    states.SetToPreviousState();
    EXPECT_EQ(states.currentState, State::MAIN_MENU);
    EXPECT_EQ(states.previousState, State::MAIN_MENU);
}

TEST_F(Shell, AnUnknownLanguageNameHasNoTextsAndAnUnknownCodeReadsTheCurrentLanguage) {
    const std::string yes = KM_Localizer::GetTranslation_Term("Dialog/yes", "English");
    const std::string oui = KM_Localizer::GetTranslation_Term("Dialog/yes", "French");
    ASSERT_FALSE(yes.empty());
    // If both texts were the same, the checks below could not tell which language was read.
    ASSERT_NE(oui, yes);
    KM_Localizer::SwitchLanguage("French");
    EXPECT_EQ(KM_Localizer::GetTranslation_Term("Dialog/yes"), oui);
    // Names are matched by exact case, so "english" is as unknown as "Klingon". The finding call
    // reports nothing, and the getting call turns that into an empty text.
    for (const char* unknown : {"english", "Klingon"}) {
        EXPECT_FALSE(KM_Localizer::FindTranslation_Term("Dialog/yes", unknown)) << unknown;
        EXPECT_EQ(KM_Localizer::GetTranslation_Term("Dialog/yes", unknown), "") << unknown;
    }
    EXPECT_EQ(KM_Localizer::GetTextContentFromPoolAllByLanguage("Dialog/yes", "term", "en"), yes);
    // A code names a language through the table, and one it does not know names none: the current one is read.
    EXPECT_EQ(KM_Localizer::GetTextContentFromPoolAllByLanguage("Dialog/yes", "term", "tlh"), oui);
    KM_Localizer::SwitchLanguage("English");
}

TEST_F(Shell, LaterModulesReplaceWholeTextsAndEnglishIsTheFallback) {
    const auto add = [](const char* name, const char* json) {
        KM_Localizer::textContentNodeGroupList().push_back({name, *Json::Parse(json)});
    };
    add("first", R"({ "data": { "hello": { "en": "Hello", "de": "Hallo" }, "odd": { "fr": "Bizarre" } } })");
    add("broken", R"({ "data": 5 })");
    add("second", R"({ "data": { "hello": { "en": "Hail" } } })");
    // The pool is built from the list of groups, so it has to be filled again after groups are
    // added.
    KM_Localizer::PopulateTextContentPool();
    // The second module replaces the whole entry for "hello", its German text included, so German
    // falls back to the English "Hail". "odd" has neither German nor English and comes out empty.
    EXPECT_EQ(KM_Localizer::GetTextContentFromPoolAllByLanguage("hello", "mod", "de"), "Hail");
    EXPECT_EQ(KM_Localizer::GetTextContentFromPoolAllByLanguage("odd", "mod", "de"), "");
    // Read by module, "first" still has both of its own texts. "broken" has no usable data, so the
    // question is answered from the merged pool.
    EXPECT_EQ(KM_Localizer::GetAllTextContentFromPoolModule_Mod("hello", "first").size(), 2u);
    EXPECT_EQ(KM_Localizer::GetAllTextContentFromPoolModule_Mod("hello", "broken").at(0).m_Content, "Hail");
    EXPECT_EQ(KM_Localizer::GetAllTextContentFromPoolAll("Dialog/yes", "term").size(), 9u);
    // A rarity outside the known range gives an empty text and no failure.
    EXPECT_EQ(KM_Localizer::GetRarityLocalization(99), "");
}

}  // namespace
