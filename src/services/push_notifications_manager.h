#pragma once

#include <memory>

#include "core/framework/date_time.h"
#include "core/framework/singleton.h"

enum class PushNotificationId { DailyTenClockRewardNotification = 0 };

/// What the game needs of the system's notifications.
class IPushNotifierProxy {
public:
    virtual ~IPushNotifierProxy() = default;
    virtual bool AreNotificationsEnabled() const = 0;
    virtual void Initialize() = 0;
    virtual void AskForPermissions() = 0;
    /// Replaces the notification with that id. A zero interval fires once.
    virtual void RegisterNotification(int id, const std::string& text, DateTime fireTime, TimeSpan repeatInterval) = 0;
    virtual void CancelNotification(int id) = 0;
};

/// Schedules the reminder that invites the player back, afresh at every start.
class PushNotificationsManager final : public MonoSingleton<PushNotificationsManager> {
public:
    void Describe(Fields& fields) override;
    void OnCreated() override;
    void OnFirstFrame() override;

    /// All times are in seconds.
    void RegisterToDayTenNotification(int delay, std::int64_t repeatPeriod);
    void RegisterNotification(int id, const std::string& bodyText, double secondsOffset, std::int64_t repeatPeriod);
    /// Once, and only if notifications are enabled.
    void TryRegisterNotification(int id, const std::string& bodyText, double secondsOffset);
    bool AreNotificationsEnabled() const { return _pushNotifier->AreNotificationsEnabled(); }
    void AskForPermissions() { _pushNotifier->AskForPermissions(); }
    void CancelNotification(int id) { _pushNotifier->CancelNotification(id); }

private:
    int _getBackToGameNotificationDelay = 0;
    std::int64_t _getBackToGameNotificationRepeatPeriod = 0;
    std::unique_ptr<IPushNotifierProxy> _pushNotifier;
};
