/*
 * Puts a question on screen and passes the answer to one callback. Show replaces the text, the
 * buttons and the callback, then enters the pop-up state; either button leads to OnOptionSelected,
 * which hides the dialog and answers.
 */
#include "frontend/confirmation_ui.h"

#include "core/shell/game_state_manager.h"
#include "engine/ui/ui.h"

REGISTER_TYPE(KM_ConfirmationUI);

void KM_ConfirmationUI::Describe(Fields& fields) {
    fields.Required("_confirmationText", _confirmationText);
    fields.Required("_yesButton", _yesButton);
    fields.Required("_noButton", _noButton);
}

void KM_ConfirmationUI::OnCreated() {
    _yesButton->onClick.Add(this, &KM_ConfirmationUI::YesButtonOnClick);
    _noButton->onClick.Add(this, &KM_ConfirmationUI::NoButtonOnClick);
}

void KM_ConfirmationUI::Show(const std::string& text, Answer callback, bool showNoButton) {
    Show(text, nullptr, std::move(callback), showNoButton);
}

void KM_ConfirmationUI::Show(const std::string& text, const Owner& owner, Answer callback, bool showNoButton,
                             bool isPlain) {
    // The two flags are opposites, so equal values mean the style has to be switched. The layout
    // is marked dirty only in that case.
    if (_confirmationText->style.richText == isPlain) {
        _confirmationText->style.richText = !isPlain;
        _confirmationText->GetRect().MarkLayoutDirty();
    }
    _confirmationText->SetText(text);
    _noButton->SetActive(showNoButton);
    _yesButton->GetComponentInChildren<Label>()->SetTerm(showNoButton ? "Dialog/yes" : "Dialog/ok");
    // A question replaced before it was answered never gets its callback called.
    OptionSelected.Clear();
    OptionSelected.Add(owner, std::move(callback));
    Hide(true);
    // Otherwise keys would go on working the button that asked the question.
    (showNoButton ? _noButton : _yesButton)->Select();
    KM_GameStateManager::Enter(KM_GameStateManager::State::POP_UP_CONFIRMATION);
}

void KM_ConfirmationUI::OnOptionSelected(bool answer) {
    // Hidden before the callback runs, so a question asked from within it stays visible.
    Hide(false);
    // Taken out first, since the callback may ask the next question.
    std::exchange(OptionSelected, {}).Invoke(answer);
}

void KM_ConfirmationUI::Hide(bool visible) {
    SetActive(visible);
}
