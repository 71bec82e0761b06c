#pragma once

#include "engine/data/json.h"
#include "services/push_notifications_manager.h"

/// Keeps the game's channel and its scheduled notifications in "Services/notifications.json", in the form that a
/// phone's notification service takes them. Nothing is shown on the desktop.
class AndroidLocalPushNotifierProxy final : public IPushNotifierProxy {
public:
    static constexpr const char* ChannelIdDefault = "VelmoorDefaultChannelId";

    bool AreNotificationsEnabled() const override { return true; }
    void Initialize() override;
    /// Local notifications need no permission.
    void AskForPermissions() override {}
    void RegisterNotification(int id, const std::string& text, DateTime fireTime, TimeSpan repeatInterval) override;
    void CancelNotification(int id) override;

private:
    void Store() const;

    Json m_Schedule;
};
