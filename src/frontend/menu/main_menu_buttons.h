#pragma once

#include "engine/engine.h"

class Button;

/// The buttons of the menu. `KM_MainMenu` adds what New Game, Mods and Exit do.
class KM_MainMenuButtons final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    Ref<Button> newGameButton;
    Ref<Button> settingButton;
    Ref<Button> shopButton;
    Ref<Button> shareButton;
    Ref<Button> GMButton;
    Ref<Button> exitButton;
    Ref<Button> modsButton;

private:
    void InitButton();
};
