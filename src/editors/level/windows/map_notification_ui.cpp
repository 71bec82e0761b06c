/*
 * Opens a window with a message, waits and closes it again, in a routine that lets the game run on
 * meanwhile.
 */
#include "editors/level/windows/map_notification_ui.h"

#include "editors/level/windows/map_window_ui.h"
#include "engine/data/strings.h"
#include "engine/ui/ui.h"

namespace Kesh::Qyv::LevelEditor {

void KM_MapNotificationUI::Describe(Fields& fields) {
    fields.Required("m_NotificationWindow", m_NotificationWindow).Required("m_NotifText", m_NotifText);
}

void KM_MapNotificationUI::ShowNotification(std::string notif) {
    StartRoutine(DoShowNotification(std::move(notif)));
}

// The text is taken by value so that the routine owns it; a reference could dangle once the caller
// has returned.
Routine KM_MapNotificationUI::DoShowNotification(std::string notif) {
    KM_MapWindowUI::OpenWindow(m_NotificationWindow);
    m_NotifText->SetText(ToUpper(notif));
    co_await WaitSeconds(kShownSeconds);
    KM_MapWindowUI::CloseWindow();
}

REGISTER_TYPE(KM_MapNotificationUI);

}  // namespace Kesh::Qyv::LevelEditor
