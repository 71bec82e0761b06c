#pragma once

#include "engine/engine.h"

class Button;

/// The settings window of the menu, the world map and the battle; the scene decides which buttons it shows.
class KM_SettingsUI final : public Component {
public:
    void Describe(Fields& fields) override;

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

    Ref<Button> MainMenuButton() const { return m_MainMenuButton; }
    Ref<Button> SurrenderButton() const { return m_SurrenderButton; }
    Ref<Button> CreditsButton() const { return creditsButton; }

private:
    Ref<Button> m_MainMenuButton;
    Ref<Button> m_SurrenderButton;
    Ref<Button> creditsButton;
    Action _OnSettingsClose;
    Action _OnSurrenderAction;
};
