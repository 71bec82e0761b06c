#pragma once

#include <functional>

#include "engine/engine.h"

class Button;
class Label;

/// The application's one modal question or notice: `KM_WindowsManager::ConfirmationUI()`.
class KM_ConfirmationUI final : public Component {
public:
    using Answer = std::function<void(bool)>;

    void Describe(Fields& fields) override;
    void OnCreated() override;

    /// Replaces any question on screen and enters `POP_UP_CONFIRMATION`; the callback chooses the state that follows.
    /// The dialog outlives scenes, so the callback should capture a `Ref`, or come with an owner.
    void Show(const std::string& text, Answer callback, bool showNoButton);
    /// The callback is dropped if its owner is gone by the time of the answer. A plain text shows its tags as written.
    void Show(const std::string& text, const Owner& owner, Answer callback, bool showNoButton, bool isPlain = false);

    void YesButtonOnClick() { OnOptionSelected(true); }
    void NoButtonOnClick() { OnOptionSelected(false); }
    void OnOptionSelected(bool answer);
    /// False hides the dialog; true shows it.
    void Hide(bool visible);

private:
    Ref<Label> _confirmationText;
    Ref<Button> _yesButton;
    Ref<Button> _noButton;
    Event<bool> OptionSelected;
};
