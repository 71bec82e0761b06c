/*
 * Sends the menu's statistics events and lets the back key press a window's button, unless
 * something on top has claimed the key.
 */
#include "frontend/menu/menu_actions.h"

#include "core/shell/audio_manager.h"
#include "core/shell/input_manager.h"
#include "core/shell/windows_manager.h"
#include "engine/ui/selectable.h"
#include "frontend/confirmation_ui.h"
#include "services/ad_manager.h"
#include "services/statistics_tracker.h"
#include "services/statistics_tracker_type.h"

void MenuActions::Report(const std::string& eventId) {
    StatisticsTracker::Instance()->SendStatisticsEvent(eventId, StatisticsTrackerType::OneNumber);
}

namespace {

bool IsBackKeyTaken() {
    if (KM_WindowsManager::ConfirmationUI()->IsActive()) return true;
    // No ad manager counts as no video.
    const auto ads = AdManager::Existing();
    return ads && ads->IsShowingRewardedAd();
}

}  // namespace

void MenuActions::PressOnEscape(Button& button) {
    if (!IsBackKeyTaken()) button.OnSubmit();
}

void MenuActions::PressOnEscapeAlsoHidden(Button& button) {
    if (IsBackKeyTaken()) return;
    KM_AudioManager::Instance()->PlaySfx(button.clickSound);
    button.onClick.Invoke();
}

void MenuActions::BackKey::Listen(Component& window, Ref<Button> button) {
    // Listening again replaces the earlier subscription, so one press is not answered twice.
    Stop();
    m_Id = KM_InputManager::EscapeButtonPressed().Add(&window, [button] {
        if (button) PressOnEscape(*button);
    });
}

void MenuActions::BackKey::Stop() {
    // The id is reset as it is used, so the destructor does not remove the same listener again
    // after an earlier Stop.
    KM_InputManager::EscapeButtonPressed().Remove(std::exchange(m_Id, ListenerId::None));
}
