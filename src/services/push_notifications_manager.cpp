/*
 * Creates the notifier when the object is created and schedules the reminder on the first frame,
 * with the delay and period read from the fields. Other requests pass through the same notifier,
 * with offsets in seconds turned into a moment counted from now.
 */
#include "services/push_notifications_manager.h"

#include "core/shell/localizer.h"
#include "services/local/notifier.h"

REGISTER_TYPE(PushNotificationsManager);

void PushNotificationsManager::Describe(Fields& fields) {
    fields("_getBackToGameNotificationDelay", _getBackToGameNotificationDelay);
    fields("_getBackToGameNotificationRepeatPeriod", _getBackToGameNotificationRepeatPeriod);
}

void PushNotificationsManager::OnCreated() {
    MonoSingleton::OnCreated();
    // The inline methods in the header use this pointer unchecked, so they may only be called
    // after this step.
    _pushNotifier = std::make_unique<AndroidLocalPushNotifierProxy>();
    _pushNotifier->Initialize();
}

void PushNotificationsManager::OnFirstFrame() {
    RegisterToDayTenNotification(_getBackToGameNotificationDelay, _getBackToGameNotificationRepeatPeriod);
}

void PushNotificationsManager::RegisterToDayTenNotification(int delay, std::int64_t repeatPeriod) {
    // The id is the same at every start, so the new entry replaces the stored one and its delay
    // counts from this start.
    RegisterNotification(static_cast<int>(PushNotificationId::DailyTenClockRewardNotification),
                         KM_Localizer::GetTranslation_Term("notifications/DaysTen"), delay, repeatPeriod);
}

void PushNotificationsManager::RegisterNotification(int id, const std::string& bodyText, double secondsOffset,
                                                    std::int64_t repeatPeriod) {
    const auto offset = std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(secondsOffset));
    _pushNotifier->RegisterNotification(id, bodyText, CurrentDateTime() + offset, std::chrono::seconds(repeatPeriod));
}

void PushNotificationsManager::TryRegisterNotification(int id, const std::string& bodyText, double secondsOffset) {
    if (AreNotificationsEnabled()) RegisterNotification(id, bodyText, secondsOffset, 0);
}
