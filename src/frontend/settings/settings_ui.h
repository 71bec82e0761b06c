#pragma once

#include "engine/engine.h"

class Button;
class Canvas;
class KM_SO_Settings;
class KM_SettingsUIItem;
class Label;
class Toggle;

/// The settings window of the menu, the world map and the battle; the scene decides which buttons it shows.
class KM_SettingsUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnFirstFrame() override;
    void OnDisabled() override;

    void AssignOnSettingClose(Action action) { _OnSettingsClose = std::move(action); }
    void AssignOnSurrenderAction(Action action) { _OnSurrenderAction = std::move(action); }

    /// Runs the close action and destroys the window.
    void Back();
    /// Destroys the window without the close action.
    void Hide();
    /// Asks, then leaves for the title.
    void GoToMainMenu();
    void OnSurrenderButtonClick();
    void DisableNavigationButtons();
    void SetSettingCanvas(bool isOverrideSorting, int layer);
    /// Fills the menu's inventory window as the almanac.
    void ShowInventory();
    void SelectGraphicQuality();

    // Each steps a row by +1 or -1, wrapping round; 0 applies its value again.
    void _SwitchQuality(int indexDirection);
    void _SwitchBlurMode(int indexDirection);
    void _SwitchLanguage(int indexDirection);
    void _SwitchResolution(int indexDirection);
    void _SwitchFullscreenMode(int indexDirection);
    void _AdjustMusicVolume(float newVolume);
    void _AdjustSfxVolume(float newVolume);

    /// Empty for an unknown quality.
    static std::string GetQualityNameTranslation(const std::string& name);

    Ref<Button> MainMenuButton() const { return m_MainMenuButton; }
    Ref<Button> SurrenderButton() const { return m_SurrenderButton; }
    Ref<Button> CreditsButton() const { return creditsButton; }

private:
    static KM_SO_Settings& SO_Settings();
    void BindButtons();
    void BindRows();
    void ShowValues();
    void ShowAllInventory();
    void OnEscape();

    Ref<Button> m_BackButton;
    Ref<Button> m_MainMenuButton;
    Ref<Button> m_SurrenderButton;
    Ref<Button> creditsButton;
    Ref<Button> almanacButton;
    Ref<Button> achievementButton;
    Ref<Button> leaderboardButton;
    Ref<Button> signlogButton;
    Ref<KM_SettingsUIItem> m_GraphicQualitySC;
    Ref<KM_SettingsUIItem> m_ScreenResolutionSC;
    Ref<KM_SettingsUIItem> m_FullscreenSC;
    Ref<KM_SettingsUIItem> m_MusicSC;
    Ref<KM_SettingsUIItem> m_SfxSC;
    Ref<KM_SettingsUIItem> m_LanguageSC;
    Ref<Toggle> m_SendAnonymousDataToggle;
    Ref<KM_SettingsUIItem> m_BlurSC;
    Ref<Label> m_SeedFooterText;
    Ref<Canvas> m_SettingCanvas;
    int languageIndex = 0;
    Action _OnSettingsClose;
    Action _OnSurrenderAction;
};
