/*
 * Declares one banner that serves three notices; they differ in their terms, and two of them also
 * enter a game state of their own.
 */
#pragma once

#include "engine/engine.h"

class Button;
class Label;

/// A notice with an OK button.
class KM_BannerTextInfoUI final : public Component {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    void ShowEarlyAccessDisclaimer();
    void ShowPatchNotes();
    void ShowRoadmap();
    void OnClickOkButton();

private:
    void Show(const char* titleTerm, const char* textTerm);

    Ref<Button> okButton;
    Ref<Label> titleTextUI;
    Ref<Label> descTextUI;
};
