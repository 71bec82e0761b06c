/*
 * Shows one of three notices in the same banner: each public method picks a title and a text term,
 * and Show makes the banner active and sets both. The OK button hides it again and enters the main
 * menu state, whichever notice was up. The escape key is routed to that same button.
 */
#include "frontend/menu/banner_text_info_ui.h"

#include "core/shell/game_state_manager.h"
#include "core/shell/input_manager.h"
#include "engine/ui/ui.h"
#include "frontend/menu/menu_actions.h"

REGISTER_TYPE(KM_BannerTextInfoUI);

using GameState = KM_GameStateManager::State;

void KM_BannerTextInfoUI::Describe(Fields& fields) {
    fields.Required("okButton", okButton).Required("titleTextUI", titleTextUI).Required("descTextUI", descTextUI);
}

void KM_BannerTextInfoUI::OnFirstFrame() {
    okButton->onClick.Add(this, &KM_BannerTextInfoUI::OnClickOkButton);
    // Heard also while the banner is hidden: it stays subscribed until it is destroyed.
    KM_InputManager::EscapeButtonPressed().Add(this, [this] { MenuActions::PressOnEscapeAlsoHidden(*okButton); });
}

void KM_BannerTextInfoUI::ShowEarlyAccessDisclaimer() {
    KM_GameStateManager::Enter(GameState::DISCLAIMER_SHOW);
    Show("Early Access/earlyaccessdisclaimer_title", "Early Access/earlyaccessdisclaimer_desc");
}

void KM_BannerTextInfoUI::ShowPatchNotes() {
    KM_GameStateManager::Enter(GameState::PATCH_NOTES);
    Show("Early Access/patchnotes_title", "Early Access/patchnotes_desc");
}

// Unlike the other two notices, this one leaves the game state alone until OK is clicked.
void KM_BannerTextInfoUI::ShowRoadmap() {
    Show("Early Access/roadmap_title", "Early Access/roadmap_desc");
}

void KM_BannerTextInfoUI::Show(const char* titleTerm, const char* textTerm) {
    SetActive(true);
    titleTextUI->SetTerm(titleTerm);
    descTextUI->SetTerm(textTerm);
}

void KM_BannerTextInfoUI::OnClickOkButton() {
    SetActive(false);
    KM_GameStateManager::Enter(GameState::MAIN_MENU);
}
