#pragma once

#include <map>

#include "core/framework/singleton.h"
#include "engine/data/json.h"
#include "services/statistics_tracker_type.h"

/// Reports named events. They go to files in the player's data folder and nowhere else.
class StatisticsTracker final : public MonoSingleton<StatisticsTracker> {
public:
    void Describe(Fields& fields) override;
    void OnFirstFrame() override;

    /// To both services, with the value under "result".
    void SendStatisticsEvent(const std::string& eventId, const std::string& value);
    /// To the attribution service.
    void SendStatisticsEvent(const std::string& eventId, const std::map<std::string, std::string>& parameters);
    /// To the event-analytics service.
    void SendStatisticsEvent(const std::string& eventId, const std::map<std::string, Json>& parameters);

private:
    void InitializeAttribution();
    void InitializeEventAnalytics();
    void InitializeSocialPlatform();

    std::string m_AttributionKey;
    std::string m_AnalyticsAppId;
    std::string m_AnalyticsServer;
};
